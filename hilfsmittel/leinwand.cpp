// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/leinwand.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace {

// Lines may point far beyond the bitmap; Qt clips them, but its rasteriser works in
// fixed point, so keep coordinates well inside its range.
constexpr int grenze = 1 << 20;
int Begrenzt(int v)
{
    return std::clamp(v, -grenze, grenze);
}

} // namespace

Leinwand::Leinwand(QSize groesse)
    : m_bild(groesse, QImage::Format_RGB32)
{
    m_bild.fill(Qt::white);
}

void Leinwand::GeheZu(int x, int y)
{
    m_position = QPoint(x, y);
}

void Leinwand::LinieZu(int x, int y)
{
    const QPoint von = m_position;
    const QPoint bis(x, y);
    m_position = bis;
    if (von == bis)
        return;

    // The end point is left out, so a polyline never draws a pixel twice; that matters for
    // the inverting mode. Qt's flat cap would leave out whichever end it draws last, which
    // is the start for lines running left or up, so draw both ends and restore the end.
    const bool endeInnen = m_bild.rect().contains(bis);
    const QRgb endpunkt = endeInnen ? m_bild.pixel(bis) : 0;
    QPainter maler(&m_bild);
    maler.setRenderHint(QPainter::Antialiasing, false);
    if (stiftmodus == Stiftmodus::NichtXor)
        maler.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    const QPoint a(Begrenzt(von.x()), Begrenzt(von.y()));
    const QPoint b(Begrenzt(bis.x()), Begrenzt(bis.y()));
    if (a.x() == b.x() || a.y() == b.y()) {
        // The grid, the axes and many connecting lines run straight; a fill sets the same
        // pixels as the line but many times faster, which keeps redraws while dragging quick.
        const QRect strecke(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        maler.fillRect(strecke.intersected(m_bild.rect()), stiftfarbe);
    } else {
        maler.setPen(QPen(stiftfarbe, 0, Qt::SolidLine, Qt::SquareCap));
        maler.drawLine(a, b);
    }
    maler.end();
    if (endeInnen)
        m_bild.setPixel(bis, endpunkt);
    Melde(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
}

void Leinwand::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRect kasten = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    QPainter maler(&m_bild);
    maler.setRenderHint(QPainter::Antialiasing, false);
    if (stiftmodus == Stiftmodus::NichtXor)
        maler.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    maler.setPen(QPen(stiftfarbe, 0));
    maler.setBrush(QBrush(pinselfarbe, pinselstil));
    // With a one-pixel pen Qt's outline covers width + 1 columns.
    maler.drawEllipse(kasten.adjusted(0, 0, -1, -1));
    Melde(kasten);
}

void Leinwand::FuelleRechteck(int x1, int y1, int x2, int y2)
{
    const QRect kasten = QRect(x1, y1, x2 - x1, y2 - y1).normalized();
    QPainter maler(&m_bild);
    maler.fillRect(kasten, QBrush(pinselfarbe, pinselstil));
    Melde(kasten);
}

void Leinwand::Melde(const QRect& bereich)
{
    if (geaendert)
        geaendert(bereich.intersected(m_bild.rect()));
}

void Leinwand::Zurueck(const QImage& bild)
{
    if (bild.size() != m_bild.size())
        return;
    m_bild = bild;
    Melde(m_bild.rect());
}
