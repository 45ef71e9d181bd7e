#include "check/archive/call_archive.h"

#include <QtEndian>

#include <algorithm>
#include <utility>

#include "common/failure.h"
#include "common/version.h"
#include "platform/text_encoding.h"

namespace lumbo::check {
namespace {

using namespace archive_record;

constexpr qsizetype kLengthBytes = 2;

}  // namespace

// Each record is a 16-bit length and that many bytes, every one raised by the offset.
CallArchive::Contents CallArchive::Unscramble(const QByteArray& bytes, int offset, const Progress& progress) {
  const auto damaged = [] { return Contents{.Complaint = " Archivio corrotto "}; };
  QStringList records;
  for (qsizetype place = 0; place < bytes.size(); place += kLengthBytes + kWidth) {
    if (bytes.size() - place < kLengthBytes) return damaged();
    const auto length = qFromLittleEndian<qint16>(bytes.constData() + place);
    if (length < 0) return damaged();
    if (length != kWidth) {
      return {.Complaint =
                  " Il file letto dal programma NON è l' archivio call di Lumbo.\r"
                  " Il file ha lo stesso nome ma non contiene le informazioni necessarie\r"
                  " i controlli risulteranno più lunghi e non avranno l'aiuto in caso di dubbi."};
    }
    QByteArray record = bytes.mid(place + kLengthBytes, kWidth);
    if (record.size() < kWidth) return damaged();
    for (char& byte : record) {
      const qint64 code = qint64{static_cast<unsigned char>(byte)} - offset;
      if (code < 0 || code > 255) return damaged();
      byte = static_cast<char>(code);
    }
    records.append(DecodeText(record));
    if (progress) progress(records.size(), bytes.size() / (kLengthBytes + kWidth));
  }
  QMultiHash<QString, qsizetype> placesByCall;
  placesByCall.reserve(records.size());
  for (qsizetype place = 0; place < records.size(); ++place) {
    placesByCall.insert(TrimRight(FieldView(records.at(place), kCall)), place);
  }
  return {.Records = records, .PlacesByCall = placesByCall};
}

std::shared_ptr<const CallArchive::Contents> CallArchive::Decoded(const Progress& progress) {
  const QString path = folders_.CallArchiveFile();
  return decoded_.Get(platform_.Disk, {path}, [&] {
    const auto bytes = platform_.Disk.ReadBytesIfPresent(path);
    return bytes ? Unscramble(*bytes, platform_.Config.CallArchiveOffset, progress)
                 : Contents{.Complaint = " ARCHIVIO ASSENTE "};
  });
}

void CallArchive::Prepare() {
  try {
    if (!loaded_) Decoded({});
  } catch (const RunError&) {
    return;  // the loading will say so
  }
}

void CallArchive::Load(const Progress& progress) {
  const QString path = folders_.CallArchiveFile();
  if (loaded_ || refused_ == platform_.Disk.Stamp(path)) return;
  if (!platform_.Disk.Exists(path)) {
    if (!std::exchange(knownMissing_, true)) platform_.Operator.Tell(" ARCHIVIO ASSENTE ");
    return;
  }
  try {
    Read(progress);
  } catch (const RunError& error) {
    platform_.Operator.Tell(" errore numero: " + QString::number(error.Number) + " in : " +
                            QString::number(error.Line) + "  mod. Archivio 36  - versione " + ProgramVersionText);
  }
}

void CallArchive::LoadOnRequest(const Progress& progress) {
  requested_ = true;
  if (!loaded_) Attempt(platform_.Operator, AuthorTag("   39"), [&] { Read(progress); });
}

void CallArchive::Read(const Progress& progress) {
  const QString path = folders_.CallArchiveFile();
  const auto contents = Decoded(progress);
  if (!contents->Complaint.isEmpty()) {
    refused_ = platform_.Disk.Stamp(path);
    return platform_.Operator.Tell(contents->Complaint);
  }
  records_ = contents->Records;
  placesByCall_ = contents->PlacesByCall;
  loaded_ = true;
}

QStringList CallArchive::RecordsOf(const QString& call) const {
  QStringList found;
  // The hash gives the latest first.
  for (const qsizetype place : placesByCall_.values(call)) found.prepend(records_.at(place));
  return found;
}

bool CallArchive::Holds(const QString& call, const QString& locator) const {
  const auto [first, end] = placesByCall_.equal_range(call);
  return std::any_of(first, end, [&](qsizetype place) { return FieldView(records_.at(place), kLocator) == locator; });
}

bool IsLookAlike(const QString& record, const QString& call) {
  return FieldView(record, kCall).contains(QStringView(call).right(record.contains('/') ? 4 : 3));
}

QStringList LookAlikes(const QStringList& records, const QString& call) {
  QStringList portable;
  QStringList plain;
  for (const QString& record : records) {
    if (IsLookAlike(record, call)) (record.contains('/') ? portable : plain).append(record);
  }
  return portable + plain;
}

}  // namespace lumbo::check
