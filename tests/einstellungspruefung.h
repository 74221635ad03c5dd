// SPDX-License-Identifier: GPL-3.0-or-later
// One check over arbitrary bytes read as a settings file, shared by the fuzzer and by the test
// that replays its corpus: values taken lie in their ranges, what is taken and written reads
// back the same, and every message stays within its cap and shows no control character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when all is well, otherwise what went wrong.
std::string PruefeEinstellungen(const std::uint8_t* daten, std::size_t groesse);
