/*
 * Compares two sets of files by what is left of each once traces of time and repetition are taken
 * out. DifferingFiles drops the paths that tell of an attempt and compares the rest through
 * Essence, which picks a reduction by the path's ending. LogsIn goes by content instead and
 * ignores paths.
 */
#include "road/same_files.h"

#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>

#include "common/ranking_row.h"
#include "platform/path.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

// The names and checksums of a workbook's parts, but for the one that holds the time of saving.
QByteArray PartsOfWorkbook(const QByteArray& zip) {
  // Offsets within an entry of the zip's central directory. The checksum there is of the
  // uncompressed part, so how it was packed does not matter.
  constexpr qsizetype kChecksum = 16, kNameLength = 28, kName = 46;
  const QByteArray entryMark = "PK\1\2";
  QByteArray parts;
  for (qsizetype entry = zip.indexOf(entryMark); entry >= 0; entry = zip.indexOf(entryMark, entry + 1)) {
    const QByteArray name = zip.mid(entry + kName, qFromLittleEndian<quint16>(zip.constData() + entry + kNameLength));
    if (name != "docProps/core.xml") parts += name + ' ' + zip.mid(entry + kChecksum, 4).toHex() + '\n';
  }
  return parts;
}

// The order among equal final scores follows from the order before, which a first scoring has changed.
QString WithTiesInOrder(QStringList rows) {
  const auto scoreOf = [](const QString& row) { return TrimmedField(row, ranking_row::kFinalScore); };
  for (auto first = rows.begin(); first != rows.end();) {
    const QString score = scoreOf(*first);
    const auto end = std::find_if(first, rows.end(), [&](const QString& row) { return scoreOf(row) != score; });
    // Only neighbours with the same score are sorted: of the scores 9, 5, 5 the last two rows may
    // swap, while a 5 ahead of the 9 still shows as a difference.
    if (!score.isEmpty()) std::sort(first, end);
    first = end;
  }
  return rows.join('\n');
}

}  // namespace

QString Essence(const QString& path, const QByteArray& bytes) {
  static const QRegularExpression kMoment(R"(\(D:[^)]*\)|Date="[^"]*")");
  // Converting a log once more adds its lines to these once more, and so does checking it once more.
  static const QRegularExpression kJournal(R"((tempi\.txt|non validi\.txt|qso esclusi .*\.txt)$)");
  if (path.endsWith(".xlsx")) return PartsOfWorkbook(bytes);
  QString text = QString::fromLatin1(bytes);
  if (path.endsWith(".pdf")) return text.remove(kMoment);
  if (path.endsWith(".cla")) return WithTiesInOrder(text.split("\r\n"));
  if (!path.contains(kJournal)) return text;
  QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
  // The first of each line stays in its place: A, B, A becomes A, B, so a missing line still
  // shows.
  lines.removeDuplicates();
  return lines.join('\n');
}

bool TellsOfAnAttempt(const QString& path) {
  return path.startsWith("FILE_ ERRORE_Non_terminato_") || path.endsWith(".org") || path.endsWith("non_corretti.dat");
}

bool IsJournal(const QString& path) { return NameOf(path).startsWith(".lumbo-"); }

QStringList DifferingFiles(const FileSet& files, const FileSet& due) {
  QStringList paths = files.keys() + due.keys();
  paths.removeDuplicates();
  paths.removeIf(TellsOfAnAttempt);
  QStringList differing;
  for (const QString& path : paths) {
    // Presence is compared first, because the lookup gives empty bytes for a missing path, which
    // would pass for an empty file.
    if (files.contains(path) != due.contains(path) || Essence(path, files[path]) != Essence(path, due[path])) {
      differing.append(path);
    }
  }
  return differing;
}

void ExpectSameFiles(const FileSet& files, const FileSet& due) { EXPECT_THAT(DifferingFiles(files, due), IsEmpty()); }

QSet<QString> LogsIn(const FileSet& files) {
  static const QRegularExpression kIdentity(R"(TDate=.*\nPCall=.*)");
  QSet<QString> logs;
  for (const QByteArray& bytes : files) {
    // Logs are known by their first bytes, so one that was moved or renamed counts the same, and
    // two copies count once.
    if (bytes.startsWith("[REG1TEST")) logs.insert(kIdentity.match(QString::fromLatin1(bytes)).captured());
  }
  return logs;
}

}  // namespace lumbo::test
