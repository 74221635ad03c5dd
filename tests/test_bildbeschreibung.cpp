// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's spoken description: parameters, marks and characteristic values in words.
#include "modell/bildbeschreibung.h"
#include "modell/parameter.h"

#include <QTest>

// Lets the two structs be stored in test data columns. The macro specialises a Qt template and so
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Parameter)
Q_DECLARE_METATYPE(Markenzahl)

namespace {

// Fixed locales keep the expected texts independent of the machine's settings. German writes 0,10
// and American English 1.00; the words are German under both.
const QLocale deutsch(QLocale::German, QLocale::Germany);
const QLocale englisch(QLocale::English, QLocale::UnitedStates);

} // namespace

class TestBildbeschreibung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<Parameter>("parameter");
        QTest::addColumn<Markenzahl>("marken");
        QTest::addColumn<bool>("raster");
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<QString>("text");
        // The fields are speed, angle, start height, picture height, flash interval and slow
        // motion. A level throw from height 0 is on the ground at once, hence the three zeros in
        // its text.
        const Parameter start{200, 0, 0, 150, 0.1f, 1};
        // Worked out with g = 981 cm/s²: the upward speed is 250 · sin 40° = 160.7 cm/s, which
        // gives an apex of 160.7² / 1962 = 13.2 cm, counted from the start and not from the ground
        // 50 cm below. The flight lasts (160.7 + 352.0) / 981 = 0.523 s, and 191.5 cm/s over that
        // time gives 100.1 cm.
        const Parameter schraeg{250, 40, 50, 150, 0.05f, 10};
        QTest::newRow("at start: nothing drawn")
            << start << Markenzahl{} << false << deutsch
            << "Geschwindigkeit 200 cm/s, Startwinkel 0°, Starthöhe 0 cm, Bildhöhe 150 cm, "
               "Blitzabstand 0,10 s, Zeitlupenfaktor 1. Keine Marken. Wurfweite 0,0 cm, "
               "Scheitelhöhe 0,0 cm, Flugzeit 0,000 s.";
        QTest::newRow("all three motions, grid")
            << schraeg << Markenzahl{12, 12, 12} << true << deutsch
            << "Geschwindigkeit 250 cm/s, Startwinkel 40°, Starthöhe 50 cm, Bildhöhe 150 cm, "
               "Blitzabstand 0,05 s, Zeitlupenfaktor 10. Marken: 12 Wurf, 12 Fallbewegung, "
               "12 gleichförmige Bewegung. Wurfweite 100,1 cm, Scheitelhöhe 13,2 cm, "
               "Flugzeit 0,523 s. Raster eingeblendet.";
        // Motions without marks are not named; counts differ after a change of the ticks.
        QTest::newRow("a motion without marks left out")
            << schraeg << Markenzahl{7, 0, 21} << false << deutsch
            << "Geschwindigkeit 250 cm/s, Startwinkel 40°, Starthöhe 50 cm, Bildhöhe 150 cm, "
               "Blitzabstand 0,05 s, Zeitlupenfaktor 10. Marken: 7 Wurf, "
               "21 gleichförmige Bewegung. Wurfweite 100,1 cm, Scheitelhöhe 13,2 cm, "
               "Flugzeit 0,523 s.";
        // No group separators: a screen reader would read "100.000" as a hundred.
        QTest::newRow("largest values, English numbers")
            << Parameter{100000, 45, 10000, 100000, 1.0f, 100} << Markenzahl{1, 0, 0} << false
            << englisch
            << "Geschwindigkeit 100000 cm/s, Startwinkel 45°, Starthöhe 10000 cm, "
               "Bildhöhe 100000 cm, Blitzabstand 1.00 s, Zeitlupenfaktor 100. Marken: 1 Wurf. "
               "Wurfweite 10203670.1 cm, Scheitelhöhe 2548420.0 cm, Flugzeit 144.302 s.";
    }
    void text()
    {
        QFETCH(Parameter, parameter);
        QFETCH(Markenzahl, marken);
        QFETCH(bool, raster);
        QFETCH(QLocale, ort);
        QFETCH(QString, text);
        // The whole text is compared, so a change to wording, punctuation or decimals has to be
        // made in the rows above too.
        QCOMPARE(Bildbeschreibung(parameter, marken, raster, ort), text);
    }
    // The arrows are named after the marks they stand at, and only where there are marks.
    void pfeile_data()
    {
        QTest::addColumn<Markenzahl>("marken");
        QTest::addColumn<bool>("pfeile");
        QTest::addColumn<bool>("zerlegen");
        QTest::addColumn<QString>("satz");
        // The sentence begins with a space because it is inserted straight after the full stop of
        // the sentence about the marks.
        const QString pfeile = QStringLiteral(" An den Marken Geschwindigkeitspfeile.");
        const QString zerlegt = QStringLiteral(
            " An den Marken Geschwindigkeitspfeile, am Wurf mit waagrechtem und senkrechtem Teil.");
        QTest::newRow("none") << Markenzahl{5, 0, 0} << false << false << QString();
        QTest::newRow("arrows") << Markenzahl{0, 3, 0} << true << false << pfeile;
        QTest::newRow("in parts") << Markenzahl{5, 0, 0} << true << true << zerlegt;
        // Both arrow switches are on, yet no sentence is expected, since there is no mark for an
        // arrow to stand at.
        QTest::newRow("no marks") << Markenzahl{} << true << true << QString();
    }
    void pfeile()
    {
        QFETCH(Markenzahl, marken);
        QFETCH(bool, pfeile);
        QFETCH(bool, zerlegen);
        QFETCH(QString, satz);
        const Parameter p{250, 40, 50, 150, 0.05f, 10};
        // Called without the last two arguments, this is the text without arrows, and the first
        // data row checks that passing false for both gives the same.
        const QString ohne = Bildbeschreibung(p, marken, false, deutsch);
        const QString mit = Bildbeschreibung(p, marken, false, deutsch, pfeile, zerlegen);
        const qsizetype stelle = ohne.indexOf(QStringLiteral(" Wurfweite"));
        // The arrow sentence must be the only difference and stand just before the range. insert()
        // changes the string in place, so it works on a copy of the const text.
        QCOMPARE(mit, QString(ohne).insert(stelle, satz));
    }
};

QTEST_GUILESS_MAIN(TestBildbeschreibung)
#include "test_bildbeschreibung.moc"
