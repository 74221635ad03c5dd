// SPDX-License-Identifier: GPL-3.0-or-later
#include "messreihenpruefung.h"

#include "modell/meldungstext.h"
#include "modell/messreihenleser.h"

#include <cmath>

namespace {

// Holds one reading to its three possible outcomes: a message, a question for the unit, or points.
// The first two exclude points and each other, and the question may not come when `einheitGegeben`
// says that the unit was passed in.
std::string PruefeLesung(const Messreihenlesung& l, bool einheitGegeben)
{
    if (l.fehler.size() > MeldungHoechstens)
        return "message longer than " + std::to_string(MeldungHoechstens) + ": " +
               std::to_string(l.fehler.size());
    for (const QChar c : l.fehler)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return "message holds a control or invisible character: " + l.fehler.toStdString();
    if (l.uebersprungen < 0)
        return "a negative count of skipped rows";
    if (!l.fehler.isEmpty() || l.einheitFehlt) {
        if (!l.punkte.isEmpty())
            return "points beside a message or a question";
        if (l.einheitFehlt && (einheitGegeben || !l.fehler.isEmpty()))
            return "asked for a unit that was given, or beside a message";
        return {};
    }
    const Messreihe& r = l.punkte;
    if (r.size() < MesspunkteMindestens || r.size() > MesspunkteHoechstens)
        return "taken with " + std::to_string(r.size()) + " points";
    for (qsizetype i = 0; i < r.size(); ++i) {
        // A value that is not a number would pass the comparison with 1e9, so it is tested on its
        // own.
        for (const double wert : {r[i].t, r[i].x, r[i].y})
            if (!std::isfinite(wert) || std::abs(wert) > 1e9)
                return "a value out of bounds: " + std::to_string(wert);
        if (i > 0 && !(r[i - 1].t < r[i].t))
            return "times not strictly increasing at point " + std::to_string(i);
    }
    return {};
}

} // namespace

// Reads the bytes, and once more in mm if the unit is asked for, then writes the points out and
// reads them back. A refused text passes as soon as its message keeps the rules.
std::string PruefeMessreihe(const std::uint8_t* daten, std::size_t groesse)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Messreihenlesung l = LiesMessreihe(text);
    if (std::string f = PruefeLesung(l, false); !f.empty())
        return f;
    if (l.einheitFehlt) {
        // The second reading replaces the first, so the round trip below runs on the points in mm.
        l = LiesMessreihe(text, Laengeneinheit::mm);
        if (std::string f = PruefeLesung(l, true); !f.empty())
            return "in mm: " + f;
    }
    // No question for the unit can be left here: PruefeLesung has refused one after mm was given.
    if (!l.fehler.isEmpty())
        return {};

    const Messreihe& r = l.punkte;
    // Once with a decimal comma and once with a point, as the two languages write numbers.
    for (const QLocale& ort :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English)}) {
        const Messreihenlesung wieder = LiesMessreihe(MessreiheText(r, ort));
        // The written text has to carry its unit, or reading it would ask for one again.
        if (!wieder.fehler.isEmpty() || wieder.einheitFehlt || wieder.uebersprungen != 0)
            return "the written series is refused: " + wieder.fehler.toStdString();
        // Each number is written with the digits it needs: the same doubles come back.
        if (wieder.punkte != r)
            return "read back differently";
    }
    return {};
}
