#include "prep/rename_logs.h"

#include "common/edi.h"
#include "common/text.h"
#include "platform/text_encoding.h"
#include "prep/free_path.h"

namespace lumbo::prep {
namespace {

// The labels that a failure shows.
constexpr int kReading = 70;
constexpr int kRepairingLineEnds = 73;
constexpr int kRefusingFirstLine = 85;

// A file that cannot be named would stay behind and hold up the next start, so it goes to the review folder and the
// window lists it.
void SetAside(const QString& path, const QByteArray& bytes, const QString& reason, HandOver& handOver) {
  handOver.Spend(path);
  handOver.Refuse(NameOf(path) + reason, bytes);
}

void RenameFile(Platform& platform, const QString& path, qsizetype position, HandOver& handOver) {
  const auto bytes = handOver.ReadSource(path);
  if (!bytes) return;
  QStringList lines = edi::DecodeLog(*bytes);
  lines.removeAll(QString());
  if (!lines.value(0).startsWith("[REG1TEST")) {
    return AtLine(kRefusingFirstLine,
                  [&] { SetAside(path, *bytes, " - prima riga non corretta o riga vuota.txt", handOver); });
  }
  // Step 3 reads the first line up to a tab, and takes nothing else for it: one of another length or number, or a
  // line run together with a web page's, is none.
  if (!edi::IsFirstLine(lines.first())) {
    return AtLine(kRefusingFirstLine, [&] { SetAside(path, *bytes, " - prima riga non corretta.txt", handOver); });
  }
  if (const QByteArray repaired = EncodeLines(lines); repaired != *bytes) {
    AtLine(kRepairingLineEnds, [&] { handOver.Changes().WriteBytes(path, repaired); });
  }

  const QString fileName = NameOf(path);
  const HeaderReading header = NameByCategory(lines, fileName, position);
  if (!header.Name) {
    return AtLine(kRefusingFirstLine, [&] { SetAside(path, *bytes, " - mancano PSect o PBand.txt", handOver); });
  }
  if (header.MissingKey == edi::Key::PSect) handOver.ListProblem(fileName);
  // The category takes the place of the section, and the word would be lost without a trace.
  const QString section = Upper(Trim(edi::ValueOf(lines.value(edi::LineNumber(edi::Key::PSect) - 1))));
  if (!header.Name->HasProblem() && (section == u"CHECK" || section == u"CHECKLOG")) {
    handOver.ListProblem(fileName + ": PSect=" + section);
    handOver.ListProblem("   forse è un log di controllo: ora PSect=" + header.Name->Prefix);
  }
  // Before the message, or a correction made while it shows would pass for what was taken, and be deleted.
  handOver.Take(path, *header.Name, lines);
  if (header.MissingKey) {
    platform.Operator.Tell(" Manca '" + edi::KeyText(*header.MissingKey) + "' - Log errato  " + fileName);
  }
}

}  // namespace

std::optional<HandOverReport> RenameLogs(Platform& platform, const Contest& contest, const QStringList& names,
                                         const Progress& progress) {
  const FolderTree& folders = contest.Folders;
  return HandOver::Run(platform, contest, folders.InboxDir(), [&](HandOver& handOver) {
    for (qsizetype position = 0; position < names.size(); ++position) {
      progress(position, names.size());
      const QString path = JoinPath(folders.RecomputedDir(), names[position]);
      AtLine(kReading, [&] { RenameFile(platform, path, position, handOver); });
    }
  });
}

}  // namespace lumbo::prep
