// SPDX-License-Identifier: GPL-3.0-or-later
// One check over arbitrary bytes opened as a film through the program's own I/O context,
// shared by the fuzzer and by the test that replays its corpus: a film taken has frames in
// order of time, within the bounds, and says consistently where it breaks off.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when all is well, otherwise what went wrong.
std::string PruefeFilm(const std::uint8_t* daten, std::size_t groesse);
