// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/rasterweite.h"

#include <array>

// Finds the grid step by comparing the extent with a rising table of upper bounds; extents beyond
// the table are handled apart.
void Rasterweite(float a, float b, float& schritt)
{
    struct Stufe {
        float bis;
        float schritt;
    };
    // Each range excludes its lower and includes its upper end.
    static constexpr std::array<Stufe, 11> stufen{{{5, 1},
                                                   {10, 1},
                                                   {25, 2},
                                                   {50, 5},
                                                   {100, 10},
                                                   {250, 20},
                                                   {500, 50},
                                                   {1000, 100},
                                                   {2500, 200},
                                                   {5000, 500},
                                                   {10000, 1000}}};
    const float d = static_cast<float>(double(b) - a);
    // Set first, because it stays the result where no case below applies: an extent of zero,
    // negative or NaN, and one above 25000.
    schritt = 10000;
    if (!(d > 0))
        return;
    if (d > 10000) {
        if (d <= 25000)
            schritt = 2000;
        return;
    }
    // The first bound not below d wins, so the table must stay in rising order. An extent of 120
    // passes 100, stops at 250 and gets step 20.
    for (const Stufe& s : stufen) {
        if (d <= s.bis) {
            schritt = s.schritt;
            return;
        }
    }
}
