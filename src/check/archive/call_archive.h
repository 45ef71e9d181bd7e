#pragma once

#include <QMultiHash>
#include <QStringList>

#include <optional>

#include "common/folder_tree.h"
#include "common/progress.h"
#include "common/text.h"
#include "platform/file_cache.h"
#include "platform/platform.h"

namespace lumbo::check {

// A record of the call archive. The rest of it (last date, log mark, band) is only ever shown.
namespace archive_record {
inline constexpr Column kCall{1, 12};
inline constexpr Column kLocator{13, 6};
inline constexpr qsizetype kWidth = 34;
}  // namespace archive_record

// The known stations, from the read-only archive file. It is read once, when first needed. The program works without
// it: a missing, foreign or damaged file leaves no records at all.
class CallArchive {
 public:
  CallArchive(Platform& platform, const FolderTree& folders)
      : platform_(platform), folders_(folders), knownMissing_(!platform.Disk.Exists(folders.CallArchiveFile())) {}

  // Decodes the file ahead of the loading, which is then quick. It says nothing and loads nothing.
  void Prepare();
  // For a check: says nothing of a file that was missing from the start, and complains once of one that has gone since
  // or of a bad one.
  void Load(const Progress& progress = {});
  // For the operator who asked to see it: always says what is wrong.
  void LoadOnRequest(const Progress& progress = {});

  bool IsLoaded() const { return loaded_; }
  // Whether the operator has asked for it in vain.
  bool IsMissed() const { return requested_ && !loaded_; }

  // In file order.
  const QStringList& Records() const { return records_; }
  QStringList RecordsOf(const QString& call) const;
  bool HoldsCall(const QString& call) const { return placesByCall_.contains(call); }
  bool Holds(const QString& call, const QString& locator) const;

 private:
  struct Contents {
    QStringList Records;
    QMultiHash<QString, qsizetype> PlacesByCall;
    QString Complaint;  // empty for a sound file
  };

  static Contents Unscramble(const QByteArray& bytes, int offset, const Progress& progress);
  std::shared_ptr<const Contents> Decoded(const Progress& progress);
  void Read(const Progress& progress);

  Platform& platform_;
  const FolderTree& folders_;
  FileCache<Contents> decoded_;
  bool loaded_ = false;
  bool requested_ = false;
  bool knownMissing_;
  std::optional<FileStamp> refused_;
  QStringList records_;
  QMultiHash<QString, qsizetype> placesByCall_;
};

// The records whose call may be what was meant by `call`: first those with a "/" that hold its last four characters,
// then the others that hold its last three.
QStringList LookAlikes(const QStringList& records, const QString& call);
bool IsLookAlike(const QString& record, const QString& call);

}  // namespace lumbo::check
