#include "logs/stores.h"

#include "common/locator.h"

namespace lumbo::logs {
namespace {

constexpr qsizetype kCallWidth = 12;
constexpr qsizetype kLocatorWidth = 6;
constexpr qsizetype kShortestLibraryLine = 30;

QString CallField(const QString& call) { return Fit(call, kCallWidth); }

QString CallAndLocator(const Station& station) { return CallField(station.Call) + Fit(station.Locator, kLocatorWidth); }

QString TextOf(QStringView line, Column column) { return TrimRight(FieldView(line, column)); }

QString PointsText(const LoggedQso& qso) { return qso.Points.isEmpty() ? QString("0") : qso.Points; }

// The part that the two libraries share. A locator of other than six characters that holds a blank is invalid and
// scored nothing, but its readers would end it at the blank and take what follows for the km: the mark stands in its
// six columns instead.
QString LibraryHead(const Station& owner, const LoggedQso& qso) {
  const QString locator = TrimRight(qso.Locator);
  const bool unreadable = locator.contains(' ') && locator.size() != kLocatorWidth;
  return CallField(owner.Call) + CallField(qso.Call) +
         (unreadable ? Fit(QString(kInvalidLocatorMark), kLocatorWidth) : locator);
}

// Whether a line is long enough is judged on the locator as it was logged.
qsizetype LoggedHeadSize(const LoggedQso& qso) { return 2 * kCallWidth + TrimRight(qso.Locator).size(); }

// The blanks that an editor has stripped from the end of a line of the sum file, whose tail is read from the right.
qsizetype StrippedBlanks(QStringView line) {
  if (line.endsWith(' ')) return 0;
  for (qsizetype blanks = 0; blanks < kCallWidth; ++blanks) {
    if (CategoryOfCode(line.right(qso_sum::kTailWidth - blanks).left(3))) return blanks;
  }
  return 0;
}

}  // namespace

std::optional<QString> qso_library::Line(const Station& owner, const LoggedQso& qso) {
  const QString points = PointsText(qso);
  if (LoggedHeadSize(qso) + 1 + points.size() < kShortestLibraryLine) return std::nullopt;
  return LibraryHead(owner, qso) + ' ' + points;
}

LibraryQso qso_library::Parse(QStringView line) {
  // The locator is not padded: after one of another length than six, the blank and the points are out of their columns.
  const QStringView tail = line.mid(kLocator.First - 1);
  const qsizetype blank = tail.mid(kLocator.Width).startsWith(u' ') ? kLocator.Width : tail.indexOf(u' ');
  const qsizetype locatorEnd = blank < 0 ? tail.size() : blank;
  return {.Owner = TextOf(line, kOwner),
          .Worked = TextOf(line, kWorked),
          .Locator = TrimRight(tail.first(locatorEnd).left(kLocator.Width)),
          .Points = LeadingInteger(tail.sliced(locatorEnd))};
}

bool qso_library::IsStruckOut(QStringView line) { return line.contains(u"ERROR") || line.contains(u"DELETED"); }

std::optional<QString> total_library::Line(const Station& owner, const LoggedQso& qso) {
  if (LoggedHeadSize(qso) < kShortestLibraryLine) return std::nullopt;
  return LibraryHead(owner, qso) + ' ' + Info(owner.Band).Code + ' ' + PointsText(qso);
}

std::optional<QString> qso_sum::Line(const Station& owner, const QString& record) {
  const QString upper = Upper(record);
  // The mark is "DELETET" indeed: a record that holds "DELETED" is written.
  if (upper.contains("ERROR") || upper.contains("DELETET")) return std::nullopt;
  return upper + Info(owner.Band).Code + Fit(owner.Locator, kLocatorWidth) + CallField(owner.Call);
}

qso_sum::Entry qso_sum::Parse(QStringView line) {
  if (line.size() < kTailWidth) return {.Owner = OwnerOf(line)};
  const QStringView tail = line.last(kTailWidth - StrippedBlanks(line));
  return {.Record = line.chopped(tail.size()).toString(),
          .CategoryCode = Field(tail, {1, 3}),
          .OwnerLocator = Field(tail, {4, kLocatorWidth}),
          .Owner = OwnerOf(line)};
}

QString qso_sum::OwnerOf(QStringView line) { return TrimRight(line.right(kCallWidth - StrippedBlanks(line))); }

QString qso_selection::Line(const Station& owner, const QString& record) {
  return CallField(owner.Call) + ';' + record;
}

QString entrants::Line(const Station& station) {
  return CallAndLocator(station) + ' ' + Info(station.Band).Code + ' ' + Info(station.Band).BandCode;
}

entrants::Entry entrants::Parse(QStringView line) {
  return {.Call = TextOf(line, kCall), .Locator = TextOf(line, kLocator), .CategoryCode = Field(line, kCategory)};
}

QString operating_time::Line(Category category, const QString& call, qint64 qsos, qint64 hours, qint64 minutes) {
  return Info(category).Code + "  " + CallField(call) + Fit(SignColumn(qsos), 6) + "Qso  " + Fit(SignColumn(hours), 3) +
         " ore  " + Fit(SignColumn(minutes), 3) + " minuti";
}

QString dx_statistics::Line(const Station& station, const LoggedQso& best) {
  return Info(station.Band).Code + " - " + CallAndLocator(station) + " - " + Fit(best.Locator, kLocatorWidth) + "  " +
         CallField(best.Call.left(10)) + "-  " + Fit(Trim(best.Points), 5);
}

QString mode_count::Line(const Station& station, qint64 ft8Qsos, qint64 ft4Qsos) {
  return CallAndLocator(station) + ' ' + Info(station.Band).BandCode + "  " + Fit("FT8=" + SignColumn(ft8Qsos), 8) +
         "  " + Fit("FT4 =" + SignColumn(ft4Qsos), 8);
}

QString annual_calls::Line(const Station& station, const QString& powerField, const QString& month) {
  // The middle one of the three blanks is the sub-category mark, which no log has when it is inserted.
  return CallAndLocator(station) + ' ' + Info(station.Band).Code + "   " + powerField + month;
}

bool annual_calls::BelongsTo(QStringView line, Category category, const QString& call, const QString& month) {
  return TextOf(line, kCall) == call && FieldView(line, kCategory) == Info(category).Code &&
         FieldView(line, kMonth) == month;
}

bool BelongsTo(Store store, QStringView line, Category category, const QString& call) {
  const auto hasCall = [&](Column column) { return TextOf(line, column) == call; };
  const auto hasCategory = [&](Column column) { return FieldView(line, column) == Info(category).Code; };
  switch (store) {
    case Store::QsoLibrary:
      return hasCall(qso_library::kOwner);
    case Store::QsoSum:
      return qso_sum::OwnerOf(line) == call;
    case Store::QsoSelection:
      return hasCall(qso_selection::kOwner);
    case Store::Entrants:
      return hasCall(entrants::kCall) && hasCategory(entrants::kCategory);
    case Store::TotalLibrary:
      return hasCall(total_library::kOwner) && hasCategory(total_library::kCategory);
    case Store::OperatingTime:
      return hasCall(operating_time::kCall) && hasCategory(operating_time::kCategory);
    case Store::ModeCount:
      return hasCall(mode_count::kCall);
    case Store::DxStatistics:
      break;
  }
  return false;
}

}  // namespace lumbo::logs
