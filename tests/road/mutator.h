#pragma once

#include <QByteArray>

#include "generator/dice.h"

namespace lumbo::test {

// The text after a few accidents and acts of malice: bytes and lines lost, doubled or swapped, and values replaced by
// such as no reader expects. Most of them leave the layout whole, so that the file gets past the first check.
QByteArray Mutated(QByteArray text, generator::Dice& dice);

}  // namespace lumbo::test
