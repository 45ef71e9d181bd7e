#include "export/monthly/monthly_export.h"

#include <QDir>
#include <QScopeGuard>

#include "common/text.h"
#include "export/monthly/export_failure.h"
#include "export/monthly/monthly_sheets.h"
#include "export/publishing.h"
#include "platform/text_encoding.h"
#include "platform/transaction.h"
#include "platform/workbook/pdf.h"
#include "platform/workbook/xlsx.h"
#include "ranking/annual/publication.h"

namespace lumbo::exports {
namespace {

// The label of a failure, and the step that the progress bar shows afterwards.
struct Stage {
  int Line;
  int Step;
};

struct BandStages {
  const Stage& Of(RankingKind kind) const { return Rankings.at(static_cast<size_t>(kind)); }

  std::array<Stage, kRankingKinds.size()> Rankings;
  Stage WholeBand;
};

constexpr PerCategory<BandStages> kStages{{{
    {.Rankings = {{{270, 4}, {4200, 38}, {4200, 39}}}, .WholeBand = {19430, 43}},
    {.Rankings = {{{370, 6}, {4202, 40}, {4202, 41}}}, .WholeBand = {19455, 42}},
    {.Rankings = {{{470, 8}, {4204, 36}, {4204, 37}}}, .WholeBand = {19960, 42}},
}}};

// One export. A missing ranking gets no sheet.
class MonthlyBuild {
 public:
  MonthlyBuild(Platform& platform, const Contest& contest, const MonthlyProgress& progress)
      : platform_(platform), contest_(contest), progress_(progress) {}

  ExportedMonth Run() {
    progress_.Status(" inizio conversione ...... ");
    for (const Category category : kCategories) AddRankingSheet(category, RankingKind::General);
    for (const Category category : kCategories) BuildPowerSheets(category);
    // The temporary workbook stays, whatever becomes of the export, but for a crash: the export repeated then leaves
    // one, not two.
    Transaction temporary(platform_.Disk);
    if (!workbook_.empty()) AtLine(14125, [&] { SaveTemporaryWorkbook(temporary); });
    const auto keep = qScopeGuard([&] {
      try {
        temporary.Commit();
      } catch (const RunError&) {
        // Put back as if it had never been saved: the export's own failure is being told.
      }
    });

    // What is published must agree with itself, so the PDF files change only together with the workbook.
    Transaction published(platform_.Disk);
    for (const Category category : kCategories) PublishBand(category, published);
    progress_.Status(" Eliminazione fogli vuoti in corso....");
    if (workbook_.empty()) AtLine(3235, [] { throw RunError(kSpreadsheetError); });
    SaveWorkbook(published);
    RemoveEarlierExports(published);
    // Step 7 deposits the month only as this export has published it.
    const QString record = contest_.Folders.PublicationFile(contest_.ContestMonth);
    AtLine(4040, [&] { WritingFile(record, [&] { published.WriteLines(record, publication_.Lines()); }); });
    published.Commit();
    return result_;
  }

  const Workbook& Sheets() const { return workbook_; }

 private:
  void AddRankingSheet(Category category, RankingKind kind) {
    const Stage& stage = kStages[category].Of(kind);
    const QString& code = RankingCode(category, kind);
    const bool general = kind == RankingKind::General;
    ShowStart(category, general ? QString() : ' ' + code.right(2));
    const auto bytes =
        AtLine(stage.Line, [&] { return platform_.Disk.ReadBytesIfPresent(contest_.RankingFile(category, kind)); });
    const auto lines = bytes ? std::optional(DecodeLines(*bytes)) : std::nullopt;
    if (general) result_.HasRanking[category] = lines.has_value();
    // An HP or LP ranking that is not valid leaves its category as incomplete as the general one would.
    const bool valid = !lines || RankingIsValid(kind, *lines);
    if (!valid) result_.InvalidRankings.append(code);
    publication_.Note(category, kind, bytes, valid);
    if (lines) Add(BuildRankingSheet(ContextOf(category), kind, *lines, progress_.SheetRows));
    progress_.Step(stage.Step);
    progress_.Status(' ' + code + " Fatto");
  }

  void BuildPowerSheets(Category category) {
    AddRankingSheet(category, RankingKind::Hp);
    AddRankingSheet(category, RankingKind::Lp);
  }

  void SaveTemporaryWorkbook(Transaction& temporary) {
    const QString path = TimeStampedWorkbook(platform_, contest_, "Temporaneo_senza_tutto_");
    WritingFile(path, [&] { temporary.WriteBytes(path, XlsxBytes(workbook_)); });
  }

  void PublishBand(Category category, Transaction& published) {
    const Stage& stage = kStages[category].WholeBand;
    const QString& code = Info(category).Code;
    ShowStart(category, " Tutti");
    progress_.SheetRows(0, 1);
    if (result_.HasRanking[category]) Add(BuildWholeBandSheet(ContextOf(category), workbook_));
    progress_.Status(' ' + code + " TUTTO Fatto");
    if (result_.HasRanking[category]) {
      const QString title = code + ' ' + MonthName();
      const QString path = PdfPath(category);
      AtLine(stage.Line,
             [&] { WritingFile(path, [&] { published.WriteBytes(path, PdfBytes(workbook_.back(), title)); }); });
    }
    progress_.SheetRows(1, 1);
    progress_.Step(stage.Step);
  }

  void SaveWorkbook(Transaction& published) {
    result_.WorkbookFileName = MonthlyWorkbookName(result_.HasRanking, contest_.ContestMonth);
    const QString& name = result_.WorkbookFileName;
    const QString path = JoinPath(contest_.Folders.ProgramDir(), name);
    AtLine(4030, [&] { WritingFile(path, [&] { published.WriteBytes(path, XlsxBytes(workbook_)); }); });
    for (const Category category : kCategories) {
      if (!result_.HasRanking[category]) continue;
      const QString copy = JoinPath(contest_.Folders.CategoryDir(category), name);
      AtLine(3120, [&] { WritingFile(copy, [&] { published.Copy(path, copy); }); });
    }
  }

  // The month's workbooks, their copies and PDF files that an earlier export wrote for another set of bands, and that
  // would otherwise be sent with the new ones.
  void RemoveEarlierExports(Transaction& published) {
    const QString programDir = contest_.Folders.ProgramDir();
    QStringList written{JoinPath(programDir, result_.WorkbookFileName)};
    QStringList folders{programDir};
    for (const Category category : kCategories) {
      folders.append(contest_.Folders.CategoryDir(category));
      if (result_.HasRanking[category]) written.append(JoinPath(folders.last(), result_.WorkbookFileName));
    }
    QStringList earlier;
    for (const QString& name : MonthlyWorkbookNames({{true, true, true}}, contest_.ContestMonth)) {
      for (const QString& folder : folders) earlier.append(JoinPath(folder, name));
    }
    for (const Category category : kCategories) {
      if (!result_.HasRanking[category]) earlier.append(PdfPath(category));
    }
    for (const QString& path : earlier) {
      if (written.contains(path, Qt::CaseInsensitive) || !platform_.Disk.Exists(path)) continue;
      AtLine(4006, [&] { WritingFile(path, [&] { published.Remove(path); }); });
      result_.RemovedFiles.append(QDir::toNativeSeparators(QDir(programDir).relativeFilePath(path)));
    }
  }

  QString PdfPath(Category category) const { return contest_.Folders.MonthlyPdfFile(category, contest_.ContestMonth); }

  QString MonthName() const { return MonthlyExportName(contest_.ContestMonth); }

  void ShowStart(Category category, const QString& what) {
    progress_.Status(' ' + QString::number(Info(category).Megahertz) + what + " in corso.....");
  }

  void Add(Sheet sheet) {
    progress_.SheetCount(std::ssize(workbook_));
    workbook_.push_back(std::move(sheet));
  }

  // The date is read once, so that a file that cannot be read is reported once.
  SheetContext ContextOf(Category category) {
    QString& date = dates_[category];
    if (date.isEmpty()) date = ReadContestDate(platform_, contest_, category);
    return {category, contest_.ContestMonth, contest_.ContestYear, date, InfoLine(platform_.Config)};
  }

  Platform& platform_;
  const Contest& contest_;
  const MonthlyProgress& progress_;
  Workbook workbook_;
  PerCategory<QString> dates_;
  ExportedMonth result_;
  ranking::Publication publication_;
};

}  // namespace

QString MonthlyExportRefusal(const QString& contestName, int excelVersion) {
  if (contestName == "scegli nome contest") {
    return " Devi caricare o offettuare i controlli di un contest,\r prima di eseguire questa procedura";
  }
  return excelVersion < Machine::kOldestUsableExcel ? " versione excel non compatibile" : QString();
}

std::optional<ExportedMonth> ExportMonthlyRankings(Platform& platform, const Contest& contest,
                                                   const MonthlyProgress& progress) {
  MonthlyBuild build(platform, contest, progress);
  try {
    return build.Run();
  } catch (const RunError& error) {
    // What was done before the failure is not published, so nothing may look finished behind the messages.
    progress.Status(" Esportazione NON terminata");
    ReportExportFailure(platform, contest, build.Sheets(), error);
    return std::nullopt;
  }
}

}  // namespace lumbo::exports
