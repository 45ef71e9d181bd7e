#pragma once

#include <QStringList>

namespace lumbo {

// The switches of the check, with their defaults. The file, the summary and the menus all show these same values.
struct Options {
  bool TimeCheckOn = true;
  bool NotInLogOn = true;
  bool ShowMessagesOn = false;
  bool ForcedErrorOn = false;
  bool HideInDatabaseOn = true;
  bool HideIfLogSentOn = true;
  bool HideOver4On = false;
  bool HideOthersErrorsOn = true;  // not in the file: on again at every start
  bool AutoNotErrorOn = true;      // likewise

  // Exactly one of the two limits on presences holds.
  bool HideOver2On() const { return !HideOver4On; }
};

// The options file: eight lines "SI" or "NO". Any other text, or a missing line, is off.
Options ParseOptions(const QStringList& lines);
QStringList OptionLines(const Options& options);

}  // namespace lumbo
