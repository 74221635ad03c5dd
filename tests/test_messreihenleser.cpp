// SPDX-License-Identifier: GPL-3.0-or-later
// Measured series read from the tables that video analysis, spreadsheets and hand measurement
// give, refused with one message when they cannot be taken, and written so they read back.
#include "modell/ausgabetext.h"
#include "modell/bewegung.h"
#include "modell/messreihenleser.h"
#include "modell/sprache.h"

#include <QTest>
#include <cmath>

// Feeds texts to LiesMessreihe and compares the points, the count of skipped rows, the request for
// a unit and the error message. Other slots go the way back: MessreiheText and the program's own
// value table are written in German and English notation and have to read back as the same series.
// Points are held in seconds and centimetres, whatever units a text uses. Messages are expected in
// German unless a slot installs another language. The two metatype declarations serve the test
// tables, whose columns hold series and optional units.
Q_DECLARE_METATYPE(Messpunkt)
Q_DECLARE_METATYPE(std::optional<Laengeneinheit>)

namespace {

using Einheit = std::optional<Laengeneinheit>;

const QLocale deutsch(QLocale::German, QLocale::Germany);
const QLocale englisch(QLocale::English, QLocale::UnitedStates);

// The throw every format below writes: seconds and centimetres.
const Messreihe wurf{{0, 0, 0}, {0.04, 10, 5}, {0.08, 20, 8}};

// Works on its own copy, so the shared wurf stays unchanged. Only lengths are scaled, not t:
// Mal(wurf, 100) is what the same digits mean when read as metres, x = 10 becoming 1000 cm.
Messreihe Mal(Messreihe reihe, double faktor)
{
    for (Messpunkt& p : reihe) {
        p.x *= faktor;
        p.y *= faktor;
    }
    return reihe;
}

// Units multiply by a factor, which leaves a binary hair off the decimal value.
bool Nahe(const Messreihe& a, const Messreihe& b)
{
    // The tolerance is about 1e-9 near zero and grows with the expected value. Times that lie
    // 1e-10 apart would count as equal here, so this is no check for very fine time steps.
    const auto nahe = [](double u, double v) {
        return std::abs(u - v) <= 1e-9 * (1 + std::abs(v));
    };
    // Points are compared pairwise in their order, so a series that was not sorted by t fails too.
    return a.size() == b.size() &&
           std::ranges::equal(a, b, [&](const Messpunkt& p, const Messpunkt& q) {
               return nahe(p.t, q.t) && nahe(p.x, q.x) && nahe(p.y, q.y);
           });
}

// Serves the failure output only. arg writes six significant digits, so a difference further down
// does not show in it.
QString Text(const Messreihe& reihe)
{
    QString text;
    for (const Messpunkt& p : reihe)
        text += QStringLiteral("t=%1 x=%2 y=%3; ").arg(p.t).arg(p.x).arg(p.y);
    return text;
}

// `anzahl` rows of a slow throw without a header, in centimetres.
QString Reihen(int anzahl)
{
    QString text;
    // Six significant digits, as arg writes them, just keep the times apart: the last ones at the
    // limit are 99.999 and, one row beyond it, 100. Two equal times would be refused as repeated.
    for (int i = 0; i < anzahl; ++i)
        text += QStringLiteral("%1\t%2\t%3\n").arg(i * 0.001).arg(i).arg(i % 7);
    return text;
}

} // namespace

class TestMessreihenleser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Einheit>("ohneEinheit");
        QTest::addColumn<Messreihe>("punkte");
        // Counts rows with a time but no x or no y, and notes after the data. Empty lines and rows
        // of empty cells do not count, nor does a title: in the first table under "Rows" the times
        // 0,02, 0,06 and 0,07 make 3.
        QTest::addColumn<int>("uebersprungen");
        // A state of its own beside success and error: the text is readable, but its lengths have
        // no unit yet.
        QTest::addColumn<bool>("einheitFehlt");
        QTest::addColumn<QString>("fehler");
        const Einheit keine;
        const Einheit m = Laengeneinheit::m, cm = Laengeneinheit::cm, mm = Laengeneinheit::mm;
        const auto gut = [](const char* name, const QString& text, Einheit einheit,
                            const Messreihe& punkte, int uebersprungen = 0) {
            QTest::newRow(name) << text << einheit << punkte << uebersprungen << false << QString();
        };
        // A refused text hands over no points and no skipped count, only the message, so a caller
        // never gets half a series.
        const auto schlecht = [](const char* name, const QString& text, Einheit einheit,
                                 const QString& fehler) {
            QTest::newRow(name) << text << einheit << Messreihe() << 0 << false << fehler;
        };

        // Header forms and separators.
        gut("x in m, tabs, decimal commas",
            "t in s\tx in m\ty in m\n0\t0\t0\n0,04\t0,1\t0,05\n0,08\t0,2\t0,08\n", keine, wurf);
        // The last row mixes 0.2 with the decimal commas above it: between semicolons either
        // decimal sign is read.
        gut("x (m), semicolons", "t (s);x (m);y (m)\n0;0;0\n0,04;0,1;0,05\n0,08;0.2;0.08\n", keine,
            wurf);
        gut("x [cm], commas and points", "t [s],x [cm],y [cm]\n0,0,0\n0.04,10,5\n0.08,20,8", keine,
            wurf);
        gut("x/mm, blanks", "t/s x/mm y/mm\n0 0 0\n0.04 100 50\n0.08  200   80", keine, wurf);
        gut("x in cm between runs of blanks, decimal commas",
            "t in s    x in cm   y in cm\n0    0    0\n0,04   10   5\n0,08  20  8\n", keine, wurf);
        // The header has single blanks inside its names and two between them, while the data rows
        // have one blank between cells. So the header cannot be split at each blank the way the
        // rows are.
        gut("x ( m ) between blanks",
            "t ( s )  x ( m )  y ( m )\n0 0 0\n0,04 0,1 0,05\n0,08 0,2 0,08", keine, wurf);
        gut("commas with blanks after them", "t, x / cm, y / cm\n0, 0, 0\n0.04, 10, 5\n0.08, 20, 8",
            keine, wurf);
        // Columns are found by their whole name: vx is not taken for x, and the empty or
        // non-numeric cells under ay do no harm.
        gut("any order and case, other columns ignored",
            "Y in m;vx in m/s;T in s;ay;X in m\n0;1;0;;0\n0,05;1;0,04;x;0,1\n0,08;1;0,08;;0,2",
            keine, wurf);
        gut("title line before the header",
            "Wurf 3, Handy quer\nt in s;x in cm;y in cm\n0;0;0\n0,04;10;5\n0,08;20;8", keine, wurf);
        gut("ms and mm", "t in ms;x in mm;y in mm\n0;0;0\n40;100;50\n80;200;80", keine, wurf);
        // y takes over the metres of x, so 0,05 becomes 5 cm.
        gut("a unit on x alone holds for y", "t;x in m;y\n0;0;0\n0,04;0,1;0,05\n0,08;0,2;0,08",
            keine, wurf);
        // The comma both separates cells and marks decimals here; the quotes keep 0,04 in one
        // cell.
        gut("quoted cells",
            "\"t\",\"x in cm\",\"y in cm\"\n\"0\",\"0\",\"0\"\n\"0,04\",\"10\",\"5\"\n"
            "\"0,08\",\"20\",\"8\"",
            keine, wurf);
        gut("BOM and CR LF",
            QStringLiteral("\uFEFFt;x in cm;y in cm\r\n0;0;0\r\n0,04;10;5\r\n0,08;20;8\r\n"), keine,
            wurf);
        gut("lone CRs", "t;x in cm;y in cm\r0;0;0\r0,04;10;5\r0,08;20;8\r", keine, wurf);
        // U+2212, the typographic minus sign, counts as a minus: the last y is -8.
        gut("signs and exponents",
            QStringLiteral("t;x in cm;y in cm\n-0;+0;-0\n4e-2;1,0E1;+5\n8E-2;2e+1;\u22128"), keine,
            {{0, 0, 0}, {0.04, 10, 5}, {0.08, 20, -8}});

        // Rows.
        gut("empty x or y skipped and counted, blank lines not",
            "t\tx in cm\ty in "
            "cm\n0\t0\t0\n0,02\t\t\n\n0,04\t10\t5\n0,06\t11\n0,07\t\t3\n0,08\t20\t8\n"
            "\t\t\n\n",
            keine, wurf, 3);
        gut("rows taken in order of t", "t;x in cm;y in cm\n0,08;20;8\n0;0;0\n0,04;10;5", keine,
            wurf);
        // The expected series is built by a lambda called on the spot. The limit itself is still
        // accepted; one row more is refused further down.
        gut("exactly the most points", Reihen(MesspunkteHoechstens), cm, [] {
            Messreihe r;
            for (int i = 0; i < MesspunkteHoechstens; ++i)
                r.append({i * 0.001, double(i), double(i % 7)});
            return r;
        }());

        // The separator comes from the first data rows, not from a note after them.
        gut("a note after the data skipped and counted",
            "t;x in cm;y in cm\n0;0;0\n0,04;10;5\n0,08;20;8\nEnde\n", keine, wurf, 1);
        // The data is separated by tabs, yet the notes hold blanks and a comma. Both notes are
        // counted, the empty line after them is not.
        gut("notes after the data in blanks and commas",
            "t\tx\ty\n0\t0\t0\n0,04\t10\t5\n0,08\t20\t8\n"
            "Ende der Messung\nSumme: 3, alle gut\n\n",
            cm, wurf, 2);
        // Title, data and note each suggest another separator: comma, blank and semicolon. Only
        // the note is counted as skipped.
        gut("blanks and decimal commas between a title and a note with other separators",
            "Wurf, 3. Versuch\nt x y\n0 0 0\n0,04 10 5\n0,08 20 8\nEnde; 3 Punkte", cm, wurf, 1);
        // Split at semicolons, this row is one single cell, so the whole of it is quoted as the
        // time. With a data row after it, it cannot pass for a closing note.
        schlecht("a row in another separator among the data",
                 "t;x in cm;y in cm\n0;0;0\n0,04;10;5\n0.06,15,6\n0,08;20;8\n", keine,
                 "Zeile 4, Spalte „t“: „0.06,15,6“ ist keine Zahl.");
        // No row in the right form follows, and still these two are not skipped as notes: that
        // would drop measured points without a word.
        schlecht("rows in another separator after the data",
                 "t;x in cm;y in cm\n0;0;0\n0,04;10;5\n0,08;20;8\n0.1,25,9\n0.12,30,9\n", keine,
                 "Zeile 5, Spalte „t“: „0.1,25,9“ ist keine Zahl.");
        schlecht("a note before more data", "t;x;y\n0;0;0\nPause\n0,04;1;1\n0,08;2;2\n", cm,
                 "Zeile 3, Spalte „t“: „Pause“ ist keine Zahl.");
        // An invisible character in a quoted cell is shown.
        schlecht("a byte-order mark in a quoted cell",
                 QStringLiteral("t;x;y\n0;0;0\n\"\uFEFF0,04\";1;1\n0,08;2;2\n"), cm,
                 QStringLiteral("Zeile 3, Spalte „t“: „\\uFEFF0,04“ ist keine Zahl."));
        schlecht("a zero-width space in a quoted cell",
                 QStringLiteral("t,x,y\n0,0,0\n0.04,\"1\u200B0\",5\n0.08,20,8\n"), cm,
                 QStringLiteral("Zeile 3, Spalte „x“: „1\\u200B0“ ist keine Zahl."));

        // Without a unit: the caller asks, then reads again with the answer.
        const QString ohne = "t;x;y\n0;0;0\n0,04;10;5\n0,08;20;8\n";
        // The same text without a unit gives neither points nor an error, only the request; the
        // next three rows read it again with each possible answer.
        QTest::newRow("no unit: asked") << ohne << keine << Messreihe() << 0 << true << QString();
        gut("no unit: answered m", ohne, m, Mal(wurf, 100));
        gut("no unit: answered cm", ohne, cm, wurf);
        gut("no unit: answered mm", ohne, mm, Mal(wurf, 0.1));
        // Without a header the columns are taken in the order t, x, y.
        gut("no header: t, x, y", "0 0 0\n0,04 10 5\n0,08 20 8", cm, wurf);
        QTest::newRow("no header, no unit: asked") << "0\t0\t0\n0.04\t10\t5\n0.08\t20\t8" << keine
                                                   << Messreihe() << 0 << true << QString();
        // The bad number is reported first, so nobody is asked for the unit of a text that would
        // be refused anyway. The cell holds the letter O, not a zero.
        schlecht("no unit, but a bad number: the message, not the question",
                 "0;0;0\n0,04;1O;5\n0,08;20;8", keine, "Zeile 2, Spalte „x“: „1O“ ist keine Zahl.");

        // Errors.
        schlecht("not a number, line counted with title and blank lines",
                 "Messung 1\n\nt;x in m;y in m\n0;0;0\n0,02;0,05;0,03\n\n0,04;abc;5", keine,
                 "Zeile 7, Spalte „x“: „abc“ ist keine Zahl.");
        schlecht("column named as the header writes it", "T;X in cm;Y in cm\n0;0;0\n0,04;1;zwei",
                 keine, "Zeile 3, Spalte „Y“: „zwei“ ist keine Zahl.");
        // With both a point and a comma in it the number is refused rather than guessed at.
        schlecht("thousands separator", "t;x in cm;y in cm\n0;0;0\n0,04;1.234,5;5\n0,08;1;1", keine,
                 "Zeile 3, Spalte „x“: „1.234,5“ ist keine Zahl.");
        schlecht("inf", "t;x in cm;y in cm\n0;0;0\ninf;1;5\n0,08;1;1", keine,
                 "Zeile 3, Spalte „t“: „inf“ ist keine Zahl.");
        // The cell is escaped before it is cut: %2 and \x1B take 6 characters, 53 times a makes
        // 59, and the ellipsis is the 60th. %2 has to survive as text although the message is put
        // together from parts.
        schlecht("long cell cut, control characters shown, no placeholders filled",
                 QStringLiteral("t;x;y\n0;0;0\n0,1;%2\x1b") + QString(80, QLatin1Char('a')) +
                     QStringLiteral(";1\n0,2;1;1"),
                 cm,
                 QStringLiteral("Zeile 3, Spalte „x“: „%2\\x1B") + QString(53, QLatin1Char('a')) +
                     QChar(0x2026) + QStringLiteral("“ ist keine Zahl."));
        schlecht(
            "unknown unit of x", "t in s;x in km;y in km\n0;0;0", keine,
            "Zeile 1, Spalte „x“: die Einheit „km“ kennt dieses Programm nicht; es kennt m, cm "
            "und mm.");
        schlecht("unknown unit of t", "Bahn\nt (min)\tx (m)\ty (m)\n0\t0\t0", keine,
                 "Zeile 2, Spalte „t“: die Einheit „min“ kennt dieses Programm nicht; es kennt s "
                 "und ms.");
        schlecht("units are case-sensitive", "t in s;x in M;y in M\n0;0;0", keine,
                 "Zeile 1, Spalte „x“: die Einheit „M“ kennt dieses Programm nicht; es kennt m, cm "
                 "und mm.");
        // Times are compared as numbers: 0,04 and 0,040 are the same moment. The message quotes
        // the later cell as written and names the line of the earlier one.
        schlecht("repeated t", "t;x;y\n0;0;0\n0,04;1;1\n0,08;2;2\n0,040;3;3\n", cm,
                 "Zeile 5, Spalte „t“: die Zeit „0,040“ steht schon in Zeile 3.");
        // The leading tab stands for an empty first cell. Were it stripped like a blank, x would
        // move into the column of t.
        schlecht("empty t between tabs", "t\tx\ty\n0\t0\t0\n\t1\t1\n0,08\t2\t2\n", cm,
                 "Zeile 3, Spalte „t“: die Zeit fehlt.");
        schlecht("empty t", "t;x;y\n0;0;0\n;1;1\n0,08;2;2\n", cm,
                 "Zeile 3, Spalte „t“: die Zeit fehlt.");
        // The bound depends on the unit: 2e7 m is 2e9 cm and refused, while a series further down
        // holds 1e9 cm and reads back.
        schlecht("too large in metres", "t;x in m;y in m\n0;0;0\n0,04;2e7;1\n0,08;2;2\n", keine,
                 "Zeile 3, Spalte „x“: „2e7“ ist zu groß.");
        schlecht("too few points", "t;x in cm;y in cm\n0;0;0\n0,08;20;8\n", keine,
                 "Zu wenige Messpunkte (2); eine Messreihe braucht mindestens 3.");
        schlecht("empty text", "", cm,
                 "Zu wenige Messpunkte (0); eine Messreihe braucht mindestens 3.");
        // No unit is given here either, but too few points are reported before the unit is asked
        // for.
        schlecht("a header only", QStringLiteral("\uFEFFt;x;y\r\n"), keine,
                 "Zu wenige Messpunkte (0); eine Messreihe braucht mindestens 3.");
        schlecht("too many points", Reihen(MesspunkteHoechstens + 1), cm,
                 "Zeile 100001: mehr als 100000 Messpunkte; mehr nimmt das Programm nicht.");
        // The text is nothing but blanks, so the message about its length has to come before the
        // one about too few points.
        schlecht("text too long", QString(MessreihendateiHoechstens + 1, QLatin1Char(' ')), cm,
                 "Der Text ist zu lang für eine Messreihe (mehr als 16 MiB).");
    }
    void lesen()
    {
        QFETCH(QString, text);
        QFETCH(Einheit, ohneEinheit);
        QFETCH(Messreihe, punkte);
        const Messreihenlesung gelesen = LiesMessreihe(text, ohneEinheit);
        QTEST(gelesen.fehler, "fehler");
        QTEST(gelesen.einheitFehlt, "einheitFehlt");
        QTEST(gelesen.uebersprungen, "uebersprungen");
        QVERIFY2(Nahe(gelesen.punkte, punkte), qPrintable(Text(gelesen.punkte)));
    }

    void speichernUndLesen_data()
    {
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<Messreihe>("reihe");
        QTest::addColumn<QString>("anfang");
        const Messreihe reihe{{0, 0, 0}, {0.0333, 12.35, -0.04}, {0.0667, -1234.5, 98.76}};
        // German notation needs the comma for decimals and so separates cells with semicolons;
        // English notation separates them with commas.
        QTest::newRow("German") << deutsch << reihe
                                << "t in s;x in cm;y in cm\r\n0;0;0\r\n"
                                   "0,0333;12,35;-0,04\r\n0,0667;-1234,5;98,76\r\n";
        QTest::newRow("English") << englisch << reihe
                                 << "t in s,x in cm,y in cm\r\n0,0,0\r\n"
                                    "0.0333,12.35,-0.04\r\n0.0667,-1234.5,98.76\r\n";
        QTest::newRow("a fast camera")
            << deutsch << Messreihe{{1, 0, 0}, {1.00001, 1, 0}, {1.00002, 2, 0}}
            << "t in s;x in cm;y in cm\r\n1;0;0\r\n1,00001;1;0\r\n";
        // Every digit a double needs, and an exponent where plain decimals would run long.
        QTest::newRow("1e-10 s steps")
            << deutsch << Messreihe{{0, 0, 0}, {1e-10, 1, 0}, {2e-10, 2, 0}, {3e-10, 3, 0}}
            << "t in s;x in cm;y in cm\r\n0;0;0\r\n1e-10;1;0\r\n2e-10;2;0\r\n3e-10;3;0\r\n";
        // Covers a negative time, -0.0 written without its sign, 1e9 written out in full, and 0.07
        // * 100, which as a double is not quite 7 and keeps its last digit in the text.
        QTest::newRow("read from metres, thirds")
            << englisch
            << Messreihe{{-1e-7, -0.0, 1e9}, {1.0 / 3, 0.07 * 100, 2.5e-6}, {2.0 / 3, 1e-300, 1}}
            << "t in s,x in cm,y in cm\r\n-1e-7,0,1000000000\r\n"
               "0.3333333333333333,7.000000000000001,0.0000025\r\n"
               "0.6666666666666666,1e-300,1\r\n";
    }
    void speichernUndLesen()
    {
        QFETCH(QLocale, ort);
        QFETCH(Messreihe, reihe);
        QFETCH(QString, anfang);
        const QString text = MessreiheText(reihe, ort);
        QVERIFY2(text.startsWith(anfang), qPrintable(text));
        // No unit is passed: the header that MessreiheText writes has to name it.
        const Messreihenlesung gelesen = LiesMessreihe(text);
        QCOMPARE(gelesen.fehler, QString());
        // Compared exactly and not with Nahe, since saving and reading must give back the very
        // same numbers.
        QCOMPARE(gelesen.punkte, reihe);
    }

    void amUrsprung()
    {
        const Messreihe reihe{{2.5, 30, 40}, {2.4, 10, 20}, {2.6, 50, 45}};
        // The earliest point becomes the origin, not the first in the list: t = 2.4 at (10, 20) is
        // taken off the others, so (30, 40) at 2.5 becomes (20, 20) at 0.1. The order of the
        // points stays.
        QVERIFY(Nahe(AmUrsprung(reihe), {{0.1, 20, 20}, {0, 0, 0}, {0.2, 40, 25}}));
        QCOMPARE(AmUrsprung({}), Messreihe());
    }

    // The program's own value table, copied or saved, reads back as the throw's series: its
    // t, its x and its y, whatever else the table holds.
    void eigeneWerte_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<bool>("csv");
        QTest::newRow("copied, German") << false << false;
        QTest::newRow("saved, German") << false << true;
        QTest::newRow("copied, English") << true << false;
        QTest::newRow("saved, English") << true << true;
    }
    void eigeneWerte()
    {
        QFETCH(bool, englisch);
        QFETCH(bool, csv);
        // The language has to end with this object: the last row installs English, and the next
        // slot expects German messages again.
        Sprache sprache(englisch ? QStringLiteral("en_GB") : QStringLiteral("de_DE"),
                        {englisch ? QStringLiteral("en-GB") : QStringLiteral("de-DE")});
        sprache.installiere();
        const QLocale ort = englisch ? QLocale(QLocale::English, QLocale::UnitedKingdom) : deutsch;
        std::vector<Messzeile> zeilen;
        for (int i = 0; i <= 6; ++i) {
            zeilen.push_back(Augenblick(240, 180, float(i * 0.1)));
            zeilen.back().genau = GenauerAugenblick(300, 37, i * 0.1, erdG);
        }
        const QString text = csv ? CsvText(zeilen, ort) : Tabellentext(zeilen, ort);
        Messreihe erwartet;
        // The expected points are read from the cells as the table shows them, not from the
        // computed values, so the rounding of the display does not count as a reading error.
        for (const Messzeile& z : zeilen)
            erwartet.append({ort.toDouble(Zelle(z, 0, ort)), ort.toDouble(Zelle(z, 1, ort)),
                             ort.toDouble(Zelle(z, 2, ort))});
        const Messreihenlesung gelesen = LiesMessreihe(text);
        QCOMPARE(gelesen.fehler, QString());
        QVERIFY2(Nahe(gelesen.punkte, erwartet), qPrintable(Text(gelesen.punkte)));
    }

    // A header that names the time but no x or y says so, with the columns it found.
    void kopfOhneOrt()
    {
        // The column for the time is enough to know the line as a header, so it is neither skipped
        // as a title nor read as a row of numbers.
        QCOMPARE(LiesMessreihe("t in s;Weg in cm;Höhe in cm\n0;0;0\n0,1;1;1\n0,2;2;2\n").fehler,
                 QStringLiteral("Zeile 1: Die Kopfzeile nennt keine Spalte x und y. Gefundene "
                                "Spalten: „t in s“, „Weg in cm“, „Höhe in cm“."));
        // "y Fall" does not stand in for y; the name has to match as a whole.
        QCOMPARE(LiesMessreihe("t in s\ty Fall in cm\n0\t0\n0,1\t-4,9\n0,2\t-19,6\n").fehler,
                 QStringLiteral("Zeile 1: Die Kopfzeile nennt keine Spalte x und y. Gefundene "
                                "Spalten: „t in s“, „y Fall in cm“."));
    }

    void englischeMeldung()
    {
        Sprache sprache(QStringLiteral("en_US"), {QStringLiteral("en-US")});
        // Makes sure the English translation was chosen, so that a failure below is about the
        // messages and not the choice of language.
        QCOMPARE(sprache.uebersetzung(), QStringLiteral("en"));
        sprache.installiere();
        QCOMPARE(LiesMessreihe("t;x;y\n0;0;0\n0,04;abc;5\n0,08;20;8").fehler,
                 QStringLiteral("Line 3, column \"x\": \"abc\" is not a number."));
        // Neither header nor unit is given, yet the single point is reported and no unit asked
        // for.
        QCOMPARE(LiesMessreihe("0;0;0").fehler,
                 QStringLiteral("Too few measured points (1); a series needs at least 3."));
    }
};

// The tests open no window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestMessreihenleser)
#include "test_messreihenleser.moc"
