// SPDX-License-Identifier: GPL-3.0-or-later
// A run kept as its start left it, and played again off the screen, frame by frame at each
// frame's own time, with the drawing rules of the screen and without touching the window.
#pragma once

#include "hilfsmittel/leinwand.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/bildfolge.h"
#include "modell/laufplan.h"
#include "modell/zeichenauswahl.h"
#include "schnittstelle/hauptfenster.h"

#include <QImage>
#include <QPoint>
#include <memory>
#include <vector>

// The layers over the picture from motion time `ab` on, and what stands on it then: labels, and
// the discs, which show only while the run goes on.
struct Schichtstand {
    float ab = 0;
    std::vector<Bildschicht> schichten;
    std::vector<Auflage> auflagen;
};

struct Laufaufnahme {
    Leinwand start{QSize(1, 1)}; // the picture once the start has drawn its frame
    QSize groesse;               // the picture's, which the world window spans
    TWeltfenster welt;
    Laufwerte werte;
    Zeichenauswahl auswahl;
    bool kraeftig = false; // the connecting lines in the strong colours
    // Those at the start, then each change of the layers while the run went on, in time order.
    std::vector<Schichtstand> schichten;
};

// Keeps every run started in `fenster` from now on, as its start leaves the picture, the layers
// as they change while it goes on, and where a stopped run ends.
void NimmLaeufeAuf(Hauptfenster& fenster);
// The latest run started in `fenster`, or null.
const Laufaufnahme* LetzterLauf(const Hauptfenster& fenster);

class Nachspiel
{
public:
    explicit Nachspiel(const Laufaufnahme& lauf);
    ~Nachspiel();
    Nachspiel(const Nachspiel&) = delete;
    Nachspiel& operator=(const Nachspiel&) = delete;

    const Bildfolge& folge() const { return m_folge; }
    // The index of the frame `NaechstesBild` gives next.
    int naechstes() const { return m_naechstes; }
    // Frames come in order, as the flashes build up on the picture.
    QImage NaechstesBild();

private:
    Laufaufnahme m_lauf;
    Bildfolge m_folge;
    Laufplan m_plan; // walked up to each frame's time
    Leinwand m_bild; // off the screen: what the replay draws on
    int m_naechstes = 0;
};
