// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/schichtflaeche.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

// Lays the layers over the picture as a child widget that follows its size through an event
// filter. Painting asks m_welt for the current window, replays the layers through a Pixelschicht
// into m_bild only when window, size or pixel ratio changed, and then copies just the exposed
// part.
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
    // A null image no longer matches the widget's size, so the next paint runs the new layers.
    m_bild = QImage();
    update();
}

bool Schichtflaeche::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == parent() && ereignis->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // False lets the picture still handle its own resize.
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
        m_gemalt = welt;
    }
    // The source rectangle counts image pixels: at factor 2, a part at 10 with width 20 is read
    // from 20 with width 40.
    const QRectF teil(ereignis->rect());
    QPainter maler(this);
    maler.drawImage(teil, m_bild, QRectF(teil.topLeft() * faktor, teil.size() * faktor));
}
