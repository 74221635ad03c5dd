// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/messreihenzellen.h"

#include "modell/ausgabetext.h"

#include <QCoreApplication>
#include <set>

// Turns the series into header and cell texts, and a selection of cells into text for copying.
// MitAbstaenden decides whether the distance column exists, for single cells and selections alike.
// Selections take their texts from Messreihenzelle, so copied numbers are rounded like single
// cells.
bool MitAbstaenden(const Messreihe& reihe, const QList<double>& abstaende)
{
    return !reihe.isEmpty() && abstaende.size() == reihe.size();
}

QStringList Messreihenkoepfe(bool mitAbstand)
{
    QStringList koepfe{QCoreApplication::translate("Ausgabetext", "t in s"),
                       QCoreApplication::translate("Ausgabetext", "x in cm"),
                       QCoreApplication::translate("Ausgabetext", "y in cm")};
    if (mitAbstand)
        koepfe << QCoreApplication::translate("Ausgabetext", "Abstand in cm");
    return koepfe;
}

QString Messreihenzelle(const Messreihe& reihe, const QList<double>& abstaende, qsizetype zeile,
                        int spalte, const QLocale& ort)
{
    if (zeile < 0 || zeile >= reihe.size())
        return {};
    const Messpunkt& p = reihe[zeile];
    switch (spalte) {
    case 0:
        return Zahltext(p.t, 3, ort);
    case 1:
        return Zahltext(p.x, 1, ort);
    case 2:
        return Zahltext(p.y, 1, ort);
    case 3:
        // The size check also guards the index: after it, a valid row of the series is a valid
        // index into the distances.
        return MitAbstaenden(reihe, abstaende) ? Zahltext(abstaende[zeile], 2, ort) : QString();
    default:
        return {};
    }
}

QString Messreihenauswahl(const Messreihe& reihe, const QList<double>& abstaende,
                          const std::vector<std::pair<int, int>>& zellen, const QLocale& ort)
{
    const int spalten = MitAbstaenden(reihe, abstaende) ? 4 : 3;
    std::set<std::pair<int, int>> gewaehlt;
    // Ordered sets make the output independent of the order of the selection, and a cell given
    // twice appears once.
    std::set<int> reihen, spaltenMit;
    for (const auto& [zeile, spalte] : zellen) {
        if (zeile < 0 || zeile >= reihe.size() || spalte < 0 || spalte >= spalten)
            continue;
        gewaehlt.insert({zeile, spalte});
        reihen.insert(zeile);
        spaltenMit.insert(spalte);
    }
    QString text;
    for (const int zeile : reihen) {
        QStringList teile;
        // Each line has the same columns, so the copy stays rectangular: choosing (0,0) and (2,1)
        // gives t of row 0 and a tab, then a tab and x of row 2; row 1 is left out.
        for (const int spalte : spaltenMit)
            teile.append(gewaehlt.contains({zeile, spalte})
                             ? Messreihenzelle(reihe, abstaende, zeile, spalte, ort)
                             : QString());
        text += teile.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}
