/*
 * Carries one log from its first doubts to the end of the search for missing QSOs, driven by the
 * operator's answers. Start creates the examined log that the later stages read, so it must come
 * first. An answer goes to the chosen item of a list, and once it succeeds the item leaves the
 * list and MoveOn usually tests whether the stage is done. The lists, the stage and the evidence
 * on the chosen item are members that these steps share. Work that can fail runs inside RunStage,
 * which turns a failure into a message and the Failed stage.
 */
#include "check/log_check/log_check.h"

#include "check/log_check/corrections.h"
#include "check/log_check/messages.h"
#include "common/failure.h"
#include "common/ranking_row.h"

namespace lumbo::check {
namespace {

// The number is padded to three digits, so 7 becomes "007", while 1234 keeps all its digits.
DecidedQso Numbered(const BandQso& qso) {
  return {.Call = qso.Worked, .Number = QString::number(qso.Number).rightJustified(3, '0'), .Km = qso.Points};
}

QString ChosenCall(const Pending<Neighbour>& list) { return list.Chosen() ? list.Chosen()->Call : QString(); }

// The labels under which the reading of a category's stores fails.
constexpr PerCategory<int> kLibraryLine{{10, 20, 30}};
constexpr PerCategory<int> kSumFileLine{{10, 40, 70}};

}  // namespace

// The references are kept, so their objects must outlive the check. recorder_ is built from
// station_, which the class therefore has to declare first.
LogCheck::LogCheck(Platform& platform, Contest& contest, BandFiles& files, const CallArchive& archive,
                   Category category, const QString& rankingRow)
    : platform_(platform),
      contest_(contest),
      files_(files),
      archive_(archive),
      station_{.Call = ranking_row::CallOf(rankingRow),
               .Locator = TrimmedField(rankingRow, ranking_row::kLocator),
               .Band = category},
      recorder_(platform, contest, station_, rankingRow) {}

// The stages.

void LogCheck::Start() {
  // If StartReport gives false, the stage stays NotStarted and the steps below do nothing; after a
  // failure it is Failed, with the same effect.
  RunStage(StartFailureText, [&] {
    if (recorder_.StartReport()) ListDoubts();
  });
  // The times do not wait for the doubts to be answered: both lists are open in the same stage.
  if (stage_ == Stage::LocatorAndTime && contest_.Switches.TimeCheckOn) {
    RunStage(TimeFailureText, [&] { control_time(); });
  }
  MoveOn();
}

// Empties all four lists of findings, so a stage must be entered before its own list is filled.
void LogCheck::Enter(Stage stage) {
  stage_ = stage;
  doubts_ = {};
  timeErrors_ = {};
  uniqueQsos_ = {};
  missingQsos_ = {};
}

void LogCheck::MoveOn() {
  // These tests are not alternatives: with no unique and no missing QSOs, one call goes from
  // LocatorAndTime through Unique and NotInLog to Finished. If a step fails, the stage is Failed
  // and the later tests do not hold.
  if (stage_ == Stage::LocatorAndTime && CanListUniqueCalls()) RunStage(UniqueFailureText, [&] { ListUniqueQsos(); });
  if (stage_ == Stage::Unique && uniqueQsos_.IsEmpty()) RunStage(UniqueFailureText, [&] { ListMissingQsos(); });
  if (stage_ == Stage::NotInLog && missingQsos_.IsEmpty()) Enter(Stage::Finished);
}

void LogCheck::RunStage(QString (*failureText)(const RunError&), const std::function<void()>& work) {
  // A RunError stops here, so the caller learns of it only from the stage. A ProgramEnd goes on to
  // the caller once the check is abandoned.
  try {
    work();
  } catch (const RunError& error) {
    platform_.Operator.Tell(failureText(error));
    Abandon();
  } catch (const ProgramEnd&) {
    Abandon();
    throw;
  }
}

void LogCheck::Abandon() {
  // The stage is set first, so the check counts as failed whatever becomes of the restoring.
  Enter(Stage::Failed);
  Attempt(platform_.Operator, AuthorTag("  29"), [&] { AtLine(5, [&] { recorder_.RestoreReport(); }); });
}

void LogCheck::Skip() {
  // Outside these two stages nothing changes, so a finished or failed check cannot turn into a
  // skipped one.
  if (stage_ != Stage::Unique && stage_ != Stage::NotInLog) return;
  Enter(Stage::Skipped);
}

bool LogCheck::Confirm(Decision decision) {
  switch (decision) {
    case Decision::DoubtLocator:
    case Decision::DoubtCall:
    case Decision::DoubtNotInLog:
      return ConfirmDoubt(decision);
    case Decision::Time:
    case Decision::ReceivedNumber:
      return ConfirmTimeError(decision);
    case Decision::UniqueCall:
    case Decision::UniqueLocator:
    case Decision::UniqueMark:
      return ConfirmUniqueQso(decision);
    case Decision::NotInLog:
      return ConfirmMissingQso();
  }
  return false;
}

// Locator doubts.

void LogCheck::ListDoubts() {
  // The percentage of errors divides by the count.
  if (Totals().Qsos() == 0) AtLine(6, [] { throw RunError(kOverflow); });
  // A ranked log has its QSOs in the library and its line in the entrants list. Without either store every call
  // would look unique and no QSO missing, so the check goes no further.
  const QString libraryFile = contest_.Folders.StoreFile(station_.Band, Store::QsoLibrary);
  if (!platform_.Disk.Exists(libraryFile))
    AtLine(kLibraryLine[station_.Band], [&] { throw RunError(kFileNotFound, libraryFile); });
  if (!platform_.Disk.Exists(contest_.Folders.StoreFile(station_.Band, Store::Entrants))) {
    // Does not return: it throws ProgramEnd, which RunStage passes on after abandoning the check.
    EndForMissingEntrants(platform_.Operator);
  }
  const auto band = AtLine(kLibraryLine[station_.Band], [&] { return files_.Library(station_.Band); });
  log_ = std::make_unique<ExaminedLog>(station_, band, AtLine(5610, [&] { return files_.Entrants(); }));
  for (const BandQso* qso : log_->Qsos()) WarnOfInvalidLocator(platform_.Operator, *qso, Occasion::Reading);

  std::vector<Doubt> doubts = FindLocatorDoubts(*log_);
  // Declarations are searched only when no locator is in doubt, so the list comes from one search
  // or the other.
  if (doubts.empty()) doubts = FindDeclarationDoubts(*log_);
  if (doubts.empty() && contest_.Switches.ShowMessagesOn) platform_.Operator.Tell("   LOG SENZA LOCATORI ERRATI ");
  Enter(Stage::LocatorAndTime);
  doubts_ = Pending(std::move(doubts), 0);
  ExamineDoubts();
}

// Examines the chosen doubt, and the next ones for as long as they need no answer from the operator.
void LogCheck::ExamineDoubts() {
  // Settle takes out the doubt just dealt with and chooses the first of the rest. The reference
  // `doubt` points into the list and must not be used after that.
  for (; doubts_.Chosen(); doubts_.Settle()) {
    const Doubt& doubt = *doubts_.Chosen();
    // Taking up a doubt drops the choice among the time errors, so the operator has to choose
    // there again.
    timeErrors_.Choose(-1);
    WarnOfInvalidLocator(platform_.Operator, doubt, Occasion::Doubt);
    doubtExamination_ = ExamineDoubt(*log_, doubt);
    otherLogPointedAt_ = false;
    // A QSO with the log's own station is recorded as a wrong call without waiting for an answer.
    // If the outcome is neither Recorded nor Failed, the doubt goes on like the others.
    if (doubt.Worked == station_.Call) {
      TellSelfQso(platform_.Operator, doubt.Worked);
      const Outcome outcome = RecordDoubt(Decision::DoubtCall, doubt);
      if (outcome == Outcome::Recorded) continue;
      if (outcome == Outcome::Failed) return;
    }
    if (!contest_.Switches.AutoNotErrorOn || doubtExamination_.Suggestion != Verdict::Confirmed) return;
    doubtAccepted_ = true;
  }
}

void LogCheck::ChooseDoubt(int place) {
  doubts_.Choose(place);
  ExamineDoubts();
}

bool LogCheck::AcceptDoubt() {
  if (!doubts_.Chosen()) return false;
  // A refusal leaves the doubt chosen and in the list.
  if (doubtExamination_.Suggestion == Verdict::Contradicted &&
      !platform_.Operator.Confirm(" Vuoi considerare valido il qso ?", "Call valutato errato")) {
    return false;
  }
  doubtAccepted_ = true;
  doubts_.Settle();
  ExamineDoubts();
  MoveOn();
  return true;
}

bool LogCheck::ConfirmDoubt(Decision decision) {
  if (!doubts_.Chosen() || RecordDoubt(decision, *doubts_.Chosen()) != Outcome::Recorded) return false;
  doubts_.Settle();
  ExamineDoubts();
  // After DoubtNotInLog the stage stays as it is, even if no finding is left; unici() can then
  // move it on.
  if (decision != Decision::DoubtNotInLog) MoveOn();
  return true;
}

LogCheck::Outcome LogCheck::RecordDoubt(Decision decision, const Doubt& doubt) {
  // The correction functions sit in a callback, so they run only when the recorder calls for the
  // values.
  return recorder_.record_error_decision(decision, Numbered(doubt), [&]() -> std::optional<RecordValues> {
    if (decision == Decision::DoubtNotInLog) return DoubtNotInLogValues();
    if (decision == Decision::DoubtLocator) return CorrectDoubtLocator(platform_.Operator, doubt, doubtExamination_);
    // Every other log in the list has the doubt's own call.
    const bool isKnown = otherLogPointedAt_ || doubt.Worked == station_.Call;
    return CorrectDoubtCall(platform_.Operator, doubt, isKnown ? doubt.Worked : QString());
  });
}

// Times.

void LogCheck::control_time() {
  const auto times = AtLine(kSumFileLine[station_.Band], [&] { return files_.Times(station_.Band); });
  if (const TimedQso* const garbled = times->FirstGarbled()) EndForGarbledTime(platform_.Operator, *garbled);
  comparedTimes_ = AtLine(666, [&] { return CompareTimes(*times, station_.Call); });
  // The list is a copy, so answers shorten it while comparedTimes_ keeps every error. Nothing is
  // chosen at first, so the first answer needs ChooseTimeError before it.
  timeErrors_ = Pending(comparedTimes_->Errors);
  if (timeErrors_.IsEmpty()) AtLine(777, [&] { StoreOperatingTime(*times); });
}

void LogCheck::StoreOperatingTime(const TimeIndex& times) {
  const OperatingTime time = OperatingTimeOf(times, station_.Call);
  if (contest_.Switches.ShowMessagesOn) TellOperatingTime(platform_.Operator, station_.Call, time);
  platform_.Disk.AppendLines(
      contest_.Folders.StoreFile(station_.Band, Store::OperatingTime),
      {logs::operating_time::Line(station_.Band, station_.Call, time.Qsos, time.Hours, time.Minutes)});
  if (time.Qsos == 0) TellLogNotFound(platform_.Operator);
}

bool LogCheck::AcceptTimeError() {
  if (!timeErrors_.Settle()) return false;
  MoveOn();
  return true;
}

bool LogCheck::ConfirmTimeError(Decision decision) {
  // Points into the list, so it must not be used once Settle has removed the item.
  const TimeError* const error = timeErrors_.Chosen();
  if (!error) return false;
  const DecidedQso qso{.Call = error->Worked, .Number = error->ReceivedNumber, .Km = error->Points};
  const Outcome outcome = recorder_.record_error_decision(decision, qso, [&] {
    return decision == Decision::Time ? TimeValues(*error) : ReceivedNumberValues(*error, station_.Call);
  });
  if (outcome != Outcome::Recorded) return false;
  timeErrors_.Settle();
  if (decision == Decision::Time) MoveOn();
  return true;
}

// Unique calls.

bool LogCheck::CanListUniqueCalls() const {
  // True in the Unique stage itself so that the list can be made again; from the stage before,
  // both lists must be empty.
  return stage_ == Stage::Unique || (stage_ == Stage::LocatorAndTime && doubts_.IsEmpty() && timeErrors_.IsEmpty());
}

void LogCheck::unici() {
  if (!CanListUniqueCalls()) return;
  RunStage(UniqueFailureText, [&] { ListUniqueQsos(); });
  MoveOn();
}

void LogCheck::ListUniqueQsos() {
  Options& options = contest_.Switches;
  QString forced;
  // An empty answer switches the forced error off. The switches belong to the contest, so the
  // change outlives this check.
  if (options.ForcedErrorOn) {
    forced = Trim(Upper(platform_.Operator.Input(" Scrivi il call che vuoi considerare errato ", "Error call", {})));
    options.ForcedErrorOn = !forced.isEmpty();
  }
  std::vector<UniqueQso> qsos = FindUniqueQsos(*log_, options, archive_);
  // Only the first QSO with the typed call is added, at the end of the list, and the switch goes
  // off. If the log has none, the switch stays on and the next listing asks again.
  if (const auto forcedQsos = log_->Band().Between(station_.Call, forced);
      options.ForcedErrorOn && !forcedQsos.empty()) {
    qsos.push_back({*forcedQsos.front(), {}});
    forcedCall_ = forced;
    options.ForcedErrorOn = false;
  }
  if (qsos.empty() && options.ShowMessagesOn) platform_.Operator.Tell(" LOG SENZA QSO UNICI ");

  Enter(Stage::Unique);
  uniqueQsos_ = Pending(std::move(qsos), 0);
  ExamineUniqueQso();
  // A failed examination has abandoned the check and emptied the list, so there may be no choice
  // here even if QSOs were found.
  if (!uniqueQsos_.Chosen()) return;
  const QString declaration = DeclarationNotice(*log_, uniqueQsos_.Chosen()->Worked);
  if (!declaration.isEmpty()) uniqueExamination_.LocatorNotice = declaration;
}

void LogCheck::ExamineUniqueQso() {
  const UniqueQso* const qso = uniqueQsos_.Chosen();
  if (!qso) return;
  WarnOfInvalidLocator(platform_.Operator, *qso, Occasion::Unique);
  // Choosing or answering a QSO gets here outside any other RunStage. When called from
  // ListUniqueQsos the two are nested, and the inner one deals with a RunError, so it is told
  // once.
  RunStage(UniqueFailureText, [&] {
    const auto allBands = AtLine(2000, [&] { return files_.AllBands(); });
    uniqueExamination_ = check::ExamineUniqueQso(*log_, *qso, archive_.Records(), *allBands);
    neighbours_ = Pending(uniqueExamination_.Neighbours);
    // The ranking starts with its probable call chosen and the neighbours with none, so
    // PointedCall takes the ranking's choice until the operator picks a neighbour.
    ranked_ = Pending(uniqueExamination_.Ranked, uniqueExamination_.ProbableRank);
  });
}

void LogCheck::ChooseUniqueQso(int place) {
  uniqueQsos_.Choose(place);
  ExamineUniqueQso();
}

bool LogCheck::AcceptUniqueQso() {
  if (!uniqueQsos_.Settle()) return false;
  uniqueQsoAccepted_ = true;
  forcedCall_.clear();
  ExamineUniqueQso();
  MoveOn();
  return true;
}

void LogCheck::AcceptAllUniqueQsos() {
  if (!CanAcceptAllUniqueQsos()) return;
  // The emptied list is what makes MoveOn start the search for missing QSOs.
  uniqueQsos_ = {};
  MoveOn();
}

bool LogCheck::ConfirmUniqueQso(Decision decision) {
  const UniqueQso* const qso = uniqueQsos_.Chosen();
  if (!qso) return false;
  const Outcome outcome =
      recorder_.record_error_decision(decision, Numbered(*qso), [&]() -> std::optional<RecordValues> {
        if (decision == Decision::UniqueMark) return UniqueMarkValues(*qso);
        if (decision == Decision::UniqueCall) return CorrectUniqueCall(platform_.Operator, *qso, PointedCall());
        return CorrectUniqueLocator(platform_.Operator, *qso, PointedLocator(*qso));
      });
  if (outcome != Outcome::Recorded) return false;
  uniqueQsos_.Settle();
  ExamineUniqueQso();
  MoveOn();
  return true;
}

// A call that other logs have too is corrected without a question only if both lists point at the same.
QString LogCheck::PointedCall() {
  const QString call = ChosenCall(neighbours_.Chosen() ? neighbours_ : ranked_);
  if (TakeForcedError(call)) return {};
  // With Presences 2, the ranking at B and no neighbour chosen, the calls differ and the result is
  // empty; with Presences 0 the same choice gives B.
  return uniqueExamination_.Presences > 0 && ChosenCall(neighbours_) != ChosenCall(ranked_) ? QString() : call;
}

QString LogCheck::PointedLocator(const UniqueQso& qso) {
  // TakeForcedError stands first so that it clears the mark even when no neighbour is chosen.
  return TakeForcedError(qso.Worked) || !neighbours_.Chosen() ? QString() : neighbours_.Chosen()->Locator;
}

// The lists cannot know what is wrong with a QSO that the operator forced into them.
bool LogCheck::TakeForcedError(const QString& call) {
  // A match uses up the mark: asking again about the same call gives false.
  if (forcedCall_.isEmpty() || call != forcedCall_) return false;
  forcedCall_.clear();
  return true;
}

// NOT IN LOG.

void LogCheck::ListMissingQsos() {
  // The stage is entered even if there is nothing to search; the empty list then lets MoveOn
  // finish the check.
  Enter(Stage::NotInLog);
  if (!contest_.Switches.NotInLogOn || log_->Qsos().empty()) return;
  auto qsos = AtLine(2000, [&] {
    // Without a file of left-out QSOs the search still runs, with no reasons to show.
    const QStringList leftOut =
        platform_.Disk.ReadLinesIfPresent(contest_.LeftOutQsosFile(station_.Band)).value_or(QStringList());
    return SearchNotInLog(*log_, *files_.TotalLibrary(station_.Band), leftOut, contest_.Switches.HideOthersErrorsOn);
  });
  missingQsos_ = Pending(std::move(qsos), 0);
}

bool LogCheck::AcceptMissingQso() {
  if (!missingQsos_.Settle()) return false;
  MoveOn();
  return true;
}

bool LogCheck::ConfirmMissingQso() {
  const MissingQso* const qso = missingQsos_.Chosen();
  if (!qso) return false;
  const DecidedQso decided{.Call = qso->Worked, .Km = qso->Points};
  if (recorder_.record_error_decision(Decision::NotInLog, decided, NotInLogValues) != Outcome::Recorded) return false;
  return AcceptMissingQso();
}

}  // namespace lumbo::check
