// SPDX-License-Identifier: GPL-3.0-or-later
// The motions the picture shows: the throw, the free fall and the uniform motion it is made of,
// and the throw with air resistance. One table of how each looks and where a row of the value
// table holds it; the picture, the tooltip, the table and the charts go through it, so a new
// motion is one more entry and its values.
#pragma once

#include "modell/messzeile.h"
#include "modell/zeichenauswahl.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

enum class Bewegung {
    Wurf,    // the throw, the superposition of the other two
    Fall,    // the free fall
    Gleichf, // the uniform motion with the start velocity
    Luft     // the throw with air resistance
};
// By number; the tooltip names them in this order where marks lie on top of each other.
inline constexpr std::array<Bewegung, 4> bewegungen{Bewegung::Wurf, Bewegung::Fall,
                                                    Bewegung::Gleichf, Bewegung::Luft};
// In the order the picture and the charts draw them, the lowest first: the ring of the throw in
// air lies under the marks of the others.
inline constexpr std::array<Bewegung, 4> zeichenfolge{Bewegung::Luft, Bewegung::Wurf,
                                                      Bewegung::Fall, Bewegung::Gleichf};

// 0 to 3, as the run's moving discs are numbered.
constexpr int Nummer(Bewegung b)
{
    return int(b);
}

// How a flash marks it on the picture: a black disc, or a hollow ring of a disc's size.
enum class Markenart { Marke, Ring };
// A mark's shape in the charts. Where motions coincide the marks nest: a ring, a square inside
// it, a triangle inside that; a wide diamond around them all.
enum class Diagrammform { Kreis, Quadrat, Dreieck, Raute };
// How its exact curve is drawn in the charts.
enum class Linienart { Voll, Gestrichelt, Keine };

struct Bewegungsstil {
    Markenart marke;
    std::uint32_t scheibenfarbe; // 0xAARRGGBB of its moving disc
    std::uint32_t diagrammfarbe; // of its marks and curve in the charts
    Diagrammform diagrammform;
    bool verbindung;      // whether connecting lines join its marks to the throw's
    double markengroesse; // px across, of its marks in the charts
    bool hohl;            // the chart marks outlined only
    double linienbreite;  // px, of its curve in the charts
    Linienart linie;
    bool seitwaerts; // whether it moves sideways: the fall has no x of its own
};
const Bewegungsstil& Stil(Bewegung b);

// Whether the motion is drawn for these ticks; the throw in air whenever a row holds it.
bool Gezeichnet(Bewegung b, const Zeichenauswahl& auswahl);
// Whether its connecting lines to the throw are drawn for these ticks.
bool VerbindungGezeichnet(Bewegung b, const Zeichenauswahl& auswahl);

// Where a row puts its mark: (x, y) in the row's 32-bit values, as the picture draws them; the
// throw in air's double values cast to float. None where the row does not hold the motion: the
// ideal ones after the ideal throw landed, the one in air without air or after its landing.
std::optional<std::pair<float, float>> OrtIn(Bewegung b, const Messzeile& zeile);
// Its velocity (vx, vy) in the same 32-bit values, as the charts place its marks.
std::optional<std::pair<float, float>> GeschwindigkeitIn(Bewegung b, const Messzeile& zeile);

// Its exact values at the row's instant, which every number shown or written out is taken from.
struct Bewegungswerte {
    double t, x, y, vx, vy;
    bool operator==(const Bewegungswerte&) const = default;
};
std::optional<Bewegungswerte> WerteIn(Bewegung b, const Messzeile& zeile);

// A quantity of a motion, as the value table's columns and the charts take it.
enum class Groesse { T, X, Y, Vx, Vy };
double Wert(const Bewegungswerte& werte, Groesse groesse);

// One quantity of it in the row's 32-bit values, as the charts place its marks: t, or the
// quantity of OrtIn or GeschwindigkeitIn; none where the row does not hold it.
std::optional<float> WertIn(Bewegung b, const Messzeile& zeile, Groesse groesse);

// Its name as the tooltip and the charts' legends show it.
QString Name(Bewegung b);
