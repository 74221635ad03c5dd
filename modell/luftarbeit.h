// SPDX-License-Identifier: GPL-3.0-or-later
// What the air takes from the throw: the work of the drag along the integrated path.
#pragma once

class Luftbahn;

// The work per unit of mass in J/kg that a drag of k 1/m does against the throw from t0 to t1
// on `bahn`: the integral of k |v|^3, read from the path's own interpolant. Positive for
// t1 > t0, which is what the throw's energy falls by.
double Widerstandsarbeit(const Luftbahn& bahn, double k, double t0, double t1);
