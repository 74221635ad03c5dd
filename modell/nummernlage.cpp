// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/nummernlage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Away from the centre of the bend: a throw bends downwards, so the left of its direction
// (on paper, where y grows downwards). A mark at rest looks right.
QPointF Aussen(const Blattmarke& m)
{
    const double laenge = std::hypot(double(m.vx), double(m.vy));
    if (laenge == 0)
        return {1, 0};
    return {-m.vy / laenge, -m.vx / laenge};
}

double Abstand(const QRectF& kasten, QPointF p)
{
    const double dx = std::max({kasten.left() - p.x(), 0.0, p.x() - kasten.right()});
    const double dy = std::max({kasten.top() - p.y(), 0.0, p.y() - kasten.bottom()});
    return std::hypot(dx, dy);
}

// The box in the given direction from the mark, its nearest edge or corner `weg` away.
QRectF Daneben(QPointF mitte, QPointF richtung, QSizeF groesse, double weg)
{
    QRectF kasten(QPointF(), groesse);
    const auto bei = [&](double s) {
        kasten.moveCenter(mitte + richtung * s);
        return kasten;
    };
    // At `fern` the box's side facing the mark is `weg` away along the direction, so its
    // nearest point is at least that far; halving finds where it is just that far.
    double nah = 0;
    double fern =
        weg +
        (std::abs(richtung.x()) * groesse.width() + std::abs(richtung.y()) * groesse.height()) / 2;
    for (int i = 0; i < 40; ++i) {
        const double mitten = (nah + fern) / 2;
        (Abstand(bei(mitten), mitte) < weg ? nah : fern) = mitten;
    }
    return bei(fern);
}

// Pushed back inside the picture where it sticks out, as long as it stays clear of its mark.
std::optional<QRectF> ImBild(QRectF kasten, const QRectF& bild, QPointF mitte, double weg)
{
    if (kasten.width() > bild.width() || kasten.height() > bild.height())
        return std::nullopt;
    kasten.moveLeft(std::max(kasten.left(), bild.left()));
    kasten.moveTop(std::max(kasten.top(), bild.top()));
    kasten.moveRight(std::min(kasten.right(), bild.right()));
    kasten.moveBottom(std::min(kasten.bottom(), bild.bottom()));
    if (Abstand(kasten, mitte) < weg * (1 - 1e-9))
        return std::nullopt;
    return kasten;
}

} // namespace

std::vector<Blattnummer> LegeNummern(const std::vector<Blattmarke>& innen, int mindestschritt,
                                     const Nummernfeld& feld,
                                     const std::function<QSizeF(int nummer)>& groesse)
{
    if (innen.empty())
        return {};
    const std::size_t anzahl = innen.size();
    const auto erster = std::size_t(std::max(mindestschritt, 1));
    // One size for all, the widest number's: there are only fewer numbers with a larger step.
    const QSizeF kasten = groesse(int((anzahl + erster - 1) / erster));
    const double weg = feld.radius + feld.abstand;

    // Where each mark's number may go at all, best first: inside the picture, on no mark.
    std::vector<std::vector<QRectF>> plaetze(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Blattmarke& m = innen[i];
        const QPointF mitte = feld.aufPapier(m.x, m.y);
        const QPointF aussen = Aussen(m);
        const bool senkrecht = std::abs(m.vx) < 1e-3f;
        for (const QPointF richtung : {aussen, -aussen}) {
            const std::optional<QRectF> platz =
                ImBild(Daneben(mitte, richtung, kasten, weg), feld.bild, mitte, weg);
            if (platz && std::none_of(feld.marken.begin(), feld.marken.end(),
                                      [&](QPointF p) { return Abstand(*platz, p) < feld.radius; }))
                plaetze[i].push_back(*platz);
            // A vertical path keeps its sides, unless the picture leaves no room there.
            if (senkrecht && platz)
                break;
        }
    }

    for (std::size_t schritt = erster; schritt <= anzahl; ++schritt) {
        std::vector<Blattnummer> nummern;
        bool passt = true;
        for (std::size_t i = 0; passt && i < anzahl; i += schritt) {
            const auto frei =
                std::find_if(plaetze[i].begin(), plaetze[i].end(), [&](const QRectF& platz) {
                    return std::none_of(nummern.begin(), nummern.end(), [&](const Blattnummer& n) {
                        return n.kasten.intersects(platz);
                    });
                });
            passt = frei != plaetze[i].end();
            if (passt) {
                nummern.push_back({innen[i], *frei});
                nummern.back().marke.nummer = int(nummern.size());
            }
        }
        if (passt)
            return nummern;
    }
    return {};
}
