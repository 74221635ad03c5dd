// SPDX-License-Identifier: GPL-3.0-or-later
// One check over arbitrary bytes, shared by the fuzzer and by the test that replays its
// corpus: the integer conversion against a deliberately simple oracle, and the number
// texts read back by the conversion.
#pragma once

#include "modell/umwandlung.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A second reading of the conversion rules, written apart from the program's, on one byte
// per character.
Umwandlung Orakel(const std::string& s);

// Empty when all is well, otherwise what went wrong.
std::string PruefeUmwandlung(const std::uint8_t* daten, std::size_t groesse);
