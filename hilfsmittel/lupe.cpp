// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/lupe.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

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
    const QImage quelle32 =
        quelle.format() == QImage::Format_RGB32 || quelle.format() == QImage::Format_ARGB32
            ? quelle
            : quelle.convertToFormat(QImage::Format_RGB32);
    std::vector<int> spalten(std::size_t(n), 0);
    for (int i = 0; i < n; ++i)
        spalten[std::size_t(i)] =
            int(std::floor(punkt.x() + ((i + 0.5) / dpr - (mitte + 0.5)) / vergroesserung));
    const QRgb grau = ausserhalb.rgb();
    for (int j = 0; j < n; ++j) {
        const int zeile =
            int(std::floor(punkt.y() + ((j + 0.5) / dpr - (mitte + 0.5)) / vergroesserung));
        auto* ziel = reinterpret_cast<QRgb*>(m_bild.scanLine(j));
        if (zeile < 0 || zeile >= quelle32.height()) {
            std::fill(ziel, ziel + n, grau);
            continue;
        }
        const auto* von = reinterpret_cast<const QRgb*>(quelle32.constScanLine(zeile));
        for (int i = 0; i < n; ++i) {
            const int spalte = spalten[std::size_t(i)];
            ziel[i] = spalte < 0 || spalte >= quelle32.width() ? grau : (von[spalte] | 0xff000000u);
        }
    }
    move(Ecke(zeiger, bereich));
    raise();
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
