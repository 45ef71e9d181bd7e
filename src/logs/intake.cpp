#include "logs/intake.h"

#include <QDir>

#include <algorithm>

#include "common/call.h"
#include "common/failure.h"
#include "logs/insertion.h"
#include "logs/reading/contest_day.h"
#include "logs/reading/header_checks.h"
#include "logs/reading/messages.h"
#include "logs/stored_log.h"

namespace lumbo::logs {
namespace {

// The verdict of a failed read or write, with the cause that the general message does not give.
Verdict FailOn(const RunError& error, Verdict verdict = Fail()) {
  verdict.Messages.last().Text += "\r errore " + QString::number(error.Number) + " con il file " +
                                  QDir::toNativeSeparators(error.Path) + DiskFullText(error);
  return verdict;
}

}  // namespace

Intake::Intake(Platform& platform, const Contest& contest)
    : platform_(platform), contest_(contest), library_(platform.Disk, contest.Folders) {}

void Intake::RemoveWorkFiles() {
  const QString inbox = contest_.Folders.InboxDir();
  for (const QString& name : platform_.Disk.List(inbox, "*.ED2") + platform_.Disk.List(inbox, "*.ED3")) {
    try {
      platform_.Disk.Remove(JoinPath(inbox, name));
    } catch (const RunError&) {
      continue;  // one that will not go is no reason to leave the logs unread
    }
  }
}

Reading Intake::Read(const QString& path) {
  Reading log{.Path = path, .LogFileName = LogFileNameOf(path)};
  if (const auto verdict = CheckFileName(log.LogFileName)) {
    log.Judgement = *verdict;
    return log;
  }
  try {
    const Category category = CategoryOfName(log.LogFileName).value();
    const auto day = ContestDay(platform_, contest_, category);
    if (!day) {
      log.Judgement = Stop();
      return log;
    }
    const QStringList lines = edi::DecodeLog(platform_.Disk.ReadBytes(path));
    QMap<QString, QString> otherDays;
    for (const Category other : kCategories) {
      const auto otherDay = other == category ? std::nullopt : StoredContestDay(platform_.Disk, contest_, other);
      if (otherDay && otherDay != day) otherDays.insert(*otherDay, WhoseDay(contest_, other));
    }
    const auto readOn = [&](const QString& contestDay) {
      return ReadLog(path, lines,
                     {.ContestDay = contestDay,
                      .OtherContestDays = otherDays,
                      .ForeignLogsEnabled = contest_.ForeignLogsEnabled,
                      .IsInserted = [this](const Station& owner) { return library_.Holds(owner.Band, owner.Call); }});
    };
    log = readOn(*day);
    // A mistyped day would refuse every log of the band, so the log's own day is offered before this one goes. Once
    // logs went in with the stored day, that day is the band's, and another one would mix two contests. The day of
    // another band is no sign of a mistyped day, but of a log of that band.
    if (log.Judgement.Reason == Refusal::QsoDate && QsosInCategory(category).value_or(0) == 0) {
      const auto other = OtherDayOfQsos(log.Text, *day, contest_, category);
      if (other && !otherDays.contains(*other) &&
          TakeOtherDay(platform_, contest_, category, log.LogFileName, *day, *other)) {
        ReturnRefusedForDay(category, *day, *other);
        TellOfStationLogsForDay(category, *day, *other);
        log = readOn(*other);
      }
    }
    WriteNotes(log);
  } catch (const RunError& error) {
    log.Judgement = FailOn(error);
  }
  return log;
}

void Intake::ReturnRefusedForDay(Category category, const QString& oldDay, const QString& newDay) {
  const FolderTree& folders = contest_.Folders;
  const QString mark = ReviewName(Refusal::QsoDate, {}, {});  // what the refusal added to the log's name
  QStringList returned;
  QStringList staying;
  for (const QString& name : platform_.Disk.List(folders.ReviewDir(), '*' + mark)) {
    const QString logName = name.chopped(mark.size());
    if (CategoryOfName(logName) != category) continue;
    const QString target = JoinPath(folders.InboxDir(), logName);
    // One that waits there already may be its corrected copy.
    if (platform_.Disk.Exists(target)) {
      staying.append(name + ": in '03 Log da inserire' c'è già un file con lo stesso nome");
      continue;
    }
    try {
      platform_.Disk.Move(JoinPath(folders.ReviewDir(), name), target);
      returned.append(logName);
    } catch (const RunError& error) {
      staying.append(name + ": " + ErrorNumberWords(error.Number));
    }
  }
  const QString whose = " I log " + Info(category).Code + " rifiutati per la data del " + LongDate(oldDay);
  if (!returned.isEmpty()) {
    platform_.Operator.Tell(whose + " tornano in '03 Log da inserire' per essere letti con il " + LongDate(newDay) +
                            ":\r " + returned.join("\r "));
  }
  if (!staying.isEmpty()) {
    platform_.Operator.Tell(whose + " restano in 'Log da ricontrollare':\r " + staying.join("\r "));
  }
}

// Step 0 lists what it leaves out of an ADIF file beside it, and the files stay there: a file is named whose band got
// no log, or a log without the QSOs of the new day.
void Intake::TellOfStationLogsForDay(Category category, const QString& oldDay, const QString& newDay) {
  const QString adifDir = contest_.Folders.AdifDir();
  const QString listEnd = QStringLiteral(" non validi.txt");
  const QString noLog = NoLogOfTheDay(category, oldDay);
  const QString leftOut = LeftOutOfTheDay(category, newDay, oldDay);
  QStringList files;
  for (const QString& name : platform_.Disk.List(adifDir, '*' + listEnd)) {
    try {
      const QStringList lines = platform_.Disk.ReadLinesIfPresent(JoinPath(adifDir, name)).value_or(QStringList());
      if (lines.contains(noLog) || lines.contains(leftOut)) files.append(name.chopped(listEnd.size()));
    } catch (const RunError& error) {
      files.append(name + ": non leggibile, errore " + QString::number(error.Number));
    }
  }
  if (files.isEmpty()) return;
  platform_.Operator.Tell(
      " Il passo 0 ha lasciato fuori i qso del " + LongDate(newDay) +
      " di questi file ADIF, e il loro log di quella banda manca o non li ha:\r " + files.join("\r ") +
      "\r Finito il passo 3, togli da '00 Log ADIF' gli altri file ADIF, riavvia e ripeti per questi i passi"
      " da 0 a 3.");
}

// The error report and the team's line are written by the insertion, with the rest of the log, so that a failure or a
// crash that leaves the log to be read again does not write them twice.
void Intake::WriteNotes(Reading& log) {
  if (log.Block.Stopped != QsoBlock::Fault::NoMode) return;
  const Station& owner = log.Owner;
  const QString namesBegin = JoinPath(contest_.Folders.CategoryDir(owner.Band), Info(owner.Band).Code);
  try {
    platform_.Disk.AppendLines(namesBegin + " control_log.txt",
                               {Fit(owner.Call, kLongestCall) + " log privo del modo di emissione"});
  } catch (const RunError& error) {
    log.Judgement = FailOn(error, Stop({messages::QsoBlockFailed()}));
  }
}

void Intake::Settle(Reading& log) {
  Verdict& verdict = log.Judgement;
  Tell(log);
  if (verdict.Result == Outcome::BadOwnLocator) throw ProgramEnd();
  if (verdict.Result == Outcome::CategoryAsked) AskAboutCategory(verdict);
  if (verdict.Result == Outcome::Refused || verdict.Result == Outcome::Duplicate) MoveAway(log);
}

void Intake::AskAboutCategory(Verdict& verdict) {
  if (platform_.Operator.Confirm(" Vuoi proseguire ?    (si) assegno categoria       (no) sposta file",
                                 "Sposto file in: LOG DA RICONTROLLARE")) {
    platform_.Operator.Tell("Aggiorna la categoria e RICARICA il file");
  } else {
    verdict = Refuse(Refusal::CategoryAgainstBand);
  }
}

void Intake::MoveAway(Reading& log) {
  const FolderTree& folders = contest_.Folders;
  const std::optional<Refusal> reason = log.Judgement.Reason;
  try {
    // The stored log itself, opened for a second look, is no duplicate: the deletion must still find it.
    if (!reason &&
        FindStoredLog(platform_.Disk, folders, log.Owner.Band, log.Owner.Call) == platform_.Disk.Resolve(log.Path)) {
      return;
    }
    platform_.Disk.Move(log.Path, reason ? JoinPath(folders.ReviewDir(),
                                                    ReviewName(*reason, log.LogFileName, log.Header.CurrentCategory()))
                                         : JoinPath(folders.DuplicateLogsDir(), log.LogFileName));
  } catch (const RunError& error) {
    const bool hasOwnText = reason == Refusal::QsoDate && error.Number == kPathNotFound;
    log.Judgement = hasOwnText ? Stop({{" il file non è stato trovato"}}) : FailOn(error);
    Tell(log);
  }
}

void Intake::Tell(const Reading& log) {
  QList<Message> messages = log.Judgement.Messages;
  // The manager must know which file to mend, and many of the texts do not say.
  const bool named = std::any_of(messages.cbegin(), messages.cend(),
                                 [&](const Message& message) { return message.Text.contains(log.LogFileName); });
  if (log.Judgement.Result != Outcome::Accepted && !messages.isEmpty() && !named) {
    messages.first().Text.prepend(" Log : " + log.LogFileName + '\r');
  }
  for (const Message& message : std::as_const(messages)) platform_.Operator.Show(message);
}

bool Intake::Insert(const Reading& log) { return InsertLog(platform_, contest_, library_, log); }

void CorrectCategory(Files& files, const QString& path, const QString& category) {
  const auto known = CategoryOfCode(category);
  QStringList lines = edi::DecodeLog(files.ReadBytes(path));
  lines.removeAll(QString());
  for (QString& line : lines) {
    if (edi::AssignsKey(line, edi::Key::PSect)) {
      line = edi::HeaderLine(edi::Key::PSect, category);
    } else if (known && edi::AssignsKey(line, edi::Key::PBand)) {
      line = edi::HeaderLine(edi::Key::PBand, Info(*known).BandCode);
    }
  }
  files.WriteLines(path, lines);
}

}  // namespace lumbo::logs
