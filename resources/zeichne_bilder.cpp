// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icons, button glyphs and logo as PNG files. Run it once by hand whenever
// the artwork changes; the program itself only loads the finished files from its resources.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const QColor silber(0xC0, 0xC0, 0xC0);
const QColor randgrau(0x70, 0x70, 0x70);
const QColor gelb(0xFF, 0xFF, 0x00);

QString zielordner = QStringLiteral(".");

bool speichere(const QImage& bild, const QString& name)
{
    const QString pfad = zielordner + QLatin1Char('/') + name;
    if (!bild.save(pfad, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        return false;
    }
    return true;
}

QImage leeresBild(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    return bild;
}

// A throw in picture coordinates (y grows downwards).
struct Wurf {
    QPointF ursprung;
    QPointF geschwindigkeit;
    double halbeFallbeschleunigung;

    // Launched from the origin, landing level with it at time 1.
    static Wurf vonWeiteUndHoehe(QPointF ursprung, double weite, double hoehe)
    {
        return {ursprung, QPointF(weite, -4.0 * hoehe), 4.0 * hoehe};
    }

    // Where the uniform motion alone would have carried the body.
    QPointF ohneFall(double t) const { return ursprung + geschwindigkeit * t; }
    QPointF ort(double t) const
    {
        return ohneFall(t) + QPointF(0.0, halbeFallbeschleunigung * t * t);
    }
    QPainterPath bahn(double bis) const
    {
        // A quadratic Bezier is an exact parabola; its control point lies on the launch line.
        QPainterPath pfad(ort(0.0));
        pfad.quadTo(ohneFall(bis / 2.0), ort(bis));
        return pfad;
    }
};

void scheibe(QPainter& p, QPointF mitte, double radius, QColor fuellung, double linie)
{
    p.setBrush(fuellung);
    if (linie > 0.0) {
        p.setPen(QPen(Qt::black, linie));
        radius -= linie / 2.0;
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawEllipse(mitte, radius, radius);
}

// Every size is laid out by hand: scaled-down strokes and dots would blur into the silver.
struct Symbolmasse {
    int groesse;
    double ecke;    // corner radius of the silver square
    double achse;   // axis stroke width
    double achseX;  // x of the vertical axis (pixel centre); the horizontal one starts here
    double achseY;  // y of the horizontal axis (pixel centre)
    bool hochachse; // at 16 px the vertical axis would swallow the first dot
    bool pfeile;    // arrow heads on the axes
    double abwurfX; // launch point on the horizontal axis
    double weite;
    double hoehe;
    double bahnbreite;
    double punkt;     // strobe dot radius
    double kugel;     // disc radius
    double kugelrand; // disc outline width
    double jetzt;     // time of the disc, between two flashes
    bool rasten;      // snap dots to the pixel grid
};

QImage zeichneSymbol(const Symbolmasse& m)
{
    const double s = m.groesse;
    QImage bild = leeresBild(m.groesse, m.groesse);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    const double randbreite = std::max(1.0, s / 64.0);
    const QRectF feld(randbreite / 2.0, randbreite / 2.0, s - randbreite, s - randbreite);
    p.setPen(QPen(randgrau, randbreite));
    p.setBrush(silber);
    p.drawRoundedRect(feld, m.ecke, m.ecke);

    const double rechts = s - std::max(1.5, s * 0.09);
    const double oben = std::max(1.5, s * 0.09);
    p.setPen(QPen(Qt::black, m.achse, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(m.achseX - m.achse / 2.0, m.achseY), QPointF(rechts, m.achseY));
    if (m.hochachse)
        p.drawLine(QPointF(m.achseX, m.achseY + m.achse / 2.0), QPointF(m.achseX, oben));
    if (m.pfeile) {
        const double a = s * 0.045;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(rechts + a * 1.4, m.achseY), QPointF(rechts, m.achseY - a),
                                 QPointF(rechts, m.achseY + a)}));
        p.drawPolygon(QPolygonF({QPointF(m.achseX, oben - a * 1.4), QPointF(m.achseX - a, oben),
                                 QPointF(m.achseX + a, oben)}));
    }

    const Wurf wurf = Wurf::vonWeiteUndHoehe(QPointF(m.abwurfX, m.achseY), m.weite, m.hoehe);
    p.setPen(QPen(Qt::white, m.bahnbreite, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wurf.bahn(1.0));

    // A dot straddling two pixel rows turns into a grey smear at the smallest sizes.
    const auto raster = [&m](QPointF q, double radius) {
        if (!m.rasten)
            return q;
        const double versatz = std::fmod(std::round(2.0 * radius), 2.0) / 2.0;
        return QPointF(std::round(q.x() - versatz) + versatz,
                       std::round(q.y() - versatz) + versatz);
    };
    // Equal flash intervals; the disc is caught between two flashes, well clear of the last dot.
    for (double t : {0.10, 0.40, 0.70})
        scheibe(p, raster(wurf.ort(t), m.punkt), m.punkt, Qt::black, 0.0);
    scheibe(p, raster(wurf.ort(m.jetzt), m.kugel), m.kugel, gelb, m.kugelrand);
    return bild;
}

bool zeichneSymbole()
{
    // clang-format off
    const Symbolmasse masse[] = {
        // size corner axis axisX  axisY  vert   arrows launch width  height path  dot   disc  rim  now   snap
        {16,   3.0, 1.0,  1.5,  13.5, false, false, 2.4,   11.0,  12.0,  1.0,  1.2,  3.0,  1.0, 0.88, true},
        {22,   4.0, 1.0,  3.5,  18.5, true,  false, 5.5,   13.5,  13.5,  1.2,  1.5,  3.5,  1.0, 0.92, true},
        {24,   4.0, 1.0,  3.5,  20.5, true,  false, 4.5,   16.0,  15.0,  1.3,  1.5,  3.5,  1.0, 0.92, true},
        {32,   5.0, 1.0,  4.5,  27.5, true,  false, 6.5,   20.5,  20.0,  1.6,  2.0,  4.5,  1.0, 0.92, true},
        {48,   8.0, 2.0,  7.0,  41.0, true,  true,  10.0,  30.0,  29.5,  2.2,  2.7,  6.5,  1.5, 0.92, false},
        {64,  10.0, 2.0,  9.0,  55.0, true,  true,  13.0,  40.0,  39.5,  3.0,  3.6,  8.5,  2.0, 0.92, false},
        {128, 20.0, 3.0, 18.5, 110.5, true,  true,  26.0,  80.0,  79.0,  5.5,  7.0, 16.5,  3.0, 0.92, false},
        {256, 40.0, 6.0, 37.0, 221.0, true,  true,  52.0, 160.0, 158.0, 11.0, 14.0, 33.0,  6.0, 0.92, false},
    };
    // clang-format on
    bool gut = true;
    for (const Symbolmasse& m : masse)
        gut &= speichere(zeichneSymbol(m), QStringLiteral("icon-%1.png").arg(m.groesse));
    return gut;
}

// Dark edge first, colour on top: keeps the glyph readable on any grey button face.
void zweifarbigeLinie(QPainter& p, const QPainterPath& pfad, QColor dunkel, QColor hell,
                      double breite)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dunkel, breite + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pfad);
    p.setPen(QPen(hell, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pfad);
}

QImage glyphLos()
{
    QImage bild = leeresBild(16, 16);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x10, 0x60, 0x10), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x30, 0xB0, 0x30));
    p.drawPolygon(QPolygonF({QPointF(4.5, 2.5), QPointF(13.5, 8.0), QPointF(4.5, 13.5)}));
    return bild;
}

QImage glyphStop()
{
    QImage bild = leeresBild(16, 16);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath kreuz;
    kreuz.moveTo(4.0, 4.0);
    kreuz.lineTo(12.0, 12.0);
    kreuz.moveTo(12.0, 4.0);
    kreuz.lineTo(4.0, 12.0);
    zweifarbigeLinie(p, kreuz, QColor(0x80, 0x00, 0x00), QColor(0xE0, 0x20, 0x20), 2.6);
    return bild;
}

QImage glyphEnde()
{
    QImage bild = leeresBild(16, 16);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // Door frame with the dark opening behind the door leaf.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawRect(QRectF(1.5, 1.5, 8.0, 13.0));

    // The leaf swings towards the viewer, hinged on the left.
    p.setPen(QPen(QColor(0x4A, 0x2A, 0x10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0xB0, 0x70, 0x30));
    p.drawPolygon(
        QPolygonF({QPointF(1.5, 1.5), QPointF(6.5, 3.5), QPointF(6.5, 15.5), QPointF(1.5, 14.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xD0, 0x40));
    p.drawEllipse(QPointF(5.2, 9.0), 0.8, 0.8);

    // Arrow leaving through the doorway.
    p.setPen(QPen(QColor(0x10, 0x50, 0x10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0x40, 0xC0, 0x40));
    p.drawPolygon(
        QPolygonF({QPointF(7.5, 6.5), QPointF(10.5, 6.5), QPointF(10.5, 3.5), QPointF(15.5, 8.5),
                   QPointF(10.5, 13.5), QPointF(10.5, 10.5), QPointF(7.5, 10.5)}));
    return bild;
}

QImage glyphLoeschen()
{
    QImage bild = leeresBild(16, 16);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // Wiped trace under the eraser.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(1.0, 14.5), QPointF(15.0, 14.5));

    p.translate(8.0, 7.6);
    p.rotate(-45.0);
    const QColor kante(0x40, 0x20, 0x30);
    p.setPen(QPen(kante, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0xF0, 0x80, 0x90));
    p.drawRect(QRectF(-6.0, -3.0, 6.5, 6.0));
    p.setBrush(QColor(0x50, 0x80, 0xE0));
    p.drawRect(QRectF(0.5, -3.0, 5.5, 6.0));
    return bild;
}

QImage glyphHinweis()
{
    QImage bild = leeresBild(16, 16);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x10, 0x30, 0x80), 1.0));
    p.setBrush(QColor(0x30, 0x70, 0xD0));
    p.drawEllipse(QPointF(8.0, 8.0), 7.0, 7.0);

    // The "i" is geometry, not a font glyph, so it looks the same on every machine.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.0, 3.0, 2.0, 2.0));
    p.drawRect(QRectF(7.0, 6.0, 2.0, 6.0));
    return bild;
}

bool zeichneGlyphen()
{
    bool gut = true;
    gut &= speichere(glyphLos(), QStringLiteral("glyph-los.png"));
    gut &= speichere(glyphStop(), QStringLiteral("glyph-stop.png"));
    gut &= speichere(glyphEnde(), QStringLiteral("glyph-ende.png"));
    gut &= speichere(glyphLoeschen(), QStringLiteral("glyph-loeschen.png"));
    gut &= speichere(glyphHinweis(), QStringLiteral("glyph-hinweis.png"));
    return gut;
}

// Drawn at twice the size it is shown, so every stroke survives the halving. A throw from a
// height suits the tall format and leaves room for the launch line above the falling path.
QImage logo()
{
    QImage bild = leeresBild(162, 178);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(randgrau, 2.0));
    p.setBrush(silber);
    p.drawRoundedRect(QRectF(1.0, 1.0, 160.0, 176.0), 16.0, 16.0);

    const double achseX = 22.0;
    const double boden = 160.0;
    p.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(achseX - 1.5, boden), QPointF(142.0, boden));
    p.drawLine(QPointF(achseX, boden + 1.5), QPointF(achseX, 24.0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF(
        {QPointF(152.0, boden), QPointF(141.0, boden - 6.0), QPointF(141.0, boden + 6.0)}));
    p.drawPolygon(QPolygonF(
        {QPointF(achseX, 14.0), QPointF(achseX - 6.0, 25.0), QPointF(achseX + 6.0, 25.0)}));

    // One time unit is one strobe interval.
    const Wurf wurf{QPointF(achseX, 76.0), QPointF(26.0, -15.0), 8.0};
    const int blitze = 3;
    const double jetzt = 4.0;

    // The two motions: evenly along the launch line, and ever further down from it.
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(wurf.ursprung, wurf.ohneFall(jetzt));
    for (int i = 1; i <= blitze; ++i)
        p.drawLine(wurf.ohneFall(i), wurf.ort(i));
    p.drawLine(wurf.ohneFall(jetzt), wurf.ort(jetzt));
    for (int i = 1; i <= blitze; ++i)
        scheibe(p, wurf.ohneFall(i), 3.0, Qt::white, 0.0);
    scheibe(p, wurf.ohneFall(jetzt), 3.0, Qt::white, 0.0);

    p.setPen(QPen(Qt::white, 4.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wurf.bahn(jetzt));

    scheibe(p, wurf.ursprung, 5.5, Qt::black, 0.0);
    for (int i = 1; i <= blitze; ++i)
        scheibe(p, wurf.ort(i), 5.5, Qt::black, 0.0);
    scheibe(p, wurf.ort(jetzt), 12.0, gelb, 3.0);
    return bild;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        zielordner = QString::fromLocal8Bit(argv[1]);
    bool gut = zeichneSymbole();
    gut &= zeichneGlyphen();
    gut &= speichere(logo(), QStringLiteral("logo.png"));
    return gut ? 0 : 1;
}
