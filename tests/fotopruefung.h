// SPDX-License-Identifier: GPL-3.0-or-later
// One check over arbitrary bytes read as a PNG photo, shared by the fuzzer and by the test that
// replays its corpus: a photo taken has the header's size and 4 bytes a pixel, none is taken
// beyond the pixel bound, and what its chunks cost the fuzzer's memory limit tells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when all is well, otherwise what went wrong.
std::string PruefeFoto(const std::uint8_t* daten, std::size_t groesse);
