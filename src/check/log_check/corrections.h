#pragma once

#include <optional>

#include "check/log_check/error_recorder.h"
#include "check/log_check/locator_doubts.h"
#include "check/log_check/time_check.h"

// The wrong and the correct value of each kind of record. Where the correct one is not known the operator is asked;
// nothing comes back when they give up.
namespace lumbo::check {

// The first other log's locator if the worked station declares the same; else a typed square.
std::optional<RecordValues> CorrectDoubtLocator(Prompts& prompts, const Doubt& doubt,
                                                const DoubtExamination& examination);
// `known` is the call that need not be asked for, or empty.
std::optional<RecordValues> CorrectDoubtCall(Prompts& prompts, const Doubt& doubt, const QString& known);

std::optional<RecordValues> CorrectUniqueCall(Prompts& prompts, const BandQso& qso, const QString& known);
std::optional<RecordValues> CorrectUniqueLocator(Prompts& prompts, const BandQso& qso, const QString& known);

RecordValues TimeValues(const TimeError& error);
// FT8 exchanges no serial numbers: the values are what stands at their places in the row.
RecordValues ReceivedNumberValues(const TimeError& error, const QString& examinedCall);

// A record without a correct value does not take the QSO's square out of the final score.
RecordValues UniqueMarkValues(const BandQso& qso);
RecordValues DoubtNotInLogValues();
RecordValues NotInLogValues();

}  // namespace lumbo::check
