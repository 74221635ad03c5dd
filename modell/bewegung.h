// SPDX-License-Identifier: GPL-3.0-or-later
// The motion model: a uniform motion with the start velocity, and a free fall. All three
// motions start at the origin; g in whole cm/s^2 enters as g/2, so the Earth's 490.5 is exact.
#pragma once

#include "modell/fallbeschleunigung.h"
#include "modell/messzeile.h"

// Degrees to radians, in the order angle * (1/180) * pi.
long double Bogenmass(long double grad);

// The start velocity in double; a vertical throw has no horizontal part at all, not the
// cosine's rounding remainder.
struct Geschwindigkeit {
    double vx = 0;
    double vy = 0;
};
Geschwindigkeit GenaueStartgeschwindigkeit(int vgleichf, int winkel);

// A flash's time k * dt exact: flashes fall on whole hundredths of a second, which the 32-bit
// time only comes near.
double Blitzzeit(float t);

// Every value of the instant t in double, for the speed and angle the user set.
Genauwerte GenauerAugenblick(int vgleichf, int winkel, double t, int g = erdG);

// x of the uniform motion and of the throw.
inline float GleichfX(float vx, float t)
{
    return static_cast<float>(double(vx) * t);
}
// y of the throw.
inline float UeberlY(float vy, float t, int g = erdG)
{
    const double halbesG = g / 2.0;
    return static_cast<float>(double(vy) * t - halbesG * t * t);
}
// y of the free fall.
inline float FallY(float t, int g = erdG)
{
    const double halbesG = g / 2.0;
    return static_cast<float>(-halbesG * t * t);
}
// y of the uniform motion as the marks have it: the throw's y less the fall's.
inline float GleichfY(float vy, float t, int g = erdG)
{
    return static_cast<float>(double(UeberlY(vy, t, g)) - FallY(t, g));
}

// Vertical velocity of the throw.
inline float UeberlVy(float vy, float t, int g = erdG)
{
    const double halbesG = g / 2.0;
    return static_cast<float>(double(vy) - 2 * halbesG * t);
}
// Vertical velocity of the free fall.
inline float FallVy(float t, int g = erdG)
{
    const double halbesG = g / 2.0;
    return static_cast<float>(-2 * halbesG * t);
}

// Every value of the instant t for one start velocity; the flashes, the run's discs and the
// diagrams' curves all take their values from here.
inline Messzeile Augenblick(float vx, float vy, float t, int g = erdG)
{
    return {t,  GleichfX(vx, t),    UeberlY(vy, t, g), FallY(t, g), GleichfY(vy, t, g),
            vx, UeberlVy(vy, t, g), FallVy(t, g),      vy};
}
// The instant t at which the throw reaches the ground line `hoehe` cm below the start: the
// throw on the line itself, not a float's hair above or below it.
inline Messzeile Landung(float vx, float vy, float t, int hoehe, int g = erdG)
{
    Messzeile z = Augenblick(vx, vy, t, g);
    z.yWurf = static_cast<float>(-hoehe);
    return z;
}

// The same exact, at the time of flight worked out in double.
inline Genauwerte GenaueLandung(int vgleichf, int winkel, int hoehe, double flugzeit, int g = erdG)
{
    Genauwerte werte = GenauerAugenblick(vgleichf, winkel, flugzeit, g);
    werte.yWurf = -hoehe;
    return werte;
}
