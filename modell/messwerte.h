// SPDX-License-Identifier: GPL-3.0-or-later
// The value table: one row per stroboscope flash of the latest run or redraw, in time order.
// It is data only; the menu's copy and save and the diagrams read it.
#pragma once

#include "modell/messzeile.h"
#include "modell/parameter.h"
#include "modell/zeichenauswahl.h"

#include <QObject>
#include <optional>
#include <vector>

class TMesswerte : public QObject
{
    Q_OBJECT
public:
    const std::vector<Messzeile>& zeilen() const { return m_zeilen; }
    // Start velocity of the motion the rows belong to, for drawing its exact curves.
    float vx() const { return m_vx; }
    float vy() const { return m_vy; }
    // What was ticked when the run or redraw began: the motions the charts show.
    const Zeichenauswahl& auswahl() const { return m_auswahl; }
    // The parameters the run or redraw began with: the throw the rows belong to. None before
    // the first.
    const std::optional<Parameter>& wurf() const { return m_wurf; }
    // The gravity the rows fell with.
    int g() const { return m_wurf ? m_wurf->g : erdG; }
    // The drag of the air they met, in 1/m; 0 without air.
    double k() const { return m_wurf ? m_wurf->k : 0; }

    // A new run or redraw begins with this start velocity and these motions ticked, for the
    // throw of `wurf`; without one, the table starts afresh as at program start.
    void Neu(float vx, float vy, const Zeichenauswahl& auswahl,
             const std::optional<Parameter>& wurf);
    // "löschen": no rows; the start velocity and the motions stay.
    void Leeren();
    // Back to rows kept from before a "löschen": as Neu with what was begun then, then the rows.
    void Zurueck(const std::vector<Messzeile>& zeilen, float vx, float vy,
                 const Zeichenauswahl& auswahl);
    // Keeps the rows in time order. A redraw during a run draws the run's coming flashes
    // ahead of time; when the run reaches them, the same row is not added a second time.
    void Anfuegen(const Messzeile& zeile);

Q_SIGNALS:
    // After Neu or Leeren: the table is empty.
    void geleert();
    // After Neu: a run or redraw began, with the parameters of `wurf()`.
    void begonnen();
    // A row was added; it is the last one unless a run goes on after a redraw with changed
    // values and fills in between.
    void angefuegt(const Messzeile& zeile);

private:
    std::vector<Messzeile> m_zeilen;
    float m_vx = 0;
    float m_vy = 0;
    Zeichenauswahl m_auswahl;
    std::optional<Parameter> m_wurf;
};

// The one table of the program.
TMesswerte& Messwerte();
