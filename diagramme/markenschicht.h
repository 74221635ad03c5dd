// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of one scatter series, painted by the window rather than by Qt Charts. Qt Charts
// keeps a graphics item for every mark and lays out and paints all of them at each change; here
// the marks are kept in a picture that only the new ones are added to, and that is painted
// afresh only when the axes or the plot area change. The series keeps its points and its look
// (colour, shape, size, pen, brush); its own items stay hidden.
#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <memory>

class QAbstractGraphicsShapeItem;
class QChart;
class QScatterSeries;
class QValueAxis;

class Markenschicht : public QGraphicsObject
{
public:
    // Made right after `reihe` was added to `chart`, so it stands where the series' own item
    // stands: what was added before lies under the marks, what comes after above them.
    Markenschicht(QChart& chart, QScatterSeries& reihe, const QValueAxis& t,
                  const QValueAxis& wert);
    ~Markenschicht() override;

    // All of the series' points anew.
    void Setze(const QList<QPointF>& punkte);
    // Points after those the series holds.
    void Haenge(const QList<QPointF>& neue);

    QRectF boundingRect() const override;
    void paint(QPainter* maler, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // What the picture was painted for; any change paints it anew.
    struct Stand {
        QRectF flaeche;
        double tVon = 0, tBis = 0, wertVon = 0, wertBis = 0;
        qreal pixelverhaeltnis = 1;
        bool operator==(const Stand&) const = default;
    };
    Stand JetzigerStand(qreal pixelverhaeltnis) const;
    void Male(QPainter& maler, qsizetype von);

    QChart& m_chart;
    QScatterSeries& m_reihe;
    const QValueAxis& m_t;
    const QValueAxis& m_wert;
    std::unique_ptr<QAbstractGraphicsShapeItem> m_muster; // one mark as Qt Charts draws it
    QSizeF m_musterGroesse;
    qreal m_rand = 0; // how far a mark reaches past the plot area
    QRectF m_rahmen;  // the plot area and that margin, in this item's coordinates
    QImage m_bild;
    Stand m_stand;
    qsizetype m_gemalt = 0; // points in the picture
};
