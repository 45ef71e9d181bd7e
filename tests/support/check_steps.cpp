/*
 * Plays the operator's part in checking a band's logs by working the controls of a Desk. CheckBand
 * opens the band and steps through its unchecked logs; for each one AnswerFindings goes down
 * kHeadings in order, and AnswerFirst answers the top row of a list until the list is empty or its
 * heading is gone. The Confirms callback decides whether a row is confirmed or accepted. The state
 * lies in the Desk: its controls, scripted replies and recorded messages.
 */
#include "support/check_steps.h"

#include <algorithm>
#include <array>

#include "common/ranking_row.h"
#include "logs/stores.h"

namespace lumbo::test {
namespace {

using generator::ErrorKind;

// A list of findings with its two answers.
struct Heading {
  ErrorKind Kind;
  // The control whose visibility tells that the heading is up. NotInLog needs it apart from List:
  // its rows stand in Lista_simili, but NO_in_log is watched.
  const char* ShownWith;
  const char* List;
  const char* Confirm;
  const char* Accept;
};

constexpr std::array kHeadings{
    Heading{ErrorKind::WrongLocator, "Lista_dubbi", "Lista_dubbi", "conferma_errore", "QSO_ok"},
    Heading{ErrorKind::WrongTime, "Lista_err_orario", "Lista_err_orario", "conf_err_time", "convalida_qso_time"},
    Heading{ErrorKind::MiscopiedCall, "Call_unici", "Call_unici", "error_call_unici", "ok_call_unici"},
    Heading{ErrorKind::NotInLog, "NO_in_log", "Lista_simili", "NO_in_log", "no_errore"}};

QString WorkedCallOf(ErrorKind kind, const QString& row) {
  // The fifth field between single spaces, cut at the first asterisk: "AB1CD*" gives "AB1CD".
  if (kind == ErrorKind::WrongTime) return row.section(' ', 4, 4).section('*', 0, 0);
  return TrimmedField(row, kind == ErrorKind::NotInLog ? Column{1, 12} : logs::qso_library::kWorked);
}

// The ranking does not depend on the correct value, so any will do where the panel shows none.
QString CorrectValue(Desk& desk, const Finding& finding) {
  if (finding.Kind != ErrorKind::WrongLocator) return finding.WorkedCall;
  // The first four of the last six characters: a text that ends in "JN45AB" gives "JN45".
  const QString declared = desk.Text("Locatore_in_log_arrivato").right(6).left(4);
  return declared.isEmpty() ? "AA00" : declared;
}

Finding AnswerFirst(Desk& desk, const Heading& heading, const Confirms& confirms) {
  const QStringList rows = desk.Rows(heading.List);
  Finding finding{heading.Kind, desk.Text("Labelcall"), WorkedCallOf(heading.Kind, rows.first())};
  // Compares with the rows read before the answer, so a heading that still shows the same rows
  // means the answer had no effect.
  const auto isPending = [&] { return desk.IsVisible(heading.ShownWith) && desk.Rows(heading.List) == rows; };
  if (heading.Kind == ErrorKind::WrongTime) desk.ClickRow(heading.List, 0);
  if (confirms && confirms(finding)) {
    // Queued for this click only and cleared after it, so that an unused text cannot answer a
    // later prompt.
    desk.Operator.Inputs = {CorrectValue(desk, finding)};
    desk.Click(heading.Confirm);
    desk.Operator.Inputs.clear();
    // A call that is penalised already is refused, and must be accepted. A failure must not be.
    if (isPending() && desk.LastMessage().contains("già presente")) desk.Click(heading.Accept);
  } else {
    desk.Operator.Answers = {Answer::Yes};
    desk.Click(heading.Accept);
    desk.Operator.Answers.clear();
  }
  if (isPending()) throw std::logic_error("The check is stuck at: " + desk.LastMessage().toStdString());
  return finding;
}

}  // namespace

Confirms PlantedIn(const generator::BandMonth& band) {
  // The errors are copied into the function, which may therefore outlive the band.
  return [errors = band.Errors](const Finding& finding) {
    return std::any_of(errors.begin(), errors.end(), [&](const generator::PlantedError& error) {
      return finding == Finding{error.Kind, error.Owner, error.WorkedCall};
    });
  };
}

void OpenBand(Desk& desk, Category category) {
  constexpr PerCategory<const char*> kButtons{{"Option3", "Option5", "Option7"}};
  desk.Click("controlla_locatori");
  if (!desk.IsVisible("Frame1")) desk.Click("elenco");
  desk.Click(kButtons[category]);
}

std::vector<Finding> AnswerFindings(Desk& desk, const Confirms& confirms) {
  std::vector<Finding> findings;
  for (const Heading& heading : kHeadings) {
    // AnswerFirst throws if nothing changed, so this cannot go round for ever on the same row.
    while (desk.IsVisible(heading.ShownWith) && !desk.Rows(heading.List).isEmpty()) {
      findings.push_back(AnswerFirst(desk, heading, confirms));
    }
  }
  if (!desk.IsVisible("prossimo")) throw std::logic_error("Not saved after: " + desk.LastMessage().toStdString());
  return findings;
}

std::vector<Finding> CheckBand(Desk& desk, Category category, const Confirms& confirms) {
  OpenBand(desk, category);
  const QStringList lines = desk.Rows("listacall_banda");
  // Counted once, before the checking starts. Five lines with two checked give three rounds:
  // primo_dacontrollare once, then prossimo twice. With none unchecked the loop is skipped.
  const auto unchecked = lines.size() - std::count_if(lines.begin(), lines.end(), ranking_row::IsChecked);
  std::vector<Finding> findings;
  for (qsizetype log = 0; log < unchecked; ++log) {
    if (log == 0) desk.Operator.Answers = {Answer::Yes};
    desk.Click(log == 0 ? "primo_dacontrollare" : "prossimo");
    for (Finding& finding : AnswerFindings(desk, confirms)) findings.push_back(std::move(finding));
  }
  desk.Click("torna_menu");
  desk.Operator.Said.removeOne(" Inizio il controllo ?");
  return findings;
}

}  // namespace lumbo::test
