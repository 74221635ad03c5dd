// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/messreihenstand.h"

void Messreihenstand::Setze(Messreihe reihe)
{
    m_reihe = std::move(reihe);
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
