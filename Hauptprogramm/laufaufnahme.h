// SPDX-License-Identifier: GPL-3.0-or-later
// A run kept as its start left it, and played again off the screen, frame by frame at each
// frame's own time, with the drawing rules of the screen and without touching the window.
#pragma once

#include "hilfsmittel/leinwand.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/bildfolge.h"
#include "modell/zeichenauswahl.h"

#include <QImage>
#include <QPoint>
#include <memory>
#include <vector>

class Bildfeld;
class TForm1;

struct Laufaufnahme {
    Leinwand start{QSize(1, 1)}; // the picture once the start has drawn its frame
    TWeltfenster welt;
    Laufwerte werte;
    Zeichenauswahl auswahl;
    // What stands on the picture, in the panel's stacking order: labels, and the discs,
    // which show only while the run goes on.
    struct Auflage {
        QImage bild;
        QPoint ecke;      // a label's place on the picture
        int scheibe = -1; // a disc: 0 throw, 1 fall, 2 uniform motion
    };
    std::vector<Auflage> auflagen;
    QPoint bildecke; // the picture's corner in the panel, where the discs' positions count from
};

// Keeps the run `f` starts now; the start calls it once its frame is drawn.
void MerkeLauf(TForm1& f);
// The run in `f` was stopped at motion time t with `blitze` flashes drawn: it ends there.
void MerkeHalt(const TForm1& f, float t, int blitze);
// The latest run started in `f`, or null.
const Laufaufnahme* LetzterLauf(const TForm1& f);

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
    std::unique_ptr<Bildfeld> m_bild; // off the screen: what the replay draws on
    int m_naechstes = 0;
    int m_blitze = 0;
    bool m_gelandet = false; // the landing's flash is drawn
};
