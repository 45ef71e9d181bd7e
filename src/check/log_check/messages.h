#pragma once

#include "check/log_check/band_index.h"
#include "check/log_check/time_check.h"
#include "platform/prompts.h"
#include "platform/run_error.h"

// The longer things that a check says to the operator.
namespace lumbo::check {

// A locator that is none, as it is told where it turns up. A valid one is passed over.
enum class Occasion { Reading, Doubt, Unique };
void WarnOfInvalidLocator(Prompts& prompts, const BandQso& qso, Occasion occasion);

void TellSelfQso(Prompts& prompts, const QString& call);
void TellOperatingTime(Prompts& prompts, const QString& call, const OperatingTime& time);
void TellLogNotFound(Prompts& prompts);

// These two end the program.
[[noreturn]] void EndForMissingEntrants(Prompts& prompts);
[[noreturn]] void EndForGarbledTime(Prompts& prompts, const TimedQso& qso);

// The failure of a stage.
QString StartFailureText(const RunError& error);
QString TimeFailureText(const RunError& error);
QString UniqueFailureText(const RunError& error);

}  // namespace lumbo::check
