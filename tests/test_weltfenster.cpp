// SPDX-License-Identifier: GPL-3.0-or-later
// The world window on a real picture: the mapping, lines in centimetres and the guard against
// equal bounds.
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/abbildung.h"
#include "modell/zahltext.h"
#include "standardfenster.h"
#include "testhilfe.h"

#include <QTest>
#include <cmath>
#include <memory>

// Checks the mapping between centimetres and pixels, the line drawing built on it and the message
// box raised when an axis has equal bounds. The mapping works on global state, so init gives each
// slot a new picture as drawing target and the standard bounds, and cleanup clears both again. The
// guard slots then set equal bounds or pass a pair straight to PruefeGrenzen, and count the boxes
// with a Meldungsfaenger that lives as long as the slot.
class TestWeltfenster : public QObject
{
    Q_OBJECT
    std::unique_ptr<Bildfeld> m_bild;

private Q_SLOTS:
    void init()
    {
        m_bild = std::make_unique<Bildfeld>(QSize(W, H), nullptr);
        Zeichenziel = {};
        Zeichenziel.Bild = m_bild.get();
        const Standardfenster f;
        SetzeGrenzenX(f.links, f.rechts);
        SetzeGrenzenY(f.oben, f.unten);
    }
    void cleanup()
    {
        // The global target points at m_bild, so it is cleared before the picture is destroyed.
        Zeichenziel = {};
        Weltfenster = {};
        m_bild.reset();
    }

    void abbildungAmBild()
    {
        Meldungsfaenger faenger;
        const Standardfenster f;
        QCOMPARE(WeltBreite(), f.breite);
        // 544 rows span 150 cm, about 3.63 pixels per cm. y = 0 lies 15 cm below the top edge,
        // 54.4 rows down, and is rounded to row 54.
        QCOMPARE(xBild(0), 60);
        QCOMPARE(yBild(0), 54);
        QCOMPARE(xBild(f.links), 0);
        QCOMPARE(xBild(f.rechts), 596);
        QCOMPARE(yBild(15), 0);
        QCOMPARE(yBild(-135), 544);
        QCOMPARE(xBild(20), 132);
        // Points outside are mapped on, not clipped: y = 20 is 5 cm above the top edge and gives
        // row -18.
        QCOMPARE(xBild(-20), -13);
        QCOMPARE(yBild(20), -18);
        QCOMPARE(yBild(-20), 127);

        QCOMPARE(xWelt(0), f.links);
        QCOMPARE(xWelt(596), f.rechts);
        QCOMPARE(yWelt(0), 15.0f);
        QCOMPARE(yWelt(544), -135.0f);
        // x = 0 falls at about 59.6, between two columns. Column 59 therefore maps back to about
        // -0.17, which rounds to zero but keeps its minus sign in the text.
        const float nahNull = xWelt(59);
        QVERIFY(nahNull < -0.16f && nahNull > -0.18f);
        QCOMPARE(RealText(nahNull, 0, 0), QStringLiteral("-0"));
        QVERIFY(faenger.meldungen.isEmpty());
    }

    void linienInZentimetern()
    {
        Leinwand& l = m_bild->leinwand();
        l.stiftfarbe = Qt::red;
        // Along the x axis from the origin to 20 cm: row 54, columns 60 up to 132.
        Linie(0, 0, 20, 0);
        QCOMPARE(l.pixel(59, 54), QColor(Qt::white));
        QCOMPARE(l.pixel(60, 54), QColor(Qt::red));
        QCOMPARE(l.pixel(131, 54), QColor(Qt::red));
        // The end pixel is left out; a line that continues from here supplies it.
        QCOMPARE(l.pixel(132, 54), QColor(Qt::white));
        QCOMPARE(l.stiftposition(), QPoint(132, 54));
        // The pen stays at the end, so the next line continues from there, downwards.
        LinieZu(20, -20);
        QCOMPARE(l.pixel(132, 54), QColor(Qt::red));
        QCOMPARE(l.pixel(132, 126), QColor(Qt::red));
        QCOMPARE(l.pixel(132, 127), QColor(Qt::white));
        // Moving draws nothing.
        const QImage vorher = l.bild();
        GeheZu(-135, 15);
        QCOMPARE(l.stiftposition(), QPoint(xBild(-135), 0));
        QCOMPARE(l.bild(), vorher);
    }

    void grenzwaechter()
    {
        SetzeGrenzenX(3, 3);
        Meldungsfaenger faenger;
        QCOMPARE(xWelt(100), 3.0f);
        QCOMPARE(faenger.meldungen.size(), 1);
        const Meldungsfaenger::Meldung& m = faenger.meldungen.front();
        QCOMPARE(m.text, QStringLiteral("Lücke im Programm"));
        QCOMPARE(m.titel, QStringLiteral("Setze Grenzen nicht verwendet"));
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QCOMPARE(m.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!m.hatEigentuemer);

        // No memory of earlier warnings; the other axis is not concerned.
        const int spalte = xBild(7);
        // With a width of 0 there is no meaningful column, but the result must still be a number
        // within these limits.
        QVERIFY(spalte >= -15000 && spalte <= 15000);
        QCOMPARE(faenger.meldungen.size(), 2);
        QCOMPARE(yBild(0), 54);
        QCOMPARE(faenger.meldungen.size(), 2);
    }

    void grenzwaechterJeAchse_data()
    {
        QTest::addColumn<bool>("xGleich");
        QTest::addColumn<bool>("yGleich");
        QTest::addColumn<int>("meldungen");
        QTest::newRow("none equal") << false << false << 0;
        QTest::newRow("x equal") << true << false << 2;
        QTest::newRow("y equal") << false << true << 2;
        QTest::newRow("both equal") << true << true << 4;
    }
    void grenzwaechterJeAchse()
    {
        // One box per mapping call on an axis with equal bounds, and a line still "drawn".
        QFETCH(bool, xGleich);
        QFETCH(bool, yGleich);
        QFETCH(int, meldungen);
        if (xGleich)
            SetzeGrenzenX(-2, -2);
        if (yGleich)
            SetzeGrenzenY(0, 0);
        Meldungsfaenger faenger;
        Linie(1, 2, 3, 4);
        // Linie maps two end points, so it uses each axis twice. This is compared before yWelt
        // below, which would add a box when y has equal bounds.
        QCOMPARE(faenger.meldungen.size(), meldungen);
        QVERIFY(faenger.hoechstensGleichzeitig <= 1);
        // Equal bounds give the bound itself. Otherwise row 10 lies 10 / 544 of 150 cm below 15,
        // at about 12.24.
        QCOMPARE(yWelt(10), yGleich ? 0.0f : BildZuWelt(10, 15, -135, H));
    }

    void grenzwaechterOhneGleichheit_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("meldungen");
        QTest::newRow("equal") << 1.5 << 1.5 << 1;
        // The two zeros differ in their sign bit but compare equal, so they count as equal bounds.
        QTest::newRow("zeros of both signs") << 0.0 << -0.0 << 1;
        // The next double after 1.0 already counts as different: the comparison has no tolerance.
        QTest::newRow("close but different") << 1.0 << std::nextafter(1.0, 2.0) << 0;
        QTest::newRow("different") << -3.0 << 3.0 << 0;
    }
    void grenzwaechterOhneGleichheit()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, meldungen);
        Meldungsfaenger faenger;
        PruefeGrenzen(a, b);
        QCOMPARE(faenger.meldungen.size(), meldungen);
    }
};

QTEST_MAIN(TestWeltfenster)
#include "test_weltfenster.moc"
