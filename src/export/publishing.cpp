/*
 * Supplies the month, contact and date texts of the exports, and deals with files that cannot be
 * written. A failure travels as a RunError: the write wrapper adds the path to it, and the text
 * helper later turns it into lines for the operator. The rescue copy is a last attempt that must
 * not hide the first failure, so its own RunError is dropped.
 */
#include "export/publishing.h"

#include <QRegularExpression>

#include "common/failure.h"
#include "common/text.h"
#include "platform/workbook/xlsx.h"

namespace lumbo::exports {

QString MonthTitleText(const QString& contestMonth) {
  constexpr qsizetype kYearDigits = 4;
  // "MARZO 2024" has 10 characters, so 6 are kept, the blank included. The floor of 0 matters for
  // a text shorter than a year: QString::left returns the whole string for a negative count.
  return Upper(contestMonth.left(std::max<qsizetype>(contestMonth.size() - kYearDigits, 0)));
}

QString InfoLine(const Settings& settings) { return "Info : " + settings.ContestContactAddress; }

QString ReadContestDate(Platform& platform, const Contest& contest, Category category) {
  static const QRegularExpression kDay("^([0-9]{2})([0-9]{2})([0-9]{2})$");
  try {
    const auto lines =
        AtLine(2345, [&] { return platform.Disk.ReadLinesIfPresent(contest.Folders.ContestDateFile(category)); });
    // The last line of the file counts. "240306" there becomes "2024.03.06"; a missing or empty
    // file, or a field that is not six digits, falls through to the question marks.
    QString day = lines && !lines->isEmpty() ? Field(lines->last(), {5, 6}) : QString();
    if (day.contains(kDay)) return day.replace(kDay, R"(20\1.\2.\3)");
  } catch (const RunError& error) {
    platform.Operator.Tell(
        QString(" errore : %1 : 2345 File della data (%2)inestistente.").arg(error.Number).arg(Info(category).Code));
    throw;
  }
  return contest.ContestYear + ".??.??";
}

void WritingFile(const QString& path, const std::function<void()>& write) {
  try {
    write();
  } catch (RunError& error) {
    // The exception is caught by reference and thrown on as the same object, so the path set here
    // reaches the caller.
    error.Path = path;
    throw;
  }
}

QString FailedPublishedFileText(const RunError& error, bool tellsWhatToDo) {
  const bool mayBeOpen = tellsWhatToDo && (error.Number == kFileAccess || error.Number == kPermissionDenied);
  const QString file = FailedFileText(error);
  return file + (mayBeOpen && !file.isEmpty() ? "\r Forse è aperto in un altro programma: chiudilo e ripeti." : "");
}

QString TimeStampedWorkbook(const Platform& platform, const Contest& contest, const QString& stem) {
  // The time is written with underscores because Windows allows no colon in a file name.
  return JoinPath(contest.Folders.ProgramDir(), stem + platform.Time.Now().toString("HH_mm_ss") + ".xlsx");
}

void SaveForRescue(Platform& platform, const Contest& contest, const Workbook& workbook, const QString& stem) {
  try {
    platform.Disk.WriteBytes(TimeStampedWorkbook(platform, contest, stem), XlsxBytes(workbook));
  } catch (const RunError&) {
    // The operator is about to hear that the export failed, and no message promises this file.
  }
}

void ReportNotSaved(Platform& platform, const Contest& contest, const Workbook& workbook, const QString& detail) {
  // The copy is attempted before the message, and the message is shown whether or not it
  // succeeded.
  SaveForRescue(platform, contest, workbook, "Non_salvato_");
  platform.Operator.Tell(
      " FILE NON SALVATO. \r"
      " Possibili cause : \r"
      " 1) il file è aperto da un alto programma.\r"
      " 2) c'è un' altra istanza di excel aperta. Controlla nel \r"
      "    'task manager', chiudi eventuali istanze aperte. Esci e ripeti.\r"
      " 3) controlla che sia installata una stampante." +
      detail);
}

}  // namespace lumbo::exports
