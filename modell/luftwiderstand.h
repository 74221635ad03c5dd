// SPDX-License-Identifier: GPL-3.0-or-later
// How strongly the air brakes a throw: none, one of four balls, or a value of the user's own.
#pragma once

enum class Luft { ohne, tischtennis, tennis, fussball, federball, eigen };

// k of a = -g - k |v| v in 1/m for a ball; 0 for no air and for the user's own value, which
// only the user knows.
double WiderstandK(Luft luft);
