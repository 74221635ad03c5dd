// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/behaltenewuerfe.h"

#include "modell/ausgabetext.h"
#include "modell/fallbeschleunigung.h"

#include <QCoreApplication>
#include <algorithm>

// Fills the first empty place, so numbers run from 1 upward until all five are taken.
int BehalteneWuerfe::Behalte(BehaltenerWurf wurf)
{
    auto frei = std::find(m_plaetze.begin(), m_plaetze.end(), std::nullopt);
    std::size_t platz = std::size_t(frei - m_plaetze.begin());
    // With no place empty, each one carries a stamp from m_zaehler, and the smallest belongs to
    // the oldest throw. After five throws the stamps are 1 to 5; the sixth replaces index 0, gets
    // stamp 6 and returns 1, and the seventh returns 2.
    if (frei == m_plaetze.end())
        platz = std::size_t(std::min_element(m_alter.begin(), m_alter.end()) - m_alter.begin());
    m_plaetze[platz] = std::move(wurf);
    m_alter[platz] = ++m_zaehler;
    return int(platz) + 1;
}

void BehalteneWuerfe::Leeren()
{
    // m_zaehler runs on, since only the order of the stamps counts.
    m_plaetze = {};
    m_alter = {};
}

bool BehalteneWuerfe::Leer() const
{
    return std::all_of(m_plaetze.begin(), m_plaetze.end(),
                       [](const auto& p) { return !p.has_value(); });
}

QString Wurflegende(int nummer, const Parameter& p, const QLocale& ort)
{
    QString text =
        QCoreApplication::translate("Wurflegende", "%1  %2 cm/s, %3°")
            .arg(QString::number(nummer), Zahltext(p.vgleichf, 0, ort), Zahltext(p.Winkel, 0, ort));
    // A throw from the ground line leaves the height out.
    if (p.Hoehe != 0)
        text += QCoreApplication::translate("Wurflegende", ", %1 cm hoch")
                    .arg(Zahltext(p.Hoehe, 0, ort));
    // The Earth goes without saying.
    if (p.g != erdG)
        text +=
            QCoreApplication::translate("Wurflegende", ", g = %1 cm/s²").arg(Zahltext(p.g, 0, ort));
    if (p.k != 0)
        text += QCoreApplication::translate("Wurflegende", ", Luft");
    return text;
}
