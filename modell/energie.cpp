// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/energie.h"

#include "modell/ausgabetext.h"
#include "modell/luftwurf.h"

#include <QCoreApplication>

namespace {

// Sampled as the charts' other curves are, the last point exactly at tEnde.
template <class Energiebei>
Energiekurven Abgetastet(double tEnde, int stuecke, Energiebei energieBei)
{
    Energiekurven k;
    // Written as a negation so that a NaN end time also yields empty curves.
    if (!(tEnde > 0) || stuecke < 1)
        return k;
    // One point more than pieces: 4 pieces over 2 s give points at 0, 0.5, 1, 1.5 and 2 s.
    for (QList<QPointF>* liste : {&k.kinetisch, &k.potentiell, &k.summe})
        liste->reserve(stuecke + 1);
    for (int i = 0; i <= stuecke; ++i) {
        // The product is formed first, in double, so no integer division creeps in; the last time
        // is assigned because the quotient could round off tEnde.
        const double t = i == stuecke ? tEnde : tEnde * i / stuecke;
        const Energie e = energieBei(t);
        k.kinetisch.append({t, e.kinetisch});
        k.potentiell.append({t, e.potentiell});
        k.summe.append({t, Wert(e, Energieart::Summe)});
    }
    return k;
}

} // namespace

double Wert(const Energie& e, Energieart art)
{
    // With no default label, compilers can warn when an enumerator is added. The sum leaves the
    // switch so that the function still ends in a return.
    switch (art) {
    case Energieart::Kinetisch:
        return e.kinetisch;
    case Energieart::Potentiell:
        return e.potentiell;
    case Energieart::Summe:
        break;
    }
    return e.kinetisch + e.potentiell;
}

Energie EnergieAus(double vx, double vy, double y, double g, double hoehe)
{
    // With vx 300, vy 400, y 0, g 981 and hoehe 100, kinetic is 250000 / 2 * 1e-4 = 12.5 J/kg and
    // potential 98100 * 1e-4 = 9.81 J/kg. Below the ground line the potential part turns negative.
    return {(vx * vx + vy * vy) / 2 * jouleProKgJeCm2, g * (y + hoehe) * jouleProKgJeCm2};
}

std::optional<Energie> EnergieIn(Bewegung b, const Messzeile& z, double g, double hoehe)
{
    const std::optional<Bewegungswerte> w = WerteIn(b, z);
    if (!w)
        return std::nullopt;
    return EnergieAus(w->vx, w->vy, w->y, g, hoehe);
}

// Returns a reference into `k`, valid only as long as `k` lives; do not call it on a temporary and
// keep the result.
const QList<QPointF>& Kurve(const Energiekurven& k, Energieart art)
{
    switch (art) {
    case Energieart::Kinetisch:
        return k.kinetisch;
    case Energieart::Potentiell:
        return k.potentiell;
    case Energieart::Summe:
        break;
    }
    return k.summe;
}

Energiekurven WurfEnergiekurven(double vx, double vy, double g, double hoehe, double tEnde,
                                int stuecke)
{
    return Abgetastet(tEnde, stuecke, [&](double t) {
        // Velocity and height come from the closed formulas with the same g, so kinetic gain
        // cancels potential loss and the sum stays level but for rounding.
        return EnergieAus(vx, vy - g * t, vy * t - g / 2 * t * t, g, hoehe);
    });
}

Energiekurven LuftEnergiekurven(const Luftbahn& bahn, double g, double hoehe, double tEnde,
                                int stuecke)
{
    return Abgetastet(tEnde, stuecke, [&](double t) {
        // Velocities come from the path itself; g enters only the potential energy, so it has to
        // be the one the path was computed with.
        const Luftzustand z = bahn.bei(t);
        return EnergieAus(z.vx, z.vy, z.y, g, hoehe);
    });
}

QString Energiename(Bewegung b, Energieart art)
{
    const bool luft = b == Bewegung::Luft;
    switch (art) {
    case Energieart::Kinetisch:
        return luft ? QCoreApplication::translate("Energie", "E kin Luft")
                    : QCoreApplication::translate("Energie", "E kin Wurf");
    case Energieart::Potentiell:
        return luft ? QCoreApplication::translate("Energie", "E pot Luft")
                    : QCoreApplication::translate("Energie", "E pot Wurf");
    case Energieart::Summe:
        break;
    }
    return luft ? QCoreApplication::translate("Energie", "E Luft")
                : QCoreApplication::translate("Energie", "E Wurf");
}

QStringList Energiekoepfe(bool mitLuft)
{
    // Energietext runs through the same motions and kinds in the same order; change both together
    // or values land under the wrong heading. There are 4 columns without air, 7 with it.
    QStringList koepfe{QCoreApplication::translate("Energie", "t in s")};
    for (const Bewegung b : energiebewegungen)
        if (mitLuft || b != Bewegung::Luft)
            for (const Energieart art : energiearten)
                koepfe << QCoreApplication::translate("Energie", "%1 in J/kg")
                              .arg(Energiename(b, art));
    return koepfe;
}

QString Energietext(const std::vector<Messzeile>& zeilen, double g, double hoehe,
                    const QLocale& ort)
{
    const QChar tab(QLatin1Char('\t'));
    // Decided once for the whole table, so all lines have equally many cells.
    const bool mitLuft = MitLuft(zeilen);
    QString text = Energiekoepfe(mitLuft).join(tab) + QLatin1Char('\n');
    for (const Messzeile& z : zeilen) {
        QStringList zellen{Zahltext(z.genau.t, 2, ort)};
        for (const Bewegung b : energiebewegungen) {
            if (b == Bewegung::Luft && !mitLuft)
                continue;
            const std::optional<Energie> e = EnergieIn(b, z, g, hoehe);
            // A motion missing from the row still adds its three cells, empty, which keeps later
            // columns in place.
            for (const Energieart art : energiearten)
                zellen << (e ? Zahltext(Wert(*e, art), energiestellen, ort) : QString());
        }
        text += zellen.join(tab) + QLatin1Char('\n');
    }
    return text;
}
