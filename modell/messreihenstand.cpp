// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/messreihenstand.h"

// Holds one series, given directly or measured from photo points, and sends each replacement
// through Ersetze, which drops the old fit. Photo points stay in pixels with their times and
// conversion, so Gemessen can work out the centimetres again after the mapping changes.
void Messreihenstand::Setze(Messreihe reihe)
{
    m_fotopunkte.clear();
    m_umrechnung = nullptr;
    Ersetze(std::move(reihe));
}

void Messreihenstand::SetzeFotopunkte(QList<QPointF> punkte, double dt, Fotoumrechnung umrechnung)
{
    QList<double> zeiten;
    zeiten.reserve(punkte.size());
    // Multiplied, not summed, so rounding does not build up: with dt 0.04 the third point gets
    // 0.08.
    for (qsizetype i = 0; i < punkte.size(); ++i)
        zeiten.append(double(i) * dt);
    SetzeFotopunkte(std::move(punkte), std::move(zeiten), std::move(umrechnung));
}

void Messreihenstand::SetzeFotopunkte(QList<QPointF> punkte, QList<double> zeiten,
                                      Fotoumrechnung umrechnung)
{
    // Points and times pair by index; unequal counts leave no points and so an empty series.
    if (zeiten.size() != punkte.size())
        punkte.clear();
    m_fotopunkte = std::move(punkte);
    m_fotozeiten = std::move(zeiten);
    m_umrechnung = std::move(umrechnung);
    if (m_fotopunkte.isEmpty() || !m_umrechnung) {
        Setze({});
        return;
    }
    Ersetze(Gemessen());
}

void Messreihenstand::Nachmessen()
{
    if (m_fotopunkte.isEmpty())
        return;
    Messreihe reihe = Gemessen();
    // An unchanged result keeps the fit and emits nothing.
    if (reihe != m_reihe)
        Ersetze(std::move(reihe));
}

Messreihe Messreihenstand::Gemessen() const
{
    const QList<QPointF> cm = m_umrechnung(m_fotopunkte);
    Messreihe reihe;
    reihe.reserve(cm.size());
    for (qsizetype i = 0; i < cm.size(); ++i)
        reihe.append({m_fotozeiten.value(i), cm[i].x(), cm[i].y()});
    return reihe;
}

void Messreihenstand::Ersetze(Messreihe reihe)
{
    m_reihe = std::move(reihe);
    // Cleared before the signals, so no slot sees the new series with the old fit.
    m_bahn.clear();
    m_abstaende.clear();
    Q_EMIT geaendert();
    Q_EMIT modellGeaendert();
}

void Messreihenstand::SetzeModell(QList<QPointF> bahn, QList<double> abstaende)
{
    m_bahn = std::move(bahn);
    m_abstaende = std::move(abstaende);
    Q_EMIT modellGeaendert();
}
