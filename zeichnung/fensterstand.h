// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as one value: what the window shows at one moment. The window makes it; the
// drawing rules, the outputs and every addition take it, and nothing else of the window.
#pragma once

#include "hilfsmittel/leinwand.h"
#include "hilfsmittel/schichtzeichner.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/abbildung.h"
#include "modell/bildfolge.h"
#include "modell/laufplan.h"
#include "modell/messzeile.h"
#include "modell/parameter.h"
#include "modell/umgebung.h"
#include "modell/zeichenauswahl.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <vector>

// A text standing on the picture.
struct Bildtext {
    QString text;
    QPoint ecke; // top-left corner, in the picture's pixels
    QSize groesse;
    QPointF welt; // the corner in world centimetres
};

struct Fensterstand {
    Parameter werte; // its g is the gravity of `umgebung`
    Umgebung umgebung;
    Zeichenauswahl auswahl;
    bool anpassen = false; // "anpassen bei Änderungen" is down
    bool amBoden = false;  // a run ends where the throw lands
    bool flugbahn = false; // the paths of the drawn motions are shown, with apex and landing
    bool kraeftig = false; // the connecting lines and the grid in the strong colours
    // The visible world in centimetres: what the picture's outermost columns and rows show,
    // which are the bounds the frame was drawn for.
    TWeltfenster welt;
    // The origin as fractions of the picture's width and height.
    float xUrsprung = 0;
    float yUrsprung = 0;
    // The direction indicator on the picture, in degrees; -1 none.
    int zeiger = -1;
    // The values of the latest run's motion, as its start set them, and so its schedule.
    Laufwerte lauf;
    Laufplan Plan() const { return {lauf, Laufplan::Art::Lauf}; }
    // The latest run's or redraw's rows, in time order, and what was ticked when it began.
    std::vector<Messzeile> zeilen;
    Zeichenauswahl zeilenauswahl;
    float blitzabstand = 0; // s, the strobe interval they were drawn with
    // The labels on the picture that leave the program with it, without the mouse's read-out,
    // which follows the mouse alone.
    std::vector<Bildtext> texte;
    // The picture as drawn, without what stands on it, with its pen and brush.
    Leinwand leinwand{QSize(1, 1)};
    QSize bildgroesse;
    // What additions show over the marks, in the order they are drawn.
    std::vector<Bildschicht> schichten;
    // The photo behind the picture, if any, and its picture pixels per photo pixel.
    QImage foto;
    double fotofaktor = 0;

    // Where a world point lies on the picture, and back, as the screen maps them.
    int xBild(float x) const { return WeltZuBild(x, welt.Links, welt.Rechts, bildgroesse.width()); }
    int yBild(float y) const { return WeltZuBild(y, welt.Oben, welt.Unten, bildgroesse.height()); }
    float xWelt(int px) const
    {
        return BildZuWelt(px, welt.Links, welt.Rechts, bildgroesse.width());
    }
};
