// SPDX-License-Identifier: GPL-3.0-or-later
// A measured throw: points of time and place, in the program's units, y upward as
// video-analysis programs give it.
#pragma once

#include <QList>
#include <algorithm>

struct Messpunkt {
    double t = 0; // s
    double x = 0; // cm
    double y = 0; // cm, upward
    bool operator==(const Messpunkt&) const = default;
};
using Messreihe = QList<Messpunkt>;

// The series moved so that its earliest point lies at the origin at t = 0: where a throw
// was measured from is the camera's business, not the picture's.
inline Messreihe AmUrsprung(Messreihe reihe)
{
    if (reihe.isEmpty())
        return reihe;
    const Messpunkt erster = *std::ranges::min_element(reihe, {}, &Messpunkt::t);
    for (Messpunkt& p : reihe) {
        p.t -= erster.t;
        p.x -= erster.x;
        p.y -= erster.y;
    }
    return reihe;
}
