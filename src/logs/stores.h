#pragma once

#include <QString>

#include <optional>

#include "common/category.h"
#include "common/folder_tree.h"
#include "common/text.h"

// The line of every category store: its columns, how it is written and how it is read. The files have no header line;
// FolderTree gives their paths. Readers accept any line, since operators edit these files: what is not there is empty.
namespace lumbo::logs {

// The station whose log the lines come from.
struct Station {
  QString Call;     // with "/", without padding
  QString Locator;  // six characters, in upper case
  Category Band = Category::Eu2;
};

// One QSO as the log gives it.
struct LoggedQso {
  QString Call;
  QString Locator;
  QString Points;
};

// A line of the QSO library, without padding.
struct LibraryQso {
  QString Owner;
  QString Worked;
  QString Locator;
  qint64 Points = 0;
};

// Store::QsoLibrary: one line for each record of a log, also for those marked as errors. A blank and the points
// follow the locator.
namespace qso_library {
inline constexpr Column kOwner{1, 12}, kWorked{13, 12}, kLocator{25, 6};

// Nothing when locator and points are too short to make a line.
std::optional<QString> Line(const Station& owner, const LoggedQso& qso);
LibraryQso Parse(QStringView line);
// Whether the line holds "ERROR" or "DELETED": the checks pass over it.
bool IsStruckOut(QStringView line);
}  // namespace qso_library

// Store::TotalLibrary: the QSO library's lines with the category in them.
namespace total_library {
inline constexpr Column kOwner{1, 12}, kWorked{13, 12}, kLocator{25, 6}, kCategory{32, 3};

// Nothing when the locator has fewer than six characters.
std::optional<QString> Line(const Station& owner, const LoggedQso& qso);
}  // namespace total_library

// Store::QsoSum: a whole EDI record in upper case, then the category, the owner's locator and the owner's call.
namespace qso_sum {
inline constexpr qsizetype kTailWidth = 21;

struct Entry {
  QString Record;
  QString CategoryCode;
  QString OwnerLocator;
  QString Owner;
};

// Nothing for a record that is marked as an error.
std::optional<QString> Line(const Station& owner, const QString& record);
Entry Parse(QStringView line);
QString OwnerOf(QStringView line);
}  // namespace qso_sum

// Store::QsoSelection: the owner, ";" and the EDI record as it was logged.
namespace qso_selection {
inline constexpr Column kOwner{1, 12};

QString Line(const Station& owner, const QString& record);
}  // namespace qso_selection

// Store::Entrants: one line for each log.
namespace entrants {
inline constexpr Column kCall{1, 12}, kLocator{13, 6}, kCategory{20, 3}, kBand{24, 4};

struct Entry {
  QString Call;
  QString Locator;
  QString CategoryCode;
};

QString Line(const Station& station);
Entry Parse(QStringView line);
}  // namespace entrants

// Store::OperatingTime: created empty by the insertion; the time check adds one line for each log.
namespace operating_time {
inline constexpr Column kCategory{1, 3}, kCall{6, 12};

QString Line(Category category, const QString& call, qint64 qsos, qint64 hours, qint64 minutes);
}  // namespace operating_time

// Store::DxStatistics: the best QSO that each log declares.
namespace dx_statistics {
QString Line(const Station& station, const LoggedQso& best);
}  // namespace dx_statistics

// Store::ModeCount: one line for each log.
namespace mode_count {
inline constexpr Column kCall{1, 12};

QString Line(const Station& station, qint64 ft8Qsos, qint64 ft4Qsos);
}  // namespace mode_count

// The annual call library in the deposit: one line for each log of each month.
namespace annual_calls {
inline constexpr Column kCall{1, 12}, kCategory{20, 3}, kMonth{31, 20};

QString Line(const Station& station, const QString& powerField, const QString& month);
bool BelongsTo(QStringView line, Category category, const QString& call, const QString& month);
}  // namespace annual_calls

// Whether a line of the store is one of those that go when this station's log is deleted. Those of the DX statistics
// never are.
bool BelongsTo(Store store, QStringView line, Category category, const QString& call);

}  // namespace lumbo::logs
