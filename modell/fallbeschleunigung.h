// SPDX-License-Identifier: GPL-3.0-or-later
// The gravity a throw falls with, in whole cm/s^2: the Earth's unless the user chose another
// world or a value of their own.
#pragma once

#include <array>

inline constexpr int erdG = 981;
// A value of one's own: enough for the Sun's 27400 to be out of reach, not the Moon's 162.
inline constexpr int kleinstesG = 1;
inline constexpr int groesstesG = 10000;

struct Himmelskoerper {
    const char* name; // as the dialog names it, for translation
    int g;
};
inline constexpr std::array<Himmelskoerper, 4> himmelskoerper{{
    {"Erde", erdG},
    {"Mond", 162},
    {"Mars", 371},
    {"Jupiter", 2479},
}};
