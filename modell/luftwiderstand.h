// SPDX-License-Identifier: GPL-3.0-or-later
// The balls a throw may be made with, and the drag each meets in air.
#pragma once

// `eigen` is a k of one's own, `ball` a ball of one's own.
enum class Luft { ohne, tischtennis, tennis, fussball, federball, eigen, ball };

// A ball of one's own: mass in g, diameter in mm and drag coefficient.
struct Ballwerte {
    double masse = 0;
    double durchmesser = 0;
    double cw = 0.45; // a sphere's
    bool operator==(const Ballwerte&) const = default;
};

// k = rho c_w A / (2 m) in 1/m for the ball, so the drag's deceleration is k |v| v. 0 without
// air and for a value or ball of one's own, which the ball cannot know.
double WiderstandK(Luft luft);
double WiderstandK(const Ballwerte& ball);
