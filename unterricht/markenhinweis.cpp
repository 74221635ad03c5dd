// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/markenhinweis.h"

#include "modell/ausgabetext.h"
#include "modell/bewegungen.h"
#include "modell/messwerte.h"
#include "schnittstelle/hauptfenster.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <limits>
#include <optional>

namespace {

// A mark is a black disc in the box from (c - 5) to (c + 4), or a ring there for the throw in
// air; a line through the spot, such as an axis after the picture was cleared, does not count.
// The picture holds device pixels.
bool MarkeSichtbar(const QImage& bild, const QRect& box, bool ring)
{
    const qreal z = bild.devicePixelRatio();
    const QRect innen =
        QRectF(QPointF(box.topLeft()) * z, QSizeF(box.size()) * z).toRect() & bild.rect();
    int schwarz = 0;
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
        for (int x = innen.left(); x <= innen.right(); ++x)
            schwarz += bild.pixelColor(x, y) == QColor(Qt::black);
    }
    return schwarz >= (ring ? 24 : 40) * z * z;
}

} // namespace

Markenhinweis::Markenhinweis(Hauptfenster& fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
{
    fenster.Bildflaeche().installEventFilter(this);
    // Qt asks for tooltips of active windows only; the marks' also while the user works in
    // another window of the program, such as the diagrams beside it.
    fenster.Fenster().setAttribute(Qt::WA_AlwaysShowToolTips);
}

Markenhinweis::Treffer Markenhinweis::An(QPoint punkt) const
{
    const Fensterstand stand = m_fenster.Stand();
    const Zeichenauswahl& auswahl = stand.auswahl;
    const auto mitteVon = [&](const Messzeile& z, Bewegung b) -> std::optional<QPoint> {
        const std::optional<std::pair<float, float>> ort = OrtIn(b, z);
        if (!ort)
            return std::nullopt;
        return QPoint(stand.xBild(ort->first), stand.yBild(ort->second));
    };
    const Messzeile* beste = nullptr;
    Bewegung besteBewegung = Bewegung::Wurf;
    QRect besteBox;
    double besterRang = std::numeric_limits<double>::infinity();
    for (const Messzeile& z : m_fenster.Messtabelle().zeilen()) {
        // The motions drawn now come first where marks lie on top of each other.
        for (const Bewegung b : bewegungen) {
            const std::optional<QPoint> ort = mitteVon(z, b);
            if (!ort)
                continue;
            const QPoint mitte = *ort;
            const double dx = punkt.x() - (mitte.x() - 0.5);
            const double dy = punkt.y() - (mitte.y() - 0.5);
            const double abstand = dx * dx + dy * dy;
            if (abstand > 25)
                continue;
            const double rang = abstand + (Gezeichnet(b, auswahl) ? 0 : 100);
            if (rang < besterRang) {
                besterRang = rang;
                beste = &z;
                besteBewegung = b;
                besteBox = QRect(mitte - QPoint(5, 5), QSize(10, 10));
            }
        }
    }
    if (!beste || !MarkeSichtbar(stand.leinwand.bild(), besteBox,
                                 Stil(besteBewegung).marke == Markenart::Ring))
        return {};
    // Marks of other drawn motions on the same spot, as all three at t = 0, are named too.
    QStringList texte{Markentext(besteBewegung, *beste)};
    for (const Bewegung b : bewegungen) {
        if (b != besteBewegung && Gezeichnet(b, auswahl) && Gezeichnet(besteBewegung, auswahl) &&
            mitteVon(*beste, b) == mitteVon(*beste, besteBewegung))
            texte.append(Markentext(b, *beste));
    }
    return {texte.join(QLatin1Char('\n')), besteBox};
}

bool Markenhinweis::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::ToolTip)
        return QObject::eventFilter(objekt, ereignis);
    const auto& hilfe = static_cast<QHelpEvent&>(*ereignis);
    // Not while another program is in front.
    const Treffer treffer = QApplication::activeWindow() ? An(hilfe.pos()) : Treffer{};
    if (treffer.text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(hilfe.globalPos(), treffer.text, &m_fenster.Bildflaeche(),
                           treffer.marke);
    return true;
}
