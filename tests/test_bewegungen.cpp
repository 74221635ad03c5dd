// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the motions: where a row holds each, with which values, and which ticks draw it.
#include "modell/bewegungen.h"

#include <QSet>
#include <QTest>
#include <set>

using Ort = std::optional<std::pair<float, float>>;
using Werte = std::optional<Bewegungswerte>;
using Gezeigt = std::array<bool, 4>; // by motion

namespace {

// The 32-bit values and the exact ones apart, so a value read from the wrong one shows.
Messzeile Zeile(bool ideal, bool mitLuft)
{
    // Nine 32-bit values in member order: t, x, yWurf, yFall, yGleichf, vx, vyWurf, vyFall,
    // vyGleichf. The throw's y is the uniform motion's plus the fall's, 15 - 44.145 = -29.145, and
    // no two motions share a y, so a mix-up shows.
    Messzeile z{0.3f, 51.96f, -29.145f, -44.145f, 15, 173.2f, -194.3f, -294.3f, 100};
    // Each exact value but the time is off by a few thousandths, for example x = 51.9615 against
    // 51.96f. Keep that gap when changing numbers, or a function reading the wrong set would still
    // pass.
    z.genau = {0.3, 51.9615, -29.1435, -44.1451, 15.0015, 173.205, -194.295, -294.301, 100.0025};
    if (mitLuft)
        z.luft = Luftzustand{48.3, -31.7, 150.1, -210.7};
    // The ideal values stay in the row even when this is false, so the functions under test have
    // to go by the flag and cannot tell a landed throw from its numbers.
    z.ideal = ideal;
    return z;
}

// The names are indexed by Nummer, so their order must follow the motions' numbering, which
// tafel() checks against the places in bewegungen. They label data rows and failure messages.
const char* Kurzname(Bewegung b)
{
    static constexpr const char* namen[] = {"throw", "fall", "uniform", "air"};
    return namen[Nummer(b)];
}

} // namespace

class TestBewegungen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The picture's marks stand where the 32-bit values put them, the numbers come from the
    // exact ones; the fall stays at x = 0 without vx. A throw that landed is gone from the row.
    void ortUndWerte_data()
    {
        QTest::addColumn<Bewegung>("bewegung");
        QTest::addColumn<Messzeile>("zeile");
        QTest::addColumn<Ort>("ort");
        QTest::addColumn<Ort>("geschwindigkeit");
        QTest::addColumn<Werte>("werte");
        const struct {
            const char* name;
            bool ideal, mitLuft;
        } faelle[] = {{"ideal", true, false},
                      {"ideal and air", true, true},
                      {"ideal landed, air flies", false, true},
                      {"both landed", false, false}};
        // Four states of the row times four motions give 16 data rows, each with its own expected
        // optionals.
        for (const auto& fall : faelle) {
            const Messzeile z = Zeile(fall.ideal, fall.mitLuft);
            const Genauwerte& g = z.genau;
            for (const Bewegung b : bewegungen) {
                Ort ort, geschwindigkeit;
                Werte werte;
                // The throw in air has its own presence, apart from the ideal three. In "ideal
                // landed, air flies" the throw, the fall and the uniform motion expect empty
                // optionals while the air still expects its values.
                const bool gehalten = b == Bewegung::Luft ? fall.mitLuft : fall.ideal;
                if (gehalten) {
                    // There is no default branch, so a compiler that warns about switches over
                    // enums can point out a motion added later without expectations.
                    switch (b) {
                    case Bewegung::Wurf:
                        ort = {51.96f, -29.145f};
                        geschwindigkeit = {173.2f, -194.3f};
                        // The time is the double 0.3 of the exact values, not 0.3f, which would
                        // differ once widened to double.
                        werte = Bewegungswerte{0.3, g.x, g.yWurf, g.vx, g.vyWurf};
                        break;
                    case Bewegung::Fall:
                        ort = {0.0f, -44.145f};
                        geschwindigkeit = {0.0f, -294.3f};
                        werte = Bewegungswerte{0.3, 0, g.yFall, 0, g.vyFall};
                        break;
                    case Bewegung::Gleichf:
                        ort = {51.96f, 15.0f};
                        geschwindigkeit = {173.2f, 100.0f};
                        werte = Bewegungswerte{0.3, g.x, g.yGleichf, g.vx, g.vyGleichf};
                        break;
                    case Bewegung::Luft:
                        // The air throw has one set of values for both uses, so the expected place
                        // is that same number rounded to float: float(48.3) here, 48.3 itself in
                        // werte.
                        ort = {float(48.3), float(-31.7)};
                        geschwindigkeit = {float(150.1), float(-210.7)};
                        werte = Bewegungswerte{0.3, 48.3, -31.7, 150.1, -210.7};
                        break;
                    }
                }
                QTest::addRow("%s, %s", fall.name, Kurzname(b))
                    << b << z << ort << geschwindigkeit << werte;
            }
        }
    }
    void ortUndWerte()
    {
        QFETCH(Bewegung, bewegung);
        QFETCH(Messzeile, zeile);
        // QTEST compares with the named column of the current row. Comparing optionals also checks
        // presence, so a value returned for a landed motion fails even if the number is right.
        QTEST(OrtIn(bewegung, zeile), "ort");
        QTEST(GeschwindigkeitIn(bewegung, zeile), "geschwindigkeit");
        QTEST(WerteIn(bewegung, zeile), "werte");
        QFETCH(Ort, ort);
        QFETCH(Ort, geschwindigkeit);
        // Splits an expected pair into its halves and passes emptiness on, so the five WertIn
        // checks below need no expectations of their own.
        const auto erstes = [](const Ort& paar) {
            return paar ? std::optional(paar->first) : std::nullopt;
        };
        const auto zweites = [](const Ort& paar) {
            return paar ? std::optional(paar->second) : std::nullopt;
        };
        // The row has a time whichever motions are left, but a motion no longer held must not
        // report even that. The time expected is the 32-bit zeile.t.
        QCOMPARE(WertIn(bewegung, zeile, Groesse::T), ort ? std::optional(zeile.t) : std::nullopt);
        QCOMPARE(WertIn(bewegung, zeile, Groesse::X), erstes(ort));
        QCOMPARE(WertIn(bewegung, zeile, Groesse::Y), zweites(ort));
        QCOMPARE(WertIn(bewegung, zeile, Groesse::Vx), erstes(geschwindigkeit));
        QCOMPARE(WertIn(bewegung, zeile, Groesse::Vy), zweites(geschwindigkeit));
    }

    void groessen()
    {
        // Five different values, in the order t, x, y, vx, vy, so two swapped quantities cannot
        // cancel out.
        const Bewegungswerte w{1, 2, 3, 4, 5};
        QCOMPARE(Wert(w, Groesse::T), 1.0);
        QCOMPARE(Wert(w, Groesse::X), 2.0);
        QCOMPARE(Wert(w, Groesse::Y), 3.0);
        QCOMPARE(Wert(w, Groesse::Vx), 4.0);
        QCOMPARE(Wert(w, Groesse::Vy), 5.0);
    }

    // The throw in air is drawn whatever is ticked; a connecting line needs its motion ticked.
    void gezeichnet_data()
    {
        QTest::addColumn<Zeichenauswahl>("auswahl");
        QTest::addColumn<Gezeigt>("gezeichnet");
        QTest::addColumn<Gezeigt>("verbindung");
        // Five bare bools are easy to swap: first the ticks for throw, fall and uniform motion,
        // then the lines for fall and uniform motion.
        const auto auswahl = [](bool ueberl, bool fall, bool gleichf, bool verbFall,
                                bool verbGleich) {
            Zeichenauswahl a;
            a.ueberl = ueberl;
            a.fall = fall;
            a.gleichf = gleichf;
            a.verbFall = verbFall;
            a.verbGleich = verbGleich;
            return a;
        };
        QTest::newRow("nothing ticked")
            << auswahl(false, false, false, false, false) << Gezeigt{false, false, false, true}
            << Gezeigt{false, false, false, false};
        QTest::newRow("the throw alone")
            << auswahl(true, false, false, false, false) << Gezeigt{true, false, false, true}
            << Gezeigt{false, false, false, false};
        QTest::newRow("all with lines")
            << auswahl(true, true, true, true, true) << Gezeigt{true, true, true, true}
            << Gezeigt{false, true, true, false};
        // Both line ticks are set but neither motion is, so no line is expected.
        QTest::newRow("lines without their motions")
            << auswahl(true, false, false, true, true) << Gezeigt{true, false, false, true}
            << Gezeigt{false, false, false, false};
        // This row and the next are mirror images: both motions are ticked, but only one line each
        // time. Together they catch a mix-up of the two line ticks, which "all with lines" would
        // let through.
        QTest::newRow("fall with its line, uniform without")
            << auswahl(false, true, true, true, false) << Gezeigt{false, true, true, true}
            << Gezeigt{false, true, false, false};
        QTest::newRow("uniform with its line, fall without")
            << auswahl(false, true, true, false, true) << Gezeigt{false, true, true, true}
            << Gezeigt{false, false, true, false};
    }
    void gezeichnet()
    {
        QFETCH(Zeichenauswahl, auswahl);
        QFETCH(Gezeigt, gezeichnet);
        QFETCH(Gezeigt, verbindung);
        for (const Bewegung b : bewegungen) {
            // The expected arrays are indexed by Nummer: throw, fall, uniform, air. The short name
            // as message tells which motion failed, as the loop runs over all of them within one
            // data row.
            QVERIFY2(Gezeichnet(b, auswahl) == gezeichnet[std::size_t(Nummer(b))], Kurzname(b));
            QVERIFY2(VerbindungGezeichnet(b, auswahl) == verbindung[std::size_t(Nummer(b))],
                     Kurzname(b));
        }
    }

    // Each motion once in each order, numbered as its place; in the charts each has its own
    // colour and its own mark, so they are told apart also without colour vision; the lines
    // join the parts of the throw alone.
    void tafel()
    {
        // A set drops duplicates, so reaching the full size proves that zeichenfolge names each
        // motion once. A repeated motion would leave only three entries.
        std::set<Bewegung> gezeichnet;
        for (std::size_t i = 0; i < bewegungen.size(); ++i) {
            QCOMPARE(Nummer(bewegungen[i]), int(i));
            gezeichnet.insert(zeichenfolge[i]);
        }
        QCOMPARE(gezeichnet.size(), bewegungen.size());
        QCOMPARE(zeichenfolge.front(), Bewegung::Luft);
        QSet<std::uint32_t> farben;
        std::set<Diagrammform> formen;
        QSet<QString> namen;
        for (const Bewegung b : bewegungen) {
            farben.insert(Stil(b).diagrammfarbe);
            formen.insert(Stil(b).diagrammform);
            namen.insert(Name(b));
            // Comparing two conditions checks both directions: the air throw has a ring, and no
            // other motion has one.
            QCOMPARE(Stil(b).marke == Markenart::Ring, b == Bewegung::Luft);
            QCOMPARE(Stil(b).verbindung, b == Bewegung::Fall || b == Bewegung::Gleichf);
        }
        // Four distinct entries from four motions mean that no colour, form or name is shared.
        QCOMPARE(farben.size(), 4);
        QCOMPARE(formen.size(), std::size_t(4));
        QCOMPARE(namen.size(), 4);
        QVERIFY(!namen.contains(QString()));
    }
};

QTEST_GUILESS_MAIN(TestBewegungen)
#include "test_bewegungen.moc"
