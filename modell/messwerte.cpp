// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/messwerte.h"

#include <algorithm>

// Holds the rows sorted by time and announces each change by signal. Neu and Zurueck store the
// run's values before Leeren emits, so listeners already read the new ones. Rows enter only
// through Anfuegen, also when restored.
void TMesswerte::Neu(float vx, float vy, const Zeichenauswahl& auswahl,
                     const std::optional<Parameter>& wurf)
{
    m_vx = vx;
    m_vy = vy;
    m_auswahl = auswahl;
    m_wurf = wurf;
    Leeren();
    Q_EMIT begonnen();
}

void TMesswerte::Leeren()
{
    m_zeilen.clear();
    Q_EMIT geleert();
}

void TMesswerte::Zurueck(const std::vector<Messzeile>& zeilen, float vx, float vy,
                         const Zeichenauswahl& auswahl)
{
    m_vx = vx;
    m_vy = vy;
    m_auswahl = auswahl;
    Leeren();
    for (const Messzeile& zeile : zeilen)
        Anfuegen(zeile);
}

void TMesswerte::Anfuegen(const Messzeile& zeile)
{
    const auto spaeter = std::ranges::upper_bound(m_zeilen, zeile.t, {}, &Messzeile::t);
    // Only rows with the same t are compared, but in full: an equal row is dropped, a differing
    // one goes in behind them.
    if (std::find(std::ranges::lower_bound(m_zeilen, zeile.t, {}, &Messzeile::t), spaeter, zeile) !=
        spaeter)
        return;
    m_zeilen.insert(spaeter, zeile);
    Q_EMIT angefuegt(zeile);
}

TMesswerte& Messwerte()
{
    static TMesswerte tabelle;
    return tabelle;
}
