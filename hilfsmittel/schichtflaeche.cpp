// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/schichtflaeche.h"

#include "hilfsmittel/bildfeld.h"

#include <QPainter>
#include <algorithm>

namespace {

// Device pixels on a side of a tile.
constexpr int kachel = 16;

// Collects the tiles holding at least one pixel that is not fully transparent, as rectangles in
// the picture's coordinates. Pixels are read as QRgb, so `bild` must have 32 bits per pixel with
// alpha.
QRegion Inhalt(const QImage& bild, qreal faktor)
{
    QRegion inhalt;
    for (int y0 = 0; y0 < bild.height(); y0 += kachel) {
        for (int x0 = 0; x0 < bild.width(); x0 += kachel) {
            const int x1 = std::min(x0 + kachel, bild.width());
            const int y1 = std::min(y0 + kachel, bild.height());
            bool leer = true;
            for (int y = y0; y < y1 && leer; ++y) {
                const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
                for (int x = x0; x < x1 && leer; ++x)
                    leer = qAlpha(zeile[x]) == 0;
            }
            // Rounded outwards plus a pixel's margin, so a fractional factor loses no edge: at 1.5
            // the tile from 16 spans 10.67 to 21.33, which becomes columns 9 to 22.
            if (!leer)
                inhalt += QRectF(x0 / faktor, y0 / faktor, kachel / faktor, kachel / faktor)
                              .toAlignedRect()
                              .adjusted(-1, -1, 1, 1);
        }
    }
    return inhalt;
}

} // namespace

Schichtflaeche::Schichtflaeche(Bildfeld& bild, std::function<TWeltfenster()> welt)
    : QObject(&bild)
    , m_feld(bild)
    , m_welt(std::move(welt))
{
    // Only the picture deletes it, as it goes, and paints no more then.
    bild.setzeUeberzeichnung(
        [this](QPainter& maler, const QRegion& bereich) { Male(maler, bereich); });
}

// Dropping the image makes its size mismatch in Male, so the new layers are drawn at the next
// paint, not here.
void Schichtflaeche::SetzeSchichten(std::vector<Bildschicht> schichten)
{
    m_schichten = std::move(schichten);
    m_bild = QImage();
    m_feld.update();
}

void Schichtflaeche::Male(QPainter& maler, const QRegion& bereich)
{
    const TWeltfenster welt = m_welt();
    const bool gleich = welt.Links == m_gemalt.Links && welt.Rechts == m_gemalt.Rechts &&
                        welt.Oben == m_gemalt.Oben && welt.Unten == m_gemalt.Unten;
    const QSize groesse = m_feld.size();
    // At the screen's device pixels, as the picture beneath.
    const qreal faktor = m_feld.devicePixelRatioF();
    if (m_bild.deviceIndependentSize() != QSizeF(groesse) || m_bild.devicePixelRatio() != faktor ||
        !gleich) {
        m_bild = QImage((QSizeF(groesse) * faktor).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_bild.setDevicePixelRatio(faktor);
        // A new QImage's pixels are uninitialised; Inhalt would take leftovers for content.
        m_bild.fill(Qt::transparent);
        QPainter schichtmaler(&m_bild);
        Pixelschicht zeichner(schichtmaler, welt, groesse);
        // Later layers cover earlier ones.
        for (const Bildschicht& schicht : m_schichten)
            schicht(zeichner);
        schichtmaler.end();
        m_gemalt = welt;
        m_inhalt = Inhalt(m_bild, faktor);
    }
    // Tested only after the redraw above, since m_inhalt must belong to the current image.
    if (!bereich.intersects(m_inhalt))
        return;
    const QRectF teil(bereich.boundingRect());
    // The source rectangle counts device pixels, the target picture pixels: at factor 2, a 30 by 5
    // area at (10, 20) comes from 60 by 10 at (20, 40).
    maler.drawImage(teil, m_bild, QRectF(teil.topLeft() * faktor, teil.size() * faktor));
}
