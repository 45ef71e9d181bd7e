#pragma once

#include "generator/dice.h"
#include "generator/month.h"

namespace lumbo::generator {

// Spoils QSOs of a band whose logs all agree, and notes each in its Errors. Throws std::invalid_argument when the band
// has too few QSOs in which a check could see the error.
void PlantErrors(BandMonth& band, const ErrorCounts& counts, Dice& dice);

}  // namespace lumbo::generator
