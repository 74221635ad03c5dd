// SPDX-License-Identifier: GPL-3.0-or-later
// The true scale of a picture on paper: 1 cm on the paper is N cm in the world.
#pragma once

#include <cstdint>

// The smallest N of 1, 2, 5, 10, 20, 50, … at which a world rectangle of `breiteCm` by
// `hoeheCm` fits a space of `breiteMm` by `hoeheMm` on paper. A rectangle without extent gives
// 1; one that no N up to 10^15 fits (or a space without extent) gives the largest, 10^15.
std::int64_t Massstab(double breiteCm, double hoeheCm, double breiteMm, double hoeheMm);

// The scale bar's length in centimetres of the world for a picture at 1 : n: the largest of
// 1, 2, 5, 10, 20, … cm that is at most 50 mm long on paper, so it is 20 to 50 mm long.
std::int64_t Balkenlaenge(std::int64_t n);
