// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/markenschicht.h"

#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QPaintDevice>
#include <QPainter>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QStyleOptionGraphicsItem>
#include <QValueAxis>
#include <cmath>
#include <optional>

namespace {

// The shapes the window uses, made as Qt Charts makes the item of each mark.
std::unique_ptr<QAbstractGraphicsShapeItem> Muster(const QScatterSeries& reihe)
{
    const qreal s = reihe.markerSize();
    std::unique_ptr<QAbstractGraphicsShapeItem> muster;
    switch (reihe.markerShape()) {
    case QScatterSeries::MarkerShapeCircle:
        muster = std::make_unique<QGraphicsEllipseItem>(0, 0, s, s);
        break;
    case QScatterSeries::MarkerShapeTriangle:
        muster = std::make_unique<QGraphicsPolygonItem>(
            QPolygonF{QPointF(0, s), QPointF(s, s), QPointF(s / 2, 0)});
        break;
    case QScatterSeries::MarkerShapeRotatedRectangle:
        muster = std::make_unique<QGraphicsPolygonItem>(
            QPolygonF{QPointF(s / 2, 0), QPointF(s, s / 2), QPointF(s / 2, s), QPointF(0, s / 2)});
        break;
    default:
        muster = std::make_unique<QGraphicsRectItem>(0, 0, s, s);
        break;
    }
    muster->setPen(reihe.pen());
    muster->setBrush(reihe.brush());
    return muster;
}

// The z-value Qt Charts gives the items of its series, all children of the chart: seen once on
// a chart of our own, as the one child that adding a series brings.
std::optional<qreal> Reihenebene()
{
    static const std::optional<qreal> ebene = [] {
        QChart probe;
        const QList<QGraphicsItem*> vorher = probe.childItems();
        probe.addSeries(new QScatterSeries);
        std::optional<qreal> z;
        for (const QGraphicsItem* kind : probe.childItems()) {
            if (vorher.contains(kind))
                continue;
            if (z)
                return std::optional<qreal>();
            z = kind->zValue();
        }
        return z;
    }();
    return ebene;
}

} // namespace

Markenschicht::Markenschicht(QChart& chart, QScatterSeries& reihe, const QValueAxis& t,
                             const QValueAxis& wert)
    : m_chart(chart)
    , m_reihe(reihe)
    , m_t(t)
    , m_wert(wert)
    , m_muster(Muster(reihe))
{
    // Among the series' items in the order they were added, so right after the one just made:
    // above what lies under the marks, below what comes later.
    setParentItem(&chart);
    if (const std::optional<qreal> z = Reihenebene())
        setZValue(*z);
    // The series' own items are never painted; they would also be cut at the plot area's edge.
    m_reihe.setOpacity(0);
    setVisible(m_reihe.isVisible());
    connect(&m_reihe, &QAbstractSeries::visibleChanged, this,
            [this] { setVisible(m_reihe.isVisible()); });
    const QRectF umriss = m_muster->boundingRect();
    m_musterGroesse = umriss.size();
    m_rand = std::ceil(std::max(umriss.width(), umriss.height())) + 1;
    const auto neuerRahmen = [this] {
        prepareGeometryChange();
        m_rahmen = m_chart.itemTransform(this)
                       .mapRect(m_chart.plotArea())
                       .adjusted(-m_rand, -m_rand, m_rand, m_rand);
    };
    neuerRahmen();
    connect(&m_chart, &QChart::plotAreaChanged, this, neuerRahmen);
    // The picture is painted anew at the next paint; this makes sure there is one.
    for (const QValueAxis* achse : {&t, &wert})
        connect(achse, &QValueAxis::rangeChanged, this, [this] { update(); });
}

Markenschicht::~Markenschicht() = default;

// Qt Charts hears of this, which is rare; its items must never hold more points than the
// series, or it reads past the series' end.
void Markenschicht::Setze(const QList<QPointF>& punkte)
{
    m_reihe.replace(punkte);
    m_gemalt = 0;
    m_bild = QImage();
    update();
}

// Without signals, so Qt Charts does not lay out all the series' hidden items again; it takes
// the new points when the axes change.
void Markenschicht::Haenge(const QList<QPointF>& neue)
{
    if (neue.isEmpty())
        return;
    {
        const QSignalBlocker still(&m_reihe);
        m_reihe.append(neue);
    }
    update();
}

QRectF Markenschicht::boundingRect() const
{
    return m_rahmen;
}

Markenschicht::Stand Markenschicht::JetzigerStand(qreal pixelverhaeltnis) const
{
    return {m_chart.itemTransform(this).mapRect(m_chart.plotArea()),
            m_t.min(),
            m_t.max(),
            m_wert.min(),
            m_wert.max(),
            pixelverhaeltnis};
}

void Markenschicht::paint(QPainter* maler, const QStyleOptionGraphicsItem*, QWidget*)
{
    const qreal verhaeltnis = maler->device() ? maler->device()->devicePixelRatio() : 1;
    const Stand stand = JetzigerStand(verhaeltnis);
    // On whole pixels, so the marks fall on the same pixels as painted directly.
    const QRect rahmen = m_rahmen.toAlignedRect();
    if (m_bild.isNull() || !(stand == m_stand) ||
        m_bild.deviceIndependentSize() != QSizeF(rahmen.size())) {
        m_stand = stand;
        m_bild = QImage(rahmen.size() * verhaeltnis, QImage::Format_ARGB32_Premultiplied);
        m_bild.setDevicePixelRatio(verhaeltnis);
        m_bild.fill(Qt::transparent);
        m_gemalt = 0;
    }
    if (m_gemalt < m_reihe.count()) {
        QPainter bildmaler(&m_bild);
        bildmaler.setRenderHints(maler->renderHints());
        bildmaler.translate(-rahmen.topLeft());
        Male(bildmaler, m_gemalt);
        m_gemalt = m_reihe.count();
    }
    maler->drawImage(rahmen.topLeft(), m_bild);
}

// Each mark as Qt Charts places and paints it; marks off the axes are left out, as there.
void Markenschicht::Male(QPainter& maler, qsizetype von)
{
    const Stand& s = m_stand;
    if (!(s.tBis > s.tVon) || !(s.wertBis > s.wertVon))
        return;
    const qreal jeT = s.flaeche.width() / (s.tBis - s.tVon);
    const qreal jeWert = s.flaeche.height() / (s.wertBis - s.wertVon);
    const QStyleOptionGraphicsItem option;
    const QList<QPointF>& punkte = m_reihe.points();
    for (qsizetype i = von; i < punkte.size(); ++i) {
        const QPointF& p = punkte[i];
        if (p.x() < s.tVon || p.x() > s.tBis || p.y() < s.wertVon || p.y() > s.wertBis)
            continue;
        const QPointF ort(s.flaeche.left() + (p.x() - s.tVon) * jeT,
                          s.flaeche.top() + s.flaeche.height() - (p.y() - s.wertVon) * jeWert);
        maler.save();
        maler.translate(ort - QPointF(m_musterGroesse.width(), m_musterGroesse.height()) / 2);
        m_muster->paint(&maler, &option, nullptr);
        maler.restore();
    }
}
