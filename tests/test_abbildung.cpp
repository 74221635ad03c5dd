// SPDX-License-Identifier: GPL-3.0-or-later
// The mapping between centimetres and pixels: its arithmetic, and the same through the world
// window on a real picture, with the guard against equal bounds.
#include "hilfsmittel/abbildung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zahltext.h"
#include "testhilfe.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int W = 597;
constexpr int H = 545;

// The default scene's window: 150 cm high, origin a tenth in from the left and the top.
struct Standardfenster {
    float breite = BreiteZuHoehe(15, -135, W, H);
    float links = static_cast<float>(-double(0.1f) * breite);
    float rechts = static_cast<float>((1.0 - 0.1f) * breite);
    float oben = 15;
    float unten = -135;
};

const float unendlich = std::numeric_limits<float>::infinity();
const float keineZahl = std::numeric_limits<float>::quiet_NaN();

} // namespace

class TestAbbildung : public QObject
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
        Zeichenziel = {};
        Weltfenster = {};
        m_bild.reset();
    }

    void rundeGerade_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<qint64>("erwartet");
        const qint64 groesste = std::numeric_limits<std::int64_t>::max();
        const qint64 kleinste = std::numeric_limits<std::int64_t>::min();
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("1.5") << 1.5 << qint64(2);
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("59.5") << 59.5 << qint64(60);
        QTest::newRow("60.5") << 60.5 << qint64(60);
        QTest::newRow("-0.5") << -0.5 << qint64(0);
        QTest::newRow("-1.5") << -1.5 << qint64(-2);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("2.4999") << 2.4999 << qint64(2);
        QTest::newRow("2.5001") << 2.5001 << qint64(3);
        QTest::newRow("-2.5001") << -2.5001 << qint64(-3);
        QTest::newRow("2^63") << 9223372036854775808.0 << groesste;
        QTest::newRow("-2^63") << -9223372036854775808.0 << kleinste;
        QTest::newRow("1e300") << 1e300 << groesste;
        QTest::newRow("-1e300") << -1e300 << kleinste;
        QTest::newRow("+inf") << double(unendlich) << groesste;
        QTest::newRow("-inf") << -double(unendlich) << kleinste;
        QTest::newRow("NaN") << double(keineZahl) << qint64(0);
    }
    void rundeGerade()
    {
        QFETCH(double, wert);
        QFETCH(qint64, erwartet);
        QCOMPARE(qint64(RundeGerade(wert)), erwartet);
    }

    void weltZuBild_data()
    {
        QTest::addColumn<float>("wert");
        QTest::addColumn<float>("anfang");
        QTest::addColumn<float>("ende");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("erwartet");
        const Standardfenster f;
        QTest::newRow("x 0") << 0.0f << f.links << f.rechts << W << 60;
        QTest::newRow("x Links") << f.links << f.links << f.rechts << W << 0;
        QTest::newRow("x Rechts") << f.rechts << f.links << f.rechts << W << W - 1;
        QTest::newRow("y 0") << 0.0f << f.oben << f.unten << H << 54;
        QTest::newRow("y Oben") << f.oben << f.oben << f.unten << H << 0;
        QTest::newRow("y Unten") << f.unten << f.oben << f.unten << H << H - 1;
        QTest::newRow("y above the top") << 30.0f << f.oben << f.unten << H << -54;
        // 129 pixels over 0..128 make the mapped value equal the world value exactly.
        QTest::newRow("60.5 to even") << 60.5f << 0.0f << 128.0f << 129 << 60;
        QTest::newRow("61.5 to even") << 61.5f << 0.0f << 128.0f << 129 << 62;
        QTest::newRow("-60.5 to even") << -60.5f << 0.0f << 128.0f << 129 << -60;
        QTest::newRow("20000 clamped") << 20000.0f << 0.0f << 128.0f << 129 << 15000;
        QTest::newRow("-20000 clamped") << -20000.0f << 0.0f << 128.0f << 129 << -15000;
        QTest::newRow("15000.5 clamped") << 15000.5f << 0.0f << 128.0f << 129 << 15000;
        QTest::newRow("-14999.5 to even") << -14999.5f << 0.0f << 128.0f << 129 << -15000;
        QTest::newRow("+inf clamped") << unendlich << 0.0f << 128.0f << 129 << 15000;
        QTest::newRow("-inf clamped") << -unendlich << 0.0f << 128.0f << 129 << -15000;
        QTest::newRow("huge window") << 1e30f << -1e38f << 1e38f << W << 298;
    }
    void weltZuBild()
    {
        QFETCH(float, wert);
        QFETCH(float, anfang);
        QFETCH(float, ende);
        QFETCH(int, pixel);
        QFETCH(int, erwartet);
        QCOMPARE(WeltZuBild(wert, anfang, ende, pixel), erwartet);
    }

    void weltZuBildOhneAusdehnung_data()
    {
        QTest::addColumn<float>("wert");
        QTest::newRow("at the bound") << 3.0f;
        QTest::newRow("beside it") << 100.0f;
        QTest::newRow("infinite") << unendlich;
        QTest::newRow("NaN") << keineZahl;
    }
    void weltZuBildOhneAusdehnung()
    {
        // Any column will do as long as it is an ordinary one.
        QFETCH(float, wert);
        const int spalte = WeltZuBild(wert, 3, 3, W);
        QVERIFY(spalte >= -15000 && spalte <= 15000);
    }

    void bildZuWelt_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<float>("anfang");
        QTest::addColumn<float>("ende");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<float>("erwartet");
        const Standardfenster f;
        QTest::newRow("column 0") << 0 << f.links << f.rechts << W << f.links;
        QTest::newRow("last column") << W - 1 << f.links << f.rechts << W << f.rechts;
        QTest::newRow("row 0") << 0 << f.oben << f.unten << H << f.oben;
        QTest::newRow("last row") << H - 1 << f.oben << f.unten << H << f.unten;
        QTest::newRow("row 272") << 272 << f.oben << f.unten << H << -60.0f;
        QTest::newRow("outside") << -596 << 0.0f << 596.0f << W << -596.0f;
        QTest::newRow("equal bounds") << 100 << 3.0f << 3.0f << W << 3.0f;
        QTest::newRow("one pixel") << 5 << 7.0f << 9.0f << 1 << 7.0f;
    }
    void bildZuWelt()
    {
        QFETCH(int, p);
        QFETCH(float, anfang);
        QFETCH(float, ende);
        QFETCH(int, pixel);
        QFETCH(float, erwartet);
        QCOMPARE(BildZuWelt(p, anfang, ende, pixel), erwartet);
    }

    void breiteZuHoehe_data()
    {
        QTest::addColumn<float>("oben");
        QTest::addColumn<float>("unten");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<float>("erwartet");
        // Width and height themselves, not width - 1 and height - 1.
        QTest::newRow("default scene")
            << 15.0f << -135.0f << W << H << static_cast<float>(597.0 * 150 / 545);
        QTest::newRow("upside down")
            << -135.0f << 15.0f << W << H << static_cast<float>(597.0 * 150 / 545);
        QTest::newRow("square") << 100.0f << 0.0f << 200 << 200 << 100.0f;
        QTest::newRow("no height") << 10.0f << 0.0f << 20 << 0 << 0.0f;
    }
    void breiteZuHoehe()
    {
        QFETCH(float, oben);
        QFETCH(float, unten);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(float, erwartet);
        QCOMPARE(BreiteZuHoehe(oben, unten, breite, hoehe), erwartet);
    }

    void abbildungAmBild()
    {
        Meldungsfaenger faenger;
        const Standardfenster f;
        QCOMPARE(WeltBreite(), f.breite);
        QCOMPARE(xBild(0), 60);
        QCOMPARE(yBild(0), 54);
        QCOMPARE(xBild(f.links), 0);
        QCOMPARE(xBild(f.rechts), 596);
        QCOMPARE(yBild(15), 0);
        QCOMPARE(yBild(-135), 544);
        QCOMPARE(xBild(20), 132);
        QCOMPARE(xBild(-20), -13);
        QCOMPARE(yBild(20), -18);
        QCOMPARE(yBild(-20), 127);

        QCOMPARE(xWelt(0), f.links);
        QCOMPARE(xWelt(596), f.rechts);
        QCOMPARE(yWelt(0), 15.0f);
        QCOMPARE(yWelt(544), -135.0f);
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
        QCOMPARE(faenger.meldungen.size(), meldungen);
        QVERIFY(faenger.hoechstensGleichzeitig <= 1);
        QCOMPARE(yWelt(10), yGleich ? 0.0f : BildZuWelt(10, 15, -135, H));
    }

    void grenzwaechterOhneGleichheit_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("meldungen");
        QTest::newRow("equal") << 1.5 << 1.5 << 1;
        QTest::newRow("zeros of both signs") << 0.0 << -0.0 << 1;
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

QTEST_MAIN(TestAbbildung)
#include "test_abbildung.moc"
