// SPDX-License-Identifier: GPL-3.0-or-later
// The grid: its lines on the picture and its four step labels.
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/raster.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/abbildung.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int W = 597;
constexpr int H = 545;
const QColor gelb(255, 255, 0);
const QColor silber(192, 192, 192);

} // namespace

class TestRaster : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_eltern;
    Bildfeld* m_bild = nullptr;

    // Columns (or rows) in one row (or column) of the bitmap that are yellow.
    QList<int> GelbeSpalten(int zeile) const
    {
        QList<int> spalten;
        for (int x = 0; x < W; ++x) {
            if (m_bild->leinwand().pixel(x, zeile) == gelb)
                spalten.append(x);
        }
        return spalten;
    }
    QList<int> GelbeZeilen(int spalte) const
    {
        QList<int> zeilen;
        for (int y = 0; y < H; ++y) {
            if (m_bild->leinwand().pixel(spalte, y) == gelb)
                zeilen.append(y);
        }
        return zeilen;
    }

private Q_SLOTS:
    void init()
    {
        m_eltern = std::make_unique<QWidget>();
        m_bild = new Bildfeld(QSize(W, H), m_eltern.get());
        Zeichenziel = {};
        Zeichenziel.Bild = m_bild;
        for (Beschriftung** l :
             {&Zeichenziel.L_X1, &Zeichenziel.L_x2, &Zeichenziel.L_y1, &Zeichenziel.L_Y2}) {
            *l = new Beschriftung(QStringLiteral("alt"), m_eltern.get());
            (*l)->hide();
        }
        BildLoeschen(m_bild);
    }
    void cleanup()
    {
        Zeichenziel = {};
        Weltfenster = {};
        m_eltern.reset();
    }

    void linien_data()
    {
        QTest::addColumn<float>("links");
        QTest::addColumn<float>("rechts");
        QTest::addColumn<float>("oben");
        QTest::addColumn<float>("unten");
        QTest::addColumn<QList<float>>("xLinien");
        QTest::addColumn<QList<float>>("yLinien");
        const float breite = BreiteZuHoehe(15, -135, W, H);
        QTest::newRow("default scene") << static_cast<float>(-double(0.1f) * breite)
                                       << static_cast<float>((1.0 - 0.1f) * breite) << 15.0f
                                       << -135.0f << QList<float>{0, 20, 40, 60, 80, 100, 120, 140}
                                       << QList<float>{-120, -100, -80, -60, -40, -20, 0};
        // A line on the lower bound is drawn, one on the upper bound is not.
        QTest::newRow("bounds on the grid")
            << -20.0f << 100.0f << 40.0f << -80.0f << QList<float>{-20, 0, 20, 40, 60, 80}
            << QList<float>{-80, -60, -40, -20, 0, 20};
        // Positive lower bounds start below them, outside the picture.
        QTest::newRow("positive lower bounds")
            << 35.0f << 135.0f << 95.0f << 15.0f
            << QList<float>{30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130}
            << QList<float>{10, 20, 30, 40, 50, 60, 70, 80, 90};
        // -20971524 / 5 rounds to a whole number in float; exactly it is -4194304.8, so the
        // first line lies above the bound and none is drawn on the bottom row.
        QTest::newRow("bound one float ulp from a multiple")
            << -10.0f << 30.0f << -20971484.0f << -20971524.0f
            << QList<float>{-10, -5, 0, 5, 10, 15, 20, 25}
            << QList<float>{-20971520, -20971516, -20971512, -20971508, -20971504,
                            -20971500, -20971496, -20971492, -20971488};
    }
    void linien()
    {
        QFETCH(float, links);
        QFETCH(float, rechts);
        QFETCH(float, oben);
        QFETCH(float, unten);
        QFETCH(QList<float>, xLinien);
        QFETCH(QList<float>, yLinien);
        Leinwand& l = m_bild->leinwand();
        l.stiftfarbe = QColor(1, 2, 3);

        ZeichneRaster(links, rechts, oben, unten);

        QCOMPARE(l.stiftfarbe, QColor(1, 2, 3));
        QCOMPARE(l.stiftmodus, Leinwand::Stiftmodus::Kopieren);
        QCOMPARE(Weltfenster.Links, links);
        QCOMPARE(Weltfenster.Rechts, rechts);
        QCOMPARE(Weltfenster.Oben, oben);
        QCOMPARE(Weltfenster.Unten, unten);

        QList<int> spalten, zeilen;
        for (float x : xLinien) {
            if (xBild(x) >= 0 && xBild(x) < W)
                spalten.append(xBild(x));
        }
        for (float y : yLinien) {
            if (yBild(y) >= 0 && yBild(y) < H)
                zeilen.append(yBild(y));
        }
        std::sort(zeilen.begin(), zeilen.end());
        std::sort(spalten.begin(), spalten.end());
        // Scan between the last two lines of the other direction, where only crossing
        // lines are yellow.
        const int zwischenZeilen = (zeilen[zeilen.size() - 2] + zeilen.back()) / 2;
        const int zwischenSpalten = (spalten[spalten.size() - 2] + spalten.back()) / 2;
        QCOMPARE(GelbeSpalten(zwischenZeilen), spalten);
        QCOMPARE(GelbeZeilen(zwischenSpalten), zeilen);

        // Vertical lines run from the top row to the bottom row, without the last one;
        // horizontal lines from the left to the right edge, without the last column.
        for (int zeile : {0, 1, H - 2})
            QCOMPARE(l.pixel(spalten.front(), zeile), gelb);
        QCOMPARE(l.pixel(0, zeilen.front()), gelb);
        QCOMPARE(l.pixel(W - 2, zeilen.front()), gelb);
        if (!zeilen.contains(H - 1))
            QCOMPARE(l.pixel(spalten.front(), H - 1), silber);
        if (!spalten.contains(W - 1))
            QCOMPARE(l.pixel(W - 1, zeilen.front()), silber);
    }

    void beschriftungen()
    {
        const float breite = BreiteZuHoehe(15, -135, W, H);
        const float links = static_cast<float>(-double(0.1f) * breite);
        const float rechts = static_cast<float>((1.0 - 0.1f) * breite);
        ZeichneRaster(links, rechts, 15, -135);

        const Beschriftung* x1 = Zeichenziel.L_X1;
        const Beschriftung* x2 = Zeichenziel.L_x2;
        const Beschriftung* y1 = Zeichenziel.L_y1;
        const Beschriftung* y2 = Zeichenziel.L_Y2;
        for (const Beschriftung* b : {x1, x2, y1, y2})
            QVERIFY(!b->isHidden());
        QCOMPARE(x1->text(), QStringLiteral("20"));
        QCOMPARE(x2->text(), QStringLiteral("-20"));
        QCOMPARE(y1->text(), QStringLiteral("20"));
        QCOMPARE(y2->text(), QStringLiteral("-20"));
        // The width used is the one that fits the new caption.
        QVERIFY(x2->width() > x1->width());
        QCOMPARE(x1->pos(), QPoint(132 - x1->width() / 2, 64));
        QCOMPARE(x2->pos(), QPoint(-13 - x2->width() / 2, 64));
        QCOMPARE(y1->pos(), QPoint(70, -23));
        QCOMPARE(y2->pos(), QPoint(70, 122));
    }

    void grosseSchritte()
    {
        // 20000 cm high: step 2000, captions without any thousands separator.
        ZeichneRaster(-2000, 18000, 2000, -18000);
        QCOMPARE(Zeichenziel.L_X1->text(), QStringLiteral("2000"));
        QCOMPARE(Zeichenziel.L_Y2->text(), QStringLiteral("-2000"));
    }

    void endetBeiRiesigenGrenzen()
    {
        // Adding the step to -1e30 changes nothing; the loops must still end.
        ZeichneRaster(-1e30f, 1e30f, 1, 0);
        ZeichneRaster(-1, 1, 1e30f, -1e30f);
        QCOMPARE(Zeichenziel.L_X1->text(), QStringLiteral("10000"));
    }
};

QTEST_MAIN(TestRaster)
#include "test_raster.moc"
