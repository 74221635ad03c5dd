// SPDX-License-Identifier: GPL-3.0-or-later
// The yellow grid with its automatically chosen step and its four step labels.
#pragma once

// The grid step for the extent b - a: a round number giving about five to twelve lines.
void Rasterweite(float a, float b, float& schritt);

// Sets the world window to the given bounds, draws the grid and places the step labels.
void ZeichneRaster(float xLinks, float xRechts, float yOben, float yUnten);
