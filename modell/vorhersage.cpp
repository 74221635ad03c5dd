// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/vorhersage.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

// Compares the prediction with the range rounded to whole centimetres and words the result.
QString Vorhersageurteil(long vorhersage, double wurfweite, double cmJePixel)
{
    const long wurf = std::lround(wurfweite);
    const long abstand = std::labs(wurf - vorhersage);
    QString urteil;
    // At a range of 300 cm the tolerance is 6 cm: 306 is a hit, 307 is 7 cm too far. With
    // cmJePixel 0 the 2 % decide alone.
    if (double(abstand) <= std::max(0.02 * std::abs(wurfweite), 2 * cmJePixel))
        urteil = QCoreApplication::translate("Vorhersage", "getroffen");
    else if (vorhersage < wurf)
        urteil = QCoreApplication::translate("Vorhersage", "%1 cm zu kurz").arg(abstand);
    else
        urteil = QCoreApplication::translate("Vorhersage", "%1 cm zu weit").arg(abstand);
    return QCoreApplication::translate("Vorhersage", "Vorhersage %1 cm, Wurf %2 cm: %3")
        .arg(QString::number(vorhersage), QString::number(wurf), urteil);
}
