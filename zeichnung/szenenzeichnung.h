// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's drawing rules, on the screen's picture or any other drawing: the screen, the
// copied and saved picture, the vector picture, the worksheet and the animation all draw
// through these.
#pragma once

#include "modell/messzeile.h"
#include "modell/zeichenauswahl.h"

class Zeichner;
struct Fensterstand;
struct TWeltfenster;

// A direction indicator of `grad` degrees is shown; 0 and 90 lie on the axes, -1 is none.
bool ZeigerGezeigt(int grad);
// The axes of the bounds `welt`, and the ground line `hoehe` cm below the origin.
void ZeichneAchsen(Zeichner& zeichner, const TWeltfenster& welt, int hoehe);
// One flash's marks and connecting lines, for the motions chosen, and the velocity arrows when
// chosen: each motion's velocity times the strobe interval `dt`, from its mark.
void ZeichneBlitz(Zeichner& zeichner, const Messzeile& werte, const Zeichenauswahl& auswahl,
                  float dt);
// The run's moving discs at one instant, for the motions chosen.
void ZeichneScheiben(Zeichner& zeichner, const Messzeile& werte, const Zeichenauswahl& auswahl);
// The picture as it stands: the grid when ticked, the axes, the ground line, the direction
// indicator and every mark of the latest run or redraw.
void ZeichneSzene(Zeichner& zeichner, const Fensterstand& stand);
