// SPDX-License-Identifier: GPL-3.0-or-later
// The balls a throw may be made with, and the drag each meets in air.
#pragma once

enum class Luft { ohne, tischtennis, tennis, fussball, federball, eigen };

// k = rho c_w A / (2 m) in 1/m for the ball, so the drag's deceleration is k |v| v. 0 without
// air and for a value of one's own, which the ball cannot know.
double WiderstandK(Luft luft);
