// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/bewegungen.h"

#include <QCoreApplication>

namespace {

// The moving discs yellow, the one in air orange. In the charts one colour, mark and line per
// motion, told apart also without colour vision; the throw's wide line shows under the others,
// the throw in air has marks alone.
constexpr std::array<Bewegungsstil, 4> stile{{
    {Markenart::Marke, 0xffffff00, 0xff0072b2, Diagrammform::Kreis, false, 16, true, 4,
     Linienart::Voll, true},
    {Markenart::Marke, 0xffffff00, 0xffd55e00, Diagrammform::Quadrat, true, 10, true, 2,
     Linienart::Voll, false},
    {Markenart::Marke, 0xffffff00, 0xff009e73, Diagrammform::Dreieck, true, 8, false, 2,
     Linienart::Gestrichelt, true},
    {Markenart::Ring, 0xffff8c00, 0xffcc79a7, Diagrammform::Raute, false, 22, true, 0,
     Linienart::Keine, true},
}};

// The three ideal motions share the one flag `ideal`, while the throw in air is held when its
// optional has a value. The functions below that read `z.luft` ask here first, because
// dereferencing it empty would be undefined.
bool Haelt(Bewegung b, const Messzeile& z)
{
    return b == Bewegung::Luft ? z.luft.has_value() : z.ideal;
}

} // namespace

const Bewegungsstil& Stil(Bewegung b)
{
    // The table is indexed by the enumerator's number, so its rows must stay in the order of
    // Bewegung; a motion without a row would read past the end.
    return stile[std::size_t(Nummer(b))];
}

bool Gezeichnet(Bewegung b, const Zeichenauswahl& auswahl)
{
    switch (b) {
    case Bewegung::Wurf:
        return auswahl.ueberl;
    case Bewegung::Fall:
        return auswahl.fall;
    case Bewegung::Gleichf:
        return auswahl.gleichf;
    // No tick governs the throw in air, so it leaves the switch for the `true` below. Without a
    // default label a compiler can warn when a new motion is not handled here.
    case Bewegung::Luft:
        break;
    }
    return true;
}

bool VerbindungGezeichnet(Bewegung b, const Zeichenauswahl& auswahl)
{
    switch (b) {
    case Bewegung::Fall:
        // Both ticks are needed: a connecting line would otherwise end at a mark that is not
        // drawn.
        return auswahl.verbFall && auswahl.fall;
    case Bewegung::Gleichf:
        return auswahl.verbGleich && auswahl.gleichf;
    case Bewegung::Wurf:
    case Bewegung::Luft:
        break;
    }
    return false;
}

std::optional<std::pair<float, float>> OrtIn(Bewegung b, const Messzeile& z)
{
    if (!Haelt(b, z))
        return std::nullopt;
    switch (b) {
    case Bewegung::Wurf:
        return std::pair(z.x, z.yWurf);
    case Bewegung::Fall:
        // The fall drops straight down from the origin, so its x is a fixed 0 and not the row's x,
        // which belongs to the throw and the uniform motion.
        return std::pair(0.0f, z.yFall);
    case Bewegung::Gleichf:
        return std::pair(z.x, z.yGleichf);
    case Bewegung::Luft:
        break;
    }
    // Only the throw in air gets here, and the check at the top has made sure that `luft` holds a
    // value.
    return std::pair(float(z.luft->x), float(z.luft->y));
}

std::optional<std::pair<float, float>> GeschwindigkeitIn(Bewegung b, const Messzeile& z)
{
    if (!Haelt(b, z))
        return std::nullopt;
    switch (b) {
    case Bewegung::Wurf:
        return std::pair(z.vx, z.vyWurf);
    case Bewegung::Fall:
        return std::pair(0.0f, z.vyFall);
    case Bewegung::Gleichf:
        return std::pair(z.vx, z.vyGleichf);
    case Bewegung::Luft:
        break;
    }
    return std::pair(float(z.luft->vx), float(z.luft->vy));
}

std::optional<Bewegungswerte> WerteIn(Bewegung b, const Messzeile& z)
{
    if (!Haelt(b, z))
        return std::nullopt;
    // The ideal motions read the double values in `genau`, not the row's 32-bit ones that OrtIn
    // and GeschwindigkeitIn return.
    const Genauwerte& g = z.genau;
    switch (b) {
    case Bewegung::Wurf:
        return Bewegungswerte{g.t, g.x, g.yWurf, g.vx, g.vyWurf};
    case Bewegung::Fall:
        return Bewegungswerte{g.t, 0, g.yFall, 0, g.vyFall};
    case Bewegung::Gleichf:
        return Bewegungswerte{g.t, g.x, g.yGleichf, g.vx, g.vyGleichf};
    case Bewegung::Luft:
        break;
    }
    const Luftzustand& l = *z.luft;
    // The throw in air takes its time from `genau` too, and the other four values from its own
    // state.
    return Bewegungswerte{g.t, l.x, l.y, l.vx, l.vy};
}

double Wert(const Bewegungswerte& w, Groesse groesse)
{
    switch (groesse) {
    case Groesse::T:
        return w.t;
    case Groesse::X:
        return w.x;
    case Groesse::Y:
        return w.y;
    case Groesse::Vx:
        return w.vx;
    case Groesse::Vy:
        break;
    }
    return w.vy;
}

std::optional<float> WertIn(Bewegung b, const Messzeile& z, Groesse groesse)
{
    // T is not a place, so it takes the velocity branch; that pair then only tells whether the row
    // holds the motion, and the time itself comes from `z.t`. A time is therefore also none for a
    // motion the row does not hold.
    const bool ort = groesse == Groesse::X || groesse == Groesse::Y;
    const std::optional<std::pair<float, float>> paar = ort ? OrtIn(b, z) : GeschwindigkeitIn(b, z);
    if (!paar)
        return std::nullopt;
    switch (groesse) {
    case Groesse::T:
        return z.t;
    case Groesse::X:
    case Groesse::Vx:
        // Both pairs put the horizontal part first, so X and Vx share this line and Y and Vy the
        // last one.
        return paar->first;
    case Groesse::Y:
    case Groesse::Vy:
        break;
    }
    return paar->second;
}

QString Name(Bewegung b)
{
    // The context the tooltip's texts had before the motions had a table of their own.
    switch (b) {
    case Bewegung::Wurf:
        return QCoreApplication::translate("Ausgabetext", "Wurf");
    case Bewegung::Fall:
        return QCoreApplication::translate("Ausgabetext", "Fall");
    case Bewegung::Gleichf:
        return QCoreApplication::translate("Ausgabetext", "gleichförmige Bewegung");
    case Bewegung::Luft:
        break;
    }
    return QCoreApplication::translate("Ausgabetext", "Wurf mit Luftwiderstand");
}
