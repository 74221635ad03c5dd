// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole number from text: the documented cases, and random texts against an oracle.
#include "modell/umwandlung.h"
#include "umwandlungspruefung.h"

#include <QTest>
#include <random>
#include <string>

// Checks how text becomes a 32-bit whole number together with a code that says whether and where
// reading failed. A table holds texts with their expected results, from plain numbers to overflow
// and very long input. A second test feeds the same conversion with thousands of random texts and
// compares number and code with those of an independent oracle. Code 0 means that the whole text
// was read; otherwise it is a position counted from 1.
class TestUmwandlung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void umwandlung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("code");

        const auto zeile = [](const char* name, const QString& text, int zahl, int code) {
            QTest::newRow(name) << text << zahl << code;
        };
        // The documented examples.
        zeile("150", "150", 150, 0);
        zeile("007", "007", 7, 0);
        zeile("blanks first", "  25", 25, 0);
        zeile("-5", "-5", -5, 0);
        zeile("empty", "", 0, 1);
        // When the text ends too early, the code points one past its end: here length 1 gives 2.
        zeile("lone minus", "-", 0, 2);
        zeile("12.5", "12.5", 12, 3);
        // On failure the digits read so far are kept but the minus is not applied, so this gives 5
        // and not -5.
        zeile("-5x", "-5x", 5, 3);
        zeile("1-", "1-", 1, 2);
        zeile("blank after", "25 ", 25, 3);
        // Hexadecimal digits fill all 32 bits, and the pattern is read as a signed number.
        zeile("$FFFFFFFF", "$FFFFFFFF", -1, 0);

        // Hexadecimal.
        zeile("$ff", "$ff", 255, 0);
        zeile("$aBcD", "$aBcD", 0xabcd, 0);
        zeile("hex after blanks", "  $10", 16, 0);
        zeile("$80000000", "$80000000", std::numeric_limits<std::int32_t>::min(), 0);
        zeile("leading zeros", "$0000000001", 1, 0);
        // Leading zeros do not count towards the eight digits that fit.
        zeile("zeros then eight F", "$000000000FFFFFFFF", -1, 0);
        zeile("$0", "$0", 0, 0);
        // The ninth digit is at position 10 because the $ counts too; the first eight stay in the
        // result.
        zeile("nine digits", "$123456789", 0x12345678, 10);
        zeile("nine after zeros", "$001FFFFFFFF", 0x1FFFFFFF, 12);
        // A $ without digits gives one more than a lone sign does: 3 instead of 2, and 5 after two
        // blanks.
        zeile("lone $", "$", 0, 3);
        zeile("blanks and $", "  $", 0, 5);
        zeile("$g", "$g", 0, 2);
        zeile("$1g", "$1g", 1, 3);
        zeile("blank after $", "$ 5", 0, 2);
        zeile("minus after $", "$-5", 0, 2);
        zeile("minus before $", "-$5", 0, 2);
        zeile("plus before $", "+$5", 0, 2);
        // The 0 is read as a decimal number and the x at position 2 stops it.
        zeile("0x10", "0x10", 0, 2);

        // The decimal range.
        zeile("max", "2147483647", 2147483647, 0);
        // The last 8 would exceed the maximum, so the number stays at the nine digits before it
        // and the code names the tenth.
        zeile("max + 1", "2147483648", 214748364, 10);
        // The magnitude 2147483648 fits only with a minus, so the limit depends on the sign.
        zeile("min", "-2147483648", std::numeric_limits<std::int32_t>::min(), 0);
        zeile("min - 1", "-2147483649", 214748364, 11);
        zeile("+max + 1", "+2147483648", 214748364, 11);
        zeile("max then digit", "21474836470", 2147483647, 11);
        zeile("eleven nines", "99999999999", 999999999, 10);
        zeile("-0", "-0", 0, 0);
        zeile("+7", "+7", 7, 0);

        // Blanks and signs.
        zeile("blank inside", "1 2", 1, 2);
        // Leading blanks count in the position: the inner blank is the third character.
        zeile("blank inside after blanks", " 1 2", 1, 3);
        zeile("blank after sign", "- 5", 0, 2);
        zeile("two blanks after", "25  ", 25, 3);
        zeile("only blanks", "   ", 0, 4);
        zeile("lone plus", "+", 0, 2);
        zeile("two signs", "--5", 0, 2);
        zeile("blanks and sign", "  -", 0, 4);

        // Characters outside ASCII and control characters.
        zeile("Arabic-Indic digits", QString::fromUtf8("\u0661\u0662"), 0, 1);
        zeile("full-width digit last", QString::fromUtf8("12\uff13"), 12, 3);
        zeile("superscript two", QString::fromUtf8("\u00b2"), 0, 1);
        zeile("umlaut", QString::fromUtf8("3\u00e4"), 3, 2);
        zeile("full-width hex digit", QString::fromUtf8("$\uff46"), 0, 2);
        zeile("no-break space first", QString::fromUtf8("\u00a05"), 0, 1);
        // Only the ordinary blank may be skipped at the front, neither a tab nor a no-break space.
        zeile("tab first", "\t5", 0, 1);
        zeile("newline last", "5\n", 5, 2);
        // Appended as a QChar, since a NUL inside a plain string literal would end the text there.
        zeile("NUL last", QStringLiteral("5") + QChar(0), 5, 2);
        zeile("carriage return inside", "4\r2", 4, 2);

        // Long texts.
        zeile("many blanks", QString(5000, QLatin1Char(' ')) + QStringLiteral("42"), 42, 0);
        // Leading zeros must not lead to an overflow, however many there are.
        zeile("many zeros", QString(5000, QLatin1Char('0')) + QStringLiteral("42"), 42, 0);
        zeile("long number", QStringLiteral("1") + QString(5000, QLatin1Char('0')), 1000000000, 11);
        zeile("long junk", QString(100000, QLatin1Char('x')), 0, 1);
    }

    void umwandlung()
    {
        QFETCH(QString, text);
        QFETCH(int, zahl);
        QFETCH(int, code);
        const Umwandlung u = WandleGanzzahl(text);
        QCOMPARE(u.zahl, zahl);
        QCOMPARE(u.code, code);
    }

    void umwandlungWieOrakel()
    {
        // Short texts over number characters and their neighbours; the second alphabet is
        // mostly digits, so numbers reach the ends of the range.
        const std::string alphabete[] = {" +-$0123456789abcdefABCDEFxX.,\t",
                                         "0123456789012345678901234567890123456789 -+$"};
        // The fixed seed gives the same texts on each run, so a failure can be repeated.
        std::mt19937 zufall(4711);
        // 3000 texts per alphabet. In the second one 40 of the 44 characters are digits.
        for (const std::string& alphabet : alphabete) {
            for (int k = 0; k < 3000; ++k) {
                // Lengths from 0 to 13 include the empty text and leave room beyond the 11
                // characters of -2147483648.
                const std::size_t laenge = zufall() % 14;
                std::string s;
                for (std::size_t j = 0; j < laenge; ++j)
                    s += alphabet[zufall() % alphabet.size()];
                const Umwandlung erwartet = Orakel(s);
                const Umwandlung u = WandleGanzzahl(QString::fromStdString(s));
                QVERIFY2(u == erwartet,
                         qPrintable(QStringLiteral("\"%1\": %2 code %3, expected %4 code %5")
                                        .arg(QString::fromStdString(s))
                                        .arg(u.zahl)
                                        .arg(u.code)
                                        .arg(erwartet.zahl)
                                        .arg(erwartet.code)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestUmwandlung)
#include "test_umwandlung.moc"
