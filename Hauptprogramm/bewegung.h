// SPDX-License-Identifier: GPL-3.0-or-later
// The motion model: a uniform motion with the start velocity, and a free fall. All three
// motions start at the origin; g = 981 cm/s^2 enters as g/2.
#pragma once

#include <numbers>

inline constexpr double halbesG = 490.5; // cm/s^2

// Degrees to radians, in the order angle * (1/180) * pi.
inline long double Bogenmass(long double grad)
{
    return grad * (1.0L / 180.0L) * std::numbers::pi_v<long double>;
}

// x of the uniform motion and of the throw.
inline float GleichfX(float vx, float t)
{
    return static_cast<float>(double(vx) * t);
}
// y of the throw.
inline float UeberlY(float vy, float t)
{
    return static_cast<float>(double(vy) * t - halbesG * t * t);
}
// y of the free fall.
inline float FallY(float t)
{
    return static_cast<float>(-halbesG * t * t);
}
// y of the uniform motion as the marks have it: the throw's y less the fall's.
inline float GleichfY(float vy, float t)
{
    return static_cast<float>(double(UeberlY(vy, t)) - FallY(t));
}
