/*
 * Works two generated months through the whole program and compares the workbooks and PDFs it
 * publishes with rankings computed from the generated logs. The expected side goes from ResultOf
 * through MonthlyRows or AnnualRows to plain text rows; the published side is read back and
 * brought to the same form in ExpectRanking, so layout does not count. WorkMonth must have run
 * before the published files are read. The months share one deposit folder, and the annual ranking
 * is expected to cover all months worked so far.
 */
#include "road/road.h"

#include <QRegularExpression>
#include <QSet>

#include <map>
#include <numeric>

#include "support/read_back.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

using generator::BandMonth;
using generator::Month;
using testing::UnorderedElementsAreArray;

// A published row from the call on, its cells joined by blanks. The last one is the score that gives the place.
using Rows = QStringList;

generator::Result ResultOf(const BandMonth& band, const generator::Log& log) {
  std::vector<generator::PlantedError> confirmed;
  // Only errors in this entrant's own log count against it; those in a correspondent's log do not.
  std::copy_if(band.Errors.begin(), band.Errors.end(), std::back_inserter(confirmed),
               [&](const generator::PlantedError& error) { return error.Owner == log.Owner.Call; });
  return generator::ExpectedResult(log, confirmed);
}

bool IsRanked(const generator::Station& station, RankingKind kind) {
  // The general ranking takes everybody. Any other kind than Hp is treated as Lp, so a station
  // without high power gives false == false and is in.
  return kind == RankingKind::General || station.IsHighPower() == (kind == RankingKind::Hp);
}

// Numbers become plain digits without separators, the form to which ExpectRanking reduces the
// published cells.
QString Joined(const QVariantList& cells) { return QVariant(cells).toStringList().join(' '); }

Rows MonthlyRows(const BandMonth& band, RankingKind kind) {
  Rows rows;
  for (const generator::Log& log : band.Logs) {
    if (!IsRanked(log.Owner, kind)) continue;
    const generator::Result due = ResultOf(band, log);
    QSet<QString> squares;
    // Counts the squares of all QSOs, wrong ones included. With 10 QSOs in 6 squares and 2 errors,
    // the row shows 6 and the product 60 before the check, and 8 QSOs after it.
    for (const generator::Qso& qso : log.Qsos) squares.insert(qso.Square);
    rows.append(
        Joined({log.Owner.Call, log.Owner.Square(), log.Owner.Watts, due.Qsos, squares.size(),
                due.Qsos * squares.size(), due.Km - due.DeductedKm, due.Errors, log.Owner.IsHighPower() ? "H" : "L", 0,
                due.ValidSquares, due.Qsos - due.Errors, due.FinalScore}));
  }
  return rows;
}

Rows AnnualRows(const std::vector<Month>& months, size_t band, RankingKind kind) {
  // An entrant who stays away for a month gets no score for it, not a zero, so the row is shorter
  // and the month does not count as a multiplier.
  std::map<QString, QList<int>> scores;
  for (const Month& month : months) {
    for (const generator::Log& log : month.Bands.at(band).Logs) {
      if (IsRanked(log.Owner, kind)) scores[log.Owner.Call].append(ResultOf(month.Bands.at(band), log).FinalScore);
    }
  }
  Rows rows;
  for (const auto& [call, monthly] : scores) {
    QVariantList cells{call};
    for (const int score : monthly) cells.append(score);
    const int points = std::accumulate(monthly.begin(), monthly.end(), 0);
    // Scores of 100 and 150 end the row with 2 months, 250 points and a final 500; a single score
    // of 120 ends it with 1, 120 and 120.
    rows.append(Joined(cells << monthly.size() << points << points * monthly.size()));
  }
  return rows;
}

// The lines of one ranking: they must be the expected rows, numbered from 1 and with the best score first.
void ExpectRanking(const QStringList& lines, const Rows& expected) {
  // An entrant's line is a place number followed by a word with a digit in it, as a call has. "3
  // Q1ABC JN45" counts, while titles and column heads drop out.
  static const QRegularExpression kEntrant(R"(^\d+ \w*\d\w* )");
  Rows rows;
  QList<int> scores;
  for (QString line : lines) {
    // Makes workbook and PDF lines alike: "1.234" becomes 1234, which toInt can read, and bars and
    // empty cells shrink to single blanks. This must come before the match.
    line = line.replace('|', ' ').remove('.').simplified();
    if (!line.contains(kEntrant)) continue;
    rows.append(line.section(' ', 1));
    scores.append(line.section(' ', -1).toInt());
    // The row has just been added, so the first place must be 1. Places run on even where scores
    // are equal.
    EXPECT_EQ(line.section(' ', 0, 0).toInt(), rows.size()) << qPrintable(line);
  }
  // The order is left to the next check, because entrants with the same score may stand either way
  // round.
  EXPECT_THAT(rows, UnorderedElementsAreArray(expected));
  // Rising when read from the end means falling from the start; equal neighbours pass.
  EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()));
}

void ExpectPages(const QString& pdf, const QList<RankingKind>& kinds, const std::function<Rows(RankingKind)>& rowsOf) {
  SCOPED_TRACE(qPrintable(pdf));
  const QList<QStringList> pages = ReadPdfPages(pdf);
  // Leaves this function at once, as the loop below would otherwise index beyond the kinds. The
  // caller goes on.
  ASSERT_EQ(pages.size(), kinds.size());
  for (qsizetype page = 0; page < pages.size(); ++page) ExpectRanking(pages[page], rowsOf(kinds[page]));
}

void ExpectPublishedMonth(Desk& desk, const Month& month) {
  using enum RankingKind;
  const QString title = " Classifica Mese di " + month.Label;
  // One workbook holds a sheet for every band and kind, whereas each band has a PDF of its own.
  const SavedWorkbook workbook = ReadWorkbook(desk.Path("144 432 1K3" + title + ".xlsx"));
  for (const BandMonth& band : month.Bands) {
    const Category category = CategoryOf(band);
    for (const RankingKind kind : kRankingKinds) {
      const QString sheet = RankingCode(category, kind) + '-' + Info(category).Band;
      SCOPED_TRACE(qPrintable(sheet));
      ExpectRanking(workbook[sheet].Rows, MonthlyRows(band, kind));
      EXPECT_THAT(workbook[sheet].Footer, HasText(band.Day.toString("yyyy.MM.dd")));
    }
    // The order of the kinds is the order of the pages, and only the Eu4 file has a general one.
    // The annual PDF puts Lp before Hp in that category, so the two lists cannot be shared.
    ExpectPages(desk.Path(band.Category + title + ".pdf"),
                category == Category::Eu4 ? QList{General, Hp, Lp} : QList{Hp, Lp},
                [&](RankingKind kind) { return MonthlyRows(band, kind); });
  }
}

void ExpectPublishedYear(Desk& desk, const std::vector<Month>& months) {
  using enum RankingKind;
  for (const Category category : kCategories) {
    // The file is named after the latest month, so each month worked gives a new one.
    const QString name = desk.Path(Info(category).Band + " Classifica Annuale a " + months.back().Label);
    SCOPED_TRACE(qPrintable(name));
    // Uses the category's number as an index into each month's bands, so the generator must list
    // them in the order of the enum.
    const auto rowsOf = [&](RankingKind kind) { return AnnualRows(months, static_cast<size_t>(category), kind); };
    const SavedWorkbook workbook = ReadWorkbook(name + ".xlsx");
    for (const RankingKind kind : kRankingKinds) {
      // Sheets are taken by position here, not by name, so their order must follow the values of
      // RankingKind.
      ExpectRanking(workbook.Sheets.at(static_cast<int>(kind)).Rows, rowsOf(kind));
    }
    ExpectPages(name + ".pdf", category == Category::Eu4 ? QList{General, Lp, Hp} : QList{Hp, Lp}, rowsOf);
  }
}

// The window still holds what its leg made it count.
void ExpectStatistics(Desk& desk, const Month& month) {
  for (const BandMonth& band : month.Bands) {
    qsizetype qsos = 0;
    int dx = 0;
    for (const generator::Log& log : band.Logs) {
      // Counts log by log: a contact that two entrants both entered counts twice, and errors are
      // not taken off.
      qsos += std::ssize(log.Qsos);
      for (const generator::Qso& qso : log.Qsos) dx = std::max(dx, qso.Km);
    }
    const QString word = Info(CategoryOf(band)).Band.toLower();
    EXPECT_EQ(desk.Text("qso_" + word + "_tot") + ' ' + desk.Text("dx_" + word + "_tot"), Joined({qsos, dx}));
  }
}

// What a month without mishaps may be told.
bool IsRoutine(const QString& message) {
  static const QRegularExpression kRoutine(
      "prima volta che inizializzavi|^ Finito$|terminata correttamente|Questa procedura copia|sono pronti|VUOI USCIRE|"
      "Scrivi il mese|Scrivi il CALL esatto");
  // Any part of a message may match, except that "Finito" must be the whole of it, with its
  // leading blank.
  return message.contains(kRoutine);
}

void WorkMonth(Desk& desk, const Month& month) {
  // The inputs must be in place before the first leg starts the program.
  generator::WriteInputs(month, desk.Folders.ProgramDir());
  for (const Leg& leg : RoadOf(month)) {
    SCOPED_TRACE(qPrintable(leg.Name));
    // Each step from the menu begins with a fresh start, so it can rely only on what the earlier
    // legs left on disk. Legs without an item launch the program themselves.
    if (!leg.MenuItem.isEmpty()) Restart(desk);
    leg.Work(desk);
    QStringList said = desk.TakeMessages();
    said.removeIf(IsRoutine);
    EXPECT_THAT(said, IsEmpty());
    // Has to come before the next leg, whose restart would lose the window's figures.
    if (leg.Name == "statistics") ExpectStatistics(desk, month);
  }
  EXPECT_TRUE(desk.HasEnded());
}

TEST(Road, TwoMonthsWithErrorsGiveThePublishedRankings) {
  // Outlives both desks, and so carries February's results into March's annual ranking.
  const QTemporaryDir deposit;
  std::vector<Month> months;
  // Three of February's entrants stay away in March.
  for (const auto& [number, logs] : {std::pair(2, 12), std::pair(3, 9)}) {
    // The reference is good only for this round, since adding the next month may move the vector's
    // elements.
    const Month& month = months.emplace_back(
        generator::Generate({.MonthNumber = number,
                             .LogsPerBand = logs,
                             .Errors = {.WrongLocators = 2, .WrongTimes = 2, .MiscopiedCalls = 2, .NotInLog = 2},
                             .ArchiveRecords = 200}));
    SCOPED_TRACE(qPrintable(month.Label));
    Desk desk(deposit.path());
    WorkMonth(desk, month);
    ExpectPublishedMonth(desk, month);
    ExpectPublishedYear(desk, months);
  }
}

}  // namespace
}  // namespace lumbo::test
