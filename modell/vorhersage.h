// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict on a student's prediction of where the throw lands.
#pragma once

#include <QString>

// `vorhersage` in whole centimetres along x from the origin; `wurfweite` the exact range. A hit
// lies within 2 % of the range or within two pixels of `cmJePixel`, whichever is wider: a click
// cannot be finer than the picture. The numbers in the text are whole centimetres, and a miss
// is at least 1 cm, so the text never contradicts itself.
QString Vorhersageurteil(long vorhersage, double wurfweite, double cmJePixel = 0);
