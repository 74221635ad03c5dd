// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The grid step for the extent b - a: a round number giving about five to twelve lines.
void Rasterweite(float a, float b, float& schritt);
