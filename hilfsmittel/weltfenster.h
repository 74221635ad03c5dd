// SPDX-License-Identifier: GPL-3.0-or-later
// The world window: which centimetres the picture's outermost columns and rows show, the
// mapping between centimetres and pixels, and drawing in centimetres on the picture.
#pragma once

#include "hilfsmittel/zeichner.h"

#include <QImage>
#include <array>
#include <functional>

class Beschriftung;
class Bildfeld;
class QWidget;

struct TWeltfenster {
    float Links = 0;  // world x of column 0
    float Rechts = 0; // world x of column W - 1
    float Oben = 0;   // world y of row 0
    float Unten = 0;  // world y of row H - 1
};
extern TWeltfenster Weltfenster;

// What the drawing aids draw on. The window sets it up once at start.
struct TZeichenziel {
    Bildfeld* Bild = nullptr;
    // The grid's step labels: one step right and left of the origin, one above and below.
    Beschriftung* L_X1 = nullptr;
    Beschriftung* L_x2 = nullptr;
    Beschriftung* L_y1 = nullptr;
    Beschriftung* L_Y2 = nullptr;
    // The run's moving discs, in the order of their kinds.
    std::array<QWidget*, scheibenarten> Scheiben{};
    // Whoever remembers what is drawn on the picture forgets it when the picture is cleared.
    std::function<void()> BeimLoeschen;
    // What a cleared picture shows, of the canvas's device size; silver where it gives nothing.
    std::function<QImage()> Hintergrund;
    // The connecting lines and the grid in the strong colours.
    bool Kraeftig = false;
};
extern TZeichenziel Zeichenziel;

void SetzeGrenzenX(float xLinks, float xRechts);
void SetzeGrenzenY(float yOben, float yUnten);
// Tells the user about equal bounds, which would leave nothing to map onto.
void PruefeGrenzen(double a, double b);

int xBild(float x);
int yBild(float y);
float xWelt(int px);
float yWelt(int py);

void GeheZu(float x, float y);
void LinieZu(float x, float y);
void Linie(float x1, float y1, float x2, float y2);

float WeltBreite();
void BildLoeschen(Bildfeld* bild);
