// SPDX-License-Identifier: GPL-3.0-or-later
// What the diagrams show as plain values: round axes, and the exact curves up to the last mark.
#include "modell/kurven.h"

#include "modell/bewegung.h"
#include "modell/bewegungen.h"
#include "modell/zeichenauswahl.h"

#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

// b is the expected value. The tolerance is relative to it above 1 and absolute below, so that an
// expected 0 does not demand an exact match: 0.025 at -250, 0.0001 at 0.
bool Nah(double a, double b)
{
    return std::abs(a - b) <= 1e-4 * std::max(1.0, std::abs(b));
}

} // namespace

class TestKurven : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The marks count both ends, so the step is the width divided by one less: 0 to 0.8 with 5
    // marks is 0.2. The steps in these rows are 1, 2 or 5 times a power of ten.
    void teilung_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("von");
        QTest::addColumn<double>("bis");
        QTest::addColumn<int>("striche");
        QTest::addColumn<int>("stellen");
        QTest::newRow("t of the default run") << 0.0 << 0.7 << 0.0 << 0.8 << 5 << 1;
        QTest::newRow("t of a redraw") << 0.0 << 2.0 << 0.0 << 2.0 << 5 << 1;
        QTest::newRow("x of the default run") << 0.0 << 140.0 << 0.0 << 150.0 << 4 << 0;
        QTest::newRow("y of the default run") << -240.345 << 0.0 << -250.0 << 0.0 << 6 << 0;
        QTest::newRow("y both ways") << -33.0 << 61.0 << -40.0 << 80.0 << 7 << 0;
        QTest::newRow("small") << 0.0 << 0.049 << 0.0 << 0.05 << 6 << 2;
        // A range without width still needs an axis: a lone 0 gets 0 to 1, and the lone value in
        // the next row an axis 1 wide around it.
        QTest::newRow("flash 0 only") << 0.0 << 0.0 << 0.0 << 1.0 << 6 << 1;
        QTest::newRow("one negative value") << -4.905 << -4.905 << -5.4 << -4.4 << 6 << 1;
        QTest::newRow("large") << -2.0e7 << 0.0 << -2.0e7 << 0.0 << 5 << 0;
    }

    void teilung()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        const Achsteilung a = Teilung(min, max);
        QFETCH(double, von);
        QFETCH(double, bis);
        QFETCH(int, striche);
        QFETCH(int, stellen);
        QVERIFY2(Nah(a.von, von), qPrintable(QString::number(a.von)));
        QVERIFY2(Nah(a.bis, bis), qPrintable(QString::number(a.bis)));
        QCOMPARE(a.striche, striche);
        QCOMPARE(a.stellen, stellen);
        // Checked without tolerance, since Nah would accept an end 2000 short at -2.0e7 and leave
        // values outside the axis.
        QVERIFY(a.von <= min && a.bis >= max);
    }

    void kurvenEndenInDerLetztenMarke()
    {
        const Kurven k = BerechneKurven(173.2f, 100.0f, 0.7f, 100);
        // 100 steps make 101 points, because the start at t = 0 is included.
        QCOMPARE(k.x.size(), 101);
        // The float's value widened, not the double 0.7: the comparisons below are finer than the
        // difference between the two.
        const double t = 0.7f;
        QCOMPARE(k.x.constLast(), QPointF(t, float(173.2f * t)));
        // 490.5 is half of 981. The expected value is rounded to float because the curve's last
        // point holds float precision: 70 - 240.345 = -170.345.
        QCOMPARE(k.yWurf.constLast().y(), double(float(100 * t - 490.5 * t * t)));
        QCOMPARE(k.yFall.constLast().y(), double(float(-490.5 * t * t)));
        QVERIFY(Nah(k.yGleichf.constLast().y(), 100 * t));
        // Point 50 of 100 lies at half the time, 0.35 s, which holds only while the points are
        // evenly spaced in t.
        QVERIFY(Nah(k.yGleichf.at(50).y(), 100 * 0.35));
        QVERIFY(Nah(k.yFall.at(50).y(), -490.5 * 0.35 * 0.35));
        // A run that ends at time 0 has no curve at all, not a single point.
        QVERIFY(BerechneKurven(200, 0, 0, 100).x.isEmpty());
        // vy: the fall's and the throw's fall by g per second, the uniform motion's stays.
        QCOMPARE(k.vyGleichf.constFirst().y(), 100.0);
        QCOMPARE(k.vyGleichf.constLast().y(), 100.0);
        QVERIFY(Nah(k.vyFall.constLast().y(), -981 * t));
        QVERIFY(Nah(k.vyWurf.constLast().y(), 100 - 981 * t));
    }

    // The axes hold the motions the charts show and 0, not those left out: 173.2 cm/s and
    // 100 cm/s upwards, flashes every 0.1 s up to 0.9 s.
    void achsenNurFuerGezeigte_data()
    {
        QTest::addColumn<bool>("gleichf");
        QTest::addColumn<bool>("fall");
        QTest::addColumn<bool>("ueberl");
        QTest::addColumn<QList<double>>("y");  // von, bis
        QTest::addColumn<QList<double>>("vy"); // von, bis
        QTest::addColumn<double>("xBis");
        // vy is 100 throughout, yet its axis ends at 120: the axes leave some room beyond the
        // extreme values, where Teilung alone would keep a round end.
        QTest::newRow("uniform motion")
            << true << false << false << QList<double>{0, 100} << QList<double>{0, 120} << 200.0;
        // The fall has no sideways motion, so x gets the 0 to 1 axis of a lone 0.
        QTest::newRow("free fall")
            << false << true << false << QList<double>{-500, 0} << QList<double>{-1000, 0} << 1.0;
        QTest::newRow("throw") << false << false << true << QList<double>{-400, 100}
                               << QList<double>{-1000, 200} << 200.0;
        QTest::newRow("all three") << true << true << true << QList<double>{-500, 200}
                                   << QList<double>{-1000, 200} << 200.0;
    }
    void achsenNurFuerGezeigte()
    {
        QFETCH(bool, gleichf);
        QFETCH(bool, fall);
        QFETCH(bool, ueberl);
        QFETCH(QList<double>, y);
        QFETCH(QList<double>, vy);
        QFETCH(double, xBis);
        std::vector<Messzeile> zeilen;
        for (int k = 0; k <= 9; ++k)
            zeilen.push_back(Augenblick(173.2f, 100, float(k * 0.1)));
        // Taking the end time from the last row makes the curves stop at the last mark, at 0.9 s.
        const Kurven kurven = BerechneKurven(173.2f, 100, zeilen.back().t, 40);
        const Achsen a = AchsenFuer(zeilen, kurven, {gleichf, fall, ueberl}, {});
        // The extra parentheses keep the preprocessor from splitting the braced list at its comma
        // into further macro arguments.
        QCOMPARE((QList<double>{a.y.von, a.y.bis}), y);
        QCOMPARE((QList<double>{a.vy.von, a.vy.bis}), vy);
        QCOMPARE(a.x.bis, xBis);
        QCOMPARE(a.t.bis, 1.0);
    }

    // Each motion's curve in each chart: the fall has none in x, the throw in air none at all.
    void kurveJeBewegung()
    {
        const Kurven k = BerechneKurven(173.2f, 100.0f, 0.7f, 10);
        QCOMPARE(&Kurve(k, Bewegung::Wurf, Groesse::X), &k.x);
        QCOMPARE(&Kurve(k, Bewegung::Gleichf, Groesse::X), &k.x);
        QVERIFY(Kurve(k, Bewegung::Fall, Groesse::X).isEmpty());
        QCOMPARE(&Kurve(k, Bewegung::Wurf, Groesse::Y), &k.yWurf);
        QCOMPARE(&Kurve(k, Bewegung::Fall, Groesse::Y), &k.yFall);
        QCOMPARE(&Kurve(k, Bewegung::Gleichf, Groesse::Vy), &k.vyGleichf);
        QCOMPARE(&Kurve(k, Bewegung::Fall, Groesse::Vy), &k.vyFall);
        for (const Groesse groesse : {Groesse::X, Groesse::Y, Groesse::Vy})
            QVERIFY(Kurve(k, Bewegung::Luft, groesse).isEmpty());
    }

    // The throw in air widens the axes whatever is ticked; an ideal throw that landed before
    // it does not, ticked or not.
    void achsenHaltenDenWurfInLuft()
    {
        std::vector<Messzeile> zeilen(2);
        zeilen[0].luft = Luftzustand{0, 0, 100, 0};
        zeilen[1] = Augenblick(173.2f, 100, 2.0f); // far below and beyond the air's
        zeilen[1].t = 1;
        zeilen[1].luft = Luftzustand{80, -300, 60, -700};
        zeilen[1].ideal = false;
        for (const bool ueberl : {false, true}) {
            const Achsen a = AchsenFuer(zeilen, {}, {false, false, ueberl}, {});
            QCOMPARE((QList<double>{a.x.von, a.x.bis}), (QList<double>{0, 100}));
            QCOMPARE((QList<double>{a.y.von, a.y.bis}), (QList<double>{-400, 0}));
            QCOMPARE((QList<double>{a.vy.von, a.vy.bis}), (QList<double>{-800, 0}));
        }
    }

    // A large series keeps one point per cell of the grid, in order, with one standing alone;
    // up to the limit, all of them.
    void ausgeduennt()
    {
        QList<QPointF> punkte;
        for (int i = 0; i < 1000; ++i)
            punkte.append({i * 0.001, 0.5});
        punkte.append({0.3, 100}); // an outlier
        punkte.append({0.999, 0.5});
        // With the limit equal to the number of points nothing is dropped, not even the repeated
        // last point.
        QCOMPARE(Ausgeduennt(punkte, punkte.size(), 10, 10), punkte);
        const QList<QPointF> weniger = Ausgeduennt(punkte, 100, 10, 10);
        // Ten columns along y = 0.5 and the outlier's cell. The largest x falls into the last
        // column instead of opening an eleventh, and its repeat adds nothing.
        QCOMPARE(weniger.size(), 11);
        QCOMPARE(weniger.first(), QPointF(0, 0.5));
        // A column is 0.0999 wide, so 0.1 is the first point of the second one: the first point of
        // a cell is the one kept.
        QCOMPARE(weniger.at(1), QPointF(0.1, 0.5));
        QVERIFY(weniger.contains(QPointF(0.3, 100)));
        // The outlier was appended after the row of points and so stays last, with an x of 0.3
        // that would break the order. The check leaves it out.
        QVERIFY(std::is_sorted(weniger.begin(), weniger.end() - 1,
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    }

    // A measured series widens t, x and y to hold its points, alone or beyond the marks; it
    // has no velocities.
    void achsenHaltenDieMessreihe()
    {
        // Each entry is t, x, y.
        const Messreihe reihe{{0, 0, 0}, {0.5, 150, 40}, {1.2, 300, -200}};
        // No marks and no curves: although all three motions are switched on, the series alone
        // sets t, x and y.
        const Achsen allein = AchsenFuer({}, {}, {true, true, true}, reihe);
        QCOMPARE((QList<double>{allein.t.von, allein.t.bis}), (QList<double>{0, 1.5}));
        QCOMPARE((QList<double>{allein.x.von, allein.x.bis}), (QList<double>{0, 400}));
        QCOMPARE((QList<double>{allein.y.von, allein.y.bis}), (QList<double>{-250, 50}));
        QCOMPARE(allein.vy, AchsenFuer({}, {}, {true, true, true}, {}).vy);

        std::vector<Messzeile> zeilen;
        for (int k = 0; k <= 9; ++k)
            zeilen.push_back(Augenblick(173.2f, 100, float(k * 0.1)));
        const Kurven kurven = BerechneKurven(173.2f, 100, zeilen.back().t, 40);
        // The series sets the ends for t, x and the top of y, with 1.4, 350 and 150. The bottom of
        // y still comes from the throw's -307 cm at 0.9 s, and vy matches the "throw" row above.
        const Achsen daneben =
            AchsenFuer(zeilen, kurven, {false, false, true}, {{0, 0, 0}, {1.4, 350, 150}});
        QCOMPARE(daneben.t.bis, 1.5);
        QCOMPARE(daneben.x.bis, 400.0);
        QCOMPARE((QList<double>{daneben.y.von, daneben.y.bis}), (QList<double>{-400, 200}));
        QCOMPARE((QList<double>{daneben.vy.von, daneben.vy.bis}), (QList<double>{-1000, 200}));
    }
};

QTEST_GUILESS_MAIN(TestKurven)
#include "test_kurven.moc"
