/*
 * Pins down the shared rules on which rankings, file names and scores rest: fixed-column text,
 * lenient number reading, contest days, folder names, locator distances and the order of tied
 * rows. Literal inputs and results make a shift of one column or character show up at once. The
 * ranking order is also checked against a plain model of the sort, which runs beside the real one
 * on random rows and must agree with it row for row.
 */
#include <random>

#include "common/folder_tree.h"
#include "common/locator.h"
#include "common/month.h"
#include "common/ranking_row.h"
#include "common/ranking_sort.h"
#include "common/text.h"
#include "platform/path.h"
#include "support/testing.h"

namespace lumbo::test {
namespace {

// A column is a 1-based start and a width. Reading past the end of the line gives an empty text;
// writing at column 9 first fills the gap with blanks, cuts WXYZ to three characters and pads Q to
// three.
TEST(Text, ColumnsReadShortAndWritePadded) {
  QString line = "ABC 12";
  EXPECT_EQ(Field(line, {5, 4}), "12");
  EXPECT_EQ(Field(line, {9, 4}), "");
  PutField(line, {9, 3}, "WXYZ");
  PutField(line, {1, 3}, "Q");
  EXPECT_EQ(line, "Q   12  WXY");
  EXPECT_EQ(Upper(Trim(u"  è\tq ")), "è\tQ");
}

TEST(Text, Numbers) {
  // Blanks are skipped and a second point ends the number, so " -1 2.5.1" reads as -12.5; a comma
  // ends it too, so "1,3" is 1.
  const std::initializer_list<std::pair<QString, double>> cases{
      {"144M", 144}, {"1K3", 1}, {"1,3", 1}, {" -1 2.5.1", -12.5}, {".5", 0.5}, {"RILE", 0}, {"", 0}, {"3-4", 3}};
  for (const auto& [text, number] : cases) EXPECT_EQ(LeadingNumber(text), number) << text.toStdString();
  // More digits than an integer can hold stop at a ceiling of 10^15 instead of overflowing.
  EXPECT_EQ(LeadingInteger(QString(400, '9')), 1'000'000'000'000'000);
  EXPECT_EQ(SignColumn(500) + SignColumn(-3), " 500-3");
  EXPECT_EQ(ItalianNumber(1764), "1.764");
  EXPECT_EQ(ItalianDecimal(0.52, 2), "0,52");
}

TEST(Calendar, KnowsTwoYearsOfWednesdaysAndNoMore) {
  EXPECT_EQ(leggi_date_FT8(Category::Eu3, "MARZO 2024"), "3EU 240313");
  // 1 February 2023 is itself a Wednesday, yet the 8th is expected, so the day is not simply the
  // first Wednesday of the month.
  EXPECT_EQ(leggi_date_FT8(Category::Eu2, "FEBBRAIO 2023"), "2EU 230208");
  EXPECT_EQ(leggi_date_FT8(Category::Eu4, "NOVEMBRE 2023"), "4EU 231122");
  for (QDate month(2023, 1, 1); month.year() < 2025; month = month.addMonths(1)) {
    const QString day = leggi_date_FT8(Category::Eu2, MonthLabel(month));
    // Dropping the band code turns "2EU 230208" into 20230208. An empty or malformed day makes an
    // invalid date, whose weekday is 0, and fails too.
    EXPECT_EQ(QDate::fromString("20" + day.mid(4), "yyyyMMdd").dayOfWeek(), Qt::Wednesday) << day.toStdString();
  }
  for (const char* month : {"GENNAIO 2025", "marzo 2024", "MARZO  2024"}) {
    EXPECT_EQ(leggi_date_FT8(Category::Eu2, month), "");
  }
}

TEST(SecondLog, IsToldByItsWholeName) {
  EXPECT_EQ(SecondLogName("Q1DDD_1815utc.edi", 12), "00_Q1DDD_1815utc.edi Call doppio 12");
  for (const char* name : {"00_2EU_Q1AAA.edi Call doppio 3", "00_x Call doppio 10"}) EXPECT_TRUE(IsSecondLogName(name));
  for (const char* name : {"2EU_Q1AAA.edi Call doppio 3", "00_2EU_Q1AAA.edi Call doppio ", "00_2EU_Q1AAA.edi",
                           "00_a Call doppio 3x", "Thumbs.db"}) {
    EXPECT_FALSE(IsSecondLogName(name)) << name;
  }
}

// A month or a year that was typed by hand names a file in its folder and nowhere else.
TEST(FolderTree, AMonthsFilesStayInTheirFolders) {
  const FolderTree folders("/p", "/d");
  const QString month = "MARZO 2026/../../X";
  const QString category = folders.CategoryDir(Category::Eu3);
  for (const QString& path : {folders.LeftOutQsosFile(Category::Eu3, month), folders.RankingFile(Category::Eu3, month),
                              folders.ErrorReportFile(Category::Eu3, "Q1AAA", month),
                              folders.RankingFile(Category::Eu3, month, RankingKind::Hp)}) {
    EXPECT_EQ(FolderOf(path), category) << path.toStdString();
  }
  // The slashes and points of "/../../" become seven underscores, which leaves nothing that could
  // climb out of the folder.
  EXPECT_EQ(NameOf(folders.LeftOutQsosFile(Category::Eu3, month)), "3EU qso esclusi MARZO 2026_______X.txt");
  EXPECT_EQ(FolderOf(folders.PublicationFile(month)), folders.WorkDir());
  EXPECT_EQ(FolderOf(folders.AnnualCallLibraryFile(Category::Eu2, "20/../..")), folders.DepositDir("20/../.."));
  EXPECT_EQ(FolderOf(folders.DepositDir("20/../..")), "/d");
}

TEST(Locator, ValidityAndPoints) {
  for (const auto* valid : {u"AA00AA", u"RR99XX", u"jn45fo"}) EXPECT_TRUE(LocatorIsValid(valid));
  for (const auto* invalid : {u"JN4SMM", u"SN45MM", u"JN45MY", u"JN45M", u"JN45MMM"}) {
    EXPECT_FALSE(LocatorIsValid(invalid));
  }
  EXPECT_EQ(QrbPoints(SquareReduced(u"jn45fo"), u"JN45MM"), 1);
  EXPECT_EQ(QrbPoints(u"JN45MM", u"JN46MM"), 111);
  EXPECT_EQ(QrbPoints(u"JN45MM", u"JN55MM"), 156);
  EXPECT_EQ(QrbPoints(u"IO91MM", u"JN45MM"), 992);
  EXPECT_EQ(QrbPoints(u"AA00MM", u"RR99MM"), 19893);
}

// The published sort, step by step: for each place, every later row of a higher key is swapped into it.
QStringList ExchangeSorted(QStringList rows) {
  const auto key = [](const QString& row) { return row.mid(1).toInt(); };
  for (qsizetype place = 0; place < rows.size(); ++place) {
    for (qsizetype later = place + 1; later < rows.size(); ++later) {
      // Equal keys are not swapped with each other, but a swap can carry a row past its equal: in
      // A5 B5 C7, C7 changes places with A5, which lands behind B5.
      if (key(rows[place]) < key(rows[later])) rows.swapItemsAt(place, later);
    }
  }
  return rows;
}

TEST(Ranking, TiesKeepTheExchangeSortsOrder) {
  // Here D9 pushes C7 to the end, and the swap that brings C7 back to second place moves B5 behind
  // A5 again.
  EXPECT_THAT(SortRankingRows({"A5", "B5", "C7", "D9"}, {2, 1}), ElementsAre("D9", "C7", "A5", "B5"));
  EXPECT_THAT(SortRankingRows({"A5", "B5", "C7"}, {2, 1}), ElementsAre("C7", "B5", "A5"));

  // Rankings in order, in order but for one row moved either way, and in no order; with many ties and with few.
  std::mt19937 random(7);
  for (int trial = 0; trial < 300; ++trial) {
    const int size = 1 + trial % 40;
    const int keys = trial % 2 == 0 ? 6 : 1000;
    const auto row = [&](int place) {
      return QChar('A' + place % 26) + QString("%1").arg(random() % keys, 3, 10, QChar('0'));
    };
    QStringList rows;
    for (int place = 0; place < size; ++place) rows.append(row(place));
    if (trial % 3 != 2) {
      rows = ExchangeSorted(rows);
      const int moved = static_cast<int>(random() % size);
      rows[moved] = row(moved);
    }
    // The seed is fixed, so a failing trial comes back on the next run, and its rows are printed.
    EXPECT_EQ(SortRankingRows(rows, {2, 3}), ExchangeSorted(rows)) << rows.join(' ').toStdString();
  }
}

TEST(Ranking, HeaderTitlesStandOverTheirColumns) {
  EXPECT_TRUE(ranking_row::IsHeader(ranking_row::kHeader));
  EXPECT_EQ(Field(ranking_row::kHeader, {106, 32}), "Punti      %   UN    finale  H/L");
}

}  // namespace
}  // namespace lumbo::test
