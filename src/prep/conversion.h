#pragma once

#include <QStringList>

#include <variant>

#include "prep/adif.h"

namespace lumbo::prep {

struct ConvertedLog {
  QString FileName;  // beside its ADIF file: "144  Mar 24 Q1AAA.edi"
  QString Call;
  QString Band;  // of the last QSO; empty if that is not a contest band
  QStringList Lines;
  // One line for each QSO that has no record, with the reason: "QSO 3 Q1BBB: manca il locatore".
  QStringList RejectedQsos;
  // Every station call that the file names; the log is the last one's.
  QStringList StationCalls;
};

// Why a file gives no log.
enum class Unconvertible { NoQsos, NoOwnCall, NoOwnLocator };

// The scored EDI log of an ADIF file's QSOs. No QSO is left out for its date, band or mode.
std::variant<ConvertedLog, Unconvertible> ConvertToEdi(const std::vector<AdifQso>& qsos);

}  // namespace lumbo::prep
