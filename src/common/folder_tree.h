#pragma once

#include <QStringList>

#include "common/category.h"

namespace lumbo {

// The files that the insertion keeps for each category, in its folder.
enum class Store { QsoLibrary, QsoSum, QsoSelection, Entrants, TotalLibrary, OperatingTime, DxStatistics, ModeCount };

// Begins the name of a log that needs the operator's attention.
inline const QString kProblemMark = QStringLiteral("00_");

// The logs on their road: ADIF files in "00 Log ADIF", EDI logs in the other three folders. A folder is asked whether
// it holds logs with the pattern by which they are listed, so that no other file passes for one.
inline const QString kAdifLogs = QStringLiteral("*.adi");
inline const QString kEdiLogs = QStringLiteral("*.edi");

// A station's second log, which step 2 sets beside the first until the manager chooses one of them: the name of its
// file and the count of the run's second logs, "00_2EU_Q1AAA.edi Call doppio 3".
QString SecondLogName(const QString& sourceName, qint64 count);
bool IsSecondLogName(const QString& name);

// Where everything lies. Months are labels ("MARZO 2024"); months, years and calls are cleaned here.
class FolderTree {
 public:
  FolderTree(QString programDir, QString depositRoot);

  // The program folder.
  const QString& ProgramDir() const { return programDir_; }
  QString OptionsFile() const;
  QString ProbeFile() const;
  QString CallArchiveFile() const;

  // The road of a log, "00" to "03".
  QString AdifDir() const;
  QString ToRecomputeDir() const;
  QString RecomputedDir() const;
  QString InboxDir() const;

  // The work folder.
  QString WorkDir() const;
  QString WrongLogsDir() const;
  QString DuplicateLogsDir() const;
  QString ReviewDir() const;
  QString MonthToCheckFile() const;
  QString BadFilesList() const;
  // What the last complete monthly export of the month published.
  QString PublicationFile(const QString& month) const;
  // The PDF file of a band that the monthly export publishes in the program folder.
  QString MonthlyPdfFile(Category category, const QString& month) const;

  // A category's folder.
  QString CategoryDir(Category category) const;
  QString MonthFile(Category category) const;
  QString ContestDateFile(Category category) const;
  // The QSOs that step 0 left out of the month's logs.
  QString LeftOutQsosFile(Category category, const QString& month) const;
  QString StoreFile(Category category, Store store) const;
  // The same for any code, also one that is not among the three categories.
  QString StoreFile(const QString& categoryCode, Store store) const;
  QString RankingFile(Category category, const QString& month, RankingKind kind = RankingKind::General) const;
  QString ErrorReportFile(Category category, const QString& call, const QString& month) const;

  // The annual deposit, which the months share: one folder a year in the root.
  QString DepositDir(const QString& year) const;
  const QString& DepositRoot() const { return depositRoot_; }
  static QString DepositDirPattern() { return QStringLiteral("F_T_8 * anno"); }
  QString AnnualCallLibraryFile(Category category, const QString& year) const;

  // The folders that start-up creates, parents first.
  QStringList AllDirs() const;

 private:
  QString programDir_;
  QString depositRoot_;
};

// "Classifica Mese di MARZO 2024", which names the monthly export's files.
QString MonthlyExportName(const QString& month);
// "144 1K3 Classifica Mese di MARZO 2024.xlsx": the monthly workbook of these bands, in the program folder and in the
// folder of each of them.
QString MonthlyWorkbookName(const PerCategory<bool>& bands, const QString& month);
// The names that an export of the month may have given its workbook, for each set of bands with one of these.
QStringList MonthlyWorkbookNames(const PerCategory<bool>& anyOf, const QString& month);

// "2HP Classifica Mensile 144 MARZO 2024", without an extension.
QString RankingName(Category category, const QString& month, RankingKind kind = RankingKind::General);

}  // namespace lumbo
