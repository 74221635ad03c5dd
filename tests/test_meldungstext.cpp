// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text in messages: control characters shown, values cut, a box's text bounded with
// nothing lost.
#include "modell/meldungstext.h"

#include <QTest>

// Checks how outside text is made fit for a message. Zitat and Sichtbar turn characters that
// cannot be seen into escapes, and Zitat also cuts the result; Meldungsaufteilung splits a text
// into a bounded visible part and the details. The table tests take their rows from the slot of
// the same name ending in _data, and the tests share no state.
class TestMeldungstext : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zitat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zitat");
        QTest::newRow("plain") << "Speed"
                               << "Speed";
        // A control character becomes \x and two hex digits, so the escape that would start a
        // terminal command stands there as plain characters.
        QTest::newRow("terminal title") << QStringLiteral("\x1b]0;x\a") << "\\x1B]0;x\\x07";
        QTest::newRow("line break and tab") << "a\nb\tc"
                                            << "a\\x0Ab\\x09c";
        QTest::newRow("C1 and DEL") << QStringLiteral("a\u0085b\x7f") << "a\\x85b\\x7F";
        QTest::newRow("right-to-left override")
            << QStringLiteral("abc\u202Etxt.exe") << "abc\\u202Etxt.exe";
        QTest::newRow("byte-order mark and zero-width space")
            << QStringLiteral("\uFEFF1\u200B0") << "\\uFEFF1\\u200B0";
        QTest::newRow("soft hyphen, word joiner, line separator, filler")
            << QStringLiteral("a\u00ADb\u2060c\u2028d\u3164") << "a\\u00ADb\\u2060c\\u2028d\\u3164";
        QTest::newRow("a tag outside the BMP, an emoji stays")
            << QStringLiteral("\U000E0041\U0001F600") << QStringLiteral("\\U000E0041\U0001F600");
        QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) << "\\uD800";
        QTest::newRow("tags stay text") << "<b>x</b>&lt;"
                                        << "<b>x</b>&lt;";
        QTest::newRow("60 characters")
            << QString(60, QLatin1Char('x')) << QString(60, QLatin1Char('x'));
        QTest::newRow("61 characters")
            << QString(61, QLatin1Char('x')) << QString(59, QLatin1Char('x')) + QChar(0x2026);
        // A character outside the BMP is never cut in half.
        QTest::newRow("surrogate pair at the cut")
            << QString(58, QLatin1Char('x')) + QStringLiteral("\U0001F600yy")
            << QString(58, QLatin1Char('x')) + QChar(0x2026);
        // The cut is made after escaping and may fall inside an escape: 30 times \x1B is 120
        // characters, of which 14 * 4 + 3 = 59 stay, and the ellipsis makes 60.
        QTest::newRow("escapes count")
            << QString(30, QChar(0x1b))
            << QStringLiteral("\\x1B").repeated(14) + QStringLiteral("\\x1") + QChar(0x2026);
    }
    void zitat()
    {
        QFETCH(QString, text);
        QTEST(Zitat(text), "zitat");
        QVERIFY(Zitat(text).size() <= ZitatHoechstens);
    }

    void sichtbarBehaeltZeilen()
    {
        // Here the line break stays, where Zitat would write \x0A.
        QCOMPARE(Sichtbar(QStringLiteral("a\nb\x1b")), QStringLiteral("a\nb\\x1B"));
    }

    void aufteilung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("einzelheiten");
        QTest::addColumn<bool>("gekuerzt");
        QTest::newRow("short") << "Die Datei fehlt."
                               << "" << false;
        QTest::newRow("short with details") << "3 Schlüssel"
                                            << "Zeile 1\nZeile 2" << false;
        QTest::newRow("64 KiB in one line") << QString(65536, QLatin1Char('x')) << "" << true;
        QTest::newRow("many lines") << QStringLiteral("Zeile\n").repeated(40) << "" << true;
        QTest::newRow("long, with details")
            << QString(1000, QLatin1Char('y')) << "die Liste" << true;
    }
    void aufteilung()
    {
        QFETCH(QString, text);
        QFETCH(QString, einzelheiten);
        QFETCH(bool, gekuerzt);
        const Meldungsteile t = Meldungsaufteilung(text, einzelheiten);
        // One more than the limit, for the ellipsis that a cut adds.
        QVERIFY(t.text.size() <= SichtbarHoechstens + 1);
        QVERIFY(t.text.count(QLatin1Char('\n')) < SichtbarZeilenHoechstens);
        if (!gekuerzt) {
            QCOMPARE(t.text, text);
            QCOMPARE(t.einzelheiten, einzelheiten);
            return;
        }
        QVERIFY(t.text.endsWith(QChar(0x2026)));
        // The details of a cut text begin with the whole of it, so what the box leaves out can
        // still be read there.
        QVERIFY(t.einzelheiten.startsWith(text));
        QVERIFY(t.einzelheiten.endsWith(einzelheiten));
    }
};

QTEST_GUILESS_MAIN(TestMeldungstext)
#include "test_meldungstext.moc"
