// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration's state and the drawing of one set-up of the picture: the frame, the
// motions and the stroboscope marks.
#pragma once

#include "modell/bildfolge.h"
#include "modell/laufzeilen.h"
#include "modell/messzeile.h"
#include "modell/parameter.h"
#include "modell/umgebung.h"
#include "modell/zeichenauswahl.h"

class Zeichner;

struct TSzene {
    int Blitzzahl = 0;   // flashes drawn in the current run, also the index of the next one
    int Landungen = 0;   // landings drawn in the current run that stops at the ground
    int vgleichf = 0;    // cm/s, speed along the launch direction
    int Hoehe = 0;       // cm, start point above the ground line
    int yMax = 0;        // cm, height of the picture
    int Winkel = 0;      // degrees above the horizontal
    int WinkelAlt = 0;   // degrees of the direction indicator on the picture; -1 none
    int FaktZeit = 0;    // slow motion: motion time is real time divided by it
    float dt = 0;        // s, stroboscope interval
    float xUrsprung = 0; // origin as fractions of the picture's width and height
    float yUrsprung = 0;
    float xLinks = 0; // cm, visible bounds of the last set-up
    float xRechts = 0;
    float yOben = 0;
    float yUnten = 0;
    float vx = 0; // cm/s, start velocity
    float vy = 0;
    double vxGenau = 0; // the same exact, which the throw in air starts with
    double vyGenau = 0;
    bool BahnGezeigt = false; // a run was started since the picture was last cleared
    Umgebung umgebung;        // the world the motions fall in
    // The world of the run going on, as its start found it: a world chosen during the run
    // takes effect once it is over.
    std::optional<Umgebung> laufumgebung;
};
extern TSzene Szene;

// The six parameters the user set, with the gravity.
Parameter Parameterwerte(const TSzene& szene);

void Grundwerte();
void Rahmen();
// vx and vy from the speed and the angle.
void Startgeschwindigkeit();
void Marke(float x, float y);
void Blitz(float t);
void Nachzeichnen();

// The motion as the parameters stand now, with the throw in air while the air is on, and the
// landings when a run stops at the ground.
Laufwerte LaufJetzt();
// The world the motions fall in now: the run's own while one goes on.
const Umgebung& UmgebungJetzt();
// The throw in air for the parameters as they stand now; none without air.
std::optional<Luftbahn> LuftbahnJetzt();
// The flash at a landing: the last one of each throw in a run or redraw that stops at the
// ground.
void Landeblitz(const Aufschlag& aufschlag);
