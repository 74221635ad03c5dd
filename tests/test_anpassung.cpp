// SPDX-License-Identifier: GPL-3.0-or-later
// The model fitted to measured series made from known throws: the throw found again within its
// uncertainties, the uncertainties as large as the scatter makes them, exact data reproduced,
// series that determine nothing refused; the table as shown and copied, and the values taken
// over into the fields.
#include "modell/anpassung.h"

#include <QTest>
#include <QTranslator>
#include <cmath>
#include <numbers>
#include <random>

namespace {

const QLocale deutsch(QLocale::German, QLocale::Germany);

struct Wurfdaten {
    double v = 300;      // cm/s
    double winkel = 40;  // degrees
    double g = 981;      // cm/s²
    double x0 = 12;      // cm, at the launch
    double y0 = -7;      // cm, at the launch
    int n = 20;          // points
    double t0 = 0;       // s, the launch and the first point, as a video's clock may give it
    double dauer = 0.6;  // s, from the first point to the last
    double rauschen = 0; // cm, standard deviation of the noise on x and on y
};

double Vx(const Wurfdaten& w)
{
    return w.v * std::cos(w.winkel * std::numbers::pi / 180);
}

double Vy(const Wurfdaten& w)
{
    return w.v * std::sin(w.winkel * std::numbers::pi / 180);
}

// Evenly spaced flashes of the throw, each coordinate with its own normal noise.
Messreihe Reihe(const Wurfdaten& w, std::mt19937& zufall)
{
    std::normal_distribution<double> rauschen(0, w.rauschen);
    Messreihe reihe;
    for (int i = 0; i < w.n; ++i) {
        const double t = w.dauer * i / (w.n - 1);
        Messpunkt m{w.t0 + t, w.x0 + Vx(w) * t, w.y0 + Vy(w) * t - w.g * t * t / 2};
        if (w.rauschen > 0) {
            m.x += rauschen(zufall);
            m.y += rauschen(zufall);
        }
        reihe.append(m);
    }
    return reihe;
}

Messreihe Reihe(const Wurfdaten& w)
{
    std::mt19937 zufall(20261216);
    return Reihe(w, zufall);
}

QString Abweichung(const char* name, const Schaetzwert& s, double soll)
{
    return QStringLiteral("%1 = %2 ± %3, expected %4")
        .arg(QLatin1String(name))
        .arg(s.wert, 0, 'g', 10)
        .arg(s.fehler, 0, 'g', 3)
        .arg(soll, 0, 'g', 10);
}

// Within three standard errors; that they are not too wide is checked on their own.
bool InDreiSigma(const Schaetzwert& s, double soll)
{
    return std::isfinite(s.fehler) && std::abs(s.wert - soll) <= 3 * s.fehler;
}

} // namespace

Q_DECLARE_METATYPE(Messreihe)
Q_DECLARE_METATYPE(Anpassungsfehler)
Q_DECLARE_METATYPE(Anpassung)

class TestAnpassung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wiedergefunden_data()
    {
        QTest::addColumn<bool>("gMitbestimmen");
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("winkel");
        QTest::addColumn<double>("g");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("rauschen");
        QTest::newRow("g given, 300 cm/s at 40°") << false << 300.0 << 40.0 << 981.0 << 20 << 0.5;
        QTest::newRow("g given, horizontal, 6 points")
            << false << 150.0 << 0.0 << 981.0 << 6 << 1.0;
        QTest::newRow("g given as the Moon's") << false << 200.0 << 60.0 << 162.0 << 30 << 0.5;
        QTest::newRow("g fitted, 300 cm/s at 40°") << true << 300.0 << 40.0 << 981.0 << 20 << 0.5;
        QTest::newRow("g fitted, steep and noisy, 100 points")
            << true << 500.0 << 75.0 << 981.0 << 100 << 2.0;
        QTest::newRow("g fitted, the Moon's") << true << 200.0 << 20.0 << 162.0 << 40 << 0.3;
        QTest::newRow("g fitted, downward throw") << true << 250.0 << -30.0 << 981.0 << 15 << 0.5;
        QTest::newRow("g fitted, 10000 points") << true << 300.0 << 45.0 << 981.0 << 10000 << 1.0;
    }
    void wiedergefunden()
    {
        QFETCH(bool, gMitbestimmen);
        QFETCH(double, v);
        QFETCH(double, winkel);
        QFETCH(double, g);
        QFETCH(int, n);
        QFETCH(double, rauschen);
        const Wurfdaten w{.v = v, .winkel = winkel, .g = g, .n = n, .rauschen = rauschen};
        const Anpassung a = PasseModellAn(Reihe(w), {.g = g, .gMitbestimmen = gMitbestimmen});
        QCOMPARE(a.fehler, Anpassungsfehler::keiner);
        QCOMPARE(a.gMitbestimmt, gMitbestimmen);
        const struct {
            const char* name;
            Schaetzwert ist;
            double soll;
        } werte[] = {{"v", a.v, v},       {"angle", a.winkel, winkel}, {"vx", a.vx, Vx(w)},
                     {"vy", a.vy, Vy(w)}, {"x0", a.x0, w.x0},          {"y0", a.y0, w.y0}};
        for (const auto& [name, ist, soll] : werte)
            QVERIFY2(InDreiSigma(ist, soll), qPrintable(Abweichung(name, ist, soll)));
        if (gMitbestimmen)
            QVERIFY2(InDreiSigma(a.g, g), qPrintable(Abweichung("g", a.g, g)));
        else
            QCOMPARE(a.g.wert, g);

        // The distances are the noise of both coordinates together, less what the fit absorbs.
        QCOMPARE(a.abstaende.size(), n);
        const int p = gMitbestimmen ? 5 : 4;
        const double erwartet = rauschen * std::sqrt(2.0 * (n - p / 2.0) / n);
        QVERIFY2(std::abs(a.mittlereAbweichung - erwartet) < 0.5 * erwartet,
                 qPrintable(QString::number(a.mittlereAbweichung)));
        double summe = 0;
        for (double d : a.abstaende)
            summe += d * d;
        QVERIFY(qFuzzyCompare(std::sqrt(summe / n), a.mittlereAbweichung));
    }

    // Over many seeds, about 68 % of the estimates lie within one standard error of the truth:
    // errors that were too large would pass the test above just as well.
    void unsicherheitenPassen()
    {
        std::mt19937 zufall(4711);
        const Wurfdaten w{.n = 12, .rauschen = 1.0};
        constexpr int laeufe = 400;
        int v = 0, winkel = 0, g = 0, y0 = 0, vx = 0;
        const auto innen = [](const Schaetzwert& s, double soll) {
            return std::abs(s.wert - soll) <= s.fehler ? 1 : 0;
        };
        for (int i = 0; i < laeufe; ++i) {
            const Anpassung a = PasseModellAn(Reihe(w, zufall), {.gMitbestimmen = true});
            QCOMPARE(a.fehler, Anpassungsfehler::keiner);
            v += innen(a.v, w.v);
            winkel += innen(a.winkel, w.winkel);
            g += innen(a.g, w.g);
            y0 += innen(a.y0, w.y0);
            vx += innen(a.vx, Vx(w));
        }
        // Student's t with 9 and 10 degrees of freedom puts about 66 % within one error; the
        // bounds are three binomial standard deviations around it.
        for (const int anzahl : {v, winkel, g, y0, vx}) {
            const double anteil = double(anzahl) / laeufe;
            QVERIFY2(anteil > 0.59 && anteil < 0.73, qPrintable(QString::number(anteil)));
        }
    }

    // Points right on a parabola: it is found exactly, and passes through them; also when the
    // clock started an hour before the throw, where t and t² hardly differ in their shape.
    void exakt_data()
    {
        QTest::addColumn<bool>("gMitbestimmen");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("t0");
        QTest::newRow("g given") << false << 5 << 0.0;
        QTest::newRow("g fitted") << true << 5 << 0.0;
        QTest::newRow("g fitted from three points") << true << 3 << 0.0;
        QTest::newRow("g fitted, clock from an hour before") << true << 20 << 3600.0;
    }
    void exakt()
    {
        QFETCH(bool, gMitbestimmen);
        QFETCH(int, n);
        QFETCH(double, t0);
        const Wurfdaten w{.v = 250, .winkel = 53, .n = n, .t0 = t0, .dauer = 0.4};
        const Messreihe reihe = Reihe(w);
        const Anpassung a = PasseModellAn(reihe, {.gMitbestimmen = gMitbestimmen});
        QCOMPARE(a.fehler, Anpassungsfehler::keiner);
        const auto nah = [](double ist, double soll) { return std::abs(ist - soll) < 1e-9; };
        QVERIFY2(std::abs(a.g.wert - 981) < 1e-6, qPrintable(QString::number(a.g.wert, 'g', 17)));
        QVERIFY(nah(a.mittlereAbweichung, 0));
        if (t0 > 0)
            return; // the values at t = 0 lie an hour before the points, beyond what they tell
        for (const Messpunkt& m : reihe) {
            const Messpunkt modell = Modellort(a, m.t);
            QVERIFY(nah(modell.x, m.x) && nah(modell.y, m.y));
        }
        QVERIFY(nah(a.v.wert, 250));
        QVERIFY(nah(a.winkel.wert, 53));
        QVERIFY(nah(a.x0.wert, w.x0));
        QVERIFY(nah(a.y0.wert, w.y0));
        // As many points as y has parameters: nothing is left to estimate y's scatter with,
        // while x still has one degree of freedom.
        const bool yOffen = gMitbestimmen && n == 3;
        QCOMPARE(std::isnan(a.vy.fehler), yOffen);
        QCOMPARE(std::isnan(a.g.fehler), yOffen || !gMitbestimmen);
        QCOMPARE(std::isnan(a.v.fehler), yOffen);
        QVERIFY(nah(a.vx.fehler, 0));
    }

    void entartet_data()
    {
        QTest::addColumn<Messreihe>("reihe");
        QTest::addColumn<bool>("gMitbestimmen");
        QTest::addColumn<Anpassungsfehler>("fehler");
        QTest::addColumn<QString>("meldung");
        const QString wenige = "Für die Anpassung sind mindestens 3 Messpunkte nötig.";
        const QString zeit =
            "Alle Messpunkte haben dieselbe Zeit; daraus lässt sich keine Bewegung bestimmen.";
        const QString singulaer = "Die Messpunkte legen das Modell nicht eindeutig fest; es gibt "
                                  "zu wenige verschiedene Zeiten.";
        const QString ungueltig = "Die Messreihe enthält einen Wert, der keine endliche Zahl ist.";
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("empty") << Messreihe{} << false << Anpassungsfehler::zuWenigePunkte
                               << wenige;
        QTest::newRow("two points") << Messreihe{{0, 0, 0}, {0.1, 20, 10}} << false
                                    << Anpassungsfehler::zuWenigePunkte << wenige;
        QTest::newRow("all at one time")
            << Messreihe{{0.2, 0, 0}, {0.2, 20, 10}, {0.2, 40, 15}, {0.2, 60, 12}} << false
            << Anpassungsfehler::eineZeit << zeit;
        QTest::newRow("all at one time, g fitted") << Messreihe{{0, 0, 0}, {0, 1, 1}, {0, 2, 2}}
                                                   << true << Anpassungsfehler::eineZeit << zeit;
        QTest::newRow("two times, g fitted")
            << Messreihe{{0, 0, 0}, {0, 1, 1}, {0.1, 20, 10}, {0.1, 21, 11}} << true
            << Anpassungsfehler::singulaer << singulaer;
        QTest::newRow("two times, g given: a line through them")
            << Messreihe{{0, 0, 0}, {0, 1, 1}, {0.1, 20, 10}, {0.1, 21, 11}} << false
            << Anpassungsfehler::keiner << QString();
        QTest::newRow("not a number") << Messreihe{{0, 0, 0}, {0.1, std::nan(""), 1}, {0.2, 20, 10}}
                                      << false << Anpassungsfehler::ungueltigerWert << ungueltig;
        QTest::newRow("an infinite time") << Messreihe{{0, 0, 0}, {0.1, 1, 1}, {inf, 20, 10}}
                                          << true << Anpassungsfehler::ungueltigerWert << ungueltig;
        QTest::newRow("beyond double's range")
            << Messreihe{{0, 0, 0}, {0.1, 1e300, -1e300}, {0.2, -1e300, 1e300}, {0.3, 1, 1}} << true
            << Anpassungsfehler::singulaer << singulaer;
    }
    void entartet()
    {
        QFETCH(Messreihe, reihe);
        QFETCH(bool, gMitbestimmen);
        QFETCH(Anpassungsfehler, fehler);
        QFETCH(QString, meldung);
        const Anpassung a = PasseModellAn(reihe, {.gMitbestimmen = gMitbestimmen});
        QCOMPARE(a.fehler, fehler);
        QCOMPARE(Anpassungsmeldung(a.fehler), meldung);
        if (fehler != Anpassungsfehler::keiner) {
            QVERIFY(Anpassungszeilen(a, deutsch).isEmpty());
            QVERIFY(a.abstaende.isEmpty());
        }
    }

    // The copied table: the uncertainties with two significant digits and their values to
    // match, one decimal where an error is none or exact, the mean deviation with two; none for
    // a given g, "–" where there are no points left over for one.
    void text_data()
    {
        QTest::addColumn<Anpassung>("anpassung");
        QTest::addColumn<QString>("text");
        Anpassung gegeben;
        gegeben.v = {312.45, 2.349};
        gegeben.winkel = {-12.25, 0.051};
        gegeben.vx = {305.3, 1.96};
        gegeben.vy = {-66.31, 2.04};
        gegeben.g = {981, std::nan("")};
        gegeben.x0 = {0.04, 0.71};
        gegeben.y0 = {-1.5, 0.8};
        gegeben.abstaende = {0.5, 1.5, 0.2, 1.1};
        gegeben.mittlereAbweichung = 0.955;
        QTest::newRow("g given") << gegeben
                                 << QStringLiteral("Größe\tWert\tUnsicherheit\tEinheit\n"
                                                   "Abwurfgeschwindigkeit\t312,5\t2,3\tcm/s\n"
                                                   "Abwurfwinkel\t-12,250\t0,051\t°\n"
                                                   "vx\t305,3\t2,0\tcm/s\n"
                                                   "vy zu Beginn\t-66,3\t2,0\tcm/s\n"
                                                   "Fallbeschleunigung\t981,0\t\tcm/s²\n"
                                                   "Startpunkt x\t0,04\t0,71\tcm\n"
                                                   "Startpunkt y\t-1,50\t0,80\tcm\n"
                                                   "mittlere Abweichung\t0,96\t\tcm\n"
                                                   "Messpunkte\t4\t\t\n");

        const Wurfdaten w{.v = 250, .winkel = 36.87, .x0 = 0, .y0 = 0, .n = 3, .dauer = 0.2};
        QTest::newRow("g fitted from three points")
            << PasseModellAn(Reihe(w), {.gMitbestimmen = true})
            << QStringLiteral("Größe\tWert\tUnsicherheit\tEinheit\n"
                              "Abwurfgeschwindigkeit\t250,0\t–\tcm/s\n"
                              "Abwurfwinkel\t36,9\t–\t°\n"
                              "vx\t200,0\t0,0\tcm/s\n"
                              "vy zu Beginn\t150,0\t–\tcm/s\n"
                              "Fallbeschleunigung\t981,0\t–\tcm/s²\n"
                              "Startpunkt x\t0,0\t0,0\tcm\n"
                              "Startpunkt y\t0,0\t–\tcm\n"
                              "mittlere Abweichung\t0,00\t\tcm\n"
                              "Messpunkte\t3\t\t\n");
    }
    void text()
    {
        QFETCH(Anpassung, anpassung);
        QFETCH(QString, text);
        QCOMPARE(AnpassungText(anpassung, deutsch), text);
    }

    // In English: the translated table with decimal points, and a translated message.
    void englisch()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(QStringLiteral(":/i18n/parabolix_en.qm")));
        QCoreApplication::installTranslator(&englisch);
        const Wurfdaten w{.v = 250, .winkel = 53, .n = 5, .dauer = 0.4};
        const QString text = AnpassungText(PasseModellAn(Reihe(w)),
                                           QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QString meldung = Anpassungsmeldung(Anpassungsfehler::eineZeit);
        QCoreApplication::removeTranslator(&englisch);
        QCOMPARE(text, QStringLiteral("Quantity\tValue\tUncertainty\tUnit\n"
                                      "Launch speed\t250.0\t0.0\tcm/s\n"
                                      "Launch angle\t53.0\t0.0\t°\n"
                                      "vx\t150.5\t0.0\tcm/s\n"
                                      "vy at the start\t199.7\t0.0\tcm/s\n"
                                      "Gravitational acceleration\t981.0\t\tcm/s²\n"
                                      "x of the start\t12.0\t0.0\tcm\n"
                                      "y of the start\t-7.0\t0.0\tcm\n"
                                      "RMS deviation\t0.00\t\tcm\n"
                                      "Measured points\t5\t\t\n"));
        QCOMPARE(meldung, QStringLiteral("All measured points have the same time, so no motion can "
                                         "be found from them."));
    }

    // Rounded as typed into the fields, and refused with a reason beyond their ranges.
    void uebernahme_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("winkel");
        QTest::addColumn<double>("geschwindigkeit");
        QTest::addColumn<double>("grad");
        QTest::addColumn<QString>("hindernis");
        const QString schnell = "Die Abwurfgeschwindigkeit von %1 cm/s liegt außerhalb des "
                                "Bereichs von 0 bis 100000 cm/s.";
        const QString winkel = "Der Abwurfwinkel von %1° liegt außerhalb des Bereichs von 0° "
                               "bis 90°.";
        QTest::newRow("rounded, halves away from zero")
            << 249.5 << 36.87 << 250.0 << 37.0 << QString();
        QTest::newRow("edges of the ranges") << 100000.4 << 90.4 << 100000.0 << 90.0 << QString();
        QTest::newRow("slightly downward rounds to 0°")
            << 200.0 << -0.4 << 200.0 << 0.0 << QString();
        QTest::newRow("downward") << 200.0 << -20.2 << 200.0 << -20.0 << winkel.arg("-20");
        QTest::newRow("to the left") << 200.0 << 120.0 << 200.0 << 120.0 << winkel.arg("120");
        QTest::newRow("too fast") << 123456.0 << 45.0 << 123456.0 << 45.0 << schnell.arg("123456");
        QTest::newRow("both") << 100000.5 << 90.5 << 100001.0 << 91.0
                              << schnell.arg("100001") + QLatin1Char('\n') + winkel.arg("91");
    }
    void uebernahme()
    {
        QFETCH(double, v);
        QFETCH(double, winkel);
        QFETCH(double, geschwindigkeit);
        QFETCH(double, grad);
        QFETCH(QString, hindernis);
        Anpassung a;
        a.v.wert = v;
        a.winkel.wert = winkel;
        const Uebernahmewerte w = Uebernahme(a);
        QCOMPARE(w.geschwindigkeit, geschwindigkeit);
        QCOMPARE(w.winkel, grad);
        QCOMPARE(Uebernahmehindernis(w, deutsch), hindernis);
    }

    // A fitted g is offered rounded, for the world, within the world's range; a given one not.
    void uebernahmeMitG_data()
    {
        QTest::addColumn<bool>("mitbestimmt");
        QTest::addColumn<double>("g");
        QTest::addColumn<std::optional<double>>("uebernommen");
        QTest::addColumn<QString>("hindernis");
        const QString ausserhalb = "Die Fallbeschleunigung von %1 cm/s² liegt außerhalb des "
                                   "Bereichs von 1 bis 10000 cm/s².";
        QTest::newRow("given") << false << 981.0 << std::optional<double>() << QString();
        QTest::newRow("fitted, the Moon's")
            << true << 161.6 << std::optional<double>(162) << QString();
        QTest::newRow("fitted, the edge")
            << true << 10000.4 << std::optional<double>(10000) << QString();
        QTest::newRow("fitted, too strong")
            << true << 10000.5 << std::optional<double>(10001) << ausserhalb.arg("10001");
        QTest::newRow("fitted, upwards")
            << true << -20.0 << std::optional<double>(-20) << ausserhalb.arg("-20");
    }
    void uebernahmeMitG()
    {
        QFETCH(bool, mitbestimmt);
        QFETCH(double, g);
        QFETCH(std::optional<double>, uebernommen);
        QFETCH(QString, hindernis);
        Anpassung a;
        a.v.wert = 300;
        a.winkel.wert = 40;
        a.g.wert = g;
        a.gMitbestimmt = mitbestimmt;
        const Uebernahmewerte w = Uebernahme(a);
        QCOMPARE(w.g, uebernommen);
        QCOMPARE(Uebernahmehindernis(w, deutsch), hindernis);
    }

    // The strobe interval offered where the times step evenly by what the field takes.
    void gleicherAbstand_data()
    {
        QTest::addColumn<Messreihe>("reihe");
        QTest::addColumn<int>("hundertstel");
        const auto schritte = [](double t0, double schritt, int n) {
            Messreihe r;
            for (int i = 0; i < n; ++i)
                r.append({t0 + i * schritt, double(i), 0});
            return r;
        };
        QTest::newRow("the photo's 0,05 s") << schritte(0, 0.05, 12) << 5;
        QTest::newRow("a second, late clock") << schritte(7.3, 1.0, 4) << 100;
        QTest::newRow("a film's 1/60 s") << schritte(0, 1.0 / 60, 10) << 0;
        QTest::newRow("0,03 s, below the field") << schritte(0, 0.03, 10) << 0;
        QTest::newRow("2 s, above the field") << schritte(0, 2, 3) << 0;
        Messreihe luecke = schritte(0, 0.1, 6);
        luecke.removeAt(3);
        QTest::newRow("a point missing") << luecke << 0;
        QTest::newRow("one point") << schritte(0, 0.1, 1) << 0;
    }
    void gleicherAbstand()
    {
        QFETCH(Messreihe, reihe);
        QFETCH(int, hundertstel);
        QCOMPARE(GleicherAbstand(reihe).value_or(0), hundertstel);
    }

    // More than 5 % of the series' extent off the model on average is a bad fit: a ball lying
    // still is no throw.
    void folgtSchlecht()
    {
        Messreihe still;
        std::mt19937 zufall(20261216);
        std::normal_distribution<double> zittern(0, 0.3);
        for (int i = 0; i < 20; ++i)
            still.append({i * 0.05, 50 + zittern(zufall), 20 + zittern(zufall)});
        QVERIFY(FolgtSchlecht(PasseModellAn(still), still));
        const Messreihe wurf = Reihe({.rauschen = 0.5});
        QVERIFY(!FolgtSchlecht(PasseModellAn(wurf), wurf));
        QVERIFY(!FolgtSchlecht(Anpassung{}, {}));
    }
};

QTEST_GUILESS_MAIN(TestAnpassung)
#include "test_anpassung.moc"
