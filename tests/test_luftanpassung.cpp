// SPDX-License-Identifier: GPL-3.0-or-later
// The drag fitted to series made with a known k and a seeded noise, and the series that cannot
// be fitted.
#include "modell/luftanpassung.h"
#include "modell/luftwiderstand.h"
#include "modell/luftwurf.h"

#include <QTest>
#include <cmath>
#include <random>

// Makes up measured series from known values and checks that PasseLuftwiderstandAn finds those
// values again. Reihe solves the path with Luftbahn, samples it like a film and adds noise; the
// fit sees just those points and g. The noisy cases are judged by the uncertainties the fit itself
// reports, the exact one by a fixed tolerance. Series that cannot be fitted must come back with a
// message in fehler.
Q_DECLARE_METATYPE(Luftwerte)
Q_DECLARE_METATYPE(Messreihe)

namespace {

// 60 frames a second as a phone films, each point off by a normal noise of rauschen cm.
Messreihe Reihe(const Luftwerte& w, double g, double dauer, double rauschen, unsigned saat)
{
    // The path starts at the origin, so the start point x0, y0 is added to each sample below.
    const Luftbahn bahn = Luftbahn::Loese(w.vx, w.vy, g, w.k, dauer);
    // A fixed seed repeats the same noise on each run. std::normal_distribution may turn it into
    // other numbers in another standard library, so the series can differ between platforms.
    std::mt19937 zufall(saat);
    std::normal_distribution<double> fehler(0, rauschen);
    Messreihe reihe;
    // Counting frames in whole numbers avoids summing up 1/60. The end is included: 0.8 s gives i
    // = 0 to 48, 49 points.
    for (int i = 0; i / 60.0 <= dauer; ++i) {
        const double t = i / 60.0;
        const Luftzustand z = bahn.bei(t);
        const double x = w.x0 + z.x + fehler(zufall);
        reihe.append({t, x, w.y0 + z.y + fehler(zufall)});
    }
    return reihe;
}

// A sigma of zero or NaN fails too, so a fit cannot pass without stating an uncertainty. A failure
// leaves this helper but not the calling test, so the remaining values are still compared.
void InnerhalbDreierFehler(const char* was, double ist, double soll, double sigma)
{
    QVERIFY2(sigma > 0 && std::abs(ist - soll) < 3 * sigma,
             qPrintable(QStringLiteral("%1: %2 +- %3, made with %4")
                            .arg(QLatin1String(was))
                            .arg(ist)
                            .arg(sigma)
                            .arg(soll)));
}

} // namespace

class TestLuftanpassung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gefunden_data()
    {
        QTest::addColumn<Luftwerte>("wahr");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("dauer");
        QTest::addColumn<double>("rauschen");
        QTest::newRow("table tennis ball across the classroom")
            << Luftwerte{3, -2, 400, 350, WiderstandK(Luft::tischtennis)} << 981.0 << 0.8 << 0.3;
        QTest::newRow("shuttlecock on the Moon, coarse measurement")
            << Luftwerte{-10, 25, 600, 900, WiderstandK(Luft::federball)} << 162.0 << 4.0 << 2.0;
        QTest::newRow("no air: k near 0") << Luftwerte{0, 0, 300, 300, 0} << 981.0 << 0.6 << 0.2;
    }
    void gefunden()
    {
        QFETCH(Luftwerte, wahr);
        QFETCH(double, g);
        QFETCH(double, dauer);
        QFETCH(double, rauschen);
        const Luftanpassung a = PasseLuftwiderstandAn(Reihe(wahr, g, dauer, rauschen, 20261216), g);
        // Checked first, because the values mean something only if the fit reported no error.
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler));
        InnerhalbDreierFehler("k", a.werte.k, wahr.k, a.unsicherheiten.k);
        InnerhalbDreierFehler("x0", a.werte.x0, wahr.x0, a.unsicherheiten.x0);
        InnerhalbDreierFehler("y0", a.werte.y0, wahr.y0, a.unsicherheiten.y0);
        InnerhalbDreierFehler("vx", a.werte.vx, wahr.vx, a.unsicherheiten.vx);
        // The check after this one expects a mean deviation of rauschen * sqrt(2), give or take 20
        // %: for a noise of 0.3 cm that is about 0.42 cm, so 0.34 to 0.51 passes.
        InnerhalbDreierFehler("vy", a.werte.vy, wahr.vy, a.unsicherheiten.vy);
        // A point's distance is off by the noise in x and in y.
        QVERIFY2(std::abs(a.mittlereAbweichung / (rauschen * std::sqrt(2)) - 1) < 0.2,
                 qPrintable(QString::number(a.mittlereAbweichung)));
    }

    // Points exactly on a path give that path back.
    void ohneRauschen()
    {
        // Ten times the tennis ball's k, so that the drag bends the path clearly within half a
        // second.
        const Luftwerte wahr{5, 1, 500, 200, WiderstandK(Luft::tennis) * 10};
        const Luftanpassung a = PasseLuftwiderstandAn(Reihe(wahr, 981, 0.5, 0, 1), 981);
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler));
        QVERIFY(std::abs(a.werte.k / wahr.k - 1) < 1e-4);
        QVERIFY(a.mittlereAbweichung < 1e-4);
    }

    // A ball that speeds up has no negative drag: the fit stops at k = 0, says so, and keeps
    // the start of the throw without air and an uncertainty for k.
    void nieNegativ_data()
    {
        QTest::addColumn<double>("schub");
        QTest::newRow("speeding up") << 40.0;
        QTest::newRow("exactly without air") << 0.0;
    }
    void nieNegativ()
    {
        QFETCH(double, schub);
        Messreihe reihe;
        for (int i = 0; i <= 30; ++i) {
            const double t = i / 60.0;
            reihe.append({t, 300 * t + schub * t * t, 300 * t - 981 * t * t / 2});
        }
        const Luftanpassung a = PasseLuftwiderstandAn(reihe, 981);
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler));
        QCOMPARE(a.werte.k, 0.0);
        QVERIFY(a.ohneWiderstand);
        QVERIFY(std::isfinite(a.unsicherheiten.k) && a.unsicherheiten.k >= 0);
        QVERIFY(std::abs(a.werte.vy - 300) < 1e-6);
        if (schub == 0)
            QVERIFY(std::abs(a.werte.vx - 300) < 1e-6);
    }

    void fehler_data()
    {
        QTest::addColumn<Messreihe>("reihe");
        QTest::addColumn<QString>("meldung");
        // Five values are sought, and each point gives two numbers: two points give 4, too few,
        // while three give 6.
        QTest::newRow("two points") << Messreihe{{0, 0, 0}, {0.1, 10, 5}}
                                    << "Für die Anpassung braucht es mindestens 3 Messpunkte.";
        // Enough points, but without any span of time they say nothing about a speed.
        QTest::newRow("all at one time") << Messreihe{{0.2, 0, 0}, {0.2, 10, 5}, {0.2, 20, 7}}
                                         << "Alle Messpunkte liegen zur selben Zeit.";
    }
    void fehler()
    {
        QFETCH(Messreihe, reihe);
        QFETCH(QString, meldung);
        QCOMPARE(PasseLuftwiderstandAn(reihe, 981).fehler, meldung);
    }
};

QTEST_GUILESS_MAIN(TestLuftanpassung)
#include "test_luftanpassung.moc"
