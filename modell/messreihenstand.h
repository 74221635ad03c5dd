// SPDX-License-Identifier: GPL-3.0-or-later
// The measured series shown beside the model, and after a fit the model's path through it.
// It belongs to no run: it stays through "löschen" and every redraw until it is removed or
// replaced.
#pragma once

#include "modell/messreihe.h"

#include <QList>
#include <QObject>
#include <QPointF>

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

    // Replaces the series; a fit of the one before no longer applies.
    void Setze(Messreihe reihe);
    void Entferne() { Setze({}); }
    void SetzeModell(QList<QPointF> bahn, QList<double> abstaende);

Q_SIGNALS:
    // The series was replaced or removed; its model went with it.
    void geaendert();
    // The series or its model changed.
    void modellGeaendert();

private:
    Messreihe m_reihe;
    QList<QPointF> m_bahn;
    QList<double> m_abstaende;
};
