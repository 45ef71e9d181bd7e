#pragma once

#include "logs/reading/log_header.h"
#include "logs/reading/qso_block.h"
#include "platform/prompts.h"

// The longer texts with which the reading explains a fault. QSO numbers count from 1.
namespace lumbo::logs::messages {

Message BadFirstLine(const QString& logFileName, const QString& line);
Message ZeroRecords(const QString& logFileName, const QString& recordsLine);
// `whoseDay` names the other category whose contest day the line's day is, if any.
Message WrongQsoDate(const QString& logFileName, const QString& contestDay, const QString& line,
                     const QString& whoseDay = {});
Message NameWithoutDigit();
Message ReadingInterrupted();

// A header line too short for its key and value, or whose values are not whole numbers.
Message CutLine(edi::Key key, const QString& line);
Message NotWholeNumbers(edi::Key key, const QString& line);
Message RecordsLineCut(const QString& line);
Message ShortOwnLocator(const QString& line);

Message CallWithoutDigit();
Message UnfitCall(const QString& call);
Message ZeroValidQsos();
Message PointsNotANumber(const QString& line);
Message PointsMissing();
Message AlteredLine(int number);
Message TotalMissing();
Message BadBestDx();
Message RecordsLineMissing();
Message MoreValidThanRecords();

Message QsoWithOwnCall(const QString& call, const QString& record, qint64 number);
Message QsoWithoutMode(const QString& record, qint64 number);
Message BadWorkedLocator(const LoggedQso& qso, qint64 number);
Message QsoBlockFailed();
Message TooFewFields(const QString& record, qint64 number);
Message UnfitWorkedCall(const QString& record, qint64 number);
Message BadQsoTime(const QString& record, qint64 number, const QString& fault);
Message ZeroScore(qsizetype wrongLocators);
// The records line as it stands, "[QSORecords;25]".
Message WrongRecordCount(const QString& recordsLine, qint64 found);

Message NotRecomputed();
Message AlreadyInserted();
Message WrongValidCount(const QString& logFileName, const LogHeader& header, const QsoBlock& block);
Message NameAgainstCategory(const QString& logFileName, const QString& category);

}  // namespace lumbo::logs::messages
