// SPDX-License-Identifier: GPL-3.0-or-later
// A measured throw: points of time and place, in the program's units, y upward as
// video-analysis programs give it.
#pragma once

#include <QList>

struct Messpunkt {
    double t = 0; // s
    double x = 0; // cm
    double y = 0; // cm, upward
    bool operator==(const Messpunkt&) const = default;
};
using Messreihe = QList<Messpunkt>;
