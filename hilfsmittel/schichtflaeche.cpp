// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/schichtflaeche.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Device pixels on a side of a tile.
constexpr int kachel = 16;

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
            if (!leer)
                inhalt += QRectF(x0 / faktor, y0 / faktor, kachel / faktor, kachel / faktor)
                              .toAlignedRect()
                              .adjusted(-1, -1, 1, 1);
        }
    }
    return inhalt;
}

} // namespace

Schichtflaeche::Schichtflaeche(QWidget& bild, std::function<TWeltfenster()> welt)
    : QWidget(&bild)
    , m_welt(std::move(welt))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(bild.rect());
    bild.installEventFilter(this);
    show();
}

void Schichtflaeche::SetzeSchichten(std::vector<Bildschicht> schichten)
{
    m_schichten = std::move(schichten);
    m_bild = QImage();
    update();
}

bool Schichtflaeche::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == parent() && ereignis->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void Schichtflaeche::paintEvent(QPaintEvent* ereignis)
{
    const TWeltfenster welt = m_welt();
    const bool gleich = welt.Links == m_gemalt.Links && welt.Rechts == m_gemalt.Rechts &&
                        welt.Oben == m_gemalt.Oben && welt.Unten == m_gemalt.Unten;
    // At the screen's device pixels, as the picture beneath.
    const qreal faktor = devicePixelRatioF();
    if (m_bild.deviceIndependentSize() != QSizeF(size()) || m_bild.devicePixelRatio() != faktor ||
        !gleich) {
        m_bild = QImage((QSizeF(size()) * faktor).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_bild.setDevicePixelRatio(faktor);
        m_bild.fill(Qt::transparent);
        QPainter maler(&m_bild);
        Pixelschicht zeichner(maler, welt, size());
        for (const Bildschicht& schicht : m_schichten)
            schicht(zeichner);
        maler.end();
        m_gemalt = welt;
        m_inhalt = Inhalt(m_bild, faktor);
    }
    if (!ereignis->region().intersects(m_inhalt))
        return;
    const QRectF teil(ereignis->rect());
    QPainter maler(this);
    maler.drawImage(teil, m_bild, QRectF(teil.topLeft() * faktor, teil.size() * faktor));
}
