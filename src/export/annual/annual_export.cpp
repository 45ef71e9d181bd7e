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
    if (workbook_.empty()) AtLine(3195, [] { throw RunError(kSpreadsheetError); });

    Transaction published(platform_.Disk);
    RunStage(plan_.WholeBand, [&] { PublishWholeBand(published); });
    request_.ShowSteps(plan_.Steps, plan_.Steps);
    for (const char* status : {" Eliminazione fogli vuoti in corso....", " Eliminazione fogli vuoti"}) {
      request_.ShowStatus(status);
    }
    const QString name = title_ + ".xlsx";
    AtLine(5005, [&] { published.WriteBytes(JoinPath(folder_, name), XlsxBytes(workbook_)); });
    AtLine(3120, [&] { published.Copy(JoinPath(folder_, name), JoinPath(contest_.Folders.ProgramDir(), name)); });
    published.Commit();

    request_.ShowTime(" Tempo :   " + ItalianDecimal(static_cast<double>(elapsed.elapsed()) / 1000, 2) + "  secondi");
    request_.ShowStatus(" ");
    const QString saved = "\r File salvato in   " + QDir::toNativeSeparators(folder_) + "\r Nome file :   " + name;
    // The window's chain builds all three files before the export, so a missing one was lost since.
    if (missing_.isEmpty()) {
      platform_.Operator.Tell(" Procedura terminata correttamente" + saved);
    } else {
      platform_.Operator.Tell(" Procedura terminata, ma senza le classifiche annuali " + missing_.join(' ') +
                                  ": i loro file non ci sono.\r Ripeti la creazione della banda." + saved,
                              Icon::Exclamation);
    }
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

  // Null for a missing ranking.
  const Sheet* SheetOf(RankingKind kind) const {
    for (const Sheet& sheet : workbook_) {
      if (sheet.Name() == plan_.Of(kind).Name) return &sheet;
    }
    return nullptr;
  }

  void PublishWholeBand(Transaction& published) {
    const bool hasGeneral = SheetOf(RankingKind::General) != nullptr;
    std::vector<const Sheet*> blocks;
    for (const RankingKind kind : plan_.Blocks) {
      if (hasGeneral && SheetOf(kind)) blocks.push_back(SheetOf(kind));
    }
    if (hasGeneral || plan_.KeepsEmptyWholeBand) {
      workbook_.push_back(BuildAnnualWholeBandSheet(plan_.WholeBandName, contest_, blocks));
    }
    request_.ShowSteps(plan_.StepBeforePdf, plan_.Steps);

    const QStringList pdfFiles = PdfFiles();
    if (blocks.empty()) {
      // There is nothing to print, and a file left by an export before this one would pass for its result.
      for (const QString& path : pdfFiles) published.Remove(path);
    } else if (!pdfFiles.isEmpty()) {
      const QByteArray pdf = PdfBytes(workbook_.back(), title_);
      for (const QString& path : pdfFiles) published.WriteBytes(path, pdf);
    }
  }

  QStringList PdfFiles() const {
    const QString name = title_ + ".pdf";
    QStringList paths;
    if (request_.PdfWanted || plan_.AlwaysKeepsPdf) paths.append(JoinPath(folder_, name));
    if (request_.PdfWanted) paths.append(JoinPath(contest_.Folders.ProgramDir(), name));
    return paths;
  }

  QString FailureText(const RunError& error) const {
    const QString line = "riga " + QString::number(error.Line);
    switch (error.Number) {
      case kPermissionDenied:
        return "Accesso negato al file. (forse è aperto da altro prog.)";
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
        return UnexpectedErrorText(error, plan_.FailureTag, " nella linea : ");
    }
  }

  Platform& platform_;
  const Contest& contest_;
  const ranking::AnnualExportRequest& request_;
  const AnnualBandPlan& plan_;
  const QString folder_;
  const QString title_;  // the files' name without its extension
  Workbook workbook_;
  QStringList missing_;  // the codes of the rankings whose file was not there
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
