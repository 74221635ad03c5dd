// SPDX-License-Identifier: GPL-3.0-or-later
// The yellow grid with its automatically chosen step and its four step labels.
#pragma once

class Zeichner;

// The grid's lines for the given bounds; returns the step.
float ZeichneRasterlinien(Zeichner& zeichner, float xLinks, float xRechts, float yOben,
                          float yUnten);

// Sets the world window to the given bounds, draws the grid and places the step labels.
void ZeichneRaster(float xLinks, float xRechts, float yOben, float yUnten);
