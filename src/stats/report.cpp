/*
 * Builds two texts from computed statistics as lists of lines, without touching the disk: a band's
 * report and the summary of countries. The report grows block by block, and two early returns cut
 * it short: after the opening lines for a band without activity, and after the locator block if no
 * locator was worked. The blanks inside the labels are part of the column layout, so a changed
 * label shifts the number behind it.
 */
#include "stats/report.h"

#include "common/text.h"
#include "stats/bands.h"
#include "stats/listing.h"

namespace lumbo::stats {
namespace {

QStringList DistanceLines(const BandActivity& activity) {
  return {"QRB DX        " + Printed(activity.Dx.Points),
          "QSO DX         " + activity.DxOwnerLocator + "  " + activity.Dx.Line,
          "QRB Totale    " + Printed(activity.QrbTotal)};
}

QStringList CallLines(const BandActivity& activity, Category category) {
  const CallClasses& classes = activity.Classes;
  QStringList lines{"Call in aria  " + Printed(activity.OnAirCalls.size()),
                    "Call esteri   " + Printed(classes.ForeignCallTotal()),
                    "Call ita      " + Printed(classes.ItalyCallTotal())};
  for (const Country& country : CountryPrefixTable()) {
    // The counts are keyed by the table's row number. Lines therefore come in table order, and a
    // country without an entry gets none.
    if (!classes.CountryOnAirCount.contains(country.Row)) continue;
    lines << "Country  " + Info(category).Band + "   " + country.ReportPrefix;
  }
  return lines << "Paesi esteri  " + Printed(classes.ForeignCountryCount())
               << "Paesi totali  " + Printed(classes.CountryCount());
}

// Each field follows the last of its squares.
QStringList LocatorLines(const BandActivity& activity) {
  const QStringList& squares = activity.DistinctSquares;
  QStringList lines;
  for (qsizetype index = 0; index < squares.size(); ++index) {
    const QString field = squares[index].left(2);
    lines << "Squares        " + squares[index];
    // Needs the squares of one field to stand together, as sorting leaves them. JM78, JN44, JN45
    // gives the squares line of JM78, the field line JM, the two squares lines of JN, then the
    // field line JN.
    if (index + 1 == squares.size() || squares[index + 1].left(2) != field) lines << "Field          " + field;
  }
  return lines << "  "
               << "Locatori      " + Printed(activity.DistinctLocators.size())
               << "SQR. tot      " + Printed(squares.size())
               << "Field         " + Printed(activity.DistinctFields.size()) << QString(27, '-');
}

QStringList AreaLines(const QString& label, const AreaCounts& counts) {
  QStringList lines;
  for (const Area area : kReportAreas) lines << label + AreaLabel(area) + " =" + Printed(counts.value(area));
  return lines;
}

QStringList SquareLines(const QString& label, const SquareCounts& counts, const QString& field) {
  QStringList lines;
  for (auto square = counts.begin(); square != counts.end(); ++square) {
    // ReportLines asks for the fields JN and JM only, so squares elsewhere are counted but not
    // listed here.
    if (square.key().startsWith(field)) lines << label + square.key() + " =" + Printed(square.value());
  }
  return lines;
}

// Each item but the first begins at the next of the columns 15, 29, 43 ... that leaves a blank before it.
QString InZones(const QStringList& items) {
  constexpr qsizetype kZoneWidth = 14;
  QString line = items.first();
  // The integer division rounds down before the 1 is added: a line of 5 characters grows to 14 and
  // the item starts at column 15, while a line of exactly 14 grows to 28 and the item starts at
  // column 29.
  for (const QString& item : items.mid(1)) line = Fit(line, (line.size() / kZoneWidth + 1) * kZoneWidth) + item;
  return line;
}

// "ct9 :" is no country of the table, and stays without a count.
QString SummaryEntry(const QString& label, const CountryCounts& counts) {
  for (const Country& country : CountryPrefixTable()) {
    // The label must match the table's SummaryLabel to the last blank. A country that is in the
    // table but has no entry in the counts is written with 0.
    if (country.SummaryLabel == label) return label + Printed(counts.value(country.Row));
  }
  return label;
}

}  // namespace

QStringList ReportLines(const BandStatistics& statistics, const QString& month) {
  const CategoryInfo& info = Info(statistics.Band);
  const BandInfo& band = BandOf(statistics.Band);
  // A missing QSO total is written as 0 here, although on screen its label stays blank.
  QStringList lines{"Categoria " + info.Code + " - " + QString::number(info.Megahertz) + " MHz " + month,
                    band.ReportGap, "Log totali    " + Printed(statistics.Logs),
                    "Qso totali    " + Printed(statistics.BandQsoTotal.value_or(0))};
  if (!statistics.Activity) return lines;

  const BandActivity& activity = *statistics.Activity;
  // The distance block is left out in one case only: the main band without an entrants list.
  if (statistics.HasEntrantsList || !band.IsMainBand) lines << DistanceLines(activity);
  lines << CallLines(activity, statistics.Band) << LocatorLines(activity);
  if (activity.DistinctLocators.isEmpty()) return lines;

  return lines << AreaLines("call on air ", activity.Classes.AreaOnAirCount)
               << AreaLines("Part.Attivi ", activity.AreaActiveCount)
               << SquareLines("Log da sqr ", activity.LogsBySquare, "JN")
               << SquareLines("Attivi da  ", activity.QsosBySquare, "JN")
               << SquareLines("Attivi da  ", activity.QsosBySquare, "JM");
}

QStringList CountrySummaryLines(const CallClasses& classes) {
  // An inner list is one printed line, followed by a line of two blanks. The ten lists give 20
  // lines; with the totals line, the two blank lines and the last one that makes 24, besides one
  // line for each area of the table.
  static const QList<QStringList> kLayout{
      {"3A  :", "5B  :", "9A  :", "9H  :"},          {"CT  :", "ct9 :", "DL  :", "EA  :", "EA8 :"},
      {"EI  :", "ES  :", "ER  :", "E7  :", "EU  :"}, {"F   :", "G   :", "GM  :", "GW  :"},
      {"HB  :", "HB0 :", "HG  :", "LA  :", "LY  :"}, {"LZ  :", "LX  :", "OE  :", "OK  :", "OM  :"},
      {"OH  :", "ON  :", "OZ  :", "PA  :", "S5  :"}, {"SV  :", "SP  :", "SM  :", "T7  :", "TA  :"},
      {"UA  :", "UR  :", "YL  :", "YO  :", "YU  :"}, {"Z3  :", "ZA  :", "ZB  :", "GI  :", "EA9  :"}};

  QStringList lines;
  for (const Area area : kTableAreas)
    lines << AreaTableLabel(area) + "  " + Printed(classes.AreaOnAirCount.value(area));
  // Labels and numbers are separate items, so a longer number does not move the next label unless
  // it fills its zone. The closing blank item pads the line to one more zone.
  lines << InZones({"TOT ITALIA  " + Printed(classes.ItalyCallTotal()), "TOT ESTERO  ",
                    Printed(classes.ForeignCallTotal()), "PORTATILI  ", Printed(classes.PortableOnAirCount), " "});
  lines += {" ", " "};
  for (const QStringList& labels : kLayout) {
    QStringList entries;
    for (const QString& label : labels) entries << SummaryEntry(label, classes.CountryOnAirCount);
    lines += {InZones(entries), "  "};
  }
  return lines << "Altri" + Printed(classes.OtherCalls.size());
}

}  // namespace lumbo::stats
