/*
 * Fills two panes of text rows, the examined log and that of one correspondent, and explains what
 * their comparison shows. Rows are the working data too: ListCorrespondent and Compare read the
 * worked call back out of a row of the examined pane, so that pane must be filled first.
 * ListNotInLog chains the steps: it lists and selects, notes in stationQsoMissing_ whether a QSO
 * was found, lets Compare fill the other pane and adds advice below.
 */
#include "check/view/two_logs.h"

#include "common/text.h"

namespace lumbo::check {
namespace {

const QString kCannotShow = QStringLiteral("  LOG non VISUALIZZABILE in questa finestra");

QString WithSlashes(QString call) { return call.replace('_', '/'); }

QString DashLine(qsizetype dashes) { return ' ' + QString(dashes, '-'); }

// The places of the QSOs with this very call; if there are none, of those whose record holds the text.
QList<int> QsosWith(const StationLog& log, const QString& call, const QString& text) {
  // Both lists are gathered in one pass, but a single exact match is enough to discard all looser
  // ones. With call and text Q1AAA, a QSO with Q1AAA/P is found only if none has plain Q1AAA.
  QList<int> equal;
  QList<int> holding;
  for (int place = 0; place < std::ssize(log); ++place) {
    if (log[place].Call == call) equal.append(place);
    if (log[place].Record.contains(text)) holding.append(place);
  }
  return equal.isEmpty() ? holding : equal;
}

QStringList RowsWith(const StationLog& log, const QString& call, const QString& lead) {
  QStringList rows;
  for (const int place : QsosWith(log, call, call)) rows.append(lead + log[place].Record);
  return rows;
}

// The member pointer chooses which text of the QSO follows the owner.
QStringList AllRows(const StationLog& log, const QString& owner, QString SumQso::*text = &SumQso::Record) {
  QStringList rows;
  for (const SumQso& qso : log) rows.append(owner + ' ' + qso.*text);
  return rows;
}

// A line of explanation has none, and throws.
QString WorkedCall(const QString& row) {
  // The owner before the record holds no ";", so it falls into the date field and the call stays
  // field 2: "Q1AAA 240306;0700;Q2BBB;" gives Q2BBB. An empty row, as value() returns for a row
  // number out of range, throws here too.
  if (row.count(';') < 3) throw RunError(kOutOfRange);
  return WithSlashes(Trim(row.section(';', 2, 2)));
}

}  // namespace

TwoLogs::TwoLogs(LogShelf& shelf, Category category, const QString& examinedCall)
    : shelf_(shelf), category_(category), examinedCall_(WithSlashes(examinedCall)) {}

void TwoLogs::Clear() {
  // Rows and selection go, the captions stay.
  for (LogPane* pane : {&Examined, &Correspondent}) *pane = {.Caption = pane->Caption};
  ForgetComparison();
}

void TwoLogs::ListExamined(const QString& soughtCall, Detail detail) {
  SetCaptions({});
  const StationLog log = LogOf(examinedCall_);
  Examined.Rows = AllRows(log, examinedCall_, detail == Detail::Record ? &SumQso::Record : &SumQso::RecordAndCategory);
  const QString call = WithSlashes(Trim(soughtCall));
  // Takes the first match, or -1 if there is none.
  Examined.Selected = QsosWith(log, call, call).value(0, -1);
}

void TwoLogs::ListCorrespondent(int examinedRow) {
  // Also drops stationQsoMissing_, which would otherwise make the next Compare stop at its
  // message.
  ForgetComparison();
  Examined.Selected = examinedRow;
  Correspondent = {};
  // If the row names no call this throws, with the row already selected and the correspondent's
  // pane already empty.
  const QString worked = WorkedCall(Examined.Rows.value(examinedRow));
  SetCaptions(" log di:" + worked);
  CompareCaption = "Visualizza solo i qso di " + examinedCall_ + " nel log di " + worked;

  StationLog log = LogOf(worked);
  // The ";" ties the looser search to the end of a field: for Q1AAA it finds "DL/Q1AAA;" but not
  // "Q1AAA/P;".
  QString reciprocal = examinedCall_ + ';';
  if (log.empty()) {
    std::optional<StationLog> foreign = shelf_.ForeignLogOf(category_, worked);
    if (!foreign) {
      Correspondent.Rows = {kCannotShow, "", " il log di " + worked + "  non è arrivato", ""};
      return;
    }
    // Replaces the empty log, so that the steps below serve both sources. Without the ";" the
    // search in a foreign log finds Q1AAA/P as well.
    log = std::move(*foreign);
    reciprocal = examinedCall_;
  }
  // Reached with an empty log only when the foreign file exists but has no QSO of this station.
  if (log.empty()) {
    Correspondent.Rows = {kCannotShow, "", " il log di " + worked + "  partecipa in altra categoria",
                          "                 (oppure non è pervenuto)"};
    return;
  }
  Correspondent.Rows = AllRows(log, worked);
  const QList<int> places = QsosWith(log, examinedCall_, reciprocal);
  // Here the last match is selected, unlike in ListExamined.
  if (!places.isEmpty()) Correspondent.Selected = places.last();
}

void TwoLogs::ListBothSides(const QString& station, const QString& uniqueCall) {
  SetCaptions({});
  const QString call = WithSlashes(station);
  Examined.Rows = RowsWith(LogOf(examinedCall_), WithSlashes(uniqueCall), examinedCall_ + "   ");
  // The station is the examined one itself, so there is no other log to list and the
  // correspondent's rows stay as they were.
  if (call == examinedCall_) return;

  const StationLog log = LogOf(call);
  // The looser search applies here too, so a QSO with Q1AAA/P confirms Q1AAA when none has the
  // plain call.
  const QStringList confirming = RowsWith(log, examinedCall_, call + ' ');
  const QString name = QString(call).replace('/', '_');
  QStringList& rows = Correspondent.Rows;
  rows = confirming + QStringList{" ", DashLine(73)};
  // Three outcomes: the QSO is there, the station has no log in the sum file, or its log lacks the
  // QSO.
  if (!confirming.isEmpty()) {
    rows += {" nel log di" + name + " c'è il qso dichiarato da " + examinedCall_, " ", " "};
    Examined.Rows += {" ", DashLine(79), " il call dichiarato da " + examinedCall_ + " si trova nel log di " + name,
                      " ", " eventuale errore è da attribuire a : " + examinedCall_};
  } else if (log.empty()) {
    rows += {" il log di" + name + " NON è pervenuto", " ", " "};
  } else {
    rows += {" il log di" + name + " è pervenuto, ",
             " ma il qso dichiarato da " + examinedCall_ + " non è in questo log.", " "};
  }
}

Similarity TwoLogs::ListNotInLog(const std::optional<QString>& station) {
  // Without a station, the rows and the selection already in the examined pane are used.
  if (station) ListExamined(*station);
  const QString name = station.value_or(QString());
  CompareCaption = "Cerca il qso di " + examinedCall_ + " nel log di " + name;
  stationQsoMissing_ = Examined.Selected < 0;
  const Similarity found = Compare();
  // Must follow Compare, which replaces the correspondent's rows and would wipe the advice.
  AddAdvice(found, name);
  return found;
}

Similarity TwoLogs::Compare() {
  if (stationQsoMissing_) {
    // Adds to the rows already there, and does so at every call until the flag is taken back.
    Correspondent.Rows +=
        {"  Il qso NON esiste sul log di " + examinedCall_, "", "      questo è un problema del programma.", ""};
    return {};
  }
  Correspondent = {};
  // Without a selection, as after KeepExaminedRowsWith, the first row is compared.
  const QString worked = WorkedCall(Examined.Rows.value(std::max(Examined.Selected, 0)));
  SetCaptions(" log di:" + worked + "   non c'è " + examinedCall_);
  const CallComparison comparison = CompareCalls(examinedCall_, worked, LogOf(worked));
  Correspondent.Rows = comparison.Rows;
  if (!comparison.Rows.isEmpty()) LegendShown = true;
  // An empty caption leaves the earlier one standing; ForgetComparison is what clears it.
  if (!comparison.Caption.isEmpty()) SimilarCaption = comparison.Caption;
  return comparison.Found;
}

bool TwoLogs::KeepExaminedRowsWith(const QString& text) {
  Examined.Rows = Examined.Rows.filter(text);
  // The old row number would point at another QSO once rows are filtered out.
  Examined.Selected = -1;
  return !Examined.Rows.isEmpty();
}

void TwoLogs::ForgetComparison() {
  SimilarCaption.clear();
  LegendShown = false;
  ForgetMissingQso();
}

StationLog TwoLogs::LogOf(const QString& call) const { return shelf_.LogOf(category_, call); }

void TwoLogs::SetCaptions(const QString& correspondentCaption) {
  Examined.Caption = " Log del call in esame : " + examinedCall_;
  Correspondent.Caption = correspondentCaption;
}

void TwoLogs::AddAdvice(const Similarity& found, const QString& station) {
  QStringList& rows = Correspondent.Rows;
  // The findings are tested independently, so several pieces of advice may follow one another.
  if (found.OneErrorFound) rows += {" ", "Probabile errore di  " + station + "  premi  NO ERROR DI " + examinedCall_};
  if (found.TwoMissingFound) {
    rows += {" ", "Attenzione, il call qui elencato questo potrebbe essere un call valido.", " ",
             "Il call " + station + " sopra evidenziato è un probabile NOT IN LOG."};
  }
  if (found.TwoMisplacedFound) {
    rows += {" ", "Attenzione, il call qui elencato potrebbe essere un call valido,",
             "se non sono state invertire le lettere del call. ",
             "Verifica con l' orario se potrebbe essere lo stesso qso."};
  }
}

}  // namespace lumbo::check
