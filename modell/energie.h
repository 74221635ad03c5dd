// SPDX-License-Identifier: GPL-3.0-or-later
// The energy of the throw per unit of mass: kinetic, potential from the ground line, and their
// sum, at the value table's rows and as exact curves; and the text that copies them.
#pragma once

#include "modell/bewegungen.h"
#include "modell/messzeile.h"

#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class Luftbahn;

// cm^2/s^2 in J/kg, which is m^2/s^2.
inline constexpr double jouleProKgJeCm2 = 1e-4;
// Decimals of the energies as the tab's copied values show them.
inline constexpr int energiestellen = 3;

// The motions that have an energy worth a lesson: the throw, and the throw in air. The fall and
// the uniform motion are only its parts.
inline constexpr std::array<Bewegung, 2> energiebewegungen{Bewegung::Wurf, Bewegung::Luft};

enum class Energieart { Kinetisch, Potentiell, Summe };
inline constexpr std::array<Energieart, 3> energiearten{Energieart::Kinetisch,
                                                        Energieart::Potentiell, Energieart::Summe};

// J/kg.
struct Energie {
    double kinetisch = 0;
    double potentiell = 0;
    bool operator==(const Energie&) const = default;
};
double Wert(const Energie& energie, Energieart art);

// v^2/2 and g (y + hoehe): velocity in cm/s, y in cm from the start, which lies hoehe cm above
// the ground line, g in cm/s^2.
Energie EnergieAus(double vx, double vy, double y, double g, double hoehe);
// Of the motion's exact values in the row; none where the row does not hold it.
std::optional<Energie> EnergieIn(Bewegung b, const Messzeile& zeile, double g, double hoehe);

// Points (t in s, J/kg) from t = 0 to tEnde in equal pieces, the last exactly at tEnde.
struct Energiekurven {
    QList<QPointF> kinetisch;
    QList<QPointF> potentiell;
    QList<QPointF> summe;
};
const QList<QPointF>& Kurve(const Energiekurven& kurven, Energieart art);
// The ideal throw with this start velocity.
Energiekurven WurfEnergiekurven(double vx, double vy, double g, double hoehe, double tEnde,
                                int stuecke);
// The throw in air along its integrated path.
Energiekurven LuftEnergiekurven(const Luftbahn& bahn, double g, double hoehe, double tEnde,
                                int stuecke);

// "E kin Wurf", "E pot Luft", "E Wurf": short, for a chart's legend.
QString Energiename(Bewegung b, Energieart art);
// "t in s", then kinetic, potential and sum of the throw, then of the throw in air with
// `mitLuft`, with their unit.
QStringList Energiekoepfe(bool mitLuft);
// Header and one line per row, tab-separated, energiestellen decimals; the throw in air's
// columns when a row holds it, cells of a motion the row does not hold empty.
QString Energietext(const std::vector<Messzeile>& zeilen, double g, double hoehe,
                    const QLocale& ort = QLocale());
