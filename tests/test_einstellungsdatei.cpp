// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's settings file: written and read back, every kind of bad file refused with the
// line and the key, unknown keys passed over.
#include "modell/einstellungsdatei.h"

#include <QTest>

// Tests the settings text purely in memory: Einstellungstext turns Einstellungen into bytes, and
// LiesEinstellungen turns bytes into an Einstellungslesung. What a file leaves out stays an empty
// optional there, unknown keys are listed, and a refusal is a text in fehler. The tests write and
// read back, read a text as typed by hand, and feed in bad data to check the reason given.
class TestEinstellungsdatei : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void geschriebenUndGelesen()
    {
        Einstellungen e;
        // In the order speed, angle, height, picture height, interval, slow motion. The interval
        // is held in seconds and written in hundredths, so 0.05 becomes 5.
        e.parameter = {300, 45, 50, 400, 0.05f, 10};
        e.zeichnen.auswahl = {true, false, true, true, false, true};
        e.zeichnen.anpassen = true;
        const QByteArray text = Einstellungstext(e);
        QCOMPARE(text, QByteArray("[Parabolix]\nversion=1\nspeed=300\nangle=45\nheight=50\n"
                                  "picture-height=400\ninterval=5\nslow-motion=10\n"
                                  "draw=uniform,throw,uniform-lines,grid,adapt\n"));
        const Einstellungslesung l = LiesEinstellungen(text);
        QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
        // Goes over the table of value ranges, so a setting added there is checked too. Feldwert
        // gives the whole number as it stands in the file; comparing with an optional makes a
        // missing key fail as well.
        for (const Wertebereich& b : wertebereiche)
            QCOMPARE(l.werte[std::size_t(b.einstellung)],
                     std::optional(Feldwert(e.parameter, b.einstellung)));
        QCOMPARE(l.zeichnen, std::optional(e.zeichnen));

        // Later options go behind the existing words of the list, so its beginning stays the same.
        e.zeichnen.amBoden = true;
        QVERIFY(Einstellungstext(e).contains("draw=uniform,throw,uniform-lines,grid,adapt,"
                                             "stop-at-ground\n"));
        QCOMPARE(LiesEinstellungen(Einstellungstext(e)).zeichnen, std::optional(e.zeichnen));
        e.zeichnen.flugbahn = true;
        e.zeichnen.kraeftig = true;
        QVERIFY(Einstellungstext(e).contains("grid,adapt,stop-at-ground,path,strong\n"));
        QCOMPARE(LiesEinstellungen(Einstellungstext(e)).zeichnen, std::optional(e.zeichnen));

        // Nothing ticked is a list of its own, not a missing one.
        e.zeichnen = {};
        // The throw is ticked in a default Zeichenauswahl, so it has to be switched off to get an
        // empty list.
        e.zeichnen.auswahl.ueberl = false;
        QCOMPARE(LiesEinstellungen(Einstellungstext(e)).zeichnen, std::optional(e.zeichnen));
    }

    // The world is written only where it is not the Earth's without air, and read back.
    void welt_data()
    {
        QTest::addColumn<int>("g");
        // The enum travels through the table as an int and is cast back in the test.
        QTest::addColumn<int>("luft");
        QTest::addColumn<double>("k");
        QTest::addColumn<QByteArray>("zeilen"); // after draw
        QTest::newRow("Earth without air") << 981 << int(Luft::ohne) << 0.0 << QByteArray();
        QTest::newRow("Moon") << 162 << int(Luft::ohne) << 0.0 << QByteArray("gravity=162\n");
        QTest::newRow("a tennis ball")
            << 981 << int(Luft::tennis) << 0.0 << QByteArray("air=tennis\n");
        // An air value of one's own is written under drag and not under air; the two keys exclude
        // each other.
        QTest::newRow("Mars, own k")
            << 371 << int(Luft::eigen) << 0.125 << QByteArray("gravity=371\ndrag=0.125\n");
        // Ordinary number formatting would give 1e-06 here.
        QTest::newRow("tiny k, no exponent")
            << 981 << int(Luft::eigen) << 0.000001 << QByteArray("drag=0.000001\n");
    }
    void welt()
    {
        QFETCH(int, g);
        QFETCH(int, luft);
        QFETCH(double, k);
        QFETCH(QByteArray, zeilen);
        Einstellungen e;
        e.parameter = {300, 45, 50, 400, 0.05f, 10};
        e.umgebung = {g, Luft(luft), k};
        const QByteArray text = Einstellungstext(e);
        // endsWith pins the world to the end of the file. In the row with no lines it also proves
        // that nothing follows draw.
        QVERIFY2(text.endsWith("draw=throw\n" + zeilen), text.constData());
        const Einstellungslesung l = LiesEinstellungen(text);
        QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
        // Auf lays what was read over a given world. With the default as the base, keys that were
        // not written come out as the Earth without air.
        QCOMPARE(l.umgebung.Auf({}), e.umgebung);
    }

    // A ball of one's own is written as its mass, diameter and c_w, and read back whole.
    void eigenerBall()
    {
        Einstellungen e;
        e.parameter = {300, 45, 50, 400, 0.05f, 10};
        // 162 is the Moon's g, the 0 is the unused k, and the braces hold mass, diameter and c_w
        // in the order they are written.
        e.umgebung = {162, Luft::ball, 0, {2.7, 40, 0.5}};
        const QByteArray text = Einstellungstext(e);
        QVERIFY2(text.endsWith("gravity=162\nball=2.7,40,0.5\n"), text.constData());
        const Einstellungslesung l = LiesEinstellungen(text);
        QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
        QCOMPARE(l.umgebung.Auf({}), e.umgebung);
        // Even over a base with its own k of 0.5 the result is the same: a ball in the file
        // replaces the whole air setting, not just part of it.
        QCOMPARE(l.umgebung.Auf({981, Luft::eigen, 0.5}), e.umgebung);
    }

    // The origin is written only where it is not at its start, after what is ticked, with two
    // decimals held to the picture, and read back as written; a file without it gives none.
    void ursprung_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QByteArray>("zeile");
        QTest::newRow("at its start") << 0.1f << 0.1f << QByteArray();
        // 60 / 597 is about 0.1005, which gives 0.10 with two decimals. The comparison with the
        // start must therefore be made after rounding.
        QTest::newRow("a drag's pixel that rounds to the start")
            << float(60.0 / 597) << 0.1f << QByteArray();
        QTest::newRow("low, for a throw upwards")
            << 0.1f << 0.75f << QByteArray("origin=0.10,0.75\n");
        QTest::newRow("rounded") << 0.333f << 0.6666f << QByteArray("origin=0.33,0.67\n");
        // Each coordinate is held between 0 and 1: -0.25 becomes 0.00 and 1.5 becomes 1.00.
        QTest::newRow("dragged out of the picture")
            << -0.25f << 1.5f << QByteArray("origin=0.00,1.00\n");
    }
    void ursprung()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QByteArray, zeile);
        Einstellungen e;
        e.parameter = {300, 45, 50, 400, 0.05f, 10};
        // A g other than the Earth's adds a line after the origin, so the check below fixes the
        // order draw, origin, gravity.
        e.umgebung.g = 162;
        e.ursprung = {x, y};
        const QByteArray text = Einstellungstext(e);
        QVERIFY2(text.endsWith("draw=throw\n" + zeile + "gravity=162\n"), text.constData());
        const Einstellungslesung l = LiesEinstellungen(text);
        QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
        if (zeile.isEmpty()) {
            QCOMPARE(l.ursprung, std::nullopt);
            return;
        }
        QVERIFY(l.ursprung);
        // Compared as text, because 0.333 comes back as 0.33 and not as the value put in. mid(7,
        // 9) skips "origin=" and takes the nine characters of, say, "0.10,0.75" without the line
        // break.
        QCOMPARE(Ursprungstext(*l.ursprung).toUtf8(), zeile.mid(7, 9));
    }

    // Files by hand: comments, blanks, a byte order mark, CR LF, other groups, unknown keys
    // (a newer program's) and keys left out are all taken.
    void vonHand()
    {
        const Einstellungslesung l = LiesEinstellungen(
            "\xEF\xBB\xBF; Stunde 3\r\n[Andere]\r\nspeed=abc\r\n\r\n[Parabolix]\r\n"
            "version = 1\r\n  angle = 60 \r\n# still fine\r\nfarbe=rot\r\n");
        QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
        QCOMPARE(l.werte[std::size_t(Einstellung::Winkel)], std::optional(60));
        // A key left out is nullopt, not 0, so the caller can tell it from a value that was given.
        QCOMPARE(l.werte[std::size_t(Einstellung::vgleichf)], std::nullopt);
        QCOMPARE(l.zeichnen, std::nullopt);
        // Named, so a typo does not vanish; only keys of the group count.
        QCOMPARE(l.unbekannt, QStringList{QStringLiteral("Zeile 9: „farbe“")});
    }

    // Each reason is a part of the expected message, long enough to tell the errors apart.
    void schlechteDateien_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<QString>("grund");
        const QByteArray kopf = "[Parabolix]\nversion=1\n";
        // The length is given because a plain C string would end at the first of the two NUL
        // bytes.
        QTest::newRow("no text") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << "keine Textdatei";
        QTest::newRow("not UTF-8")
            << QByteArray("[Parabolix]\nversion=1\nangle=\xff\n") << "keine Textdatei";
        QTest::newRow("empty") << QByteArray() << "Gruppe [Parabolix] fehlt";
        // Keys before any group header do not count, so the missing group is reported and not a
        // bad key.
        QTest::newRow("no group") << QByteArray("version=1\nspeed=200\n")
                                  << "Gruppe [Parabolix] fehlt";
        QTest::newRow("no version") << QByteArray("[Parabolix]\nspeed=200\n") << "„version“ fehlt";
        QTest::newRow("newer version")
            << QByteArray("[Parabolix]\nversion=2\n") << "Zeile 2, „version“: Version „2“ kennt";
        QTest::newRow("version no number")
            << QByteArray("[Parabolix]\nversion=eins\n") << "Version „eins“";
        // If the message were built by chained arg() calls, a "%2" from the file could be filled
        // in as a placeholder; it must appear as it stands.
        QTest::newRow("placeholder in the value")
            << QByteArray("[Parabolix]\nversion=%2\n") << "Version „%2“ kennt";
        QTest::newRow("out of range") << kopf + "angle=91\n"
                                      << "Zeile 3, „angle“: erlaubt sind ganze Zahlen von 0 "
                                         "bis 90, nicht „91“.";
        QTest::newRow("not a number") << kopf + "speed=schnell\n"
                                      << "Zeile 3, „speed“: erlaubt sind ganze Zahlen";
        QTest::newRow("empty value") << kopf + "interval=\n"
                                     << "Zeile 3, „interval“";
        QTest::newRow("decimal") << kopf + "height=1.5\n"
                                 << "„height“";
        // The line named is that of the second occurrence.
        QTest::newRow("duplicate key") << kopf + "angle=30\nangle=40\n"
                                       << "Zeile 4, „angle“: kommt zweimal vor.";
        QTest::newRow("unknown draw word") << kopf + "draw=throw,kreis\n"
                                           << "Zeile 3, „draw“: erlaubt sind uniform";
        QTest::newRow("gravity 0") << kopf + "gravity=0\n"
                                   << "Zeile 3, „gravity“: erlaubt sind ganze Zahlen von 1 bis "
                                      "10000, nicht „0“.";
        QTest::newRow("gravity decimal") << kopf + "gravity=9.81\n"
                                         << "„gravity“";
        QTest::newRow("unknown ball")
            << kopf + "air=golf\n"
            << "Zeile 3, „air“: erlaubt sind none, table-tennis, tennis, football und "
               "shuttlecock, nicht „golf“.";
        QTest::newRow("drag 0") << kopf + "drag=0\n"
                                << "Zeile 3, „drag“: erlaubt sind Zahlen über 0 bis 10";
        QTest::newRow("drag with a comma") << kopf + "drag=0,5\n"
                                           << "nicht „0,5“";
        QTest::newRow("air and drag") << kopf + "air=tennis\ndrag=0.5\n"
                                      << "Zeile 4, „drag“: „air“ und „drag“ gehen nicht zusammen.";
        // Without an equals sign there is no key to quote, so only the line is named.
        QTest::newRow("no key=value") << kopf + "angle 30\n"
                                      << "Zeile 3: „Schlüssel=Wert“";
        // Strict UTF-8 to the last byte: a sequence cut off at the end is no text either.
        QTest::newRow("cut UTF-8 at the end")
            << QByteArray("[Parabolix]\nversion=1\nangle=30\n; \xc3") << "keine Textdatei";
        // The byte 0xE2 announces a character of three bytes, but only two are there. There is no
        // final line break to end the line either.
        QTest::newRow("cut 3-byte UTF-8 at the end")
            << QByteArray("[Parabolix]\nversion=1\n\xe2\x82") << "keine Textdatei";
        // Overlong forms and surrogates, as in the next row, are bit patterns that a lax decoder
        // might accept but UTF-8 forbids. They stand in a comment, so the check has to cover the
        // whole file and not just the values.
        QTest::newRow("overlong UTF-8") << kopf + "; \xc0\xaf\n"
                                        << "keine Textdatei";
        QTest::newRow("UTF-8 surrogate") << kopf + "; \xed\xa0\x80\n"
                                         << "keine Textdatei";
        // A value quoted from the file: control characters shown, cut to 60 characters.
        QTest::newRow("control characters in the value") << kopf + "angle=\x1b]0;x\x07\n"
                                                         << "nicht „\\x1B]0;x\\x07“.";
        // 59 digits and the ellipsis make up the 60 characters.
        QTest::newRow("long value")
            << kopf + "angle=" + QByteArray(5000, '7') + "\n"
            << "nicht „" + QString(59, QLatin1Char('7')) + QChar(0x2026) + "“.";
        // The key is unknown, which alone would be passed over, but giving it twice is refused all
        // the same.
        QTest::newRow("long key twice")
            << kopf + QByteArray(100, 'k') + "=1\n" + QByteArray(100, 'k') + "=1\n"
            << "Zeile 4, „" + QString(59, QLatin1Char('k')) + QChar(0x2026) + "“: kommt zweimal";
        // The x's alone reach the limit, so the lines before them push the file over it.
        QTest::newRow("above 64 KiB")
            << kopf + "; " + QByteArray(EinstellungsdateiHoechstens, 'x') + "\n"
            << "zu groß";
    }

    void schlechteDateien()
    {
        QFETCH(QByteArray, daten);
        QFETCH(QString, grund);
        const Einstellungslesung l = LiesEinstellungen(daten);
        // On failure the message actually given is printed; an empty one means the data was
        // accepted.
        QVERIFY2(l.fehler.contains(grund), qPrintable(l.fehler));
    }

    // Exactly 64 KiB is still a settings file.
    void genau64KiB()
    {
        QByteArray daten = "[Parabolix]\nversion=1\n; ";
        // The opening takes 24 bytes and the line break one, so 65536 - 25 = 65511 x's fill the
        // file exactly. One byte more would be too many.
        daten += QByteArray(EinstellungsdateiHoechstens - daten.size() - 1, 'x') + "\n";
        QCOMPARE(daten.size(), EinstellungsdateiHoechstens);
        QVERIFY(LiesEinstellungen(daten).fehler.isEmpty());
    }
};

// No widgets are used here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestEinstellungsdatei)
#include "test_einstellungsdatei.moc"
