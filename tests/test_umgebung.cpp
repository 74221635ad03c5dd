// SPDX-License-Identifier: GPL-3.0-or-later
// The world of a throw: the balls' drag, and the dialog's choice as buttons and typed fields.
#include "modell/umgebung.h"

#include <QTest>

// Checks the drag constant of each ball and the way between the dialog's choice and a world. A
// choice is turned into a world under a given locale, with an empty optional as the answer to
// invalid input, and a valid world is turned back into the choice it came from. The declarations
// here let the program's types serve as columns of the data tables, so they come before the first
// use.
Q_DECLARE_METATYPE(Luft)
Q_DECLARE_METATYPE(Umgebungsauswahl)
Q_DECLARE_METATYPE(std::optional<Umgebung>)

namespace {

// Fixed locales keep the decimal sign independent of the machine the test runs on.
const QLocale deutsch(QLocale::German, QLocale::Germany);
const QLocale englisch(QLocale::English, QLocale::UnitedStates);

} // namespace

class TestUmgebung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // k = rho c_w A / (2 m), worked out by hand from mass and diameter.
    void baelle_data()
    {
        QTest::addColumn<Luft>("luft");
        QTest::addColumn<double>("k"); // 1/m
        // A is pi * 0.02^2 = 0.00125664 m^2, and divided by 2 * 0.0027 kg that gives 0.232711.
        // Times rho c_w = 0.54 this is 0.125664; the tennis and football rows follow from the same
        // 0.54.
        QTest::newRow("table tennis, 2.7 g, 40 mm") << Luft::tischtennis << 0.125664;
        QTest::newRow("tennis, 58 g, 67 mm") << Luft::tennis << 0.0164125;
        QTest::newRow("football, 430 g, 220 mm") << Luft::fussball << 0.0238688;
        QTest::newRow("shuttlecock, c_w 0.6") << Luft::federball << 0.246326;
        QTest::newRow("no air") << Luft::ohne << 0.0;
        QTest::newRow("own value: not the ball's") << Luft::eigen << 0.0;
    }
    void baelle()
    {
        QFETCH(Luft, luft);
        QFETCH(double, k);
        // The tolerance is relative, so for an expected 0 it is 0 too and the result must match
        // exactly.
        QVERIFY2(std::abs(WiderstandK(luft) - k) <= 1e-5 * k,
                 qPrintable(QString::number(WiderstandK(luft), 'g', 9)));
        // The 3.5 counts for the own value alone; with the other kinds of air it must be ignored.
        QCOMPARE(Widerstand({erdG, luft, 3.5}), luft == Luft::eigen ? 3.5 : WiderstandK(luft));
    }

    // The dialog's buttons and fields to a world and back.
    void auswahl_data()
    {
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<Umgebungsauswahl>("auswahl");
        QTest::addColumn<std::optional<Umgebung>>("umgebung");
        // Builds an expected world with no air unless told otherwise. g is a whole number in
        // cm/s^2, so 981 is 9.81 m/s^2.
        const auto welt = [](int g, Luft luft = Luft::ohne, double k = 0) {
            return std::optional(Umgebung{g, luft, k});
        };
        QTest::newRow("Earth") << deutsch << Umgebungsauswahl{} << welt(981);
        // The first number picks the button for g: 0 is Earth, 1 the Moon, 3 Jupiter, and -1 means
        // that the typed text counts.
        QTest::newRow("Moon, tennis")
            << deutsch << Umgebungsauswahl{1, {}, Luft::tennis, {}} << welt(162, Luft::tennis);
        QTest::newRow("Jupiter") << deutsch << Umgebungsauswahl{3, {}, Luft::ohne, {}}
                                 << welt(2479);
        QTest::newRow("own g") << deutsch << Umgebungsauswahl{-1, "274", Luft::ohne, {}}
                               << welt(274);
        QTest::newRow("own g and k, comma")
            << deutsch << Umgebungsauswahl{-1, "10000", Luft::eigen, "0,25"}
            << welt(10000, Luft::eigen, 0.25);
        // Both limits are themselves allowed: 1 for g and 10 for k, while 0 is refused for either.
        QTest::newRow("smallest g, largest k, point in German too")
            << deutsch << Umgebungsauswahl{-1, "1", Luft::eigen, "10"} << welt(1, Luft::eigen, 10);
        QTest::newRow("English: point") << englisch << Umgebungsauswahl{0, {}, Luft::eigen, "0.02"}
                                        << welt(981, Luft::eigen, 0.02);
        const std::optional<Umgebung> keine;
        QTest::newRow("own g empty")
            << deutsch << Umgebungsauswahl{-1, {}, Luft::ohne, {}} << keine;
        QTest::newRow("g 0") << deutsch << Umgebungsauswahl{-1, "0", Luft::ohne, {}} << keine;
        QTest::newRow("g above 10000")
            << deutsch << Umgebungsauswahl{-1, "10001", Luft::ohne, {}} << keine;
        // 162 alone would be in range; the sign makes the text invalid.
        QTest::newRow("g with a sign")
            << deutsch << Umgebungsauswahl{-1, "+162", Luft::ohne, {}} << keine;
        QTest::newRow("g decimal")
            << deutsch << Umgebungsauswahl{-1, "9,81", Luft::ohne, {}} << keine;
        QTest::newRow("k 0") << deutsch << Umgebungsauswahl{0, {}, Luft::eigen, "0,0"} << keine;
        QTest::newRow("k above 10")
            << deutsch << Umgebungsauswahl{0, {}, Luft::eigen, "10,5"} << keine;
        QTest::newRow("English: no comma")
            << englisch << Umgebungsauswahl{0, {}, Luft::eigen, "0,5"} << keine;
        QTest::newRow("k empty") << deutsch << Umgebungsauswahl{0, {}, Luft::eigen, {}} << keine;
        // A field not chosen does not count, whatever it holds.
        QTest::newRow("fields not chosen")
            << deutsch << Umgebungsauswahl{2, "abc", Luft::fussball, "-1"}
            << welt(371, Luft::fussball);
    }
    void auswahl()
    {
        QFETCH(QLocale, ort);
        QFETCH(Umgebungsauswahl, auswahl);
        QFETCH(std::optional<Umgebung>, umgebung);
        // Two empty optionals are equal, so the invalid rows pass only when the choice is refused.
        QCOMPARE(UmgebungAus(auswahl, ort), umgebung);
        // A world opens the dialog as it was chosen, fields not chosen left empty.
        if (umgebung && auswahl.gText != QStringLiteral("abc"))
            QCOMPARE(AuswahlFuer(*umgebung, ort), auswahl);
    }
};

QTEST_GUILESS_MAIN(TestUmgebung)
#include "test_umgebung.moc"
