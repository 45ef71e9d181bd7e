/*
 * Converts the switches to and from lines that are known by position alone, so OptionLines must
 * write them in the order in which ParseOptions reads them.
 */
#include "common/options.h"

namespace lumbo {

Options ParseOptions(const QStringList& lines) {
  const auto isOn = [&](int line) { return lines.value(line - 1) == "SI"; };
  return {.TimeCheckOn = isOn(1),
          .NotInLogOn = isOn(2),
          .ShowMessagesOn = isOn(3),
          .ForcedErrorOn = isOn(4),
          .HideInDatabaseOn = isOn(5),
          .HideIfLogSentOn = isOn(6),
          .HideOver4On = isOn(8)};
}

QStringList OptionLines(const Options& options) {
  QStringList lines;
  for (const bool on :
       {options.TimeCheckOn, options.NotInLogOn, options.ShowMessagesOn, options.ForcedErrorOn,
        options.HideInDatabaseOn, options.HideIfLogSentOn, options.HideOver2On(), options.HideOver4On}) {
    lines.append(on ? "SI" : "NO");
  }
  return lines;
}

}  // namespace lumbo
