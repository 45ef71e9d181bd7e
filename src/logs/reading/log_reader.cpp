/*
 * Takes one log from its lines to a verdict: LogText finds the QSO block, JudgeHeader and
 * JudgeQsos run their checks in a fixed order, and JudgeCountAndName makes the last comparisons.
 * The first fault ends the judging, except at that last step, where two can be told together. What
 * is learnt is gathered in the Reading, whose Stage moves on after the values it stands for are
 * set.
 */
#include "logs/reading/log_reader.h"

#include <QMap>

#include "logs/reading/header_checks.h"
#include "logs/reading/messages.h"

namespace lumbo::logs {
namespace {

using Fault = QsoBlock::Fault;

Verdict AskCategory() {
  return {.Result = Outcome::CategoryAsked,
          .Messages = {{.Text = " ATTENZIONE,  !!!  CATEGORIA FUORI ASSEGNAZIONE   !!!", .Sign = Icon::Critical},
                       {" LA CATEGORIA NON COINCIDE CON LA FREQUENZA"}},
          .Then = Sequel::Stops};
}

std::optional<Verdict> JudgeHeader(Reading& log, const ReadingContext& context) {
  if (auto verdict = CheckLines(log.Text, log.LogFileName, context.ContestDay, context.OtherContestDays))
    return verdict;
  log.Stage = Reached::Lines;
  if (auto verdict = CheckDigitInName(log.LogFileName, context.ForeignLogsEnabled)) return verdict;
  if (auto verdict = CheckKeys(log.Text)) return verdict;

  log.Header = LogHeader(log.Text.Lines);
  log.Stage = Reached::Header;
  if (auto verdict = CheckStation(log.Header, context.ForeignLogsEnabled)) return verdict;
  if (auto verdict = CheckDeclarations(log.Header)) return verdict;
  log.Stage = Reached::Totals;

  // A log sent only to help the checking must not be offered a category, and with it a place in the ranking.
  if (Upper(log.Header.CurrentCategory()) == "CONTROLL LOG") {
    return Stop({{" il call vuole essere Control log. Inserimento annullato"}});
  }
  const auto category = log.Header.CategoryOfBand();
  if (!category) return AskCategory();
  log.Owner = {.Call = log.Header.LogCall(), .Locator = log.Header.LogLocator(), .Band = *category};
  log.Stage = Reached::Category;

  // A log without a records line has a count of 0 and falls short here. The word is sought in the
  // whole log: "QSORecords;25]" without its first bracket is not taken as the records line but is
  // found by the filter, so the operator is told of too many valid QSOs.
  if (log.Text.QsoRecordsCount >= LeadingInteger(log.Header.DeclaredValid())) return std::nullopt;
  const bool wordIsThere = !log.Text.Lines.filter(edi::kRecordsWord).isEmpty();
  return Refuse(Refusal::MoreValidThanRecords,
                {wordIsThere ? messages::MoreValidThanRecords() : messages::RecordsLineMissing()});
}

bool EndsWithConverterMark(const LogText& text) {
  // The mark must stand in the last line right after "[END; ", at index 6. last() needs a line;
  // CheckKeys has refused an empty log by then.
  return text.Lines.last().indexOf(u"converter adi to edi") == QStringView(u"[END; ").size();
}

std::optional<Verdict> JudgeQsos(Reading& log) {
  log.Block = ValidateQsoBlock(log.Text, log.Owner);
  log.Stage = Reached::QsoBlock;
  // ValidateQsoBlock must leave a message whenever it stops at a fault, with that fault's at the
  // end: last() is taken without a test for an empty list.
  const Fault fault = log.Block.Stopped;
  // The locator messages say that the log goes in: a fault that keeps it out is told on its own, and names the record.
  if (fault != Fault::None) log.Block.Messages = {log.Block.Messages.last()};
  static const QMap<Fault, Refusal> kRecordRefusals{{Fault::BadTime, Refusal::QsoTime},
                                                    {Fault::UnfitCall, Refusal::UnfitCall},
                                                    {Fault::OwnCall, Refusal::QsoBlock},
                                                    {Fault::TooFewFields, Refusal::QsoBlock}};
  // No message is given, as ReadLog puts the block's own in front.
  if (kRecordRefusals.contains(fault)) return Refuse(kRecordRefusals.value(fault));
  if (fault == Fault::None && log.Block.RecomputedScore == 0) {
    // With no fault the block's messages are the ones about wrong locators, so their number is
    // taken before they are cleared.
    const qsizetype wrongLocators = log.Block.Messages.size();
    log.Block.Messages.clear();
    return Refuse(Refusal::ZeroScore, {messages::ZeroScore(wrongLocators)});
  }
  if (fault == Fault::None) {
    log.Stage = Reached::Score;
    if (log.Text.LinesToLastEnd != log.Text.QsoRecordsCount) {
      return Refuse(Refusal::RecordCount,
                    {messages::WrongRecordCount(log.Text.RecordsLine.value_or(QString()), log.Text.LinesToLastEnd)});
    }
  }
  // The missing mark takes precedence over a fault that is not in the map.
  if (!EndsWithConverterMark(log.Text)) return Refuse(Refusal::NotRecomputed, {messages::NotRecomputed()});
  if (fault != Fault::None) return Refuse(Refusal::QsoBlock);
  return std::nullopt;
}

// Both faults are told; the log is refused for the first.
Verdict JudgeCountAndName(const Reading& log) {
  Verdict verdict;
  if (log.Block.ValidQsoCounted() != LeadingInteger(log.Header.DeclaredValid())) {
    verdict = Refuse(Refusal::ValidCount, {messages::WrongValidCount(log.LogFileName, log.Header, log.Block)});
  }
  if (CategoryOfName(log.LogFileName) != log.Owner.Band) {
    // A wrong count keeps its Reason; the name's message is added to it.
    if (!verdict.Reason) verdict = Refuse(Refusal::NameAgainstCategory);
    verdict.Messages.append(messages::NameAgainstCategory(log.LogFileName, log.Header.CurrentCategory()));
    verdict.Then = Sequel::UnticksTurbo;
  }
  return verdict;
}

Verdict Judge(Reading& log, const ReadingContext& context) {
  if (auto verdict = JudgeHeader(log, context)) return *verdict;
  if (auto verdict = JudgeQsos(log)) return *verdict;
  // Asked after the QSO checks, so a log already inserted but faulty is told of its fault instead.
  if (context.IsInserted(log.Owner)) {
    return {.Result = Outcome::Duplicate, .Messages = {messages::AlreadyInserted()}, .Then = Sequel::Stops};
  }
  log.Stage = Reached::FinalChecks;
  return JudgeCountAndName(log);
}

}  // namespace

Reading ReadLog(const QString& path, QStringList lines, const ReadingContext& context) {
  Reading log{.Path = path, .LogFileName = LogFileNameOf(path), .Text = LogText(std::move(lines))};
  log.Judgement = Judge(log, context);
  // A wrong locator is told as a QSO that scores nothing in a log that goes in: of a log that does not, only why.
  if (log.Judgement.Result != Outcome::Accepted && log.Block.Stopped == QsoBlock::Fault::None) {
    log.Block.Messages.clear();
  }
  // Block messages come first; for an accepted log they are the wrong locators.
  log.Judgement.Messages = log.Block.Messages + log.Judgement.Messages;
  return log;
}

}  // namespace lumbo::logs
