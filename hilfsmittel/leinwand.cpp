// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/leinwand.h"

#include "modell/geraetepixel.h"
#include "modell/pfeilform.h"

#include <QPainter>
#include <QPen>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace {

// Lines may point far beyond the bitmap; Qt clips them, but its rasteriser works in
// fixed point, so keep coordinates well inside its range.
constexpr int grenze = 1 << 20;
int Begrenzt(int v, double faktor)
{
    const int g = static_cast<int>(grenze / std::max(1.0, faktor));
    return std::clamp(v, -g, g);
}

} // namespace

Leinwand::Leinwand(QSize groesse, double faktor)
    : m_bild(QSize(static_cast<int>(std::ceil(groesse.width() * faktor)),
                   static_cast<int>(std::ceil(groesse.height() * faktor))),
             QImage::Format_RGB32)
    , m_groesse(groesse)
{
    m_bild.setDevicePixelRatio(faktor);
    m_bild.fill(Qt::white);
}

QRect Leinwand::Geraeteblock(QPoint p) const
{
    const double z = faktor();
    const int links = Geraetekante(p.x(), z);
    const int oben = Geraetekante(p.y(), z);
    return QRect(links, oben, Geraetekante(p.x() + 1, z) - links, Geraetekante(p.y() + 1, z) - oben)
        .intersected(m_bild.rect());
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
    const QRect flaeche(QPoint(0, 0), m_groesse);
    const bool endeInnen = flaeche.contains(bis);
    const QRect endblock = endeInnen ? Geraeteblock(bis) : QRect();
    QVarLengthArray<QRgb, 16> endpunkt;
    for (int j = endblock.top(); j <= endblock.bottom(); ++j) {
        for (int i = endblock.left(); i <= endblock.right(); ++i)
            endpunkt.append(m_bild.pixel(i, j));
    }
    const double z = faktor();
    QPainter maler(&m_bild);
    maler.setRenderHint(QPainter::Antialiasing, false);
    if (stiftmodus == Stiftmodus::NichtXor)
        maler.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    const QPoint a(Begrenzt(von.x(), z), Begrenzt(von.y(), z));
    const QPoint b(Begrenzt(bis.x(), z), Begrenzt(bis.y(), z));
    if (a.x() == b.x() || a.y() == b.y()) {
        // The grid, the axes and many connecting lines run straight; a fill sets the same
        // pixels as the line but many times faster, which keeps redraws while dragging quick.
        const QRect strecke(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        maler.fillRect(strecke.intersected(flaeche), stiftfarbe);
    } else {
        // One picture pixel wide, unsmoothed: inverting it twice restores every device pixel.
        const double versatz = Strichversatz(z);
        maler.translate(versatz, versatz);
        maler.setPen(QPen(stiftfarbe, 1, Qt::SolidLine, Qt::SquareCap));
        maler.drawLine(a, b);
    }
    maler.end();
    qsizetype k = 0;
    for (int j = endblock.top(); j <= endblock.bottom(); ++j) {
        for (int i = endblock.left(); i <= endblock.right(); ++i)
            m_bild.setPixel(i, j, endpunkt[k++]);
    }
    Melde(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
}

void Leinwand::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRect kasten = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    QPainter maler(&m_bild);
    maler.setRenderHint(QPainter::Antialiasing, false);
    if (stiftmodus == Stiftmodus::NichtXor)
        maler.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    const double versatz = Strichversatz(faktor());
    maler.translate(versatz, versatz);
    maler.setPen(QPen(stiftfarbe, 1));
    maler.setBrush(QBrush(pinselfarbe, pinselstil));
    // With a one-pixel pen Qt's outline covers width + 1 columns.
    maler.drawEllipse(kasten.adjusted(0, 0, -1, -1));
    Melde(kasten);
}

void Leinwand::FuelleRechteck(int x1, int y1, int x2, int y2)
{
    QRect kasten = QRect(x1, y1, x2 - x1, y2 - y1).normalized();
    // At a fractional factor the last device column and row belong to the edge pixels only in
    // part; a fill up to the edge covers them too.
    if (kasten.right() == m_groesse.width() - 1)
        kasten.setRight(m_groesse.width());
    if (kasten.bottom() == m_groesse.height() - 1)
        kasten.setBottom(m_groesse.height());
    QPainter maler(&m_bild);
    maler.fillRect(kasten, QBrush(pinselfarbe, pinselstil));
    Melde(kasten);
}

void Leinwand::Pfeil(QPoint von, QPoint bis, const QColor& farbe, int breite, double kopflaenge,
                     double kopfbreite)
{
    if (von == bis)
        return;
    const double z = faktor();
    const QPointF a(Begrenzt(von.x(), z), Begrenzt(von.y(), z));
    const QPointF b(Begrenzt(bis.x(), z), Begrenzt(bis.y(), z));
    const Pfeilform form = PfeilformFuer(a, b, kopflaenge, kopfbreite);
    QPainter maler(&m_bild);
    maler.setRenderHint(QPainter::Antialiasing, false);
    const double versatz = Strichversatz(z);
    maler.translate(versatz, versatz);
    maler.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::FlatCap));
    maler.drawLine(a, form.schaftende);
    if (form.kopf) {
        // Outlined too, so the tip's own pixel is set however narrow the head runs there.
        maler.setPen(QPen(farbe, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        maler.setBrush(farbe);
        maler.drawPolygon(form.kopf->data(), int(form.kopf->size()));
    }
    maler.end();
    const int rand = int(std::ceil(std::max(double(breite), kopfbreite)));
    Melde(QRect(a.toPoint(), b.toPoint()).normalized().adjusted(-rand, -rand, rand, rand));
}

void Leinwand::Melde(const QRect& bereich)
{
    if (geaendert)
        geaendert(bereich.intersected(QRect(QPoint(0, 0), m_groesse)));
}

void Leinwand::Zurueck(const QImage& bild)
{
    if (bild.size() != m_bild.size())
        return;
    const double z = faktor();
    m_bild = bild;
    m_bild.setDevicePixelRatio(z);
    Melde(QRect(QPoint(0, 0), m_groesse));
}
