// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/nebenplatz.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int abstand = 8;

// The first of `kandidaten` that lies on the screen and overlaps none of `meiden`.
std::optional<QRect> Erster(const QList<QRect>& kandidaten, const Nebenlage& lage,
                            const QList<QRect>& meiden)
{
    for (const QRect& r : kandidaten) {
        if (r.isEmpty() || (lage.frei.isValid() && !lage.frei.contains(r)))
            continue;
        if (std::ranges::none_of(meiden, [&](const QRect& m) { return m.intersects(r); }))
            return r;
    }
    return std::nullopt;
}

int Flaeche(const QRect& r)
{
    return r.isEmpty() ? 0 : r.width() * r.height();
}

} // namespace

QRect Nebenplatz(QSize groesse, const Nebenlage& lage)
{
    const QRect& haupt = lage.haupt;
    const QRect& frei = lage.frei;
    // At the height of the main window's top, as far as the screen allows.
    const auto oben = [&](int hoehe) {
        return frei.isValid() ? std::clamp(haupt.top(), frei.top(),
                                           std::max(frei.top(), frei.bottom() + 1 - hoehe))
                              : haupt.top();
    };
    const auto neben = [&](const QRect& n, QSize g, int y) {
        return QList<QRect>{QRect(QPoint(n.right() + 1 + abstand, y), g),
                            QRect(QPoint(n.left() - abstand - g.width(), y), g)};
    };
    const int links = frei.isValid() ? std::max(frei.left(), haupt.left()) : haupt.left();
    QList<QRect> eigene = neben(haupt, groesse, oben(groesse.height()));
    eigene << QRect(QPoint(links, haupt.bottom() + 1 + abstand), groesse)
           << QRect(QPoint(links, haupt.top() - abstand - groesse.height()), groesse);
    for (const QRect& n : lage.belegt)
        eigene << neben(n, groesse, n.top());
    const QList<QRect> ueberTafel{
        QRect(QPoint(lage.bild.left() - groesse.width(), oben(groesse.height())), groesse)};

    // Smaller, to the room there is, but by a third at most.
    QList<QRect> kleiner;
    if (frei.isValid()) {
        const QSize kleinste(groesse.width() * 2 / 3, groesse.height() * 2 / 3);
        const int hoehe = std::min(groesse.height(), frei.height());
        const auto passend = [&](int x, int breite, int y, int h) {
            if (breite < kleinste.width() || h < kleinste.height())
                return QRect();
            return QRect(x, y, std::min(breite, groesse.width()), std::min(h, groesse.height()));
        };
        const int rechts = haupt.right() + 1 + abstand;
        kleiner << passend(rechts, frei.right() + 1 - rechts, oben(hoehe), hoehe)
                << passend(frei.left(), haupt.left() - abstand - frei.left(), oben(hoehe), hoehe);
        const int unten = haupt.bottom() + 1 + abstand;
        kleiner << passend(links, groesse.width(), unten, frei.bottom() + 1 - unten)
                << passend(links, groesse.width(), frei.top(), haupt.top() - abstand - frei.top());
        // Over the panel, ending where the picture begins.
        const int tafel = lage.bild.left() - frei.left();
        kleiner << passend(lage.bild.left() - std::min(tafel, groesse.width()), tafel, oben(hoehe),
                           hoehe);
    }

    QList<QRect> mitHaupt = lage.belegt;
    mitHaupt << haupt;
    QList<QRect> mitBild = lage.belegt;
    mitBild << lage.bild;
    if (const auto r = Erster(eigene, lage, mitHaupt))
        return *r;
    if (const auto r = Erster(ueberTafel, lage, mitBild))
        return *r;
    if (const auto r = Erster(kleiner, lage, mitBild))
        return *r;
    // Over the others then, but not exactly over one: a step down leaves its title in sight
    // and keeps the side the window was on.
    const auto versetzt = [&](QRect r) {
        constexpr int versatz = 32;
        while (std::ranges::any_of(lage.belegt,
                                   [&](const QRect& b) { return b.topLeft() == r.topLeft(); }))
            r.translate(0, versatz);
        return r;
    };
    const QList<QRect> alle = eigene + ueberTafel + kleiner;
    if (const auto r = Erster(alle, lage, {lage.bild}))
        return versetzt(*r);

    // No room clear of the picture: the place on the screen that covers the least of it.
    QRect bester;
    int ueberdeckt = -1;
    for (QRect r : alle) {
        if (r.isEmpty())
            continue;
        if (frei.isValid()) {
            r.setSize(r.size().boundedTo(frei.size()));
            r.moveLeft(std::clamp(r.left(), frei.left(), frei.right() + 1 - r.width()));
            r.moveTop(std::clamp(r.top(), frei.top(), frei.bottom() + 1 - r.height()));
        }
        const int f = Flaeche(r.intersected(lage.bild));
        if (ueberdeckt < 0 || f < ueberdeckt) {
            bester = r;
            ueberdeckt = f;
        }
    }
    return versetzt(bester.isEmpty() ? eigene.front() : bester);
}
