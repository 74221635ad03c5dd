// SPDX-License-Identifier: GPL-3.0-or-later
// One check over arbitrary bytes read as a measured series, shared by the fuzzer and by the
// test that replays its corpus: a series taken is ordered, bounded and within its limits, it
// is written and read back to the same points, and every message stays within its cap and
// shows no control character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when all is well, otherwise what went wrong.
std::string PruefeMessreihe(const std::uint8_t* daten, std::size_t groesse);
