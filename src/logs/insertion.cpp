#include "logs/insertion.h"

#include "common/call.h"
#include "common/failure.h"
#include "common/ranking_row.h"
#include "logs/error_report.h"
#include "logs/reading/messages.h"
#include "logs/stored_log.h"
#include "platform/transaction.h"

namespace lumbo::logs {
namespace {

constexpr int kOperatingTimeLine = 100;

// The lines that `format` makes of the items; it may give nothing for some.
template <class Items, class Format>
QStringList LinesFor(const Station& owner, const Items& items, Format format) {
  QStringList lines;
  for (const auto& item : items) {
    if (const std::optional<QString> line = format(owner, item)) lines.append(*line);
  }
  return lines;
}

// Whether the log had to be moved.
bool WriteEverything(Files& files, const Contest& contest, LibraryIndex& library, const Reading& log) {
  const Station& owner = log.Owner;
  const QsoBlock& block = log.Block;
  // The journal reaches the disk before the stores grow, and the stores and the ranking before the journal goes, so
  // that a power cut leaves the log either inserted or still in the inbox.
  Transaction change(files);
  const auto append = [&](int line, const QString& path, const QStringList& lines) {
    AtLine(line, [&] { change.AppendLines(path, lines); });
  };
  const auto store = [&](Store kind) { return contest.Folders.StoreFile(owner.Band, kind); };

  // The km that the reading scored, not those that a record mended by hand may declare: the check deducts these.
  const QStringList& records = block.Records;
  const QStringList libraryLines = LinesFor(owner, block.Qsos, qso_library::Line);
  const QString ranking = contest.RankingFile(owner.Band);
  const QString annualCalls = contest.Folders.AnnualCallLibraryFile(owner.Band, contest.ContestYear);
  const QString report = contest.ErrorReportFile(owner.Band, owner.Call);
  const QString team = JoinPath(contest.Folders.CategoryDir(owner.Band), Info(owner.Band).Code + "-Contest Team.txt");
  const bool hasTeam = owner.Band == Category::Eu2;
  // Last, so that the log leaves the inbox only when all the rest is written.
  const QString target =
      AtLine(8000, [&] { return PlaceForStoredLog(files, contest.Folders, owner, log.LogFileName); });
  const bool moves = files.Resolve(target) != files.Resolve(log.Path);
  // One entry of the journal for all of them.
  AtLine(kOperatingTimeLine, [&] {
    QStringList appended{report,
                         store(Store::OperatingTime),
                         store(Store::QsoSelection),
                         store(Store::QsoSum),
                         store(Store::QsoLibrary),
                         store(Store::TotalLibrary),
                         ranking,
                         store(Store::ModeCount),
                         annualCalls,
                         store(Store::DxStatistics),
                         store(Store::Entrants)};
    if (hasTeam) appended.append(team);
    change.Prepare(appended, moves ? log.Path : QString(), moves ? target : QString());
  });
  append(kOperatingTimeLine, store(Store::OperatingTime), {});
  // What the reading of the log found, which the check of the log reads.
  append(160, report, error_report::Header(owner, contest.ContestMonth));
  if (hasTeam) {
    append(160, team,
           {Fit(owner.Call, kLongestCall) + " altri OP. :" + log.Header.Value(edi::Key::MOpe1) + ' ' +
            log.Header.Value(edi::Key::MOpe2)});
  }
  append(160, store(Store::QsoSelection), LinesFor(owner, records, qso_selection::Line));
  append(160, store(Store::QsoSum), LinesFor(owner, records, qso_sum::Line));
  append(112, store(Store::QsoLibrary), libraryLines);
  append(228, store(Store::TotalLibrary), LinesFor(owner, block.Qsos, total_library::Line));

  if (files.Stamp(ranking).Size <= 0) append(370, ranking, {ranking_row::kHeader});
  append(400, ranking, {NewRankingRow(log)});

  append(1100, store(Store::ModeCount), {mode_count::Line(owner, block.Ft8QsoCount, block.Ft4QsoCount)});
  append(1200, annualCalls, {annual_calls::Line(owner, log.Header.PowerField5(), contest.ContestMonth)});
  LoggedQso best = log.Header.BestDx();
  best.Locator = block.DxLocator;
  append(8000, store(Store::DxStatistics), {dx_statistics::Line(owner, best)});
  append(8000, store(Store::Entrants), {entrants::Line(owner)});

  if (moves) AtLine(8000, [&] { change.Move(log.Path, target); });
  change.Commit();
  library.Appended(owner.Band, libraryLines);
  return moves;
}

// A full disk is named wherever it is met, and so is a deposit folder that is not there; the text of the operating
// times is for a file that may not be written.
QString FailureText(Files& files, const Contest& contest, const RunError& error) {
  if (const QString deposit = MissingDepositText(files, contest.DepositDir(), &error); !deposit.isEmpty()) {
    return UnexpectedErrorText(error, kInsertionTag) + deposit;
  }
  if (error.Line != kOperatingTimeLine || error.Number == kDiskFull) return UnexpectedErrorText(error, kInsertionTag);
  return " si è verificato un errore durante l' accesso al file tempi.txt\r"
         " cio è possibile solo se non hai le autorizzazioni per questo PC\r"
         " oppure non hai eseguito il programma come amministartore";
}

}  // namespace

QString NewRankingRow(const Reading& log) {
  namespace columns = ranking_row;
  const LogHeader& header = log.Header;
  QString row = Blanks(columns::kCheckedWidth);
  PutField(row, columns::kCall, log.Owner.Call);
  PutField(row, columns::kLocator, log.Owner.Locator);
  PutField(row, columns::kAltitude, header.AntennaAsl().value_or("0"));
  PutField(row, columns::kAntenna, header.Value(edi::Key::SAnte));
  PutField(row, columns::kPower, header.PowerField5());
  PutField(row, columns::kQsos, QString::number(LeadingInteger(header.DeclaredValid())));
  PutField(row, columns::kSquares, header.DeclaredSquares());
  PutField(row, columns::kDeclared, SignColumn(header.DeclaredScore().value_or(0)));
  PutField(row, columns::kScore, SignColumn(log.Block.RecomputedScore));
  PutField(row, columns::kPoints, SignColumn(log.Block.RecomputedScore));
  PutField(row, columns::kErrorPercent, " 0.0");
  PutField(row, columns::kUniques, " 0");
  return row;
}

bool InsertLog(Platform& platform, const Contest& contest, LibraryIndex& library, const Reading& log) {
  try {
    if (AtLine(150, [&] { return library.Holds(log.Owner.Band, log.Owner.Call); })) {
      platform.Operator.Show(messages::AlreadyInserted());
      AtLine(155, [&] { platform.Disk.Move(log.Path, JoinPath(contest.Folders.DuplicateLogsDir(), log.LogFileName)); });
      return false;
    }
    if (!WriteEverything(platform.Disk, contest, library, log)) {
      platform.Operator.Tell(" Hai manipolato un file che era nella directory di destinazione. Azione annullata.(4)");
    }
    return true;
  } catch (const RunError& error) {
    platform.Operator.Tell(FailureText(platform.Disk, contest, error));
    return false;
  }
}

}  // namespace lumbo::logs
