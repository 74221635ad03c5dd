// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/messwerte.h"

// Sets both speeds before Leeren emits geleert, so a slot that reads them gets the new run's
// values.
void TMesswerte::Neu(float vx, float vy)
{
    m_vx = vx;
    m_vy = vy;
    Leeren();
}

void TMesswerte::Leeren()
{
    m_zeilen.clear();
    Q_EMIT geleert();
}

void TMesswerte::Anfuegen(const Messzeile& zeile)
{
    m_zeilen.push_back(zeile);
    Q_EMIT angefuegt(zeile);
}

TMesswerte& Messwerte()
{
    static TMesswerte tabelle;
    return tabelle;
}
