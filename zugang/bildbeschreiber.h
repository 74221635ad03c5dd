// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's description for screen readers, kept to what the picture shows.
#pragma once

#include "modell/bildbeschreibung.h"

#include <QObject>
#include <QTimer>
#include <functional>

class Hauptfenster;

class Bildbeschreiber : public QObject
{
    Q_OBJECT
public:
    explicit Bildbeschreiber(Hauptfenster& fenster);

    // The picture was cleared: no marks on it.
    void Geloescht();
    // Something was drawn or cleared; the description follows once the drawing is done, so a
    // redraw's many marks are announced once.
    void Vormerken();
    // Sets the description now and announces it when it changed; not while a run is going.
    void Beschreibe();
    // The lines of the throws kept for comparison, and whether the family of throws is shown;
    // the description names them. Vormerken when they change.
    void SetzeVergleich(std::function<Wurfvergleichsstand()> stand);

Q_SIGNALS:
    // The description changed and screen readers were told.
    void angesagt();

private:
    Hauptfenster& m_fenster;
    Markenzahl m_marken;
    QTimer m_spaeter;
    std::function<Wurfvergleichsstand()> m_vergleich;
};
