// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/winkeltext.h"

#include "modell/ausgabetext.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// A throw in air that never reaches the ground has no range; its cell stays empty.
QString Zelle(double wert, int stellen, const QLocale& ort)
{
    return std::isfinite(wert) ? Zahltext(wert, stellen, ort) : QString();
}

// The angle is left out because a row with air shares it with the row without. The order must stay
// that of the headings in Winkelkoepfe.
QStringList Zellen(const Winkelwerte& w, const QLocale& ort)
{
    return {Zelle(w.weite, 1, ort), Zelle(w.scheitelhoehe, 1, ort), Zelle(w.flugzeit, 2, ort)};
}

} // namespace

QString Groesstweitetext(const Groesstweite& g, const QLocale& ort)
{
    // Both numbers go in through one call of arg, so the text put in for %1 is not itself searched
    // for %2.
    return QCoreApplication::translate("Winkelweite", "größte Weite %1 cm bei %2°")
        .arg(Zahltext(g.weite, 1, ort), Zahltext(g.winkel, 1, ort));
}

QStringList Winkelkoepfe(bool mitLuft)
{
    QStringList koepfe{QCoreApplication::translate("Winkelweite", "Winkel in °"),
                       QCoreApplication::translate("Winkelweite", "Weite in cm"),
                       QCoreApplication::translate("Winkelweite", "Scheitelhöhe in cm"),
                       QCoreApplication::translate("Winkelweite", "Flugzeit in s")};
    if (mitLuft)
        koepfe << QCoreApplication::translate("Winkelweite", "Weite Luft in cm")
               << QCoreApplication::translate("Winkelweite", "Scheitelhöhe Luft in cm")
               << QCoreApplication::translate("Winkelweite", "Flugzeit Luft in s");
    return koepfe;
}

QString Winkeltext(const std::vector<Winkelwerte>& ohne, const std::vector<Winkelwerte>& luft,
                   const QLocale& ort)
{
    const QChar tab(QLatin1Char('\t'));
    // Whether `luft` is empty settles the header and the rows together: four columns without air,
    // seven with it.
    const bool mitLuft = !luft.empty();
    QString text = Winkelkoepfe(mitLuft).join(tab) + QLatin1Char('\n');
    for (std::size_t i = 0; i < ohne.size(); ++i) {
        // The angle comes from `ohne` alone; the rows of `luft` are matched by index, not by
        // comparing angles.
        QStringList zellen{Zahltext(ohne[i].winkel, 1, ort)};
        zellen << Zellen(ohne[i], ort);
        // A shorter `luft` leaves the remaining rows at four cells instead of being read past its
        // end.
        if (mitLuft && i < luft.size())
            zellen << Zellen(luft[i], ort);
        text += zellen.join(tab) + QLatin1Char('\n');
    }
    return text;
}
