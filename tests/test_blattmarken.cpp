// SPDX-License-Identifier: GPL-3.0-or-later
// Which marks the worksheet numbers.
#include "modell/blattmarken.h"

#include <QTest>

// Checks which flashes Blattmarken picks for numbering, and at which height. Synthetic rows give
// each motion its own y, so the y of a returned mark reveals the curve it was taken from. The
// table-driven test varies row count, drawn curves, lower edge and maximum number of marks; a
// second test switches off the ideal throw partway. Declaring the metatype lets a Zeichenauswahl
// travel through a QTest data column.
Q_DECLARE_METATYPE(Zeichenauswahl)

namespace {

// Flash k at k/10 s: x = 10 k, throw at -k, fall at -2 k, uniform motion at k.
std::vector<Messzeile> Zeilen(int anzahl)
{
    std::vector<Messzeile> zeilen;
    for (int k = 0; k < anzahl; ++k)
        zeilen.push_back({k * 0.1f, 10.0f * k, -1.0f * k, -2.0f * k, 1.0f * k, 0, 0, 0, 0});
    return zeilen;
}

// The order of the flags matters at the calls: uniform motion, fall, throw.
Zeichenauswahl Auswahl(bool gleichf, bool fall, bool ueberl)
{
    Zeichenauswahl a;
    a.gleichf = gleichf;
    a.fall = fall;
    a.ueberl = ueberl;
    return a;
}

} // namespace

class TestBlattmarken : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with blattmarken() by the _data suffix and runs that slot once per row.
    // Together the rows fix the precedence: throw, then fall, then uniform motion.
    void blattmarken_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<Zeichenauswahl>("auswahl");
        QTest::addColumn<float>("unten");
        QTest::addColumn<int>("hoechstens");
        QTest::addColumn<QList<float>>("t");
        QTest::addColumn<QList<float>>("y");
        const Zeichenauswahl wurf = Auswahl(false, false, true);
        QTest::newRow("throw") << 4 << wurf << -100.0f << 24 << QList<float>{0, 0.1f, 0.2f, 0.3f}
                               << QList<float>{0, -1, -2, -3};
        QTest::newRow("throw before fall")
            << 3 << Auswahl(true, true, true) << -100.0f << 24 << QList<float>{0, 0.1f, 0.2f}
            << QList<float>{0, -1, -2};
        QTest::newRow("fall") << 3 << Auswahl(true, true, false) << -100.0f << 24
                              << QList<float>{0, 0.1f, 0.2f} << QList<float>{0, -2, -4};
        QTest::newRow("uniform motion") << 3 << Auswahl(true, false, false) << -100.0f << 24
                                        << QList<float>{0, 0.1f, 0.2f} << QList<float>{0, 1, 2};
        QTest::newRow("nothing drawn") << 3 << Auswahl(false, false, false) << -100.0f << 24
                                       << QList<float>{} << QList<float>{};
        QTest::newRow("outside below")
            << 6 << wurf << -2.5f << 24 << QList<float>{0, 0.1f, 0.2f} << QList<float>{0, -1, -2};
        // The lower edge is inclusive: y = -2 at flash 2 still counts, -3 does not.
        QTest::newRow("on the edge")
            << 6 << wurf << -2.0f << 24 << QList<float>{0, 0.1f, 0.2f} << QList<float>{0, -1, -2};
        QTest::newRow("just as many")
            << 4 << wurf << -100.0f << 4 << QList<float>{0, 0.1f, 0.2f, 0.3f}
            << QList<float>{0, -1, -2, -3};
        QTest::newRow("one too many: every second")
            << 5 << wurf << -100.0f << 4 << QList<float>{0, 0.2f, 0.4f} << QList<float>{0, -2, -4};
        // Flash 8 at x = 80 is outside, leaving eight. Every second would give four marks, still
        // over the limit of 3; every third gives flashes 0, 3 and 6.
        QTest::newRow("every third")
            << 9 << wurf << -100.0f << 3 << QList<float>{0, 0.3f, 0.6f} << QList<float>{0, -3, -6};
        QTest::newRow("no room") << 3 << wurf << -100.0f << 0 << QList<float>{} << QList<float>{};
    }
    void blattmarken()
    {
        QFETCH(int, zeilen);
        QFETCH(Zeichenauswahl, auswahl);
        QFETCH(float, unten);
        QFETCH(int, hoechstens);
        QFETCH(QList<float>, t);
        QFETCH(QList<float>, y);
        // x runs 0, 10, 20, …; only 0 to 70 lie inside.
        const std::vector<Blattmarke> marken =
            Blattmarken(Zeilen(zeilen), auswahl, -5, 70, 5, unten, hoechstens);
        // A failed QCOMPARE returns from the slot, so the loop never indexes past the end of
        // marken.
        QCOMPARE(int(marken.size()), t.size());
        for (int i = 0; i < t.size(); ++i) {
            // Numbers run on from 1 without gaps, even when flashes are skipped.
            QCOMPARE(marken[std::size_t(i)].nummer, i + 1);
            // QCOMPARE on floats is fuzzy, which absorbs rounding in k * 0.1f.
            QCOMPARE(marken[std::size_t(i)].t, t[i]);
            QCOMPARE(marken[std::size_t(i)].y, y[i]);
        }
    }

    // Rows after the ideal throw landed, while the one in air flies on, carry no mark of it.
    void nachDerLandung()
    {
        std::vector<Messzeile> zeilen = Zeilen(4);
        // Both rows keep throw heights inside the frame, so only the cleared flag can exclude
        // them.
        zeilen[2].ideal = zeilen[3].ideal = false;
        const std::vector<Blattmarke> marken =
            Blattmarken(zeilen, Auswahl(false, false, true), -5, 70, 5, -100, 24);
        QCOMPARE(marken.size(), std::size_t(2));
        QCOMPARE(marken.back().t, 0.1f);
    }
};

QTEST_GUILESS_MAIN(TestBlattmarken)
#include "test_blattmarken.moc"
