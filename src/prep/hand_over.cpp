#include "prep/hand_over.h"

#include "common/edi.h"
#include "common/failure.h"
#include "common/text.h"
#include "platform/text_encoding.h"
#include "prep/failure_message.h"
#include "prep/free_path.h"

namespace lumbo::prep {
namespace {

// The labels that a failure shows.
constexpr int kTestingTarget = 30;
constexpr int kCopying = 35;
constexpr int kSettingApart = 53116;
constexpr int kSettingApartRepeated = 54116;

QString TargetName(const LogName& name) {
  constexpr qsizetype kLongestName = 50;
  QString text = name.FileName().left(kLongestName);
  for (QChar& character : text) {
    if (character < u',') character = u' ';
  }
  return text;
}

QByteArray WithSection(QStringList lines, const QString& section) {
  for (QString& line : lines) {
    if (edi::AssignsKey(line, edi::Key::PSect)) line = edi::HeaderLine(edi::Key::PSect, section);
  }
  return EncodeLines(lines);
}

void ReportFailure(Prompts& prompts, const RunError& error) {
  if (error.Line == kCopying) {
    prompts.Tell(" errore imprevisto riga 35  il programma verrà terminato. prendi nota del numero :" +
                 QString::number(error.Number) + DiskFullText(error) + FailedFileText(error));
    throw ProgramEnd();
  }
  if (error.Line == kTestingTarget && error.Number == kPathNotFound) {
    return prompts.Tell(" controlla il file  (" + NameOf(error.Path) + ")  che causa l'errore. il file non è corretto");
  }
  prompts.Tell(UnexpectedErrorText(error, kContactTheAuthor, kAtLineWords) + FailedFileText(error));
}

}  // namespace

std::optional<HandOverReport> HandOver::Run(Platform& platform, const FolderTree& folders, const QString& targetDir,
                                            const std::function<void(HandOver&)>& gather) {
  try {
    HandOver run(platform.Disk, folders, targetDir);
    gather(run);
    for (const Log& log : run.accepted_) AtLine(kTestingTarget, [&] { run.HandOn(log); });
    AtLine(kCopying, [&] { run.changes_->WaitForDisk(); });
    run.report_.Spent.Carry(std::move(run.changes_));
    return std::move(run.report_);
  } catch (const RunError& error) {
    ReportFailure(platform.Operator, error);
    return std::nullopt;
  }
}

HandOver::HandOver(Files& disk, const FolderTree& folders, QString targetDir)
    : disk_(disk), folders_(folders), targetDir_(std::move(targetDir)), changes_(std::make_unique<Transaction>(disk)) {}

void HandOver::Take(const QString& path, const LogName& name, const QStringList& lines) {
  report_.Spent.Add(disk_, path);
  if (name.AffixDropped) ++report_.CorrectedCalls;
  if (name.HasProblem()) ++report_.NotValid;

  Log log{NameOf(path), name, lines};
  if (const auto kept = names_.constFind(name.FileName()); kept != names_.cend()) return SetApartAsRepeated(log, *kept);
  names_.insert(name.FileName(), log.SourceName);
  if (name.HasProblem()) return SetApart(name.FileName(), EncodeLines(lines));
  accepted_.push_back(std::move(log));
}

std::optional<QByteArray> HandOver::ReadSource(const QString& path) {
  try {
    return disk_.ReadBytes(path);
  } catch (const RunError& error) {
    ++report_.NotValid;
    ListProblem(NameOf(path));
    ListProblem("   non leggibile, errore " + QString::number(error.Number) + ": resta dov'è");
    return std::nullopt;
  }
}

void HandOver::Refuse(const QString& name, const QByteArray& bytes) {
  ++report_.NotValid;
  SetApart(name, bytes);
}

void HandOver::HandOn(const Log& log) {
  if (!disk_.FolderExists(folders_.InboxDir())) throw RunError(kPathNotFound, log.SourceName);
  QString name = TargetName(log.Name);
  const bool awaitsInsertion = disk_.Exists(JoinPath(folders_.InboxDir(), name));
  if (awaitsInsertion) name = SecondLogName(log.SourceName, ++report_.Repeated);

  const QString path = JoinPath(targetDir_, name);
  const QByteArray bytes = WithSection(log.Lines, name.left(kProblemMark.size()));
  // What lies there may have been corrected by hand.
  if (!awaitsInsertion && FreePath(disk_, path, bytes) != path) return SetApartAsRepeated(log, NameOf(path));

  report_.HandedOn.append(AtLine(kCopying, [&] { return Place(path, bytes); }));
  if (awaitsInsertion) ListProblem(report_.HandedOn.last());
}

void HandOver::SetApartAsRepeated(const Log& log, const QString& kept) {
  const QString name = SecondLogName(log.SourceName, ++report_.Repeated);
  AtLine(kSettingApartRepeated, [&] { SetApart(name, EncodeLines(log.Lines)); });
  ListProblem("   prosegue " + kept);
}

void HandOver::SetApart(const QString& name, const QByteArray& bytes) {
  ListProblem(AtLine(kSettingApart, [&] { return Place(JoinPath(folders_.ReviewDir(), name), bytes); }));
}

// Gives the name that the file got.
QString HandOver::Place(const QString& path, const QByteArray& bytes) {
  const QString free = FreePath(disk_, path, bytes);
  changes_->WriteBytes(free, bytes, Flush::Later);
  return NameOf(free);
}

}  // namespace lumbo::prep
