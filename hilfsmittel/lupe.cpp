// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/lupe.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Far enough from the pointer that the magnifier never hides the spot it shows.
constexpr int abstand = 24;

const QColor ausserhalb(128, 128, 128);
const QColor kreuzfarbe(255, 0, 0);
const QColor rahmenfarbe(0, 0, 0);

} // namespace

Lupe::Lupe(QWidget* eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("lupe"));
    setFixedSize(seite, seite);
    // The clicks go to the picture beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QPoint Lupe::Ecke(QPoint zeiger, const QRect& bereich)
{
    int x = zeiger.x() + abstand;
    int y = zeiger.y() + abstand;
    if (x + seite > bereich.right() + 1)
        x = zeiger.x() - abstand - seite;
    if (y + seite > bereich.bottom() + 1)
        y = zeiger.y() - abstand - seite;
    // A region smaller than the magnifier keeps its top-left corner.
    return {std::max(bereich.left(), std::min(x, bereich.right() + 1 - seite)),
            std::max(bereich.top(), std::min(y, bereich.bottom() + 1 - seite))};
}

void Lupe::Zeige(const QImage& quelle, QPointF punkt, QPoint zeiger, const QRect& bereich)
{
    // Sampled here rather than by a scaled drawImage, so every device pixel shows exactly the
    // source pixel its centre lies on.
    const qreal dpr = devicePixelRatioF();
    const int n = int(std::lround(seite * dpr));
    if (m_bild.width() != n || m_bild.devicePixelRatio() != dpr) {
        m_bild = QImage(n, n, QImage::Format_RGB32);
        m_bild.setDevicePixelRatio(dpr);
    }
    const auto quellpixel = [&](int i) {
        return int(std::floor(punkt.x() + ((i + 0.5) / dpr - (mitte + 0.5)) / vergroesserung));
    };
    const auto quellzeile = [&](int j) {
        return int(std::floor(punkt.y() + ((j + 0.5) / dpr - (mitte + 0.5)) / vergroesserung));
    };
    // Only the few source pixels shown are converted, whatever the photo's format and size.
    const QRect noetig =
        QRect(QPoint(quellpixel(0), quellzeile(0)), QPoint(quellpixel(n - 1), quellzeile(n - 1))) &
        quelle.rect();
    const QImage teil = quelle.copy(noetig).convertToFormat(QImage::Format_RGB32);
    const QRgb grau = ausserhalb.rgb();
    for (int j = 0; j < n; ++j) {
        auto* ziel = reinterpret_cast<QRgb*>(m_bild.scanLine(j));
        const int zeile = quellzeile(j);
        if (zeile < noetig.top() || zeile > noetig.bottom()) {
            std::fill(ziel, ziel + n, grau);
            continue;
        }
        const auto* von = reinterpret_cast<const QRgb*>(teil.constScanLine(zeile - noetig.top()));
        for (int i = 0; i < n; ++i) {
            const int spalte = quellpixel(i);
            ziel[i] = spalte < noetig.left() || spalte > noetig.right()
                          ? grau
                          : von[spalte - noetig.left()];
        }
    }
    move(Ecke(zeiger, bereich));
    show();
    update();
}

void Lupe::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.drawImage(QPoint(0, 0), m_bild);
    // One pixel wide through the middle pixel, gapped around it so its own colour shows.
    maler.setPen(Qt::NoPen);
    maler.setBrush(kreuzfarbe);
    const int innen = mitte - luecke, aussen = mitte + luecke + 1;
    maler.drawRect(QRect(1, mitte, innen - 1, 1));
    maler.drawRect(QRect(aussen, mitte, seite - 1 - aussen, 1));
    maler.drawRect(QRect(mitte, 1, 1, innen - 1));
    maler.drawRect(QRect(mitte, aussen, 1, seite - 1 - aussen));
    maler.setBrush(Qt::NoBrush);
    maler.setPen(rahmenfarbe);
    maler.drawRect(QRect(0, 0, seite - 1, seite - 1));
}
