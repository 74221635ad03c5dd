// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the keys against its readers and its texts: the command line and a settings file
// take and refuse each key alike at its bounds, and the help, the man pages and the README
// state what the table says.
#include "modell/befehlszeile.h"
#include "modell/einstellungsdatei.h"
#include "modell/schluessel.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

// Writes a bound in the notation the key itself uses, so the result can serve both as input for
// the readers and as text to look for in messages and help. Format 'f' with no decimals keeps a
// large whole number from turning into an exponent.
QString Zahltext(const Schluessel& s, double wert)
{
    return s.art == Wertart::Ganzzahl ? QString::number(wert, 'f', 0) : Widerstandstext(wert);
}

// A value the key takes.
QString Gueltig(const Schluessel& s)
{
    // A ball is three numbers and has no words, so it must be handled before the table's maximum
    // is tried.
    if (s.art == Wertart::Ball)
        return QStringLiteral("57,67,0.45");
    // The maximum is used because a decimal key refuses its own minimum. A pair key would need a
    // branch of its own here, as a single number is refused for it.
    return s.woerter.empty() ? Zahltext(s, s.max) : QLatin1String(s.woerter.front().wort);
}

Einstellungslesung Datei(const QString& zeilen)
{
    return LiesEinstellungen(("[Parabolix]\nversion=1\n" + zeilen).toUtf8());
}

// Reads a file below the source directory. One that cannot be opened gives an empty string, which
// inDenTexten() turns into a failure.
QString Lies(const char* name)
{
    QFile datei(QStringLiteral(PARABOLIX_QUELLEN "/") + QLatin1String(name));
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

// A key's entry in a text that describes the options: from the line that introduces it (a man
// page's .BI, a README table's row, a line of the help) to the next entry or paragraph.
QString Eintrag(const QString& text, const QString& name)
{
    // Continuation lines of the help must be indented differently from the two spaces and dashes
    // of an option, or they would end the entry early.
    static const QRegularExpression naechstes(QStringLiteral("^(\\.TP|\\.PP|\\.SH|\\||  --)"),
                                              QRegularExpression::MultilineOption);
    // The space after the name keeps a key from matching a longer one that starts with the same
    // letters. The name goes into the pattern unescaped, so it must hold no special characters.
    const QRegularExpression kopf(QStringLiteral("^(\\.BI |\\| `|  )--%1 ").arg(name),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch k = kopf.match(text);
    if (!k.hasMatch())
        return {};
    // The search for the end starts on the following line, since the introducing line of a table
    // row or help entry matches the end pattern too.
    const qsizetype zeilenende = text.indexOf(QLatin1Char('\n'), k.capturedEnd());
    const QRegularExpressionMatch n = naechstes.match(text, zeilenende + 1);
    // The last entry of a text has nothing after it and runs to the end.
    return text.mid(k.capturedStart(),
                    (n.hasMatch() ? n.capturedStart() : text.size()) - k.capturedStart());
}

} // namespace

// Each test walks schluesseltafel, so a new key is covered as soon as it stands there; only a new
// Wertart or Ziel needs a new case in the switches. The data functions make the rows, and each row
// is then held against both readers or against one text.
class TestSchluessel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each key at its bounds and one beyond, each of its words, and what is no word of it.
    void grenzen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("genommen");
        for (const Schluessel& s : schluesseltafel) {
            const QString name = QLatin1String(s.name);
            const auto zeile = [&](const QString& wert, bool genommen) {
                QTest::addRow("%s=%s", s.name, qPrintable(wert)) << name << wert << genommen;
            };
            switch (s.art) {
            // Both bounds belong to the range: with 1 to 100, 0 and 101 are refused, 1 and 100
            // taken.
            case Wertart::Ganzzahl:
                zeile(Zahltext(s, s.min - 1), false);
                zeile(Zahltext(s, s.min), true);
                zeile(Zahltext(s, s.max), true);
                zeile(Zahltext(s, s.max + 1), false);
                break;
            // The minimum itself is refused here, so the lowest value tried as valid is one above
            // it, which must not exceed the maximum.
            case Wertart::Dezimalzahl: // above min
                zeile(Zahltext(s, s.min), false);
                zeile(Zahltext(s, s.min + 1), true);
                zeile(Zahltext(s, s.max), true);
                zeile(Zahltext(s, s.max + 1), false);
                break;
            // The rows are fixed texts that assume a range from 0 to 1; changing the key's bounds
            // in the table means changing them as well.
            case Wertart::Dezimalpaar: // each from min to max
                zeile(QStringLiteral("0,0"), true);
                zeile(QStringLiteral("1,1"), true);
                zeile(QStringLiteral("0.10,0.75"), true);
                zeile(QStringLiteral("1.00,0.5"), true);
                zeile(QStringLiteral("1.01,0.5"), false);
                zeile(QStringLiteral("0.5,1.01"), false);
                zeile(QStringLiteral("0.5"), false);
                zeile(QStringLiteral("0.5,0.5,0.5"), false);
                // As a pair this is 0 and 5, and 5 is out of range, so a decimal comma does not
                // pass as 0.5.
                zeile(QStringLiteral("0,5"), false);
                zeile(QStringLiteral("-0.1,0.5"), false);
                zeile(QStringLiteral("0.5,+0.5"), false);
                zeile(QStringLiteral(".5,0.5"), false);
                zeile(QStringLiteral("0.5, 0.5"), false);
                zeile(QStringLiteral("0,5;0,5"), false);
                // The value would be 0.1 and in range; it is the notation that is refused, as with
                // the sign, the bare point and the space above.
                zeile(QStringLiteral("1e-1,0.5"), false);
                zeile(QStringLiteral("nan,0.5"), false);
                zeile(QString(), false);
                break;
            case Wertart::Wort:
            case Wertart::Wortliste: {
                QStringList alle;
                for (const Schluesselwort& w : s.woerter) {
                    zeile(QLatin1String(w.wort), true);
                    alle << QLatin1String(w.wort);
                }
                const bool liste = s.art == Wertart::Wortliste;
                // All words joined are one valid list but no single word. This needs a Wort key to
                // have at least two words, or the joined text would be the valid word itself.
                zeile(alle.join(QLatin1Char(',')), liste);
                // An empty list is a value of its own, while an empty word is none.
                zeile(QString(), liste);
                zeile(alle.front() + QLatin1Char('x'), false);
                break;
            }
            case Wertart::Ball:
                // A tennis ball; k just within its bounds and just beyond; not three numbers.
                zeile(QStringLiteral("57,67,0.45"), true);
                zeile(QStringLiteral("0.5,80,1.6"), true);  // k = 9.65 1/m
                // k grows in proportion to the last number, 9.65 * 1.7 / 1.6 = 10.25, so this row
                // and the one before lie on either side of the upper limit.
                zeile(QStringLiteral("0.5,80,1.7"), false); // k = 10.25 1/m
                zeile(QStringLiteral("0,67,0.45"), false);
                zeile(QStringLiteral("57,67,0"), false);
                zeile(QStringLiteral("57,67"), false);
                zeile(QStringLiteral("57,67,0.45,1"), false);
                // A decimal comma splits the last number and leaves four parts instead of three.
                zeile(QStringLiteral("57,67,0,45"), false);
                zeile(QStringLiteral("57;67;0.45"), false);
                zeile(QStringLiteral("57,-67,0.45"), false);
                zeile(QStringLiteral("57, 67,0.45"), false);
                zeile(QStringLiteral("1e2,67,0.45"), false);
                zeile(QString(), false);
                break;
            }
        }
    }
    // Sends one value through both readers. They must agree on taking it; then either both error
    // texts are checked, or both results and the place the value was stored.
    void grenzen()
    {
        QFETCH(QString, name);
        QFETCH(QString, wert);
        QFETCH(bool, genommen);
        const Schluessel* s = SchluesselNamens(name);
        QVERIFY(s);
        const Befehlszeile b =
            LiesBefehlszeile({QStringLiteral("parabolix"), "--" + name + "=" + wert});
        const Einstellungslesung l = Datei(name + "=" + wert + "\n");
        QCOMPARE(b.art == Befehlszeile::Art::Starten, genommen);
        QCOMPARE(l.fehler.isEmpty(), genommen);
        if (!genommen) {
            // The same reason in both, naming what the key allows.
            const QString grund = Erlaubt(*s);
            // The wording around the reason differs: the command line shows option and value
            // first, the file gives the line and ends with the value.
            QCOMPARE(b.text, "parabolix: „--" + name + " " + wert + "“: " + grund +
                                 "\nMehr dazu: parabolix --help\n");
            QCOMPARE(l.fehler, "Zeile 3, „" + name + "“: " + grund + ", nicht „" + wert + "“.");
            for (const Schluesselwort& w : s->woerter)
                QVERIFY2(grund.contains(QLatin1String(w.wort)), qPrintable(grund));
            if (s->woerter.empty())
                QVERIFY2(grund.contains(Zahltext(*s, s->min) + " bis " + Zahltext(*s, s->max)),
                         qPrintable(grund));
            return;
        }
        // Whole results are compared, so a reader that also touched a setting the key does not own
        // would show up here.
        QCOMPARE(b.werte, l.werte);
        QCOMPARE(b.zeichnen, l.zeichnen);
        QCOMPARE(b.umgebung, l.umgebung);
        QCOMPARE(b.ursprung, l.ursprung);
        // Where the value went, read back in the key's own terms.
        const Umgebungsangabe& u = b.umgebung;
        switch (s->ziel) {
        case Ziel::Startwert:
            QCOMPARE(b.werte[std::size_t(s->einstellung)], std::optional(wert.toInt()));
            break;
        case Ziel::Zeichnen:
            QVERIFY(b.zeichnen);
            // The rows hold one word, all words in table order, or nothing, so writing the list
            // back must give the same text. For the empty list the optional is still set.
            QCOMPARE(Zeichenlistentext(*b.zeichnen), wert);
            break;
        case Ziel::Fallbeschleunigung:
            QCOMPARE(u.g, std::optional(wert.toInt()));
            break;
        case Ziel::Luft:
            // Luft::eigen is excluded because it belongs to the key that gives k directly, checked
            // in the next case.
            QVERIFY(u.luft && *u.luft != Luft::eigen);
            QCOMPARE(Luftwort(*u.luft), wert);
            break;
        case Ziel::Widerstand:
            QCOMPARE(u.luft, std::optional(Luft::eigen));
            QCOMPARE(u.k, wert.toDouble());
            break;
        case Ziel::Ball:
            QCOMPARE(u.luft, std::optional(Luft::ball));
            QCOMPARE(Balltext(u.ball), wert);
            break;
        case Ziel::Ursprung: {
            QVERIFY(b.ursprung);
            const QStringList teile = wert.split(QLatin1Char(','));
            // Compared as numbers, because texts such as 1.00 and 0.10 are taken too and need not
            // come back with the same digits.
            QCOMPARE(b.ursprung->x, teile.at(0).toFloat());
            QCOMPARE(b.ursprung->y, teile.at(1).toFloat());
            break;
        }
        }
    }

    // Keys that cannot go together are refused together, in either order, with one reason.
    void unvertraeglich()
    {
        int paare = 0;
        for (const Schluessel& s : schluesseltafel) {
            for (const char* gegen : s.gegen) {
                // Unused places in the list are null.
                if (!gegen)
                    continue;
                const Schluessel* anderer = SchluesselNamens(QLatin1String(gegen));
                QVERIFY(anderer);
                // The conflict must be entered at both keys. Each pair is therefore visited twice,
                // with the keys given in opposite orders.
                QVERIFY(std::ranges::any_of(anderer->gegen, [&](const char* name) {
                    return name && QLatin1String(name) == QLatin1String(s.name);
                }));
                ++paare;
                const QString a = QLatin1String(s.name) + "=" + Gueltig(s);
                const QString b = QLatin1String(anderer->name) + "=" + Gueltig(*anderer);
                // Comparing addresses gives the order in the table, which the message follows
                // whichever key came first. This needs SchluesselNamens() to return a pointer into
                // schluesseltafel and s to be a reference.
                const QString erster = QLatin1String(&s < anderer ? s.name : anderer->name);
                const QString zweiter = QLatin1String(&s < anderer ? anderer->name : s.name);
                const Befehlszeile z =
                    LiesBefehlszeile({QStringLiteral("parabolix"), "--" + a, "--" + b});
                QCOMPARE(z.text, "parabolix: „--" + erster + "“ und „--" + zweiter +
                                     "“ gehen nicht zusammen\nMehr dazu: parabolix --help\n");
                QCOMPARE(Datei(a + "\n" + b + "\n").fehler,
                         "Zeile 4, „" + QLatin1String(anderer->name) + "“: „" + erster + "“ und „" +
                             zweiter + "“ gehen nicht zusammen.");
            }
        }
        // Without the count, a table that lists no conflicts would pass with nothing checked.
        QCOMPARE(paare, 6); // air, drag and ball, each naming the other two
    }

    // What the table says of each key, said where the options are described: each key's range
    // or words, and at one of two keys that cannot go together the other; the help's lines
    // within 79 columns.
    void inDenTexten_data()
    {
        QTest::addColumn<QString>("text");
        const QStringList hilfe{QStringLiteral("parabolix"), QStringLiteral("--help")};
        QTest::newRow("--help") << LiesBefehlszeile(hilfe).text;
        QTranslator englisch;
        QVERIFY(englisch.load(QStringLiteral(":/i18n/parabolix_en.qm")));
        // The translator is installed only while this one text is made; the expected messages
        // elsewhere in this class are German.
        QCoreApplication::installTranslator(&englisch);
        QTest::newRow("English --help") << LiesBefehlszeile(hilfe).text;
        QCoreApplication::removeTranslator(&englisch);
        QTest::newRow("man page") << Lies("data/parabolix.1.in");
        QTest::newRow("English man page") << Lies("data/parabolix.en.1.in");
        QTest::newRow("README") << Lies("README.md");
    }
    void inDenTexten()
    {
        QFETCH(QString, text);
        QVERIFY(!text.isEmpty());
        text.replace(QStringLiteral("\\-"), QStringLiteral("-")); // roff's escaped hyphen
        static const QRegularExpression ganzzahlen(QStringLiteral("(\\d+) (?:bis|to) (\\d+)"));
        static const QRegularExpression ueber(
            QStringLiteral("(?:über|above) (\\d+) (?:bis|and up to|up to) (\\d+)"));
        for (const Schluessel& s : schluesseltafel) {
            const QString eintrag = Eintrag(text, QLatin1String(s.name));
            QVERIFY2(!eintrag.isEmpty(), s.name);
            if (s.woerter.empty()) {
                // The kinds that exclude their minimum must say "über" or "above". Only the first
                // range in the entry is looked at, and its bounds must be whole numbers.
                const QRegularExpressionMatch r =
                    (s.art == Wertart::Dezimalzahl || s.art == Wertart::Ball ? ueber : ganzzahlen)
                        .match(eintrag);
                QVERIFY2(r.hasMatch() && r.captured(1) == Zahltext(s, s.min) &&
                             r.captured(2) == Zahltext(s, s.max),
                         qPrintable(eintrag));
            }
            for (const Schluesselwort& w : s.woerter) {
                // A hyphen counts as part of a word here, so a word inside a longer hyphenated one
                // is not taken for it.
                const QRegularExpression wort(
                    QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QLatin1String(w.wort)));
                QVERIFY2(wort.match(eintrag).hasMatch(), qPrintable(w.wort + (": " + eintrag)));
            }
            // It is enough that one of the two entries names the other key.
            for (const char* gegen : s.gegen)
                if (gegen)
                    QVERIFY2(eintrag.contains(QStringLiteral("--") + QLatin1String(gegen)) ||
                                 Eintrag(text, QLatin1String(gegen))
                                     .contains(QStringLiteral("--") + QLatin1String(s.name)),
                             qPrintable(QLatin1String(s.name) + " / " + QLatin1String(gegen)));
        }
        // Only the help starts with these words; the man pages and the README have no limit on
        // their line length.
        if (text.startsWith(QStringLiteral("Aufruf")) || text.startsWith(QStringLiteral("Usage")))
            for (const QString& zeile : text.split(QLatin1Char('\n')))
                QVERIFY2(zeile.size() <= 79, qPrintable(zeile));
    }
};

// A QCoreApplication is enough for installing the translator, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSchluessel)
#include "test_schluessel.moc"
