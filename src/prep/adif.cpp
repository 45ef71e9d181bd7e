/*
 * Reads ADIF, a log format of tags that give a name, a length and then a value. TakeTag eats the
 * text from the front, and ReadAdif puts the values it knows into the current record, which ends
 * at an EOR tag, at the next CALL or at the end of the text. Bytes go through DecodeAdif first,
 * since lengths are counted in the decoded text.
 */
#include "prep/adif.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text_encoding.h"

namespace lumbo::prep {
namespace {

using Member = AdifQso::Value AdifQso::*;

// MemberOf and HasAField both go through this table, so a field added here is read and also keeps
// a record from counting as empty.
constexpr std::array<std::pair<QStringView, Member>, 13> kFields{{
    {u"CALL", &AdifQso::Call},
    {u"MODE", &AdifQso::Mode},
    {u"RST_SENT", &AdifQso::ReportSent},
    {u"RST_RCVD", &AdifQso::ReportReceived},
    {u"QSO_DATE", &AdifQso::Date},
    {u"TIME_ON", &AdifQso::Time},
    {u"BAND", &AdifQso::Band},
    {u"FREQ", &AdifQso::Frequency},
    {u"SUBMODE", &AdifQso::Submode},
    {u"GRIDSQUARE", &AdifQso::Locator},
    {u"STATION_CALLSIGN", &AdifQso::OwnCall},
    {u"MY_GRIDSQUARE", &AdifQso::OwnLocator},
    {u"TX_PWR", &AdifQso::Power},
}};

// Both views point into the caller's text, which must outlive them. `Value` is unset when the tag
// has no usable length.
struct Tag {
  QStringView Name;
  std::optional<QStringView> Value;

  bool Is(QStringView name) const { return Name.size() == name.size() && Name.compare(name, Qt::CaseInsensitive) == 0; }
};

// Takes the next tag, and its value, off the front of the text.
std::optional<Tag> TakeTag(QStringView& text) {
  const qsizetype opening = text.indexOf(u'<');
  const qsizetype closing = opening < 0 ? -1 : text.indexOf(u'>', opening);
  if (closing < 0) return std::nullopt;
  QStringView inside = text.first(closing);
  inside = inside.sliced(inside.lastIndexOf(u'<') + 1);  // a comment may hold a "<" of its own
  text = text.sliced(closing + 1);

  const qsizetype colon = inside.indexOf(u':');
  if (colon < 0) return Tag{inside};
  Tag tag{inside.first(colon)};
  const qsizetype typeColon = inside.indexOf(u':', colon + 1);
  bool isNumber = false;
  // For the tag BAND:3:S followed by 20m, the length is the 3 between the colons and the value is
  // the next three characters, even if one of them were a "<". A length past the end of the text
  // gives no value, and the scan goes on right behind the tag.
  const int length = inside.first(typeColon < 0 ? inside.size() : typeColon).sliced(colon + 1).toInt(&isNumber);
  if (isNumber && length >= 0 && length <= text.size()) {
    tag.Value = text.first(length);
    text = text.sliced(length);
  }
  return tag;
}

Member MemberOf(const Tag& tag) {
  for (const auto& [name, member] : kFields) {
    if (tag.Is(name)) return member;
  }
  return nullptr;
}

bool HasAField(const AdifQso& record) {
  return std::any_of(kFields.begin(), kFields.end(),
                     [&](const auto& field) { return (record.*field.second).has_value(); });
}

}  // namespace

std::vector<AdifQso> ReadAdif(QStringView text) {
  std::vector<AdifQso> qsos;
  AdifQso record;
  size_t closedByEor = 0;  // records that an <EOR> ended; a header holds none
  const auto endRecord = [&] {
    // An empty record is dropped, so two EOR tags in a row add nothing.
    if (HasAField(record)) qsos.push_back(std::move(record));
    record = {};
  };
  while (const std::optional<Tag> tag = TakeTag(text)) {
    if (tag->Is(u"EOH")) {
      // What the header names is the program's text, not a QSO; the records of an export before it stay.
      qsos.resize(closedByEor);
      record = {};
    }
    if (tag->Is(u"EOR")) {
      endRecord();
      closedByEor = qsos.size();
    }
    const Member member = MemberOf(*tag);
    if (!member || !tag->Value) continue;
    // A second CALL starts a new record, which separates QSOs even without EOR tags. Any other
    // repeated field keeps its first value.
    if (member == &AdifQso::Call && record.Call) endRecord();
    if (!(record.*member)) record.*member = tag->Value->toString();
  }
  endRecord();
  return qsos;
}

QString DecodeAdif(QByteArrayView bytes) {
  // Without a byte order mark, a zero byte in the first pair gives UTF-16 away: "<" is 3C 00 in
  // little endian and 00 3C in big endian.
  const bool littleEndian = bytes.startsWith("\xFF\xFE") || (bytes.size() > 1 && bytes[0] != 0 && bytes[1] == 0);
  const bool bigEndian = bytes.startsWith("\xFE\xFF") || (bytes.size() > 1 && bytes[0] == 0 && bytes[1] != 0);
  if (littleEndian || bigEndian) {
    QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    QString text = decoder(bytes);
    if (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);
    return text;
  }
  return DecodeText(bytes);
}

}  // namespace lumbo::prep
