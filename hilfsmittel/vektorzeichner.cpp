// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/vektorzeichner.h"

#include "hilfsmittel/strichfarben.h"
#include "modell/bewegung.h"
#include "modell/pfeilform.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>

// Draws the picture's lines, marks, arrows, texts and overlay shapes through a borrowed painter,
// which must outlive this object. World positions become device positions in Punkt, while sizes
// are given in millimetres and multiplied by m_proMm, so the two scale independently. Shapes
// standing at one point are dropped when Innen rejects it; straight lines go through Schnitt,
// mostly by way of Strecke, which returns the visible piece already in device units. Pens and
// brushes are set between save and restore, so the painter comes back unchanged after each call.
// Kraeftig affects only the Linie calls that follow it.
Vektorzeichner::Vektorzeichner(QPainter& maler, const TWeltfenster& welt, const QRectF& ziel,
                               double proMm)
    : m_maler(maler)
    , m_welt(welt)
    , m_ziel(ziel)
    , m_proMm(proMm)
{
}

// Linear on each axis: with Links -10, Rechts 10 and a target from 100 to 500, x = 5 gives sx =
// 0.75 and lands at 400. Oben goes to the target's top edge, whichever of Oben and Unten is
// larger. A world without width or height maps to the left or top edge instead of dividing by
// zero.
QPointF Vektorzeichner::Punkt(double x, double y) const
{
    const double breite = double(m_welt.Rechts) - m_welt.Links;
    const double hoehe = double(m_welt.Unten) - m_welt.Oben;
    const double sx = breite != 0 ? (x - double(m_welt.Links)) / breite : 0;
    const double sy = hoehe != 0 ? (y - double(m_welt.Oben)) / hoehe : 0;
    return {m_ziel.left() + sx * m_ziel.width(), m_ziel.top() + sy * m_ziel.height()};
}

// The border counts as inside, and min and max let the world run in either direction on both axes.
bool Vektorzeichner::Innen(float x, float y) const
{
    return x >= std::min(m_welt.Links, m_welt.Rechts) &&
           x <= std::max(m_welt.Links, m_welt.Rechts) && y >= std::min(m_welt.Unten, m_welt.Oben) &&
           y <= std::max(m_welt.Unten, m_welt.Oben);
}

void Vektorzeichner::Linie(Strich art, float x1, float y1, float x2, float y2)
{
    QPen stift(Qt::black, 0.3 * m_proMm, Qt::SolidLine, Qt::FlatCap);
    if (art == Strich::Raster) {
        stift.setColor(m_kraeftig ? QColor::fromRgba(kraeftigesRaster) : QColor(200, 200, 200));
        // The extra width is in device units, not millimetres: with m_proMm 10 and an extra 3, the
        // grid is 2 + 3 = 5 units wide.
        stift.setWidthF(0.2 * m_proMm + m_kraeftig.value_or(0));
    } else if (art == Strich::Verbindung) {
        // White, as on the screen, would vanish on paper.
        stift.setColor(m_kraeftig ? QColor::fromRgba(kraeftigeVerbindung) : QColor(80, 80, 80));
        stift.setWidthF(0.25 * m_proMm + m_kraeftig.value_or(0));
        // Qt measures dashes in pen widths, so a wider line also gets longer dashes.
        stift.setStyle(Qt::DashLine);
    }
    Strecke(stift, x1, y1, x2, y2);
}

void Vektorzeichner::Marke(float x, float y)
{
    // A mark outside is not on the screen's picture either, and would stand in the text.
    if (!Innen(x, y))
        return;
    m_maler.save();
    m_maler.setPen(Qt::NoPen);
    m_maler.setBrush(Qt::black);
    const double r = markeMm / 2 * m_proMm;
    m_maler.drawEllipse(Punkt(x, y), r, r);
    m_maler.restore();
}

void Vektorzeichner::Ring(float x, float y)
{
    if (!Innen(x, y))
        return;
    m_maler.save();
    m_maler.setPen(QPen(Qt::black, 0.25 * m_proMm));
    m_maler.setBrush(Qt::NoBrush);
    // The pen straddles the outline, so half its width comes off the radius: 0.875 mm plus 0.125
    // mm gives the same 1 mm outer edge as Marke.
    const double r = (markeMm - 0.25) / 2 * m_proMm;
    m_maler.drawEllipse(Punkt(x, y), r, r);
    m_maler.restore();
}

void Vektorzeichner::Pfeil(Pfeilart art, float x1, float y1, float x2, float y2)
{
    // Where the mark is left off, so is its arrow; one leaving the picture loses its head.
    if (!Innen(x1, y1) || (x1 == x2 && y1 == y2))
        return;
    // 0.2 mm with a 2 mm mark, so the wider shaft is 0.4 mm and its head measures 9 and 7 become
    // 1.8 and 1.4 mm.
    const double pixel = markeMm / 10 * m_proMm;
    const bool ganz = art == Pfeilart::Geschwindigkeit;
    const QColor farbe = QColor::fromRgb(ganz ? Pfeilfarbe : Teilpfeilfarbe);
    const QPen stift(farbe, (ganz ? 2 : 1) * pixel, Qt::SolidLine, Qt::FlatCap);
    if (!Innen(x2, y2)) {
        Strecke(stift, x1, y1, x2, y2);
        return;
    }
    const QPointF von = Punkt(x1, y1);
    // Shaped from mapped points, so the head keeps its proportions even where the two world axes
    // are scaled differently.
    const Pfeilform form =
        PfeilformFuer(von, Punkt(x2, y2), (ganz ? 9 : 7) * pixel, (ganz ? 7 : 5) * pixel);
    m_maler.save();
    QPainterPath schaft(von);
    schaft.lineTo(form.schaftende);
    m_maler.strokePath(schaft, stift);
    if (form.kopf) {
        QPainterPath kopf((*form.kopf)[0]);
        kopf.lineTo((*form.kopf)[1]);
        kopf.lineTo((*form.kopf)[2]);
        kopf.closeSubpath();
        m_maler.fillPath(kopf, farbe);
    }
    m_maler.restore();
}

void Vektorzeichner::Text(const QString& text, float x, float y)
{
    // Measured for the painter's device, so that the box fits the text at that resolution.
    const QFontMetricsF mass(m_maler.font(), m_maler.device());
    const double rand = 0.4 * m_proMm;
    QRectF kasten(Punkt(x, y), mass.size(Qt::TextSingleLine, text));
    // Room for a margin on all sides; the text is inset by the same margin when drawn. A 100 by 40
    // text with margin 4 gets a box of 108 by 48.
    kasten.adjust(0, 0, 2 * rand, 2 * rand);
    // Right and bottom come first, left and top last, so a box larger than the picture keeps the
    // beginning of its text at the left and top edges. A point outside the picture is not refused
    // here; its box is pulled in.
    kasten.moveRight(std::min(kasten.right(), m_ziel.right()));
    kasten.moveBottom(std::min(kasten.bottom(), m_ziel.bottom()));
    kasten.moveLeft(std::max(kasten.left(), m_ziel.left()));
    kasten.moveTop(std::max(kasten.top(), m_ziel.top()));
    m_maler.save();
    m_maler.fillRect(kasten, Qt::white);
    m_maler.setPen(Qt::black);
    m_maler.drawText(kasten.adjusted(rand, rand, -rand, -rand),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    m_maler.restore();
}

void Vektorzeichner::Richtungszeiger(int grad)
{
    const long double a = Bogenmass(grad);
    // Width plus height is never less than the diagonal, so a ray from an origin inside the
    // picture reaches the border at any angle: for 40 by 30 it is 70 long against a diagonal of
    // 50. Strecke cuts off the rest.
    const double weit = std::abs(double(m_welt.Rechts) - m_welt.Links) +
                        std::abs(double(m_welt.Oben) - m_welt.Unten);
    Strecke(QPen(Qt::black, 0.2 * m_proMm, Qt::SolidLine, Qt::FlatCap), 0, 0,
            double(weit * std::cos(a)), double(weit * std::sin(a)));
}

void Vektorzeichner::Kreuz(double x, double y)
{
    if (!Innen(float(x), float(y)))
        return;
    const QPen stift(QColor::fromRgba(Messfarbe), 0.4 * m_proMm, Qt::SolidLine, Qt::FlatCap);
    // Half the side of the square whose corners the two strokes join.
    const double h = markeMm / 2 * m_proMm;
    const QPointF m = Punkt(x, y);
    m_maler.save();
    m_maler.setPen(stift);
    m_maler.drawLine(m + QPointF(-h, -h), m + QPointF(h, h));
    m_maler.drawLine(m + QPointF(-h, h), m + QPointF(h, -h));
    m_maler.restore();
}

// Each segment is cut by itself, so a path that leaves the picture and returns shows a gap. Round
// caps fill the joints between the separately drawn segments. Fewer than two points draw nothing.
void Vektorzeichner::Bahn(const QList<QPointF>& punkte)
{
    const QPen stift(QColor::fromRgba(Messfarbe), 0.2 * m_proMm, Qt::SolidLine, Qt::RoundCap);
    for (qsizetype i = 1; i < punkte.size(); ++i)
        Strecke(stift, punkte[i - 1].x(), punkte[i - 1].y(), punkte[i].x(), punkte[i].y());
}

void Vektorzeichner::Kurve(const QList<QPointF>& punkte)
{
    const QPen stift(QColor::fromRgba(Bahnfarbe), 0.2 * m_proMm, Qt::SolidLine, Qt::RoundCap);
    for (qsizetype i = 1; i < punkte.size(); ++i)
        Strecke(stift, punkte[i - 1].x(), punkte[i - 1].y(), punkte[i].x(), punkte[i].y());
}

void Vektorzeichner::Kaestchen(double x, double y)
{
    if (!Innen(float(x), float(y)))
        return;
    // Half the side to the middle of the stroke; the 0.2 mm pen makes the outer side 1.6 mm.
    const double h = kaestchenMm / 2 * m_proMm;
    m_maler.save();
    m_maler.setPen(QPen(QColor::fromRgba(Bahnfarbe), 0.2 * m_proMm));
    m_maler.setBrush(Qt::NoBrush);
    m_maler.drawRect(QRectF(Punkt(x, y) - QPointF(h, h), QSizeF(2 * h, 2 * h)));
    m_maler.restore();
}

void Vektorzeichner::Farbmarke(double x, double y, QRgb farbe)
{
    if (!Innen(float(x), float(y)))
        return;
    m_maler.save();
    m_maler.setPen(Qt::NoPen);
    // The alpha byte of `farbe` counts: a value with a zero top byte would be fully transparent.
    m_maler.setBrush(QColor::fromRgba(farbe));
    const double r = markeMm / 2 * m_proMm;
    m_maler.drawEllipse(Punkt(x, y), r, r);
    m_maler.restore();
}

void Vektorzeichner::Farbring(double x, double y, QRgb farbe)
{
    if (!Innen(float(x), float(y)))
        return;
    m_maler.save();
    m_maler.setPen(QPen(QColor::fromRgba(farbe), 0.25 * m_proMm));
    m_maler.setBrush(Qt::NoBrush);
    const double r = (markeMm - 0.25) / 2 * m_proMm;
    m_maler.drawEllipse(Punkt(x, y), r, r);
    m_maler.restore();
}

void Vektorzeichner::Linienzug(const QList<QPointF>& punkte, QRgb farbe, bool gestrichelt)
{
    // One polyline for each run inside, so a dash goes on across the points.
    m_maler.save();
    m_maler.setPen(QPen(QColor::fromRgba(farbe), 0.2 * m_proMm,
                        gestrichelt ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
    QPolygonF linie;
    // Ends the current run. A single collected point is discarded, and clearing lets the next run
    // start fresh.
    const auto zeichne = [&] {
        if (linie.size() > 1)
            m_maler.drawPolyline(linie);
        linie.clear();
    };
    for (qsizetype i = 1; i < punkte.size(); ++i) {
        const auto teil =
            Schnitt(punkte[i - 1].x(), punkte[i - 1].y(), punkte[i].x(), punkte[i].y());
        if (!teil) {
            zeichne();
            continue;
        }
        // A start differing from the last end means the line left the picture in between: if it
        // goes out at one border point and comes back at another, joining them would draw a false
        // line along the edge.
        if (linie.isEmpty() || linie.last() != teil->first) {
            zeichne();
            linie << teil->first;
        }
        linie << teil->second;
    }
    // The loop draws only at a break, so the last run is still waiting here.
    zeichne();
    m_maler.restore();
}

void Vektorzeichner::Aufschrift(const QString& text, double x, double y, QRgb farbe)
{
    if (!Innen(float(x), float(y)))
        return;
    const QFontMetricsF mass(m_maler.font(), m_maler.device());
    const QPointF m = Punkt(x, y);
    m_maler.save();
    m_maler.setPen(QColor::fromRgba(farbe));
    // The position is the baseline's left end. Going up by the mark's radius and the descent puts
    // the lowest letters at the mark's top edge: with m_proMm 10 and descent 3, the baseline is 13
    // units above the point.
    m_maler.drawText(QPointF(m.x() - mass.horizontalAdvance(text) / 2,
                             m.y() - markeMm / 2 * m_proMm - mass.descent()),
                     text);
    m_maler.restore();
}

// Cut to the world rectangle (Liang and Barsky); none where nothing of it lies inside.
std::optional<std::pair<QPointF, QPointF>> Vektorzeichner::Schnitt(double x1, double y1, double x2,
                                                                   double y2) const
{
    const double xa = std::min(m_welt.Links, m_welt.Rechts);
    const double xb = std::max(m_welt.Links, m_welt.Rechts);
    const double ya = std::min(m_welt.Unten, m_welt.Oben);
    const double yb = std::max(m_welt.Unten, m_welt.Oben);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double anfang = 0;
    double ende = 1;
    // For each border, the point at fraction t of the segment is inside while t * p <= q.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xa, xb - x1, y1 - ya, yb - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this border: a negative q puts the whole segment outside, otherwise this
        // border sets no limit. Two equal points inside therefore pass and return the same point
        // twice.
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        // Negative p enters across this border and raises the start, positive p leaves and lowers
        // the end. In a world from 0 to 10, the segment from (-5, 5) to (15, 5) gets 5/20 = 0.25
        // and 15/20 = 0.75, which is x from 0 to 10.
        const double r = q[i] / p[i];
        if (p[i] < 0)
            anfang = std::max(anfang, r);
        else
            ende = std::min(ende, r);
    }
    // Equality stays valid: a segment just touching a corner yields a piece of zero length.
    if (!(anfang <= ende))
        return std::nullopt;
    return std::pair(Punkt(x1 + anfang * dx, y1 + anfang * dy),
                     Punkt(x1 + ende * dx, y1 + ende * dy));
}

// Takes world coordinates; callers need not test the ends, since a segment wholly outside is
// silently skipped.
void Vektorzeichner::Strecke(const QPen& stift, double x1, double y1, double x2, double y2)
{
    const auto teil = Schnitt(x1, y1, x2, y2);
    if (!teil)
        return;
    m_maler.save();
    m_maler.setPen(stift);
    m_maler.drawLine(teil->first, teil->second);
    m_maler.restore();
}
