#include "prep/hand_over.h"

#include <QSet>

#include <algorithm>
#include <utility>

#include "common/contest_day.h"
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

// A QSO is told by its day, time and call, as the check tells it.
QSet<QString> QsosOf(const QStringList& lines) {
  QSet<QString> qsos;
  for (const QString& record : edi::RecordsOf(lines)) {
    qsos.insert(edi::DayOf(record) + ' ' + Trim(edi::FieldOf(record, edi::kTime)) + ' ' +
                Upper(Trim(edi::FieldOf(record, edi::kCall))));
  }
  return qsos;
}

// Whether the one log holds every QSO of the other, and more.
bool HoldsMore(const QStringList& fuller, const QStringList& other) {
  const QSet<QString> qsos = QsosOf(fuller);
  const QSet<QString> others = QsosOf(other);
  return qsos.size() > others.size() && qsos.contains(others);
}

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

std::optional<HandOverReport> HandOver::Run(Platform& platform, const Contest& contest, const QString& targetDir,
                                            const std::function<void(HandOver&)>& gather) {
  try {
    HandOver run(platform.Disk, contest, targetDir);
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

HandOver::HandOver(Files& disk, const Contest& contest, QString targetDir)
    : disk_(disk),
      contest_(contest),
      folders_(contest.Folders),
      monthDigits_(MonthDigits(contest)),
      targetDir_(std::move(targetDir)),
      changes_(std::make_unique<Transaction>(disk)) {}

void HandOver::Take(const QString& path, const LogName& name, const QStringList& lines, const QString& told) {
  report_.Spent.Add(disk_, path);
  if (name.AffixDropped) ++report_.CorrectedCalls;
  const QString source = told.isEmpty() ? NameOf(path) : told;
  Log log{source, name, lines, told.isEmpty() ? source : TargetName(name), told};
  // A problem's name says what is wrong, not whose log it is: a station's logs of several bands that are not the
  // contest's would pass for repeats of each other.
  if (name.HasProblem()) {
    ++report_.NotValid;
    return SetApart(name.FileName(), EncodeLines(lines));
  }

  const QString fileName = name.FileName();
  if (!acceptedByName_.contains(fileName)) {
    acceptedByName_.insert(fileName, static_cast<qsizetype>(accepted_.size()));
    accepted_.push_back(std::move(log));
    return;
  }
  const auto earlier = accepted_.begin() + acceptedByName_.value(fileName);
  const bool ofMonth = !HasQsoOfMonth(earlier->Lines) && HasQsoOfMonth(lines);
  // A copy cut short, sent first, must not cost the entrant the QSOs of the whole log.
  const bool fuller =
      IsOfContestDay(earlier->Lines, name) && IsOfContestDay(lines, name) && HoldsMore(lines, earlier->Lines);
  if (!ofMonth && !fuller) return SetApartAsRepeated(log, GoingOn(*earlier), edi::RecordsOf(earlier->Lines).size());
  std::swap(*earlier, log);
  SetApartAsRepeated(log, GoingOn(*earlier, ofMonth ? ", del mese" : ", più completo"),
                     edi::RecordsOf(earlier->Lines).size());
}

// Why it goes on stands before the file that it comes from, as only a file's name may run past the list.
QString HandOver::GoingOn(const Log& log, const QString& why) {
  return log.GoesOnAs + why + (log.From.isEmpty() ? QString() : " (" + log.From + ')');
}

// Whether every record lies on one day, and that day is the stored contest day of the log's category, if any.
bool HandOver::IsOfContestDay(const QStringList& lines, const LogName& name) const {
  const auto category = std::find_if(kCategories.begin(), kCategories.end(), [&](Category category) {
    return name.Prefix == Info(category).Code || name.Prefix == Info(category).Band;
  });
  if (category == kCategories.end()) return false;
  QSet<QString> days;
  for (const QString& record : edi::RecordsOf(lines)) days.insert(edi::DayOf(record));
  if (days.size() != 1) return false;
  const auto contestDay = StoredContestDay(disk_, contest_, *category);
  return !contestDay || *days.cbegin() == *contestDay;
}

bool HandOver::HasQsoOfMonth(const QStringList& lines) const {
  const QStringList records = edi::RecordsOf(lines);
  return std::any_of(records.begin(), records.end(),
                     [&](const QString& record) { return edi::DayOf(record).startsWith(monthDigits_); });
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
  if (!awaitsInsertion && FreePath(disk_, path, bytes) != path) {
    const auto there = disk_.ReadBytesIfPresent(path);
    return SetApartAsRepeated(log, NameOf(path),
                              there ? std::optional(edi::RecordsOf(edi::DecodeLog(*there)).size()) : std::nullopt);
  }

  report_.HandedOn.append(AtLine(kCopying, [&] { return Place(path, bytes); }));
  if (awaitsInsertion) ListProblem(report_.HandedOn.last());
}

void HandOver::SetApartAsRepeated(const Log& log, const QString& kept, std::optional<qsizetype> keptQsos) {
  const QString name = SecondLogName(log.SourceName, ++report_.Repeated);
  AtLine(kSettingApartRepeated, [&] { SetApart(name, EncodeLines(log.Lines)); });
  ListProblem("   prosegue " + kept);
  // So that the manager sees at once whether the log that goes on is the whole one.
  if (keptQsos) {
    ListProblem("   qso: " + QString::number(edi::RecordsOf(log.Lines).size()) + " questo, " +
                QString::number(*keptQsos) + " quello che prosegue");
  }
}

void HandOver::SetApart(const QString& name, const QByteArray& bytes) {
  ListProblem(AtLine(kSettingApart, [&] { return Place(JoinPath(folders_.ReviewDir(), name), bytes); }));
}

// Gives the name that the file got.
QString HandOver::Place(const QString& path, const QByteArray& bytes) {
  const QString free = FreePath(disk_, path, bytes, placed_);
  placed_.insert(free.toCaseFolded());
  changes_->WriteBytes(free, bytes, Flush::Later);
  return NameOf(free);
}

}  // namespace lumbo::prep
