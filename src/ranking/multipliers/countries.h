#pragma once

#include "ranking/multipliers/final_score.h"

namespace lumbo::ranking {

// The countries that an entrant worked. It is for the operator's eyes and enters no score.
struct CountryTally {
  QStringList Labels;
  qsizetype UnknownPrefixCount = 0;  // of QSOs, not of different calls

  // "IS0-I-DL- + Altri 1".
  QString ListText() const;
};

// The longest known prefix of a call, in either letter case, decides its country.
CountryTally CountCountries(std::span<const WorkedQso> qsos);

}  // namespace lumbo::ranking
