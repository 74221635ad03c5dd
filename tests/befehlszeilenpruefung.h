// SPDX-License-Identifier: GPL-3.0-or-later
// One check over arbitrary bytes read as a command line (arguments separated by NUL bytes),
// shared by the fuzzer and by the test that replays its corpus: values taken lie in their
// ranges, a command line written from them reads back the same, and an error message stays
// within its cap and shows no control character but its line breaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when all is well, otherwise what went wrong.
std::string PruefeBefehlszeile(const std::uint8_t* daten, std::size_t groesse);
