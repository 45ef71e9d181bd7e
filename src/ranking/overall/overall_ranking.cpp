/*
 * Builds the month's overall ranking from the band rankings, then sorts, prints and deposits it.
 * Build collects the band entries, merges them and writes work files; Save takes up the overall
 * file and the sub-category lists from disk, not from memory, so the build must have written them
 * first. In memory, entries_, lines_ and layout_ describe the result for whoever displays it. The
 * disk steps mostly run inside AtLine, whose number labels the step in which a failure occurred.
 * Build and Save catch RunError and tell the operator, while RemoveWorkFiles lets it pass to the
 * caller.
 */
#include "ranking/overall/overall_ranking.h"

#include "common/failure.h"
#include "common/ranking_sort.h"
#include "platform/text_order.h"
#include "ranking/annual/deposit.h"
#include "ranking/annual/merge.h"
#include "ranking/overall/overall_lines.h"

namespace lumbo::ranking::overall {

// Entrants who are also ranked among themselves.
struct SubCategory {
  const char* Name;
  // RowsMarked compares this with the first character of a row's sub-category field.
  char16_t Mark;
  const char* Code;
  // Keeps the steps of the two groups apart in DepositExtract: Newbie uses 100, 200 and 230,
  // Portatile 1100, 1200 and 1230.
  int StepOffset;
};

namespace {

constexpr std::array kSubCategories{SubCategory{"Newbie", 'N', "5 NB", 0}, SubCategory{"Portatile", 'P', "5_P", 1000}};

constexpr auto kEntriesFile = "Overall 01 - tutti da 432M a 76G singolo op.clx";
constexpr auto kEntrantsFile = "Overall 02 - elenco partecipanti singolo con ogni banda.clx";
constexpr auto kCallsFile = "Overall 03 - solo elenco partecipanti singoli.clx";
// This one lies in the folder "5IT", the three above directly in the work folder.
constexpr auto kOverallFile = "O_A clas Sin over.clx";

QString MonthInNames(const Contest& contest) { return CleanName(Upper(contest.ContestMonth)); }

// "10G Classifica Mensile 10G MARZO 2024".
QString RankingName(const QString& code, const Contest& contest) {
  return code + " Classifica Mensile " + code + ' ' + MonthInNames(contest);
}

}  // namespace

QString OverallRanking::WorkFile(const QString& name) const { return JoinPath(contest_.Folders.WorkDir(), name); }

QString OverallRanking::OwnFile(const QString& name) const { return JoinPath(WorkFile("5IT"), name); }

// The band must have a ListFileName; callers pass over the one whose name is null.
QString OverallRanking::ListFile(const MicrowaveBand& band, const SubCategory& group) const {
  return OwnFile(QString("%1 solo %2.txt").arg(band.ListFileName, group.Name));
}

QString OverallRanking::AllBandFile(const SubCategory& group) const {
  return OwnFile(QString("5IT file con %1 di all band.txt").arg(group.Name));
}

OverallRanking::BuildResult OverallRanking::Build() {
  // Both lists are emptied first, so that a build that stops shows no lines of an earlier one. The
  // entries gathered before the stop remain.
  entries_.clear();
  lines_.clear();
  try {
    const BuildResult result = ReadBands();
    // The files are written for NoBandRanking too, then without entries.
    if (result != BuildResult::Stopped) WriteWorkFiles();
    return result;
  } catch (const RunError& error) {
    platform_.Operator.Tell(UnexpectedErrorText(error, "  cla_sing  ", " in "));
    return BuildResult::Stopped;
  }
}

// Gathers the entries, and writes the Newbie and Portatile rows of each band and of all bands.
OverallRanking::BuildResult OverallRanking::ReadBands() {
  BuildResult result = BuildResult::NoBandRanking;
  QStringList listedRows;
  for (const MicrowaveBand& band : kBands) {
    const std::optional<QStringList> rows = AtLine(band.Step, [&] { return ReadBand(band); });
    // A band without a ranking is passed over and does not stop the build.
    if (!rows) continue;
    // AddEntries has already told the operator why, so the build just ends here, before any work
    // file is written.
    if (!AtLine(band.Step, [&] { return AddEntries(band, *rows); })) return BuildResult::Stopped;
    result = BuildResult::Built;
    if (!band.ListFileName) continue;
    // The rows are collected in the order of kBands. FirstRowOfEachCall below therefore keeps a
    // call's row from the earliest band that lists it.
    listedRows += *rows;
    for (const SubCategory& group : kSubCategories) {
      AtLine(band.Step, [&] { platform_.Disk.WriteLines(ListFile(band, group), RowsMarked(*rows, group.Mark)); });
    }
  }
  // Written for both groups even if no row carries the mark, because DepositExtract reads both
  // files later.
  for (const SubCategory& group : kSubCategories) {
    const QStringList rows = FirstRowOfEachCall(RowsMarked(listedRows, group.Mark));
    AtLine(175, [&] { platform_.Disk.WriteLines(AllBandFile(group), rows); });
  }
  return result;
}

// The rows below the header; nothing if the band has no ranking. A missing folder is a failure.
std::optional<QStringList> OverallRanking::ReadBand(const MicrowaveBand& band) {
  try {
    return platform_.Disk.ReadLines(JoinPath(WorkFile(band.Code), RankingName(band.Code, contest_) + ".cla")).mid(1);
  } catch (const RunError& error) {
    // Only a missing file means that the band has no ranking. Any other failure goes up to Build
    // and stops it.
    if (error.Number != kFileNotFound) throw;
    return std::nullopt;
  }
}

bool OverallRanking::AddEntries(const MicrowaveBand& band, const QStringList& rows) {
  // The rows before the first one without a final score are still added, and the result is false.
  // The operator can then see how far the build came.
  const auto unscored = std::find_if_not(rows.begin(), rows.end(), HasFinalScore);
  QStringList added;
  std::transform(rows.begin(), unscored, std::back_inserter(added),
                 [&](const QString& row) { return BandEntry(row, band); });
  // Sorted anew after each band, so that the entries are in order even if the next band stops the
  // build.
  entries_ = SortedIgnoringCase(entries_ + added);
  if (unscored == rows.end()) return true;
  platform_.Operator.Tell(
      QString("alla classifica dei %1 NON sono stati calcolati i punti reali").arg(band.SpokenName));
  return false;
}

void OverallRanking::WriteWorkFiles() {
  Files& files = platform_.Disk;
  for (const char* name : {kEntriesFile, kEntrantsFile})
    AtLine(180, [&] { files.WriteLines(WorkFile(name), entries_); });
  QStringList calls;
  // One line for each entry: a call heard on three bands stands here three times.
  for (const QString& entry : std::as_const(entries_)) calls.append(Field(entry, kCall));
  AtLine(500, [&] { files.WriteLines(WorkFile(kCallsFile), calls); });
  const QStringList lines = AtLine(320, [&] { return MergeEntries(entries_); });
  AtLine(310, [&] { files.WriteLines(OwnFile(kOverallFile), lines); });
  // Set only after the file has been written; if the writing fails, lines_ stays empty.
  lines_ = lines;
  layout_ = OverallLayout::Of(lines);
}

bool OverallRanking::Save() {
  Files& files = platform_.Disk;
  const QString textFile = OwnFile(RankingName("5IT", contest_) + ".txt");
  const QString depositCopy = OwnFile(MonthlyDepositName(textFile));
  try {
    const QStringList lines = SortOverallFile();
    files.WriteLines(textFile, RankingText(lines, contest_.ContestMonth));
    files.WriteLines(depositCopy, lines);
    for (const SubCategory& group : kSubCategories) DepositExtract(group, lines);
    // The copy in "5IT" is removed only once the deposit has taken it. If the operator keeps the
    // file already there, the new copy stays in "5IT".
    if (AtLine(280, [&] { return Deposit(depositCopy, "delle microonde x annuale esiste già. ( 5IT )"); })) {
      AtLine(300, [&] { files.Remove(depositCopy); });
    }
  } catch (const RunError& error) {
    platform_.Operator.Tell(error.Number == kFileNotFound
                                ? " nessuna classifica da stampare"
                                : UnexpectedErrorText(error, "     Contatta l' autore del software_", kAtLineWords) +
                                      FailedFileText(error) + MissingDepositText(files, contest_.DepositDir(), &error));
    return false;
  }
  // Reached only after success. A failed Save returns above and leaves these files, which
  // DepositExtract needs when Save is repeated.
  RemoveSubCategoryFiles();
  return true;
}

QStringList OverallRanking::SortOverallFile() {
  const QStringList built = platform_.Disk.ReadLines(OwnFile(kOverallFile));
  // The layout must come before the sort, because the place of the total depends on how far the
  // cells before it have grown.
  layout_ = OverallLayout::Of(built);
  QStringList lines = SortRankingRows(built, layout_.Total());
  lines.removeAll(QString());
  // The file gets the sorted lines without positions. Read again by a repeated Save, it has the
  // same form as after the build.
  platform_.Disk.WriteLines(OwnFile(kOverallFile), lines);
  // Emptied so that its size gives the position: the first line appended gets 1, the next 2.
  lines_.clear();
  // The total leaves a blank at the end of its cell, so the position follows at once.
  for (const QString& line : std::as_const(lines)) lines_.append(line + QString::number(lines_.size() + 1));
  return lines;
}

void OverallRanking::DepositExtract(const SubCategory& group, const QStringList& lines) {
  Files& files = platform_.Disk;
  const QString path =
      OwnFile(QString("5IT classifica mensile %1 %2 x annuale.txt").arg(group.Name, MonthInNames(contest_)));
  // The members are rows of band rankings and serve only for their calls. The extract takes the
  // overall lines of those calls, in the order of the members and not by total.
  const QStringList members = AtLine(group.StepOffset + 100, [&] { return files.ReadLines(AllBandFile(group)); });
  AtLine(group.StepOffset + 200, [&] { files.WriteLines(path, LinesOfCalls(lines, members)); });
  AtLine(group.StepOffset + 230,
         [&] { Deposit(path, QString("5IT %1 x annuale esiste già. ( %2 )").arg(group.Name, group.Code)); });
}

// False if the operator keeps the copy that is there.
bool OverallRanking::Deposit(const QString& path, const QString& whatIsThere) {
  const QString question =
      " Il file mensile " + whatIsThere + "\r vuoi sostituirlo ?\r SI= sovrascrive , NO= salta e prosegue ";
  return CopyToDeposit(platform_, path, JoinPath(contest_.DepositDir(), NameOf(path)), question, Buttons::YesNo);
}

void OverallRanking::RemoveSubCategoryFiles() {
  QStringList paths;
  for (const SubCategory& group : kSubCategories) {
    for (const MicrowaveBand& band : kBands) {
      if (band.ListFileName) paths.append(ListFile(band, group));
    }
    paths.append(AllBandFile(group));
  }
  for (const QString& path : std::as_const(paths)) {
    // Each file has its own try, so that one that cannot be removed does not keep the others from
    // being removed.
    try {
      platform_.Disk.Remove(path);
    } catch (const RunError&) {
      continue;  // the ranking is safe, and the next build reads none of these
    }
  }
}

// The first failure ends the removal and leaves the files after it in place.
void OverallRanking::RemoveWorkFiles() {
  Files& files = platform_.Disk;
  AtLine(7520, [&] { files.Remove(WorkFile(kEntriesFile)); });
  AtLine(7525, [&] { files.Remove(WorkFile(kEntrantsFile)); });
  for (const QString& path : {WorkFile(kCallsFile), OwnFile(kOverallFile)}) AtLine(7530, [&] { files.Remove(path); });
}

std::optional<QStringList> OverallRanking::LogOf(const QString& entry) {
  const QString band = EntryBand(entry);
  // The padding comes off before the portable designator is stripped. The log of a 10G entry is
  // then sought in the folder "10G", under "10G_", the call and ".edi".
  const QString call = CleanName(StripPortableDesignator(TrimRight(FieldView(entry, kCall))));
  try {
    return platform_.Disk.ReadLines(JoinPath(WorkFile(band), band + '_' + call + ".edi"));
  } catch (const RunError& error) {
    platform_.Operator.Tell(error.Number == kFileNotFound
                                ? " Log non presente, oppure il nome file non è come da regolamento '' cat_call.edi ''"
                                : UnexpectedErrorText(error, "    ", " in  "));
    return std::nullopt;
  }
}

}  // namespace lumbo::ranking::overall
