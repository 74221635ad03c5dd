// SPDX-License-Identifier: GPL-3.0-or-later
// The range over the angle as text: the label of its largest range, and the table copied from
// the tab "Winkel", cells separated by tabs, decimals as in the value table.
#pragma once

#include "modell/winkelweite.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

// "größte Weite 254,8 cm bei 45,0°".
QString Groesstweitetext(const Groesstweite& groesste, const QLocale& ort = QLocale());

// Angle, range, apex height and time of flight, and the same three with air with `mitLuft`.
QStringList Winkelkoepfe(bool mitLuft);
// Header and one line per row of `ohne`; `luft` empty, or its rows at the same angles.
QString Winkeltext(const std::vector<Winkelwerte>& ohne, const std::vector<Winkelwerte>& luft,
                   const QLocale& ort = QLocale());
