// SPDX-License-Identifier: GPL-3.0-or-later
// The throw with air resistance, a = -g y^ - k |v| v, from the origin: integrated once over a
// span of time, then read at any instant of it without integrating again.
#pragma once

#include "modell/kennwerte.h"
#include "modell/luftzustand.h"

#include <functional>
#include <memory>
#include <optional>

struct Parameter;

class Luftbahn
{
public:
    // Start velocity in cm/s, g in cm/s^2, k in 1/m; covers 0 <= t <= tEnde, or less when the
    // motion runs away (only a negative k does that).
    static Luftbahn Loese(double vx, double vy, double g, double k, double tEnde);
    // Covers the flight until the throw is hoehe cm below its start on the way down.
    static Luftbahn BisZurLandung(double vx, double vy, double g, double k, double hoehe);
    // Covers the flight until the landing and at least up to tMindestens.
    static Luftbahn BisZurLandung(double vx, double vy, double g, double k, double hoehe,
                                  double tMindestens);
    // Covers the flight while weiter(state, t) holds.
    static Luftbahn Solange(double vx, double vy, double g, double k,
                            const std::function<bool(const Luftzustand&, double)>& weiter);

    // Outside the span, the state at its nearer end.
    Luftzustand bei(double t) const;
    double ende() const;

    // When vy = 0; 0 for a throw that does not rise.
    std::optional<double> scheitelzeit() const;
    // When the throw is hoehe cm below its start on the way down.
    std::optional<double> landezeit(double hoehe) const;

private:
    struct Schritte;
    explicit Luftbahn(std::shared_ptr<const Schritte> schritte);
    std::shared_ptr<const Schritte> schritte;
};

// The characteristic values on the integrated path, hoehe cm above the ground line; the
// landing values are NaN for a throw that never lands.
Kennwerte LuftKennwerte(double vx, double vy, double hoehe, double g, double k);
Kennwerte LuftKennwerte(const Parameter& parameter, double g, double k);
