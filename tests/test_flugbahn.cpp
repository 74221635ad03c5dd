// SPDX-License-Identifier: GPL-3.0-or-later
// The paths against the closed forms and the characteristic values: where each begins and
// ends, the apex and the landing, and how close its points lie.
#include "modell/bewegung.h"
#include "modell/bewegungen.h"
#include "modell/flugbahn.h"
#include "modell/kennwerte.h"
#include "modell/luftwurf.h"
#include "modell/parameter.h"

#include <QTest>
#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(Bewegung)

namespace {

// The default picture: 150 cm high, the origin a tenth in from the left and the top.
constexpr Bildgrenzen bild{-16.43, 147.87, 15, -135};
// One pixel of it.
constexpr double pixel = 150.0 / 544;

bool Nahe(QPointF a, QPointF b, double toleranz = 1e-9)
{
    return std::abs(a.x() - b.x()) <= toleranz && std::abs(a.y() - b.y()) <= toleranz;
}

bool Innen(QPointF p)
{
    return p.x() >= bild.links && p.x() <= bild.rechts && p.y() >= bild.unten && p.y() <= bild.oben;
}

// Inside the picture no step is longer than half a pixel, up to the rounding of positions
// far from the start.
bool Dicht(const QList<QPointF>& punkte)
{
    for (qsizetype i = 1; i < punkte.size(); ++i) {
        if ((Innen(punkte[i - 1]) || Innen(punkte[i])) &&
            std::hypot(punkte[i].x() - punkte[i - 1].x(), punkte[i].y() - punkte[i - 1].y()) >
                pixel / 2 + 1e-9)
            return false;
    }
    return true;
}

} // namespace

class TestFlugbahn : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The ideal motions: every point on the closed form, from the origin to the edge the
    // motion leaves by, or, stopped at the ground, to the ground line.
    void ideal_data()
    {
        QTest::addColumn<Bewegung>("bewegung");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("winkel");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("amBoden");
        QTest::addColumn<bool>("endetAmBoden");
        QTest::addColumn<bool>("landung");
        const auto zeile = [](const char* name, Bewegung b, int v, int winkel, int hoehe,
                              bool amBoden, bool endetAmBoden, bool landung) {
            QTest::newRow(name) << b << v << winkel << hoehe << amBoden << endetAmBoden << landung;
        };
        const Bewegung wurf = Bewegung::Wurf;
        zeile("throw landing in the picture", wurf, 250, 40, 50, true, true, true);
        zeile("throw leaving by the right edge", wurf, 400, 30, 50, true, false, false);
        zeile("throw below the picture's bottom", wurf, 100, 0, 500, true, false, false);
        zeile("throw from the ground line, horizontal", wurf, 200, 0, 0, true, true, true);
        zeile("throw up through the top and back", wurf, 600, 80, 100, true, true, true);
        zeile("fall to the ground line", Bewegung::Fall, 250, 40, 50, true, true, false);
        zeile("uniform motion by the right edge", Bewegung::Gleichf, 250, 10, 50, true, false,
              false);
        zeile("uniform motion straight up", Bewegung::Gleichf, 250, 90, 50, true, false, false);
        // Not stopped at the ground, the paths go on below it, as the marks do.
        zeile("throw on below the ground line", wurf, 250, 40, 50, false, false, true);
        zeile("throw from the ground line on below it", wurf, 200, 0, 0, false, false, true);
        zeile("fall on below the ground line", Bewegung::Fall, 250, 40, 50, false, false, false);
        zeile("uniform motion, not stopped", Bewegung::Gleichf, 250, 10, 50, false, false, false);
    }
    void ideal()
    {
        QFETCH(Bewegung, bewegung);
        QFETCH(int, v);
        QFETCH(int, winkel);
        QFETCH(int, hoehe);
        QFETCH(bool, amBoden);
        QFETCH(bool, endetAmBoden);
        QFETCH(bool, landung);
        const Parameter p{v, winkel, hoehe, 150, 0.1f, 1};
        const Flugbahn bahn = BahnVon(bewegung, p, bild, pixel, amBoden);
        QVERIFY(bahn.punkte.size() >= 2 || hoehe == 0);
        QCOMPARE(bahn.punkte.first(), QPointF(0, 0));
        QVERIFY(Dicht(bahn.punkte));
        const auto [vx, vy] = GenaueStartgeschwindigkeit(v, winkel);
        const double g = bewegung == Bewegung::Gleichf ? 0 : p.g;
        for (const QPointF& q : bahn.punkte) {
            if (bewegung == Bewegung::Fall) {
                QCOMPARE(q.x(), 0.0);
                continue;
            }
            // t from x, or from y where the motion goes straight up.
            const double t = vx > 1e-9 ? q.x() / vx : q.y() / vy;
            QVERIFY2(std::abs(vy * t - g / 2 * t * t - q.y()) < 1e-9,
                     qPrintable(QStringLiteral("%1 %2").arg(q.x()).arg(q.y())));
        }
        const Kennwerte k = BerechneKennwerte(p);
        const QPointF ende = bahn.punkte.last();
        if (endetAmBoden) {
            const double weite = bewegung == Bewegung::Fall ? 0 : k.wurfweite;
            QVERIFY(Nahe(ende, QPointF(weite, -hoehe)));
        } else {
            // Just past the edge it leaves by, and the point before still inside.
            QVERIFY(!Innen(ende));
            QVERIFY(Innen(bahn.punkte[bahn.punkte.size() - 2]));
            if (amBoden)
                QVERIFY(ende.y() >= -hoehe);
        }
        // Only the throw has a landing point of its own.
        QCOMPARE(bahn.landung.has_value(), landung);
        if (landung)
            QVERIFY(Nahe(*bahn.landung, QPointF(k.wurfweite, -hoehe)));
        QCOMPARE(bahn.scheitel.has_value(), bewegung == Bewegung::Wurf && winkel > 0);
        if (bahn.scheitel)
            QVERIFY(Nahe(*bahn.scheitel, QPointF(k.scheitelX, k.scheitelhoehe)));
    }

    // Far above the picture the steps grow with the distance, so a throw that climbs a hundred
    // pictures high needs few points more than one that stays inside.
    void weit_darueber()
    {
        const Parameter p{10000, 90, 0, 150, 0.1f, 1};
        const Flugbahn bahn = BahnVon(Bewegung::Wurf, p, bild, pixel, true);
        QVERIFY(Dicht(bahn.punkte));
        QVERIFY2(bahn.punkte.size() < 10000, qPrintable(QString::number(bahn.punkte.size())));
        QVERIFY(bahn.landung);
    }

    // A motion at rest is the start alone; one from rest on the ground line too while the run
    // stops there, else it falls out of the picture.
    void ruhend()
    {
        const Parameter p{0, 0, 0, 150, 0.1f, 1};
        for (const bool amBoden : {true, false}) {
            for (const Bewegung b : {Bewegung::Wurf, Bewegung::Fall, Bewegung::Gleichf}) {
                const Flugbahn bahn = BahnVon(b, p, bild, pixel, amBoden);
                QVERIFY(!bahn.scheitel);
                if (amBoden || b == Bewegung::Gleichf)
                    QCOMPARE(bahn.punkte, QList<QPointF>{QPointF(0, 0)});
                else
                    QVERIFY(bahn.punkte.last().y() < bild.unten);
            }
        }
    }

    // In air: on the integrated path, with the apex and landing of the characteristic values
    // with air; nothing without air.
    void luft_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("winkel");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<double>("k");
        QTest::addColumn<bool>("amBoden");
        QTest::addColumn<bool>("landet");
        QTest::newRow("tennis ball landing") << 300 << 45 << 50 << 0.0155 << true << true;
        QTest::newRow("strong drag landing") << 600 << 60 << 20 << 1.0 << true << true;
        QTest::newRow("leaving by the right edge") << 600 << 20 << 50 << 0.0155 << true << false;
        QTest::newRow("tennis ball on below the ground line")
            << 300 << 45 << 50 << 0.0155 << false << true;
    }
    void luft()
    {
        QFETCH(int, v);
        QFETCH(int, winkel);
        QFETCH(int, hoehe);
        QFETCH(double, k);
        QFETCH(bool, amBoden);
        QFETCH(bool, landet);
        Parameter p{v, winkel, hoehe, 150, 0.1f, 1};
        QVERIFY(BahnVon(Bewegung::Luft, p, bild, pixel, amBoden).punkte.isEmpty());
        p.k = k;
        const Flugbahn bahn = BahnVon(Bewegung::Luft, p, bild, pixel, amBoden);
        QCOMPARE(bahn.punkte.first(), QPointF(0, 0));
        QVERIFY(Dicht(bahn.punkte));
        const Kennwerte w = LuftKennwerte(p, p.g, k);
        QVERIFY(bahn.scheitel);
        QVERIFY(Nahe(*bahn.scheitel, QPointF(w.scheitelX, w.scheitelhoehe)));
        QCOMPARE(bahn.landung.has_value(), landet);
        if (landet)
            QVERIFY(Nahe(*bahn.landung, QPointF(w.wurfweite, -hoehe)));
        if (landet && amBoden)
            QVERIFY(Nahe(bahn.punkte.last(), QPointF(w.wurfweite, -hoehe), 1e-6));
        else
            QVERIFY(!Innen(bahn.punkte.last()));
        // Inside the picture, on the integrated path: the run's own, solved as long as a redraw
        // needs.
        const Luftbahn luft =
            Luftbahn::BisZurLandung(GenaueStartgeschwindigkeit(v, winkel).vx,
                                    GenaueStartgeschwindigkeit(v, winkel).vy, p.g, k, 150, 2);
        for (const double t : {0.01, 0.02}) {
            const Luftzustand z = luft.bei(t);
            QVERIFY(Innen(QPointF(z.x, z.y)));
            const auto naechster =
                std::min_element(bahn.punkte.begin(), bahn.punkte.end(), [&](QPointF a, QPointF b) {
                    return std::hypot(a.x() - z.x, a.y() - z.y) <
                           std::hypot(b.x() - z.x, b.y() - z.y);
                });
            QVERIFY(std::hypot(naechster->x() - z.x, naechster->y() - z.y) < pixel / 2);
        }
        // The air keeps it below and short of the ideal throw.
        const Kennwerte ideal = BerechneKennwerte(p);
        QVERIFY(bahn.scheitel->y() < ideal.scheitelhoehe);
        QVERIFY(bahn.scheitel->x() < ideal.scheitelX);
    }
};

QTEST_GUILESS_MAIN(TestFlugbahn)
#include "test_flugbahn.moc"
