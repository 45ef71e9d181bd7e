/*
 * Takes logs from the inbox one by one: chooses the next, lets intake_ read it, shows the result,
 * and inserts it at once or leaves it in pending_ for the operator. ReadLogs repeats this while
 * Turbo is ticked; the buttons for inserting and correcting take up what pending_ holds. These
 * three end with ShowState, which derives buttons and menus from pending_ and finished_. waiting_
 * is a copy of the folder's list that may lag behind it, and Finish closes the step when no log is
 * left.
 */
#include "logs/ui/insertion_step.h"

#include <QAction>
#include <QDir>

#include "common/folder_tree.h"
#include "logs/insertion.h"
#include "logs/ui/category_row.h"
#include "logs/ui/escape_watch.h"
#include "logs/ui/insertion_panel.h"
#include "logs/ui/log_header_panel.h"

namespace lumbo::logs {
namespace {

const QString kReadingTag = QStringLiteral(" caricaedi   ");
const QString kCorrectionTag = QStringLiteral(" Aggiorna   ");

// Showing a log takes longer than inserting it, and nobody can read more than this.
constexpr int kTurboShowIntervalMs = 100;

}  // namespace

InsertionStep::InsertionStep(Platform& platform, const Contest& contest, InsertionControls controls)
    : platform_(platform),
      contest_(contest),
      ui_(std::move(controls)),
      handlers_(platform, this),
      intake_(platform, contest) {
  // The button and the menu item share one handler, so both ways have the same effect; the same
  // goes for inserting and correcting.
  const auto read = [this] { ReadLogs(); };
  handlers_.On(&ui_.Panel, &InsertionPanel::ReadRequested, kReadingTag, read);
  handlers_.OnClick(ui_.ReadItem, kReadingTag, read);

  const auto insert = [this] { InsertLoadedLog(); };
  handlers_.On(&ui_.Panel, &InsertionPanel::InsertRequested, kInsertionTag, insert);
  handlers_.OnClick(ui_.InsertItem, kInsertionTag, insert);

  const auto correct = [this] { CorrectCategoryOfLog(); };
  handlers_.On(&ui_.Categories, &CategoryRow::CorrectionRequested, kCorrectionTag, correct);
  handlers_.OnClick(ui_.CorrectItem, kCorrectionTag, correct);

  handlers_.On(&ui_.Panel, &InsertionPanel::ListRequested, " FDir1_chang   ", [this] { ListInbox(); });
  handlers_.OnClick(ui_.FirstScreenItem, " vis_puls   ", [this] {
    visualizza_caselle();
    ui_.Panel.ShowReadButton();
  });
  ui_.Panel.SetFolder(contest.Folders.InboxDir());
  // ReadNextLog asks this timer how long ago a log was shown, so it must be running before the
  // first reading.
  sinceLogShown_.start();
}

void InsertionStep::Open() {
  // If the step has finished and the inbox is still empty, Arm returns false and the panels come
  // up all the same, with finished_ still set.
  if (finished_ && Arm()) return;
  ShowPanel();
}

void InsertionStep::ShowPanel() {
  ListInbox();
  visualizza_caselle();
  ui_.Panel.ShowSwitches();
  ui_.Panel.ShowReadButton();
}

bool InsertionStep::Arm() {
  if (!InboxHoldsFiles()) return false;
  finished_ = false;
  ShowPanel();
  ui_.Panel.ShowList();
  // As at the start: the run that emptied the inbox unticked them, and the logs that came since are read as the first.
  ui_.Panel.SetSwitches(true, true);
  ui_.Panel.UntickTurbo();
  ui_.Panel.ShowInserted(false);
  return true;
}

bool InsertionStep::ArmForSingleLogs(bool takesFirstLog) {
  if (!Arm()) return false;
  // Has to follow Arm, which ticks both switches.
  ui_.Panel.SetSwitches(false, takesFirstLog);
  return true;
}

void InsertionStep::Hide() {
  HideLogHeaderPanel();
  ui_.Panel.HideEverything();
}

void InsertionStep::ReadLogs() {
  // Forgets a log that was loaded but not inserted, as well as a pending correction. ShowState
  // then brings the buttons and menus into line before the reading starts.
  pending_ = {};
  finished_ = false;
  ShowState();
  intake_.RemoveWorkFiles();
  ListInbox();

  EscapeWatch escape;
  // ESC does not drop the log at hand: ChooseLog unticks Turbo but still returns the path, and the
  // loop ends at this test after that log is dealt with.
  while (ReadNextLog(escape) && ui_.Panel.TurboIsOn()) {
  }
  ShowState();
  ListInbox();
}

bool InsertionStep::ReadNextLog(EscapeWatch& escape) {
  // The folder is asked only when the list has run out, as logs may have arrived since it was
  // made. If there are some, ChooseLog lets the operator pick one.
  if (waiting_.isEmpty() && !InboxHoldsFiles()) {
    platform_.Operator.Tell(
        " Attenzione, nella cartella del programma,\r (03 Log da inserire), NON ci sono log da inserire.");
    Finish();
    return false;
  }
  if (!contest_.MonthAssigned) {
    platform_.Operator.Tell(
        " devi inserire il mese del contest. \r da: menu 'Controllo' --->  Assegna nome mese allo FT8");
    return false;
  }
  const auto path = ChooseLog(escape);
  // No path means that no file was chosen, which ends a turbo run as well.
  if (!path) return false;

  Reading log = intake_.Read(*path);
  // Only an accepted log without messages may pass unseen in a turbo run. If the last display was
  // 40 ms ago it is skipped, after 120 ms it is shown. Only ShowLog restarts the timer, so skipped
  // logs do not put off the next display.
  const bool passesUnseen = ui_.Panel.TurboIsOn() && log.Judgement.Result == Outcome::Accepted &&
                            log.Judgement.Messages.isEmpty() && !sinceLogShown_.hasExpired(kTurboShowIntervalMs);
  if (!passesUnseen) ShowLog(log);
  intake_.Settle(log);
  // An accepted log gets here only when Ins_auto is off, and then waits in pending_. For the
  // others the verdict decides whether the run goes on.
  if (log.Judgement.Result != Outcome::Accepted || !ui_.Panel.InsertsAtOnce()) {
    ActOnVerdict(log);
    return log.Judgement.Then == Sequel::GoesOn;
  }
  if (Insert(log)) return true;
  // When the insertion fails, the panels still show an earlier log, so the one that failed is
  // brought up now.
  if (passesUnseen) ShowLog(log);
  return false;
}

std::optional<QString> InsertionStep::ChooseLog(EscapeWatch& escape) {
  const QString inbox = contest_.Folders.InboxDir();
  if (!ui_.Panel.TakesFirstLog() || waiting_.isEmpty()) {
    ui_.Header.ClearLogHeaderPanel();
    ui_.Panel.ShowInserted(false);
    return platform_.Operator.ChooseFile({.Title = QDir::toNativeSeparators(QDir::currentPath()),
                                          .Start = inbox,
                                          .Filter = "fileedi (*.edi);;*.ed2;;*.ed3"});
  }
  ui_.Panel.ShowList();
  // WasPressed also processes the waiting events, and so is called only in a turbo run, once for
  // each log taken from the list.
  if (ui_.Panel.TurboIsOn() && escape.WasPressed()) ui_.Panel.UntickTurbo();
  return JoinPath(inbox, waiting_.first());
}

void InsertionStep::ShowLog(const Reading& log) {
  visualizza_caselle();
  ui_.Header.ShowLog(log);
  ui_.Categories.ShowLog(log, contest_.ContestMonth);
  if (log.Stage == Reached::FinalChecks) {
    if (const auto count = intake_.QsosInCategory(log.Owner.Band)) ui_.Categories.ShowQsoCount(log.Owner.Band, *count);
  }
  ui_.Panel.SetWaitingLogs(waiting_);
  ui_.Panel.ShowInserted(false);
  ui_.Panel.ShowHeaderPassed(log.Stage >= Reached::Totals);
  sinceLogShown_.restart();
}

void InsertionStep::ActOnVerdict(const Reading& log) {
  const Verdict& verdict = log.Judgement;
  if (verdict.ClearsPanel) ui_.Header.ClearLogHeaderPanel();
  if (verdict.Then == Sequel::UnticksTurbo) ui_.Panel.UntickTurbo();
  switch (verdict.Result) {
    case Outcome::Accepted:
      // Keeps a copy, because the reading itself is a local of ReadNextLog and is gone before the
      // operator can press the button.
      pending_.Loaded = log;
      break;
    case Outcome::Refused:
    case Outcome::Duplicate:
      DropFromList(log.Path);
      break;
    case Outcome::CategoryAsked:
      // Replaces the whole of pending_, so no loaded log remains beside the one that needs its
      // category.
      pending_ = {.CorrectablePath = log.Path, .CategoryUpdatePending = true};
      ui_.Categories.MarkAsWrong();
      break;
    case Outcome::Failed:
    case Outcome::BadOwnLocator:
      // Tests for exactly this stage: a reading that failed earlier or later sets no path, and so
      // does not itself open the correction.
      if (log.Stage == Reached::QsoBlock) pending_.CorrectablePath = log.Path;
      break;
  }
}

void InsertionStep::InsertLoadedLog() {
  if (pending_.CategoryUpdatePending) {
    return platform_.Operator.Tell(" devi aggiornare la categoria prima di inserire il file");
  }
  if (!pending_.Loaded) return;
  // pending_ is emptied before the insertion, so if that fails the log has to be read again. The
  // exchanged value lives until the end of the statement, which keeps the reference valid inside
  // Insert.
  Insert(*std::exchange(pending_, {}).Loaded);
  ShowState();
  ListInbox();
}

bool InsertionStep::Insert(const Reading& log) {
  const bool inserted = intake_.Insert(log);
  ui_.Panel.ShowInserted(inserted);
  if (!inserted) return false;
  emit LogInserted();
  ui_.Categories.ShowInserted();
  if (!ui_.Panel.InsertsAtOnce()) {
    ui_.Header.ClearLogHeaderPanel();
    ui_.Header.ClearScore();
  }
  DropFromList(log.Path);
  if (waiting_.isEmpty() && !InboxHoldsFiles()) {
    // Unticking Ins_auto also unticks Turbo through the panel's handler. That is what ends the
    // loop in ReadLogs, since this method still returns true for the last log.
    ui_.Panel.SetSwitches(false, false);
    Finish();
  }
  return true;
}

void InsertionStep::CorrectCategoryOfLog() {
  const QString category = ui_.Categories.ChosenCategory();
  CorrectCategory(platform_.Disk, pending_.CorrectablePath, category);
  // Lets ShowState offer the Read button again. The correction loads nothing, so the log must be
  // read anew before it can be inserted. CorrectablePath stays, so the category can be changed
  // once more.
  pending_.CategoryUpdatePending = false;
  ui_.Categories.ShowCorrection(category, contest_.ContestMonth);
  ui_.Header.ShowCorrection(category);
  ShowState();
}

void InsertionStep::visualizza_caselle() {
  ui_.Header.show();
  ui_.Categories.show();
}

void InsertionStep::HideLogHeaderPanel() {
  ui_.Header.hide();
  ui_.Categories.hide();
}

// The buttons and the menus follow from what is pending, so that no refusal or failure can leave a lock behind.
void InsertionStep::ShowState() {
  using Button = InsertionPanel::Button;
  const bool loaded = pending_.Loaded.has_value();
  const bool correctable = !pending_.CorrectablePath.isEmpty();
  // A loaded log takes precedence over both conditions. A refused log, for example, leaves nothing
  // pending, so Read is offered again.
  const Button unloaded = finished_ || pending_.CategoryUpdatePending ? Button::None : Button::Read;
  ui_.Panel.Offer(loaded ? Button::Insert : unloaded);
  ui_.Categories.AllowCorrection(correctable);
  ui_.CorrectItem->setEnabled(correctable);
  ui_.InsertItem->setEnabled(loaded);
  ui_.ReadItem->setEnabled(!loaded);
  for (QAction* menu : std::as_const(ui_.LockedMenus)) menu->setEnabled(!loaded);
  ui_.UtilityMenu->setEnabled(!loaded && !pending_.CategoryUpdatePending);
}

bool InsertionStep::InboxHoldsFiles() const { return platform_.Disk.HoldsFiles(contest_.Folders.InboxDir(), kEdiLogs); }

void InsertionStep::ListInbox() {
  waiting_ = platform_.Disk.List(contest_.Folders.InboxDir(), kEdiLogs);
  ui_.Panel.SetWaitingLogs(waiting_);
}

void InsertionStep::DropFromList(const QString& path) {
  // With three logs waiting, dropping the first leaves two without a look at the folder. When the
  // last one goes, or the path is not the first of the list, the folder is read again, which also
  // finds logs that came in the meantime.
  if (waiting_.size() > 1 && path == JoinPath(contest_.Folders.InboxDir(), waiting_.first())) {
    waiting_.removeFirst();
  } else {
    ListInbox();
  }
}

void InsertionStep::Finish() {
  // Whatever else the inbox holds is named, so that the step ends as with an empty inbox.
  const QString inbox = contest_.Folders.InboxDir();
  // Starts from all names and takes away those that match a log pattern: of "b.ed2" and "note.txt"
  // only "note.txt" remains.
  QStringList strays = platform_.Disk.List(inbox);
  for (const QString& pattern : {kEdiLogs, QStringLiteral("*.ed2"), QStringLiteral("*.ed3")}) {
    for (const QString& name : platform_.Disk.List(inbox, pattern)) strays.removeAll(name);
  }
  // A station's second log is often the only copy of a corrected one: it is named as such, not as a stray file.
  QStringList secondLogs = strays;
  // The two filters are opposites on the same names, so each name appears in just one of the two
  // messages.
  secondLogs.removeIf([](const QString& name) { return !IsSecondLogName(name); });
  strays.removeIf(IsSecondLogName);
  if (!secondLogs.isEmpty()) {
    platform_.Operator.Tell(
        (secondLogs.size() == 1
             ? QString(
                   " Nella cartella '03 Log da inserire' c'è il secondo log di una stazione, che non è stato letto:")
             : QString(" Nella cartella '03 Log da inserire' ci sono i secondi log di alcune stazioni, che non sono "
                       "stati letti:")) +
        "\r " + secondLogs.join("\r ") +
        "\r Scegli quale dei due log della stazione tenere. Se è il secondo, elimina il primo (al passo 4 con"
        "\r 'Solo Classifica', se è già inserito), dai al secondo il nome del primo e inseriscilo.");
  }
  if (!strays.isEmpty()) {
    platform_.Operator.Tell(
        " Nella cartella '03 Log da inserire' ci sono file che non sono log, e non sono stati letti:\r " +
        strays.join("\r ") + "\r Spostali in un' altra cartella.");
  }
  finished_ = true;
  ui_.Header.ClearLogHeaderPanel();
  Hide();
  // Comes last, so that receivers find the panels hidden and finished_ set, and may arm the step
  // again.
  emit InboxEmptied();
}

}  // namespace lumbo::logs
