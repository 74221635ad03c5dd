// SPDX-License-Identifier: GPL-3.0-or-later
// The picture at a screen's resolution: each picture pixel is `faktor` device pixels wide, and
// the picture keeps the look of its one-pixel strokes, made larger rather than blocky.
#pragma once

// The first device pixel of picture pixel `kante` (and so the end of the one before), as an
// unsmoothed fill of the picture pixel covers it.
int Geraetekante(int kante, double faktor);

// How far, in picture pixels, a stroke one picture pixel wide is moved right and down so that
// its device pixels are those of the picture pixels it runs through. Qt draws a one-pixel stroke
// at factor 1 on the pixel right of and below its coordinates already, so this is 0 there; at
// larger factors it keeps the stroke's edges off the device pixels' centres.
double Strichversatz(double faktor);
