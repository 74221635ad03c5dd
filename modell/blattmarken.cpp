// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/blattmarken.h"

#include "modell/bewegungen.h"

#include <algorithm>

std::vector<Blattmarke> Blattmarken(const std::vector<Messzeile>& zeilen,
                                    const Zeichenauswahl& auswahl, float links, float rechts,
                                    float oben, float unten, int hoechstens)
{
    std::vector<Blattmarke> innen;
    // The marks numbered are those of the first motion drawn with marks of its own.
    const auto nummeriert = std::ranges::find_if(bewegungen, [&](Bewegung b) {
        return Stil(b).marke == Markenart::Marke && Gezeichnet(b, auswahl);
    });
    if (nummeriert == bewegungen.end())
        return innen;
    const Bewegung b = *nummeriert;
    const float xa = std::min(links, rechts);
    const float xb = std::max(links, rechts);
    const float ya = std::min(unten, oben);
    const float yb = std::max(unten, oben);
    for (const Messzeile& z : zeilen) {
        // After its landing a motion has no mark; the throw in air may still fly.
        const auto ort = OrtIn(b, z);
        if (!ort)
            continue;
        const auto v = GeschwindigkeitIn(b, z);
        const auto g = WerteIn(b, z);
        const Blattmarke m{0, z.t, ort->first, ort->second, v->first, v->second, g->t, g->x, g->y};
        if (m.x >= xa && m.x <= xb && m.y >= ya && m.y <= yb)
            innen.push_back(m);
    }
    if (hoechstens < 1)
        return {};
    const std::size_t k = (innen.size() + std::size_t(hoechstens) - 1) / std::size_t(hoechstens);
    std::vector<Blattmarke> marken;
    for (std::size_t i = 0; i < innen.size(); i += std::max<std::size_t>(k, 1)) {
        marken.push_back(innen[i]);
        marken.back().nummer = int(marken.size());
    }
    return marken;
}
