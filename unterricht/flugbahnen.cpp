// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/flugbahnen.h"

#include "hilfsmittel/beschriftung.h"
#include "modell/bewegungen.h"
#include "modell/flugbahn.h"
#include "schnittstelle/hauptfenster.h"

#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>
#include <vector>

namespace {

const QString schicht = QStringLiteral("flugbahn");

Beschriftung* Name(Hauptfenster& fenster, const QString& text)
{
    auto* name = new Beschriftung(QString(), nullptr);
    name->hide();
    fenster.LegeTextAufBild(*name, true);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    name->setzeText(text);
    return name;
}

// Where a name stands beside its square at p, where the paths leave room: the ideal apex's
// above it, where no path goes higher, else to its right; the one in air's below it, between
// its arms, else to its left; the landings' under the ground line, the ideal throw's to the
// right, the one in air's to the left. The first place the picture holds whole.
QPoint Namensplatz(QPoint p, QSize name, bool scheitel, bool luft, QSize bild)
{
    const int b = name.width();
    const int h = name.height();
    const QPoint ueber(p.x() - b / 2, p.y() - 5 - h);
    const QPoint unter(p.x() - b / 2, p.y() + 5);
    // Beside the square, moved up or down as far as the picture needs.
    const int mitte = std::clamp(p.y() - h / 2, 0, std::max(0, bild.height() - h));
    const QPoint rechts(p.x() + 6, mitte);
    const QPoint links(p.x() - 6 - b, mitte);
    const QPoint rechtsUnten(p.x() + 5, p.y() + 5);
    const QPoint linksUnten(p.x() - 5 - b, p.y() + 5);
    const QPoint rechtsOben(p.x() + 5, p.y() - 5 - h);
    const QPoint linksOben(p.x() - 5 - b, p.y() - 5 - h);
    const std::array<QPoint, 3> plaetze =
        scheitel ? (luft ? std::array{unter, links, ueber} : std::array{ueber, rechts, unter})
                 : (luft ? std::array{linksUnten, linksOben, links}
                         : std::array{rechtsUnten, rechtsOben, rechts});
    const QRect flaeche(QPoint(0, 0), bild);
    const auto platz = std::find_if(plaetze.begin(), plaetze.end(),
                                    [&](QPoint q) { return flaeche.contains(QRect(q, name)); });
    QPoint q = platz != plaetze.end() ? *platz : plaetze.front();
    q.setX(std::clamp(q.x(), 0, std::max(0, bild.width() - b)));
    q.setY(std::clamp(q.y(), 0, std::max(0, bild.height() - h)));
    return q;
}

} // namespace

Flugbahnen::Flugbahnen(Hauptfenster& fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_namen{Name(fenster, tr("Scheitel")), Name(fenster, tr("Landung")),
              Name(fenster, tr("Scheitel")), Name(fenster, tr("Landung"))}
{
    connect(&fenster, &Hauptfenster::werteGeaendert, this, &Flugbahnen::Folge);
    connect(&fenster, &Hauptfenster::ursprungVerschoben, this, &Flugbahnen::Folge);
    // A run draws what is ticked as it begins.
    connect(&fenster, &Hauptfenster::laufBegonnen, this, &Flugbahnen::Folge);
}

void Flugbahnen::Folge()
{
    const Fensterstand s = m_fenster.Stand();
    for (Beschriftung* name : m_namen)
        name->hide();
    if (!s.flugbahn) {
        if (m_gezeigt)
            m_fenster.SetzeBildschicht(schicht, {});
        m_gezeigt = false;
        return;
    }
    const Bildgrenzen grenzen{s.welt.Links, s.welt.Rechts, s.welt.Oben, s.welt.Unten};
    // Half a pixel apart at most, so the line runs through the pixels of the exact path.
    const double pixel =
        (double(s.welt.Oben) - s.welt.Unten) / std::max(1, s.bildgroesse.height() - 1);
    std::vector<Flugbahn> bahnen;
    for (const Bewegung b : zeichenfolge) {
        if (!Gezeichnet(b, s.auswahl))
            continue;
        Flugbahn bahn = BahnVon(b, s.werte, grenzen, pixel, s.amBoden);
        if (bahn.punkte.isEmpty())
            continue;
        const bool luft = b == Bewegung::Luft;
        const auto lege = [&](Beschriftung* name, QPointF welt, bool scheitel) {
            const QPoint p(s.xBild(float(welt.x())), s.yBild(float(welt.y())));
            if (!QRect(QPoint(0, 0), s.bildgroesse).contains(p))
                return;
            name->move(m_fenster.Bildflaeche().geometry().topLeft() +
                       Namensplatz(p, name->size(), scheitel, luft, s.bildgroesse));
            name->show();
        };
        const std::size_t erster = luft ? 2 : 0;
        if (bahn.scheitel)
            lege(m_namen[erster], *bahn.scheitel, true);
        if (bahn.landung)
            lege(m_namen[erster + 1], *bahn.landung, false);
        bahnen.push_back(std::move(bahn));
    }
    m_fenster.SetzeBildschicht(schicht, [bahnen = std::move(bahnen)](Schichtzeichner& z) {
        for (const Flugbahn& bahn : bahnen) {
            z.Kurve(bahn.punkte);
            for (const auto& punkt : {bahn.scheitel, bahn.landung})
                if (punkt)
                    z.Kaestchen(punkt->x(), punkt->y());
        }
    });
    m_gezeigt = true;
}
