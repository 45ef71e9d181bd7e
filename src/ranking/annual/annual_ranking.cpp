/*
 * Sums the deposited monthly rankings of a year into an annual file, then ranks that file in
 * place. The build reads twelve months of the deposit through AnnualMerge and writes rows without
 * positions; the sort reads the same path back, orders the rows and puts a position before each.
 * So one sort belongs to one build: sorting twice would shift the columns by a second position.
 * Both turn a RunError into a message to the operator and an empty result.
 */
#include "ranking/annual/annual_ranking.h"

#include <QDir>

#include "common/failure.h"
#include "common/month.h"
#include "ranking/annual/deposit.h"
#include "ranking/annual/merge.h"

namespace lumbo::ranking {
namespace {

constexpr auto kAtLine = " nella linea : ";

// Only the name of the monthly file matters here, not whether that file exists. It has to come out
// as step 7 formed it, or the month counts as missing: month 2 of 2024 has the label "MARZO 2024".
QString DepositFilePath(const Contest& contest, AnnualRanking ranking, int month) {
  const QString label = MonthNames().at(month) + ' ' + contest.ContestYear;
  const QString monthly = contest.Folders.RankingFile(ranking.Band, label, ranking.Kind);
  return JoinPath(contest.DepositDir(), MonthlyDepositName(monthly));
}

AnnualBuild MergeDeposit(Files& files, const Contest& contest, AnnualRanking ranking) {
  // Only a general ranking can end as NothingDeposited. An HP or LP ranking without deposited
  // months goes on with no rows.
  AnnualBuild build{.NothingDeposited = ranking.Kind == RankingKind::General};
  AnnualMerge merge;
  for (int month = 0; month < kMonthsInYear; ++month) {
    AtLine(100 * (month + 1) + 30, [&] {
      const QString path = DepositFilePath(contest, ranking, month);
      // An absent file and an empty one are treated alike: AddMonth gets no lines and reports the
      // month incomplete.
      const auto lines = files.ReadLinesIfPresent(path).value_or(QStringList());
      if (!lines.isEmpty()) build.NothingDeposited = false;
      try {
        build.MonthMissing.at(month) = !merge.AddMonth(month, lines);
      } catch (ScoreTooWide& error) {
        // AddMonth knows no file names, so the path is filled in here. The bare throw passes on
        // the same object, still a ScoreTooWide, for the cast in BuildAnnualRanking.
        error.Path = path;
        throw;
      }
    });
  }
  build.Rows = AtLine(1300, [&] { return merge.Rows(); });
  return build;
}

}  // namespace

QString AnnualFilePath(const FolderTree& folders, AnnualRanking ranking) {
  const bool isGeneral = ranking.Kind == RankingKind::General;
  const QString& label = isGeneral ? Info(ranking.Band).Band : RankingCode(ranking.Band, ranking.Kind);
  return JoinPath(folders.CategoryDir(ranking.Band), label + " Classifica Annuale.txt");
}

bool RemoveAnnualFiles(Files& files, const FolderTree& folders, Category band) {
  // Has to be asked before the LP file is removed below. That file goes last, so if an earlier
  // removal throws, it still marks the run as finished on the next call.
  const bool wasFinished = files.Exists(AnnualFilePath(folders, {band, RankingKind::Lp}));
  AtLine(100, [&] { files.Remove(AnnualFilePath(folders, {band, RankingKind::General})); });
  AtLine(120, [&] { files.Remove(AnnualFilePath(folders, {band, RankingKind::Hp})); });
  AtLine(130, [&] { files.Remove(AnnualFilePath(folders, {band, RankingKind::Lp})); });
  return wasFinished;
}

std::optional<AnnualBuild> BuildAnnualRanking(Platform& platform, const Contest& contest, AnnualRanking ranking) {
  try {
    AnnualBuild build = MergeDeposit(platform.Disk, contest, ranking);
    if (build.NothingDeposited) {
      platform.Operator.Tell(" Non c'è nessuna classifica mensile disponibile.\r Copia i mensili nella directory " +
                             QDir::toNativeSeparators(contest.DepositDir()));
    } else {
      AtLine(150, [&] { platform.Disk.WriteLines(AnnualFilePath(contest.Folders, ranking), build.Rows); });
    }
    // Also reached when nothing was deposited, so a result alone does not mean that a file was
    // written: callers have to look at NothingDeposited.
    return build;
  } catch (const RunError& error) {
    const AnnualTexts& texts = TextsOf(ranking);
    const auto* const tooWide = dynamic_cast<const ScoreTooWide*>(&error);
    platform.Operator.Tell(UnexpectedErrorText(error, texts.BuildTag, texts.BuildLineWords) + FailedFileText(error) +
                           (tooWide ? "\r Il finale di " + tooWide->Call + ", " + tooWide->Score +
                                          ", ha più cifre di quante ne stiano nella colonna del mese."
                                    : QString()));
    return std::nullopt;
  }
}

std::optional<QStringList> SortAnnualRanking(Platform& platform, const Contest& contest, AnnualRanking ranking) {
  const QString path = AnnualFilePath(contest.Folders, ranking);
  try {
    const auto rows = AtLine(100, [&] { return platform.Disk.ReadLinesIfPresent(path); });
    // The build before the sort wrote it, so a file that is gone is no empty ranking.
    if (!rows) {
      platform.Operator.Tell(" Non è stato trovato il file " + QDir::toNativeSeparators(path) +
                             "\r Ripeti la creazione della classifica.");
      return std::nullopt;
    }
    QStringList ranked = RankedRows(*rows);
    AtLine(200, [&] { platform.Disk.WriteLines(path, ranked); });
    return ranked;
  } catch (const RunError& error) {
    platform.Operator.Tell(
        UnexpectedErrorText(error, "  mod ORD Generale   1039 Contatta l' autore del software_", kAtLine) +
        FailedFileText(error));
    return std::nullopt;
  }
}

const AnnualTexts& TextsOf(AnnualRanking ranking) {
  using BandTexts = std::array<AnnualTexts, kRankingKinds.size()>;
  // Looked up by band, then by the number of the kind, so each band lists General, Hp and Lp in
  // that order, and each entry follows the field order of AnnualTexts. Static, so the returned
  // reference stays valid after the call.
  static const PerCategory<BandTexts> kTexts{{
      BandTexts{{
          {" Generale  2EU         Call: ", kAtLine, "  mod. anno 2EU   Contatta l' autore del software_",
           " Ordinati  2EU         Call: ", "  mod ORD. 2EU 1029 Contatta l' autore del software_"},
          {" Categoria 144 HP         Call: ", kAtLine, "  mod. anno 2HP   ",  //
           " ordinati  2HP         Call: ", "  mod ORD. 2HP  1_031 Contatta l' autore del software_"},
          {" Categoria 144 LP         Call: ", kAtLine, "  mod. anno 2LP   ",  //
           " Ordinati  2LP         Call: ", "  mod ORD. 2LP  1_033  "},
      }},
      BandTexts{{
          {" Generale  3EU  Call: ", " in : ", "  134 mod. anno 3EU   ",  //
           " Generale  3EU  Call: ", "  mod ord 3EU.  1030 Contatta l' autore del software_"},
          {" Categoria 432 HP  Call: ", kAtLine, "  mod. anno 3HP   ",  //
           " Ordinati 3HP  Call: ", "  mod 3HP  1_035  "},
          {" Categoria 432 LP         Call: ", kAtLine, "  mod. anno 3LP   ",  //
           " Ordinati  3LP         Call: ", "  mod ORD. 3LP  1_033  "},
      }},
      BandTexts{{
          {" Generale  4EU  Call: ", " in ", "  mod. anno 4EU  ",  //
           " Ordinati 4EU  Call: ", "  mod ord 4EU.  1040 Contatta l' autore del software_"},
          {" Categoria 1K3 HP  Call: ", kAtLine, "  mod. anno 4HP   ",  //
           " Ordinati 4HP  Call: ", "  mod 4HP  1_036  "},
          {" Categoria 1K3 LP         Call: ", kAtLine, "  mod. anno 4LP   ",  //
           " Ordinati  4LP         Call: ", "  mod ORD. 4LP  1_033  "},
      }},
  }};
  return kTexts[ranking.Band].at(static_cast<size_t>(ranking.Kind));
}

}  // namespace lumbo::ranking
