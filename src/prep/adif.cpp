#include "prep/adif.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lumbo::prep {
namespace {

using Member = AdifQso::Value AdifQso::*;

constexpr std::array<std::pair<QStringView, Member>, 11> kFields{{
    {u"CALL", &AdifQso::Call},
    {u"MODE", &AdifQso::Mode},
    {u"RST_SENT", &AdifQso::ReportSent},
    {u"RST_RCVD", &AdifQso::ReportReceived},
    {u"QSO_DATE", &AdifQso::Date},
    {u"TIME_ON", &AdifQso::Time},
    {u"BAND", &AdifQso::Band},
    {u"GRIDSQUARE", &AdifQso::Locator},
    {u"STATION_CALLSIGN", &AdifQso::OwnCall},
    {u"MY_GRIDSQUARE", &AdifQso::OwnLocator},
    {u"TX_PWR", &AdifQso::Power},
}};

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
  const auto endRecord = [&](bool isHeader) {
    if (record.Call || (!isHeader && HasAField(record))) qsos.push_back(std::move(record));
    record = {};
  };
  while (const std::optional<Tag> tag = TakeTag(text)) {
    if (tag->Is(u"EOR") || tag->Is(u"EOH")) endRecord(tag->Is(u"EOH"));
    const Member member = MemberOf(*tag);
    if (!member || !tag->Value) continue;
    if (member == &AdifQso::Call && record.Call) endRecord(false);
    if (!(record.*member)) record.*member = tag->Value->toString();
  }
  endRecord(false);
  return qsos;
}

}  // namespace lumbo::prep
