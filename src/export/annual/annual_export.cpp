#include "export/annual/annual_export.h"

#include <QDir>
#include <QElapsedTimer>

#include "common/failure.h"
#include "export/annual/annual_sheet.h"
#include "export/annual/band_plan.h"
#include "export/publishing.h"
#include "platform/transaction.h"
#include "platform/workbook/pdf.h"
#include "platform/workbook/xlsx.h"
#include "ranking/annual/annual_ranking.h"

namespace lumbo::exports {
namespace {

// One export of one band.
class AnnualExport {
 public:
  AnnualExport(Platform& platform, const Contest& contest, const ranking::AnnualExportRequest& request)
      : platform_(platform),
        contest_(contest),
        request_(request),
        plan_(AnnualPlanOf(request.Band)),
        folder_(contest.Folders.CategoryDir(request.Band)),
        title_(Info(request.Band).Band + " Classifica Annuale a " + CleanName(Upper(contest.ContestMonth))) {}

  void Run() {
    QElapsedTimer elapsed;
    elapsed.start();
    request_.ShowSteps(0, plan_.Steps);
    request_.ShowStatus(" inizio conversione ...... ");
    try {
      ReadContestDate(platform_, contest_, request_.Band);  // no sheet shows it, but a damaged file is reported
    } catch (const RunError&) {
      // Told already; the annual sheets do not need the day.
    }

    for (const RankingKind kind : kRankingKinds) RunStage(plan_.Of(kind).Stage, [&] { AddRankingSheet(kind); });
    // The window's chain builds all three files before the export, so a missing one was lost since. Published files
    // without its section would pass for the year.
    if (!missing_.isEmpty()) {
      return platform_.Operator.Tell(" Esportazione NON eseguita: mancano i file delle classifiche annuali " +
                                         missing_.join(' ') +
                                         ".\r Ripeti la creazione della banda. I file pubblicati sono rimasti come"
                                         " erano.",
                                     Icon::Exclamation);
    }

    Transaction published(platform_.Disk);
    RunStage(plan_.WholeBand, [&] { PublishWholeBand(published); });
    request_.ShowSteps(plan_.Steps, plan_.Steps);
    for (const char* status : {" Eliminazione fogli vuoti in corso....", " Eliminazione fogli vuoti"}) {
      request_.ShowStatus(status);
    }
    const QString name = title_ + ".xlsx";
    const QString inFolder = JoinPath(folder_, name);
    const QString inProgramFolder = JoinPath(contest_.Folders.ProgramDir(), name);
    AtLine(5005, [&] { WritingFile(inFolder, [&] { published.WriteBytes(inFolder, XlsxBytes(workbook_)); }); });
    AtLine(3120, [&] { WritingFile(inProgramFolder, [&] { published.Copy(inFolder, inProgramFolder); }); });
    published.Commit();

    request_.ShowTime(" Tempo :   " + ItalianDecimal(static_cast<double>(elapsed.elapsed()) / 1000, 2) + "  secondi");
    request_.ShowStatus(" ");
    QString said = " Procedura terminata correttamente\r File salvato in   " + QDir::toNativeSeparators(folder_) +
                   "\r e in   " + QDir::toNativeSeparators(contest_.Folders.ProgramDir()) + "\r Nome file :   " + name;
    if (!removedPdfs_.isEmpty()) {
      // A folder a line: two paths on one line would break where the box wraps them.
      said +=
          "\r PDF non richiesto: eliminato quello di un' esportazione precedente in\r   " + removedPdfs_.join("\r   ");
    }
    platform_.Operator.Tell(said);
  }

  void ReportFailure(const RunError& error) const {
    if (error.Number == kSpreadsheetError) return ReportNotSaved(platform_, contest_, workbook_);
    platform_.Operator.Tell(FailureText(error));
  }

 private:
  void RunStage(const AnnualStage& stage, const std::function<void()>& work) const {
    request_.ShowStatus(stage.Running);
    AtLine(stage.Line, work);
    request_.ShowSteps(stage.Step, plan_.Steps);
    if (!stage.Done.isEmpty()) request_.ShowStatus(stage.Done);
  }

  void AddRankingSheet(RankingKind kind) {
    const auto rows =
        platform_.Disk.ReadLinesIfPresent(ranking::AnnualFilePath(contest_.Folders, {request_.Band, kind}));
    if (!rows) {
      missing_.append(RankingCode(request_.Band, kind));
      return;
    }
    const AnnualSheetPlan& sheet = plan_.Of(kind);
    const AnnualHeading heading{sheet.CategoryLine, sheet.HasInfoLine ? InfoLine(platform_.Config) : QString(),
                                sheet.Style};
    workbook_.push_back(BuildAnnualSheet(sheet.Name, heading, contest_, *rows, request_.ShowRows));
  }

  // The three ranking sheets stand first, in the order of their kinds.
  const Sheet& SheetOf(RankingKind kind) const { return workbook_.at(static_cast<size_t>(kind)); }

  // Writes the PDF files that were asked for, and removes any other of their name where the export writes, so that
  // no file of the name holds other figures than this export's.
  void PublishWholeBand(Transaction& published) {
    std::vector<const Sheet*> blocks;
    for (const RankingKind kind : plan_.Blocks) blocks.push_back(&SheetOf(kind));
    workbook_.push_back(BuildAnnualWholeBandSheet(plan_.WholeBandName, contest_, blocks));
    request_.ShowSteps(plan_.StepBeforePdf, plan_.Steps);

    const QString name = title_ + ".pdf";
    std::optional<QByteArray> pdf;
    for (const QString& folder : {folder_, contest_.Folders.ProgramDir()}) {
      const QString path = JoinPath(folder, name);
      const bool wanted = request_.PdfWanted || (folder == folder_ && plan_.AlwaysKeepsPdf);
      if (wanted) {
        if (!pdf) pdf = PdfBytes(workbook_.back(), title_);
        WritingFile(path, [&] { published.WriteBytes(path, *pdf); });
      } else if (platform_.Disk.Exists(path)) {
        WritingFile(path, [&] { published.Remove(path); });
        removedPdfs_.append(QDir::toNativeSeparators(folder));
      }
    }
  }

  QString FailureText(const RunError& error) const {
    const QString line = "riga " + QString::number(error.Line);
    switch (error.Number) {
      case kPermissionDenied:
        return "Accesso negato al file. (forse è aperto da altro prog.)" + FailedPublishedFileText(error, false);
      case kSpreadsheetGone:
        return request_.Band == Category::Eu4
                   ? " probabilmente excel è stato chiuso e non è \r possibile prelevare informazioni.  err 462 " + line
                   : " probabilmente ci sono delle istanze aperte di excel\r"
                     " controlla sul task manager e chiudile. 462 " +
                         line;
      case kOutOfRange:
        return " Il programma fa riferimento a un foglio che non esiste.\r ( nome foglio errato) errore numero 9  " +
               line;
      case kObjectMissing:
        return " Probabilmente ci sono delle istanze aperte di excel\r"
               " oppure il programma fa riferimento a un foglio che non esiste.\r errore numero 91  " +
               line;
      default:
        return UnexpectedErrorText(error, plan_.FailureTag, " nella linea : ") + FailedPublishedFileText(error);
    }
  }

  Platform& platform_;
  const Contest& contest_;
  const ranking::AnnualExportRequest& request_;
  const AnnualBandPlan& plan_;
  const QString folder_;
  const QString title_;  // the files' name without its extension
  Workbook workbook_;
  QStringList missing_;      // the codes of the rankings whose file was not there
  QStringList removedPdfs_;  // the folders whose PDF of the name went
};

}  // namespace

void ExportAnnual(Platform& platform, const Contest& contest, const ranking::AnnualExportRequest& request) {
  if (platform.Computer.NoPdfExport()) return;  // the choice of band has said that only the text files are made
  AnnualExport annual(platform, contest, request);
  try {
    annual.Run();
  } catch (const RunError& error) {
    annual.ReportFailure(error);
  }
}

}  // namespace lumbo::exports
