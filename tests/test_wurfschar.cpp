// SPDX-License-Identifier: GPL-3.0-or-later
// The envelope of a family of throws against the throws themselves: without air the closed
// form is the highest of the parabolas over all angles, with air the upper boundary of the
// integrated paths; and the paths drawn end on the ground line or where they leave the picture.
#include "modell/luftwurf.h"
#include "modell/wurfbahn.h"
#include "modell/wurfschar.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

const Bildgrenzen weit{-1e6, 1e6, 1e6, -1e6};

// The highest any parabola of speed v reaches above x, searched over the angle in fine steps.
double HoechsteParabel(double v, double g, double x)
{
    double hoechste = -INFINITY;
    for (int i = 1; i < 90000; ++i) {
        const double a = i / 1000.0 * std::numbers::pi / 180;
        const double c = std::cos(a);
        hoechste = std::max(hoechste, x * std::tan(a) - g * x * x / (2 * v * v * c * c));
    }
    return hoechste;
}

// y of the path in air at x, found by bisection in time; none past its landing.
std::optional<double> LuftHoehe(double v, double grad, double g, double k, double hoehe, double x)
{
    const double a = grad * std::numbers::pi / 180;
    const Luftbahn bahn = Luftbahn::BisZurLandung(v * std::cos(a), v * std::sin(a), g, k, hoehe);
    const auto landung = bahn.landezeit(hoehe);
    if (!landung || bahn.bei(*landung).x < x)
        return std::nullopt;
    double links = 0;
    double rechts = *landung;
    for (int i = 0; i < 100; ++i) {
        const double mitte = (links + rechts) / 2;
        (bahn.bei(mitte).x < x ? links : rechts) = mitte;
    }
    return bahn.bei(links).y;
}

} // namespace

class TestWurfschar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ohneLuft_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("hoehe");
        QTest::newRow("Earth, from the ground") << 300.0 << 981.0 << 0.0;
        QTest::newRow("Earth, from 50 cm") << 300.0 << 981.0 << 50.0;
        QTest::newRow("Moon, from 120 cm") << 500.0 << 162.0 << 120.0;
    }
    // Every point lies on the closed form, which is the top of all parabolas, and the line
    // ends on the ground line.
    void ohneLuft()
    {
        QFETCH(double, v);
        QFETCH(double, g);
        QFETCH(double, hoehe);
        const QList<QPointF> huelle = Einhuellende(v, g, 0, hoehe, weit);
        QVERIFY(huelle.size() > 100);
        QCOMPARE(huelle.first(), QPointF(0, v * v / (2 * g)));
        QCOMPARE(huelle.last().y(), -hoehe);
        QVERIFY(std::abs(huelle.last().x() - v / g * std::sqrt(v * v + 2 * g * hoehe)) < 1e-9);
        // At x = 0 only the vertical throw, no parabola, reaches the top.
        for (qsizetype i = 1; i < huelle.size(); i += 40) {
            const QPointF p = huelle[i];
            QVERIFY(std::abs(p.y() - (v * v / (2 * g) - g * p.x() * p.x() / (2 * v * v))) < 1e-9);
            QVERIFY2(std::abs(p.y() - HoechsteParabel(v, g, p.x())) < 1e-3,
                     qPrintable(QString::number(p.x())));
        }
    }

    // Cut where it leaves the picture on the right.
    void ohneLuftBisZumRand()
    {
        const QList<QPointF> huelle = Einhuellende(300, 981, 0, 0, {-10, 50, 60, -40});
        QCOMPARE(huelle.last().x(), 50.0);
        QCOMPARE(huelle.last().y(), Huellhoehe(300, 981, 50));
    }

    void mitLuft_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("hoehe");
        QTest::newRow("table-tennis ball") << 800.0 << 0.126 << 0.0;
        QTest::newRow("shuttlecock from 100 cm") << 1500.0 << 0.246 << 100.0;
    }
    // The upper boundary of the paths at every 0.5°: never below any of them, never above the
    // highest of them, and below the envelope without air.
    void mitLuft()
    {
        QFETCH(double, v);
        QFETCH(double, k);
        QFETCH(double, hoehe);
        const double g = 981;
        const QList<QPointF> huelle = Einhuellende(v, g, k, hoehe, weit);
        QVERIFY(huelle.size() > 100);
        QCOMPARE(huelle.last().y(), -hoehe);
        for (qsizetype i = 1; i < huelle.size() - 1; i += 25) {
            const QPointF p = huelle[i];
            double hoechste = -INFINITY;
            for (int halbe = 0; halbe < 180; ++halbe) {
                if (const auto y = LuftHoehe(v, halbe / 2.0, g, k, hoehe, p.x()))
                    hoechste = std::max(hoechste, *y);
            }
            const QString wo = QString::number(p.x());
            QVERIFY2(std::isfinite(hoechste), qPrintable(wo));
            // Between samples a path is a chord, a hair below the curve.
            QVERIFY2(std::abs(p.y() - hoechste) < 0.01 * std::max(1.0, std::abs(hoechste)),
                     qPrintable(wo + QLatin1Char(' ') + QString::number(p.y()) + QLatin1Char(' ') +
                                QString::number(hoechste)));
            // Between angles 0.5° apart a throw may reach a little higher still.
            for (const double grad : {12.3, 33.3, 44.4, 57.7}) {
                if (const auto y = LuftHoehe(v, grad, g, k, hoehe, p.x()))
                    QVERIFY2(*y < p.y() + 0.02 * std::max(1.0, std::abs(*y)), qPrintable(wo));
            }
            QVERIFY(p.y() < Huellhoehe(v, g, p.x()));
        }
    }

    // Each path of the family from the start to the ground line, labelled at its apex.
    void schar()
    {
        const QList<Scharbahn> schar = Wurfschar(300, 981, 0, 50, weit);
        QCOMPARE(schar.size(), qsizetype(scharwinkel.size()));
        for (const Scharbahn& b : schar) {
            const double a = b.winkel * std::numbers::pi / 180;
            const double vx = 300 * std::cos(a);
            const double vy = 300 * std::sin(a);
            QCOMPARE(b.punkte.first(), QPointF(0, 0));
            QCOMPARE(b.punkte.last().y(), -50.0);
            QVERIFY(std::abs(b.punkte.last().x() - vx * Flugzeit(vy, 981, 50)) < 1e-9);
            QVERIFY(std::abs(b.scheitel.y() - vy * vy / (2 * 981)) < 1e-9);
            // Under the envelope, touching it once.
            for (const QPointF& p : b.punkte)
                QVERIFY(p.y() <= Huellhoehe(300, 981, p.x()) + 1e-9);
        }
    }

    // A path ends just past where it leaves the picture, or on the ground line inside it; one
    // in air lands short of the ideal one.
    void bahnende()
    {
        const Bildgrenzen bild{-10, 100, 30, -60};
        const QList<QPointF> hinaus = Wurfbahn(300, 300, 981, 0, 0, bild);
        QVERIFY(!bild.Innen(hinaus.last()));
        for (qsizetype i = 0; i + 1 < hinaus.size(); ++i)
            QVERIFY(bild.Innen(hinaus[i]));

        const QList<QPointF> innen = Wurfbahn(100, 100, 981, 0, 20, bild);
        QCOMPARE(innen.last().y(), -20.0);
        for (const QPointF& p : innen)
            QVERIFY(bild.Innen(p));

        const QList<QPointF> luft = Wurfbahn(100, 100, 981, 0.246, 20, bild);
        QCOMPARE(luft.last().y(), -20.0);
        QVERIFY(luft.last().x() < innen.last().x());
    }
};

QTEST_APPLESS_MAIN(TestWurfschar)
#include "test_wurfschar.moc"
