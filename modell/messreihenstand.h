// SPDX-License-Identifier: GPL-3.0-or-later
// The measured series shown beside the model, and after a fit the model's path through it.
// It belongs to no run: it stays through "löschen" and every redraw until it is removed or
// replaced.
#pragma once

#include "modell/messreihe.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <functional>

class Messreihenstand : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const Messreihe& reihe() const { return m_reihe; }
    bool leer() const { return m_reihe.isEmpty(); }
    // The fitted path in world centimetres, and each point's distance from the model in cm;
    // empty before a fit.
    const QList<QPointF>& bahn() const { return m_bahn; }
    const QList<double>& abstaende() const { return m_abstaende; }

    // Centimetres from the origin, y upward, of points clicked on a photo, as the picture
    // maps them now.
    using Fotoumrechnung = std::function<QList<QPointF>(const QList<QPointF>& fotopunkte)>;

    // Replaces the series; a fit of the one before no longer applies.
    void Setze(Messreihe reihe);
    // A series clicked on a photo, in photo pixels, `dt` seconds apart. Its centimetres are
    // measured whenever the picture's mapping changes (Nachmessen), so the origin may be moved
    // before or after the clicks.
    void SetzeFotopunkte(QList<QPointF> punkte, double dt, Fotoumrechnung umrechnung);
    // The same with each point's own time in s, as a film's frames have them.
    void SetzeFotopunkte(QList<QPointF> punkte, QList<double> zeiten, Fotoumrechnung umrechnung);
    bool ausFoto() const { return !m_fotopunkte.isEmpty(); }
    const QList<QPointF>& fotopunkte() const { return m_fotopunkte; }
    // The picture's origin or scale changed: a photo's points are measured anew.
    void Nachmessen();
    void Entferne() { Setze({}); }
    void SetzeModell(QList<QPointF> bahn, QList<double> abstaende);

Q_SIGNALS:
    // The series was replaced or removed; its model went with it.
    void geaendert();
    // The series or its model changed.
    void modellGeaendert();

private:
    void Ersetze(Messreihe reihe);
    Messreihe Gemessen() const;

    Messreihe m_reihe;
    QList<QPointF> m_fotopunkte;
    QList<double> m_fotozeiten;
    Fotoumrechnung m_umrechnung;
    QList<QPointF> m_bahn;
    QList<double> m_abstaende;
};
