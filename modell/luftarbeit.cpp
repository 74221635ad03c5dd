// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/luftarbeit.h"

#include "modell/energie.h"
#include "modell/luftwurf.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>

double Widerstandsarbeit(const Luftbahn& bahn, double k, double t0, double t1)
{
    // Force per unit of mass k |v| v against the velocity v: power k |v|^3, k per cm here.
    const double kProCm = k / 100;
    const auto leistung = [&](double t) {
        const Luftzustand z = bahn.bei(t);
        const double v = std::hypot(z.vx, z.vy);
        return kProCm * v * v * v;
    };
    // Adaptive: the interpolant is smooth within each step of the integration, and a step's
    // seam costs a few more subdivisions.
    const double arbeit =
        boost::math::quadrature::gauss_kronrod<double, 31>::integrate(leistung, t0, t1, 15, 1e-10);
    return arbeit * jouleProKgJeCm2;
}
