// SPDX-License-Identifier: GPL-3.0-or-later
// The value table: the rows a run or a redraw leaves, in time order, and "löschen".
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "modell/messwerte.h"
#include "testhilfe.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <numbers>

namespace {

// Ticks every 5 ms of motion time until the run ends by itself.
void BisZumEnde(Lauf& l, double ab = 0)
{
    for (int i = 0; i <= 4000 && l.Laeuft(); ++i)
        l.Tick(ab + i * 0.005);
    QVERIFY(!l.Laeuft());
}

// The rows worked out here: flash k at k * dt, positions from the start velocity.
void PruefeZeilen(int winkel, float dt, int anzahl, int v = 200)
{
    const auto& zeilen = Messwerte().zeilen();
    QCOMPARE(int(zeilen.size()), anzahl);
    const double a = winkel * std::numbers::pi / 180;
    const double vx = v * std::cos(a);
    const double vy = v * std::sin(a);
    for (int k = 0; k < anzahl; ++k) {
        const Messzeile& z = zeilen[k];
        const double t = k * double(dt);
        const auto nah = [](double ist, double soll) { return std::abs(ist - soll) < 1e-3; };
        QVERIFY2(nah(z.t, t) && nah(z.x, vx * t) && nah(z.yWurf, vy * t - 490.5 * t * t) &&
                     nah(z.yFall, -490.5 * t * t) && nah(z.yGleichf, vy * t),
                 qPrintable(QStringLiteral("row %1: t %2, x %3, y %4 / %5 / %6")
                                .arg(k)
                                .arg(z.t)
                                .arg(z.x)
                                .arg(z.yWurf)
                                .arg(z.yFall)
                                .arg(z.yGleichf)));
        // The velocities: vx stays, vy falls by g every second; the fall has no vx.
        QVERIFY2(nah(z.vx, vx) && nah(z.vyWurf, vy - 981 * t) && nah(z.vyFall, -981 * t) &&
                     nah(z.vyGleichf, vy),
                 qPrintable(QStringLiteral("row %1: vx %2, vy %3 / %4 / %5")
                                .arg(k)
                                .arg(z.vx)
                                .arg(z.vyWurf)
                                .arg(z.vyFall)
                                .arg(z.vyGleichf)));
    }
}

} // namespace

class TestMesswerte : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zeilen_data()
    {
        QTest::addColumn<int>("geschwindigkeit");
        QTest::addColumn<int>("winkel");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<int>("anzahl");
        // Ends by its height test after 0.74 s: t = 0 ... 0.7 s.
        QTest::newRow("default throw") << 200 << 0 << 0 << QString() << 8;
        // 100 t - 490.5 t^2 reaches -270 cm after about 0.85 s.
        QTest::newRow("30 degrees") << 200 << 30 << 0 << QString() << 9;
        // From 50 cm higher, 160.7 t - 490.5 t^2 passes the picture's bottom between 0.9 and 1 s.
        QTest::newRow("250 cm/s at 40° from 50 cm") << 250 << 40 << 50 << QString() << 10;
        QTest::newRow("21-flash redraw") << 200 << 30 << 0 << QStringLiteral("redraw") << 21;
        QTest::newRow("redraw of 250 cm/s at 40° from 50 cm")
            << 250 << 40 << 50 << QStringLiteral("redraw") << 21;
        QTest::newRow("emptied by löschen") << 200 << 0 << 0 << QStringLiteral("löschen") << 0;
    }
    void zeilen()
    {
        QFETCH(int, geschwindigkeit);
        QFETCH(int, winkel);
        QFETCH(int, hoehe);
        QFETCH(QString, danach);
        QFETCH(int, anzahl);
        Lauf l;
        l.f->SB_vgleichf->setValue(geschwindigkeit);
        l.f->SB_Winkel->setValue(winkel);
        l.f->SB_Hoehe->setValue(hoehe);
        l.Los();
        BisZumEnde(l);
        if (danach == QStringLiteral("redraw")) {
            l.f->SB_Anpassen->setChecked(true);
            // Any parameter change redraws; dt keeps 0.1 s.
            l.f->SB_FaktZeit->setValue(5);
        } else if (danach == QStringLiteral("löschen")) {
            QSignalSpy geleert(&Messwerte(), &TMesswerte::geleert);
            l.f->BB_loeschen->click();
            QCOMPARE(geleert.size(), 1);
        }
        PruefeZeilen(winkel, 0.1f, anzahl, geschwindigkeit);
        QCOMPARE(Messwerte().vx(), Szene.vx);
        QCOMPARE(Messwerte().vy(), Szene.vy);
    }

    // A redraw during a run already holds the run's coming flashes: the table keeps each once
    // and in time order, and the run adds only what lies beyond the redraw's 21 flashes.
    void nachzeichnenWaehrendDesLaufs()
    {
        Lauf l;
        l.f->SB_yMax->setValue(5000); // a long fall: the run lasts beyond 2 s
        l.f->SB_Anpassen->setChecked(true);
        l.Los();
        l.Tick(0);
        l.Tick(0.1);
        QSignalSpy angefuegt(&Messwerte(), &TMesswerte::angefuegt);
        l.f->SB_FaktZeit->setValue(2); // redraws; motion time is now real time / 2
        QCOMPARE(angefuegt.size(), 21);
        for (int k = 2; k <= 24; ++k)
            l.Tick(k * 0.2);
        QVERIFY(l.Laeuft());
        QCOMPARE(Szene.Blitzzahl, 24);
        QCOMPARE(angefuegt.size(), 24);
        PruefeZeilen(0, 0.1f, 24);
    }

    void loeschenWaehrendDesLaufs()
    {
        Lauf l;
        l.Los();
        l.Tick(0);
        l.Tick(0.1);
        l.f->BB_loeschen->click();
        QVERIFY(Messwerte().zeilen().empty());
        l.Tick(0.2);
        QCOMPARE(int(Messwerte().zeilen().size()), 1);
        QCOMPARE(Messwerte().zeilen().front().t, 0.2f);
    }

    void neuerLaufBeginntNeu()
    {
        Lauf l;
        l.Los();
        BisZumEnde(l);
        l.f->SB_Winkel->setValue(30);
        l.Los();
        QVERIFY(Messwerte().zeilen().empty());
        BisZumEnde(l, l.uhr.sekunden());
        PruefeZeilen(30, 0.1f, 9);
    }
};

QTEST_MAIN(TestMesswerte)
#include "test_messwerte.moc"
