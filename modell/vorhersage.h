// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict on a student's prediction of where the throw lands.
#pragma once

#include <QString>

// `vorhersage` in whole centimetres along x from the origin; `wurfweite` the exact range. A hit
// lies within 2 % of the range; the numbers in the text are whole centimetres, and a miss is at
// least 1 cm, so the text never contradicts itself.
QString Vorhersageurteil(long vorhersage, double wurfweite);
