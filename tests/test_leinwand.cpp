// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: which pixels lines, ellipses and fills cover, the inverting pen mode, and
// clearing the picture.
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/leinwand.h"
#include "hilfsmittel/weltfenster.h"

#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>

namespace {

// Paints on a small 40 x 30 canvas and reads the pixels back, so that the tests compare sets of
// covered points instead of stored pictures. Most tests start from SilberneLeinwand, place the pen
// with GeheZu, draw with LinieZu, Ellipse or FuelleRechteck, and collect the pixels of one colour
// with PunkteIn; Umriss reduces such a set to its bounding box. Some also listen to the canvas
// through its geaendert callback, and the last one clears a Bildfeld, which involves the shared
// Zeichenziel that cleanup resets.
const QColor silber(192, 192, 192);
const QColor schwarz(0, 0, 0);

using Punkte = std::set<std::pair<int, int>>;

// A silver canvas of 40 x 30 with a black pen.
Leinwand SilberneLeinwand()
{
    Leinwand l(QSize(40, 30));
    l.pinselfarbe = silber;
    // Right and bottom are exclusive, so these bounds cover the whole canvas. The fill is needed
    // because a new canvas is white, while the tests count silver as background.
    l.FuelleRechteck(0, 0, 40, 30);
    l.stiftfarbe = schwarz;
    return l;
}

// The colour has to match exactly, so a blended edge pixel falls into neither the pen's set nor
// the background's and shows up as a wrong count.
Punkte PunkteIn(const Leinwand& l, const QColor& farbe)
{
    Punkte p;
    for (int y = 0; y < l.bild().height(); ++y) {
        for (int x = 0; x < l.bild().width(); ++x) {
            if (l.pixel(x, y) == farbe)
                p.insert({x, y});
        }
    }
    return p;
}

QRect Umriss(const Punkte& p)
{
    // A null rectangle united with another gives the other one, so the first pixel sets the box.
    // An empty set leaves it null.
    QRect r;
    for (const auto& [x, y] : p)
        r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestLeinwand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest runs this after each test function and data row. bildLoeschen stores a callback in the
    // global Zeichenziel that refers to a local counter; left in place, it would outlive that
    // counter.
    void cleanup() { Zeichenziel = {}; }

    void linie_data()
    {
        QTest::addColumn<QPoint>("von");
        QTest::addColumn<QPoint>("bis");
        QTest::newRow("right") << QPoint(5, 10) << QPoint(20, 10);
        QTest::newRow("left") << QPoint(20, 10) << QPoint(5, 10);
        QTest::newRow("down") << QPoint(10, 3) << QPoint(10, 25);
        QTest::newRow("up") << QPoint(10, 25) << QPoint(10, 3);
        QTest::newRow("diagonal down") << QPoint(2, 2) << QPoint(22, 22);
        QTest::newRow("diagonal up") << QPoint(30, 25) << QPoint(10, 5);
        QTest::newRow("one pixel") << QPoint(7, 7) << QPoint(8, 7);
    }
    void linie()
    {
        // From the start up to, not including, the end point.
        QFETCH(QPoint, von);
        QFETCH(QPoint, bis);
        Leinwand l = SilberneLeinwand();
        l.GeheZu(von.x(), von.y());
        l.LinieZu(bis.x(), bis.y());
        QCOMPARE(l.stiftposition(), bis);

        // The step is the sign of each difference, so the loop below meets bis only on horizontal,
        // vertical and exact 45° lines; a row with another slope would never end it properly. From
        // (5, 10) to (20, 10) it collects x = 5 to 19, 15 points.
        const int dx = bis.x() > von.x() ? 1 : bis.x() < von.x() ? -1 : 0;
        const int dy = bis.y() > von.y() ? 1 : bis.y() < von.y() ? -1 : 0;
        Punkte erwartet;
        for (QPoint p = von; p != bis; p += QPoint(dx, dy))
            erwartet.insert({p.x(), p.y()});
        QCOMPARE(PunkteIn(l, schwarz), erwartet);
    }

    void schraegeLinie_data()
    {
        QTest::addColumn<QPoint>("von");
        QTest::addColumn<QPoint>("bis");
        QTest::newRow("shallow, right") << QPoint(3, 3) << QPoint(30, 11);
        QTest::newRow("shallow, left") << QPoint(30, 11) << QPoint(3, 3);
        QTest::newRow("shallow, left and up") << QPoint(35, 20) << QPoint(4, 9);
        QTest::newRow("steep, down") << QPoint(5, 2) << QPoint(12, 27);
        QTest::newRow("steep, up") << QPoint(12, 27) << QPoint(5, 2);
        QTest::newRow("steep, up and right") << QPoint(20, 28) << QPoint(31, 1);
    }
    void schraegeLinie()
    {
        // One pixel per step along the longer axis, the start in, the end out.
        QFETCH(QPoint, von);
        QFETCH(QPoint, bis);
        Leinwand l = SilberneLeinwand();
        l.GeheZu(von.x(), von.y());
        l.LinieZu(bis.x(), bis.y());
        const Punkte gemalt = PunkteIn(l, schwarz);
        const QPoint d = bis - von;
        // The longer axis sets the number of pixels: (3, 3) to (30, 11) differs by 27 and 8, so 27
        // pixels are expected, one in each column.
        const bool flach = std::abs(d.x()) >= std::abs(d.y());
        QCOMPARE(int(gemalt.size()), std::max(std::abs(d.x()), std::abs(d.y())));
        QVERIFY(gemalt.count({von.x(), von.y()}));
        QVERIFY(!gemalt.count({bis.x(), bis.y()}));
        std::set<int> schritte;
        for (const auto& [x, y] : gemalt)
            schritte.insert(flach ? x : y);
        // Equal sizes mean that no two pixels share a step along the longer axis.
        QCOMPARE(schritte.size(), gemalt.size());
        const QRect kasten(QPoint(std::min(von.x(), bis.x()), std::min(von.y(), bis.y())),
                           QPoint(std::max(von.x(), bis.x()), std::max(von.y(), bis.y())));
        // The end point is not painted, so its pixel is added before comparing. The box is built
        // from two corner points, both inclusive: 28 x 9 for (3, 3) to (30, 11).
        QCOMPARE(Umriss(gemalt) | QRect(bis, QSize(1, 1)), kasten);
    }

    void linieZumSelbenPunkt()
    {
        Leinwand l = SilberneLeinwand();
        l.GeheZu(5, 5);
        l.LinieZu(5, 5);
        QVERIFY(PunkteIn(l, schwarz).empty());
    }

    void nichtXor()
    {
        Leinwand l = SilberneLeinwand();
        l.stiftmodus = Leinwand::Stiftmodus::NichtXor;
        l.GeheZu(5, 10);
        l.LinieZu(20, 10);
        // A black pen on silver gives NOT(0 XOR 192) = 63 in each channel. A second pass gives
        // NOT(0 XOR 63) = 192, which is why drawing the same line again brings the silver back.
        const QColor invers(63, 63, 63);
        QCOMPARE(l.pixel(5, 10), invers);
        QCOMPARE(l.pixel(19, 10), invers);
        QCOMPARE(l.pixel(20, 10), silber);
        QCOMPARE(PunkteIn(l, invers).size(), std::size_t(15));

        l.GeheZu(5, 10);
        l.LinieZu(20, 10);
        QCOMPARE(PunkteIn(l, silber).size(), std::size_t(40 * 30));

        // A corner of a polyline is drawn once, so it stays inverted.
        l.GeheZu(5, 5);
        // Each segment leaves its end to the next: x = 5 to 19 here, then y = 5 to 19, 30 pixels
        // in all. If both painted (20, 5), it would flip back to silver.
        l.LinieZu(20, 5);
        l.LinieZu(20, 20);
        QCOMPARE(l.pixel(20, 5), invers);
        QCOMPARE(PunkteIn(l, invers).size(), std::size_t(30));
        // The same running left and up.
        l.GeheZu(30, 25);
        l.LinieZu(10, 25);
        l.LinieZu(10, 15);
        QCOMPARE(l.pixel(30, 25), invers);
        QCOMPARE(l.pixel(10, 25), invers);
        QCOMPARE(l.pixel(10, 15), silber);
        // This polyline adds x = 30 down to 11 and y = 25 down to 16, so 20 + 10 pixels. It must
        // not cross the first one, since a shared pixel would turn silver again.
        QCOMPARE(PunkteIn(l, invers).size(), std::size_t(30 + 30));
    }

    void nichtXorMitFarbe()
    {
        // NOT(pen XOR pixel) channel by channel; white leaves the pixel as it is.
        Leinwand l = SilberneLeinwand();
        l.stiftmodus = Leinwand::Stiftmodus::NichtXor;
        l.stiftfarbe = Qt::white;
        l.GeheZu(0, 0);
        l.LinieZu(10, 0);
        QCOMPARE(l.pixel(3, 0), silber);
        // Over silver this gives NOT(255 XOR 192) = 192 in red, NOT(0 XOR 192) = 63 in green and
        // NOT(192 XOR 192) = 255 in blue.
        l.stiftfarbe = QColor(255, 0, 192);
        l.GeheZu(0, 1);
        l.LinieZu(10, 1);
        QCOMPARE(l.pixel(3, 1), QColor(192, 63, 255));
    }

    void ellipse_data()
    {
        QTest::addColumn<QPoint>("mitte");
        QTest::newRow("inside") << QPoint(20, 15);
        QTest::newRow("at the corner") << QPoint(3, 4);
    }
    void ellipse()
    {
        QFETCH(QPoint, mitte);
        Leinwand l = SilberneLeinwand();
        // Brush and pen are now both black, so outline and inside count as one set.
        l.pinselfarbe = schwarz;
        const int x = mitte.x();
        const int y = mitte.y();
        l.Ellipse(x - 5, y - 5, x + 5, y + 5);

        const Punkte gemalt = PunkteIn(l, schwarz);
        // Silver and black together account for all 1200 pixels, so a smoothed edge would fail
        // here.
        QCOMPARE(PunkteIn(l, silber).size() + gemalt.size(), std::size_t(40 * 30));
        // With exclusive right and bottom bounds the disc spans x - 5 to x + 4, 10 pixels each
        // way. Around (3, 4) the box starts at (-2, -1), and clipping leaves 8 x 9.
        const QRect kasten(x - 5, y - 5, 10, 10);
        QCOMPARE(Umriss(gemalt), kasten.intersected(QRect(0, 0, 40, 30)));
        QVERIFY(gemalt.count({x, y}));
        QVERIFY(gemalt.count({x - 1, y - 1}));
        // A disc, not a square.
        QVERIFY(!gemalt.count({x - 5, y - 5}));
        QVERIFY(!gemalt.count({x + 4, y + 4}));
    }

    void neueLeinwandIstWeiss_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<int>("weisse"); // of 40 x 30
        QTest::newRow("untouched") << 0 << 1200;
        QTest::newRow("a line") << 1 << 1190;
        QTest::newRow("a small box") << 2 << 1200 - 30;
        QTest::newRow("a translucent box over everything") << 3 << 0;
        QTest::newRow("a copy, then a box") << 4 << 1200 - 30;
    }
    // Nothing fills the canvas first: reading, painting and copying an untouched one must each
    // find it white.
    void neueLeinwandIstWeiss()
    {
        QFETCH(int, fall);
        QFETCH(int, weisse);
        Leinwand l(QSize(40, 30));
        l.pinselfarbe = Qt::red;
        switch (fall) {
        case 1:
            l.GeheZu(0, 0);
            l.LinieZu(10, 0);
            break;
        case 2:
            l.FuelleRechteck(0, 0, 5, 6);
            break;
        case 3:
            // The box reaches past the canvas on each side, so it covers every pixel. Black with
            // alpha 128 over white gives 255 * (1 - 128 / 255) = 127, and the check below allows
            // one step of rounding.
            l.pinselfarbe = QColor(0, 0, 0, 128);
            l.FuelleRechteck(-1, -1, 41, 31);
            // Black half over white, the same everywhere.
            QVERIFY(PunkteIn(l, l.pixel(0, 0)).size() == 1200);
            QVERIFY(qAbs(l.pixel(0, 0).red() - 127) <= 1);
            break;
        case 4: {
            // Copied before anything is painted, so the copy has to bring the white along.
            // Assigning it back lets the common count at the end look at it.
            Leinwand kopie = l;
            kopie.FuelleRechteck(0, 0, 5, 6);
            l = kopie;
            break;
        }
        default:
            break;
        }
        QCOMPARE(PunkteIn(l, Qt::white).size(), std::size_t(weisse));
    }

    void fuelleRechteck()
    {
        Leinwand l = SilberneLeinwand();
        l.pinselfarbe = Qt::red;
        l.stiftfarbe = Qt::blue;
        l.FuelleRechteck(2, 3, 7, 9);
        const Punkte rot = PunkteIn(l, Qt::red);
        QCOMPARE(rot.size(), std::size_t(5 * 6));
        QCOMPARE(Umriss(rot), QRect(2, 3, 5, 6));
        // The blue pen is there to show that the fill draws no outline.
        QVERIFY(PunkteIn(l, Qt::blue).empty());

        // Partly outside the bitmap.
        l.FuelleRechteck(-10, -10, 2, 1);
        // Clipping leaves (0, 0) and (1, 0) of the second box. The first ends at x = 6 and y = 8,
        // so both together span 7 x 9.
        QCOMPARE(Umriss(PunkteIn(l, Qt::red)), QRect(0, 0, 7, 9));
    }

    void linienWeitDraussen_data()
    {
        QTest::addColumn<QPoint>("von");
        QTest::addColumn<QPoint>("bis");
        QTest::addColumn<QPoint>("getroffen"); // a pixel on the line inside the bitmap
        const int gross = 1000000;
        QTest::newRow("through the bitmap")
            << QPoint(-gross, -gross) << QPoint(gross, gross) << QPoint(25, 25);
        QTest::newRow("horizontal") << QPoint(0, 20) << QPoint(gross, 20) << QPoint(39, 20);
        QTest::newRow("clamped mapping") << QPoint(-15000, 7) << QPoint(15000, 7) << QPoint(0, 7);
        const int groesste = std::numeric_limits<int>::max();
        const int kleinste = std::numeric_limits<int>::min();
        // The difference in y is 2^32 - 1, which does not fit an int. The point (-1, -1) says that
        // no pixel inside is hit, and the test then skips the colour check.
        QTest::newRow("int limits, outside")
            << QPoint(kleinste, kleinste) << QPoint(kleinste, groesste) << QPoint(-1, -1);
    }
    void linienWeitDraussen()
    {
        QFETCH(QPoint, von);
        QFETCH(QPoint, bis);
        QFETCH(QPoint, getroffen);
        Leinwand l = SilberneLeinwand();
        QList<QRect> gemeldet;
        // Set after the silver fill, so that just the line's own reports are collected.
        l.geaendert = [&](const QRect& r) { gemeldet.append(r); };
        l.GeheZu(von.x(), von.y());
        l.LinieZu(bis.x(), bis.y());
        // The pen has to stand at the point asked for, even far outside, and not where the line
        // was clipped.
        QCOMPARE(l.stiftposition(), bis);
        if (getroffen.x() >= 0)
            QCOMPARE(l.pixel(getroffen.x(), getroffen.y()), schwarz);
        // A line that misses the picture may report an empty rectangle or nothing; a report with
        // an area must lie inside the picture.
        for (const QRect& r : std::as_const(gemeldet))
            QVERIFY(QRect(0, 0, 40, 30).contains(r) || r.isEmpty());
    }

    void meldetGeaenderteBereiche()
    {
        Leinwand l = SilberneLeinwand();
        QList<QRect> gemeldet;
        l.geaendert = [&](const QRect& r) { gemeldet.append(r); };
        l.GeheZu(5, 10);
        l.LinieZu(30, 20);
        l.LinieZu(2, 28);
        l.Ellipse(35, 25, 45, 35);
        l.FuelleRechteck(-5, -5, 3, 3);
        // One report for each of the four drawing calls; GeheZu paints nothing and adds none.
        QCOMPARE(gemeldet.size(), 4);
        // QRect::contains is false for an empty rectangle, so here each report must also have an
        // area.
        for (const QRect& r : std::as_const(gemeldet))
            QVERIFY(QRect(0, 0, 40, 30).contains(r));
        // Every changed pixel lies in what was reported.
        QRegion bereich;
        for (const QRect& r : std::as_const(gemeldet))
            bereich += r;
        for (const auto& [x, y] : PunkteIn(l, schwarz))
            QVERIFY2(bereich.contains(QPoint(x, y)),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // The rectangle is silver on silver, so the search for black cannot see it, and its corner
        // is checked separately.
        QVERIFY(bereich.contains(QPoint(0, 0)));
    }

    void bildLoeschen()
    {
        Bildfeld bild(QSize(30, 20), nullptr);
        Leinwand& l = bild.leinwand();
        // A red cross pattern and an inverting pen would both spoil a clearing that used them as
        // they are. The result must be plain silver, with these settings and the pen position the
        // same afterwards.
        l.pinselfarbe = Qt::red;
        l.pinselstil = Qt::CrossPattern;
        l.stiftfarbe = Qt::blue;
        l.stiftmodus = Leinwand::Stiftmodus::NichtXor;
        l.GeheZu(4, 5);
        int geloescht = 0;
        Zeichenziel.BeimLoeschen = [&] { ++geloescht; };

        BildLoeschen(&bild);

        QCOMPARE(geloescht, 1);
        QCOMPARE(PunkteIn(l, silber).size(), std::size_t(30 * 20));
        QCOMPARE(l.pinselfarbe, QColor(Qt::red));
        QCOMPARE(l.pinselstil, Qt::CrossPattern);
        QCOMPARE(l.stiftfarbe, QColor(Qt::blue));
        QCOMPARE(l.stiftmodus, Leinwand::Stiftmodus::NichtXor);
        QCOMPARE(l.stiftposition(), QPoint(4, 5));

        // Without anyone to tell it still clears.
        Zeichenziel.BeimLoeschen = nullptr;
        // The brush is still red, so this solid fill gives the second clearing something to
        // remove.
        l.pinselstil = Qt::SolidPattern;
        l.FuelleRechteck(0, 0, 30, 20);
        BildLoeschen(&bild);
        QCOMPARE(PunkteIn(l, silber).size(), std::size_t(30 * 20));
    }
};

QTEST_MAIN(TestLeinwand)
#include "test_leinwand.moc"
