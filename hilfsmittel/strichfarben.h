// SPDX-License-Identifier: GPL-3.0-or-later
// "Kräftige Farben": the connecting lines and the grid in colours that still show at the back
// of a room, one picture pixel wider than the usual white and yellow.
#pragma once

#include <QColor>

inline constexpr QRgb kraeftigeVerbindung = 0xff0033cc;
inline constexpr QRgb kraeftigesRaster = 0xffb8860b;
