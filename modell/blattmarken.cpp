// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/blattmarken.h"

#include <algorithm>

// Picks one motion by the ticked boxes, gathers its marks within the bounds, then thins them out
// and numbers what is left. The float values decide whether a mark lies inside; the exact ones are
// only carried along.
std::vector<Blattmarke> Blattmarken(const std::vector<Messzeile>& zeilen,
                                    const Zeichenauswahl& auswahl, float links, float rechts,
                                    float oben, float unten, int hoechstens)
{
    std::vector<Blattmarke> innen;
    if (!auswahl.ueberl && !auswahl.fall && !auswahl.gleichf)
        return innen;
    // The bounds may come in either order; edges count as inside.
    const float xa = std::min(links, rechts);
    const float xb = std::max(links, rechts);
    const float ya = std::min(unten, oben);
    const float yb = std::max(unten, oben);
    for (const Messzeile& z : zeilen) {
        // After its landing the ideal throw has no mark; the one in air still flies.
        if (!z.ideal)
            continue;
        const Genauwerte& g = z.genau;
        Blattmarke m;
        if (auswahl.ueberl)
            m = {0, z.t, z.x, z.yWurf, z.vx, z.vyWurf, g.t, g.x, g.yWurf};
        else if (auswahl.fall)
            m = {0, z.t, 0, z.yFall, 0, z.vyFall, g.t, 0, g.yFall};
        else
            m = {0, z.t, z.x, z.yGleichf, z.vx, z.vyGleichf, g.t, g.x, g.yGleichf};
        if (m.x >= xa && m.x <= xb && m.y >= ya && m.y <= yb)
            innen.push_back(m);
    }
    if (hoechstens < 1)
        return {};
    // Division rounded up: 25 marks with at most 10 allowed give (25 + 9) / 10 = 3, so marks 0, 3,
    // ... 24 stay, nine in all.
    const std::size_t k = (innen.size() + std::size_t(hoechstens) - 1) / std::size_t(hoechstens);
    std::vector<Blattmarke> marken;
    for (std::size_t i = 0; i < innen.size(); i += std::max<std::size_t>(k, 1)) {
        marken.push_back(innen[i]);
        marken.back().nummer = int(marken.size());
    }
    return marken;
}
