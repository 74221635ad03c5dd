// SPDX-License-Identifier: GPL-3.0-or-later
// The world of a throw: the balls' drag, and the dialog's choice as buttons and typed fields.
#include "modell/umgebung.h"

#include <QTest>

// Table-driven checks of a throw's world, meaning its gravity and the drag value k of its ball.
// Each "_data" slot fills rows that Qt Test feeds one by one to the slot of the same name. The
// first two pairs compare computed k with hand-worked numbers, the third reads a ball from text
// and writes it back, and the last turns the dialog's choice into a world and back again. The
// declarations here let the model's types travel through the test's columns.
Q_DECLARE_METATYPE(Luft)
Q_DECLARE_METATYPE(Umgebungsauswahl)
Q_DECLARE_METATYPE(std::optional<Umgebung>)
Q_DECLARE_METATYPE(Ballwerte)
Q_DECLARE_METATYPE(std::optional<Ballwerte>)

namespace {

// Passed explicitly to each conversion, so the results do not depend on the machine's own locale.
// German writes a decimal comma, English a decimal point.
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
        // With rho = 1.2 kg/m³ and c_w = 0.45: 1.2 * 0.45 * pi * 0.02² / (2 * 0.0027) = 0.125664.
        QTest::newRow("table tennis, 2.7 g, 40 mm") << Luft::tischtennis << 0.125664;
        QTest::newRow("tennis, 58 g, 67 mm") << Luft::tennis << 0.0164125;
        QTest::newRow("football, 430 g, 220 mm") << Luft::fussball << 0.0238688;
        QTest::newRow("shuttlecock, c_w 0.6") << Luft::federball << 0.246326;
        QTest::newRow("no air") << Luft::ohne << 0.0;
        // The enum alone carries no k for this choice, so the lookup by kind gives 0; the value
        // comes from the world.
        QTest::newRow("own value: not the ball's") << Luft::eigen << 0.0;
    }
    void baelle()
    {
        QFETCH(Luft, luft);
        QFETCH(double, k);
        // The tolerance is relative to k, so for the two rows with k = 0 it shrinks to nothing and
        // the result must be exactly 0.
        QVERIFY2(std::abs(WiderstandK(luft) - k) <= 1e-5 * k,
                 qPrintable(QString::number(WiderstandK(luft), 'g', 9)));
        // The 3.5 is a decoy for every kind but eigen: only there may the world's own k win over
        // the ball's.
        QCOMPARE(Widerstand({erdG, luft, 3.5}), luft == Luft::eigen ? 3.5 : WiderstandK(luft));
    }

    // A ball of one's own: k = rho c_w pi d^2 / (8 m), worked out by hand, from mass in g,
    // diameter in mm and c_w; the program's own balls give their own k.
    void eigenerBall_data()
    {
        QTest::addColumn<Ballwerte>("ball");
        QTest::addColumn<double>("k"); // 1/m
        QTest::newRow("57 g, 67 mm, 0.45") << Ballwerte{57, 67, 0.45} << 0.0167005;
        // Expecting the built-in ball's result ties both overloads to one formula.
        QTest::newRow("as the tennis ball") << Ballwerte{58, 67, 0.45} << WiderstandK(Luft::tennis);
        QTest::newRow("as the shuttlecock")
            << Ballwerte{5, 66, 0.6} << WiderstandK(Luft::federball);
        // 1.2 * 0.5 * pi * 0.3² / (8 * 0.002) = 10.6029, the one row beyond the largest k allowed.
        QTest::newRow("a balloon, 2 g, 300 mm, 0.5") << Ballwerte{2, 300, 0.5} << 10.6029;
        QTest::newRow("a shot, 4000 g, 110 mm, 0.45") << Ballwerte{4000, 110, 0.45} << 0.00064147;
    }
    void eigenerBall()
    {
        QFETCH(Ballwerte, ball);
        QFETCH(double, k);
        QVERIFY2(std::abs(WiderstandK(ball) - k) <= 1e-4 * k,
                 qPrintable(QString::number(WiderstandK(ball), 'g', 9)));
        // The 3.5 must be ignored here, since the ball's own values decide.
        const Umgebung u{erdG, Luft::ball, 3.5, ball};
        QCOMPARE(Widerstand(u), WiderstandK(ball));
        // Its k is the world's only when the ball is chosen.
        QCOMPARE(Widerstand({erdG, Luft::eigen, 3.5, ball}), 3.5);
        // k itself is computed without a limit; BallMitK is what turns a ball down. The balloon
        // with 10.6029 therefore gives no value, the other rows do.
        QCOMPARE(BallMitK(ball).has_value(), k <= groesstesK);
    }

    // "MASS,DIAMETER,CW" as "--ball" and "ball=" take it: three numbers above 0 with points,
    // whose k lies in the bounds of a k of one's own.
    void ballText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Ballwerte>>("ball");
        // Typed as the column's optional, because the type streamed into a row must match the
        // column's.
        const std::optional<Ballwerte> keiner;
        QTest::newRow("whole") << "57,67,0.45" << std::optional(Ballwerte{57, 67, 0.45});
        QTest::newRow("decimals") << "2.7,40.5,0.6" << std::optional(Ballwerte{2.7, 40.5, 0.6});
        // All three numbers are well formed; the ball is refused only for its k of about 10.6.
        QTest::newRow("k above 10") << "2,300,0.5" << keiner;
        QTest::newRow("mass 0") << "0,67,0.45" << keiner;
        QTest::newRow("c_w 0.0") << "57,67,0.0" << keiner;
        QTest::newRow("two") << "57,67" << keiner;
        QTest::newRow("four") << "57,67,0.45,1" << keiner;
        // The comma already separates the fields, so this splits into four parts: 57, 67, 0 and
        // 45.
        QTest::newRow("decimal comma") << "57,67,0,45" << keiner;
        QTest::newRow("blank") << "57, 67,0.45" << keiner;
        QTest::newRow("sign") << "+57,67,0.45" << keiner;
        QTest::newRow("exponent") << "5e1,67,0.45" << keiner;
        QTest::newRow("inf") << "inf,67,0.45" << keiner;
        QTest::newRow("empty") << "" << keiner;
    }
    void ballText()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Ballwerte>, ball);
        QCOMPARE(LiesBall(text), ball);
        // Accepted texts must come back character for character, so a new valid row has to be
        // spelled the way Balltext writes it.
        if (ball)
            QCOMPARE(Balltext(*ball), text);
    }

    // The dialog's buttons and fields to a world and back.
    void auswahl_data()
    {
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<Umgebungsauswahl>("auswahl");
        QTest::addColumn<std::optional<Umgebung>>("umgebung");
        // g is a whole number in cm/s², so Earth's 9.81 m/s² is 981.
        const auto welt = [](int g, Luft luft = Luft::ohne, double k = 0) {
            return std::optional(Umgebung{g, luft, k});
        };
        QTest::newRow("Earth") << deutsch << Umgebungsauswahl{} << welt(981);
        // The first member picks a listed world: 0 gives 981, 1 gives 162, 2 gives 371 and 3 gives
        // 2479. With -1 the typed g counts instead.
        QTest::newRow("Moon, tennis")
            << deutsch << Umgebungsauswahl{1, {}, Luft::tennis, {}} << welt(162, Luft::tennis);
        QTest::newRow("Jupiter") << deutsch << Umgebungsauswahl{3, {}, Luft::ohne, {}}
                                 << welt(2479);
        QTest::newRow("own g") << deutsch << Umgebungsauswahl{-1, "274", Luft::ohne, {}}
                               << welt(274);
        QTest::newRow("own g and k, comma")
            << deutsch << Umgebungsauswahl{-1, "10000", Luft::eigen, "0,25"}
            << welt(10000, Luft::eigen, 0.25);
        // Both limits are themselves allowed; 0 and 10001 for g, and 10,5 for k, fall outside.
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
        QTest::newRow("g with a sign")
            << deutsch << Umgebungsauswahl{-1, "+162", Luft::ohne, {}} << keine;
        QTest::newRow("g decimal")
            << deutsch << Umgebungsauswahl{-1, "9,81", Luft::ohne, {}} << keine;
        QTest::newRow("k 0") << deutsch << Umgebungsauswahl{0, {}, Luft::eigen, "0,0"} << keine;
        QTest::newRow("k above 10")
            << deutsch << Umgebungsauswahl{0, {}, Luft::eigen, "10,5"} << keine;
        // In US English the comma groups digits, so this must be refused rather than read as 5.
        QTest::newRow("English: no comma")
            << englisch << Umgebungsauswahl{0, {}, Luft::eigen, "0,5"} << keine;
        QTest::newRow("k empty") << deutsch << Umgebungsauswahl{0, {}, Luft::eigen, {}} << keine;
        // A field not chosen does not count, whatever it holds.
        QTest::newRow("fields not chosen")
            << deutsch << Umgebungsauswahl{2, "abc", Luft::fussball, "-1"}
            << welt(371, Luft::fussball);
        // Earth with a ball of one's own; only the three typed fields vary.
        const auto ball = [](QString masse, QString durchmesser, QString cw) {
            return Umgebungsauswahl{0, {}, Luft::ball, {}, masse, durchmesser, cw};
        };
        const auto mitBall = [](Ballwerte b) {
            return std::optional(Umgebung{erdG, Luft::ball, 0, b});
        };
        QTest::newRow("own ball, commas")
            << deutsch << ball("57", "67", "0,45") << mitBall({57, 67, 0.45});
        QTest::newRow("own ball, English")
            << englisch << ball("2.7", "40", "0.5") << mitBall({2.7, 40, 0.5});
        QTest::newRow("own ball, no mass") << deutsch << ball({}, "67", "0,45") << keine;
        QTest::newRow("own ball, diameter 0") << deutsch << ball("57", "0", "0,45") << keine;
        QTest::newRow("own ball, c_w with a sign") << deutsch << ball("57", "67", "-0,45") << keine;
        // Each field is valid by itself, yet the k of about 10.6 rules the world out.
        QTest::newRow("own ball, k above 10") << deutsch << ball("2", "300", "0,5") << keine;
        QTest::newRow("own ball, English: no comma")
            << englisch << ball("57", "67", "0,45") << keine;
    }
    void auswahl()
    {
        QFETCH(QLocale, ort);
        QFETCH(Umgebungsauswahl, auswahl);
        QFETCH(std::optional<Umgebung>, umgebung);
        // A refused choice is an empty optional, so one comparison covers both outcomes.
        QCOMPARE(UmgebungAus(auswahl, ort), umgebung);
        // The k the dialog shows beside a ball's fields, also when it is too large.
        if (auswahl.luft == Luft::ball) {
            // Without a world there are two cases: a field that cannot be read gives no k, while 2
            // g, 300 mm and 0,5 still give 10.6 to show.
            const std::optional<double> k = BallKAus(auswahl, ort);
            if (umgebung)
                QCOMPARE(k, std::optional(Widerstand(*umgebung)));
            else
                QVERIFY(!k || *k > groesstesK);
        }
        // A world opens the dialog as it was chosen, fields not chosen left empty.
        if (umgebung && auswahl.gText != QStringLiteral("abc"))
            QCOMPARE(AuswahlFuer(*umgebung, ort), auswahl);
    }
};

// Only model code runs here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestUmgebung)
#include "test_umgebung.moc"
