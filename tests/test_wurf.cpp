// SPDX-License-Identifier: GPL-3.0-or-later
// The throw run: start, ticks on the test clock, end, stop, clearing and changes mid-run.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/stoppuhr.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <numbers>

namespace {

// The three motions, worked out here rather than taken from the program.
struct Nachgerechnet {
    double vx, vy;
    Nachgerechnet(int v, int grad)
    {
        const double a = grad * std::numbers::pi / 180;
        vx = v * std::cos(a);
        vy = v * std::sin(a);
    }
    float x(double t) const { return float(vx * t); }
    float yU(double t) const { return float(vy * t - 490.5 * t * t); }
    float yF(double t) const { return float(-490.5 * t * t); }
};

// Uses the world bounds in force at the call, so expected positions must be worked out after a
// test has changed the origin.
QPoint Pixel(float x, float y)
{
    return {xBild(x), yBild(y)};
}

QColor Punkt(float x, float y)
{
    const QPoint p = Pixel(x, y);
    return Bildpunkt(p.x(), p.y());
}

bool ImBild(float x, float y)
{
    const QPoint p = Pixel(x, y);
    // The inset of 5 pixels keeps the probes of MarkeBei, which reach 3 pixels out, inside the
    // columns 0 to 596 and rows 0 to 544.
    return p.x() >= 5 && p.x() <= 591 && p.y() >= 5 && p.y() <= 539;
}

// A filled black mark centred there; a line through the spot alone is not enough.
bool MarkeBei(float x, float y)
{
    const QPoint p = Pixel(x, y);
    for (QPoint d : {QPoint(0, 0), QPoint(3, 0), QPoint(-3, 0), QPoint(0, 3), QPoint(0, -3)}) {
        if (Bildpunkt(p.x() + d.x(), p.y() + d.y()) != QColor(Qt::black))
            return false;
    }
    return true;
}

// Discs sit with their top left corner 4 pixels up and left of the point, in Panel1.
QPoint Ecke(float x, float y)
{
    return Pixel(x, y) - QPoint(4, 4);
}

// Sets the boxes of all three motions, because a disc is only moved by a tick while its box is
// ticked.
void TickeAlle(TForm1& f, bool an)
{
    f.CB_Ueberl->setChecked(an);
    f.CB_Fall->setChecked(an);
    f.CB_gleichf->setChecked(an);
}

} // namespace

class TestWurf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void losStartetLauf()
    {
        Lauf l;
        TForm1& f = *l.f;
        f.SB_Winkel->setValue(30);
        f.CB_Fall->setChecked(true);
        const QPoint ueberlVorher = f.SH_Ueberl->pos();
        // A leftover count, so that the 0 expected below can only come from the start.
        Szene.Blitzzahl = 5;
        l.uhr.stelle(4);

        QTest::mouseClick(f.BB_los, Qt::LeftButton);

        QVERIFY(f.BB_los->isHidden());
        QVERIFY(f.BB_Stop->isVisible());
        QVERIFY(f.SH_Ueberl->isVisible());
        QVERIFY(f.Sh_Fall->isVisible());
        QVERIFY(f.SH_Gleichf->isHidden());
        // The first tick places the discs, not the start.
        QCOMPARE(f.SH_Ueberl->pos(), ueberlVorher);
        QCOMPARE(f.T_Uhr->intervall(), 3);
        QVERIFY(Szene.BahnGezeigt);
        QCOMPARE(Szene.Blitzzahl, 0);
        QCOMPARE(Szene.vx, float(200 * std::cos(std::numbers::pi / 6)));
        QCOMPARE(Szene.vy, 100.0f);
        // The start keeps the raw clock reading, in nanoseconds: 4 s is 4000000000. The run time
        // is counted from there and is 0 at the start.
        QCOMPARE(UhrStart, std::int64_t(4000000000));
        QCOMPARE(Laufzeit(), 0.0f);

        // The first tick draws flash 0 on the origin.
        const QImage vorher = l.Bild();
        l.Tick(4);
        QCOMPARE(Szene.Blitzzahl, 1);
        QVERIFY(MarkeBei(0, 0));
        QVERIFY(l.Bild() != vorher);
        QCOMPARE(f.SH_Ueberl->pos(), Ecke(0, 0));
    }

    void standardLauf()
    {
        Lauf l;
        l.Los();
        QList<double> blitze;
        double ende = -1;
        for (int i = 0; i <= 400 && l.Laeuft(); ++i) {
            const double s = i * 0.005;
            const int vorher = Szene.Blitzzahl;
            l.Tick(s);
            if (Szene.Blitzzahl != vorher)
                blitze.append(s);
            if (!l.Laeuft())
                ende = s;
        }
        QVERIFY2(ende > 0.73 && ende < 0.75, qPrintable(QString::number(ende)));
        QCOMPARE(blitze.size(), 8);
        QCOMPARE(Szene.Blitzzahl, 8);
        for (int k = 0; k < blitze.size(); ++k)
            QVERIFY(blitze[k] >= k * 0.1 - 1e-9 && blitze[k] <= k * 0.1 + 0.005 + 1e-9);

        const Nachgerechnet b(200, 0);
        for (int k = 0; k < 8; ++k) {
            const double t = k * 0.1;
            if (ImBild(b.x(t), b.yU(t)))
                QVERIFY2(MarkeBei(b.x(t), b.yU(t)), qPrintable(QString::number(t)));
            const double zwischen = t + 0.05;
            if (ImBild(b.x(zwischen), b.yU(zwischen)))
                QVERIFY(!MarkeBei(b.x(zwischen), b.yU(zwischen)));
        }
        QVERIFY(MarkeBei(b.x(0.5), b.yU(0.5))); // the last one still in the picture

        QVERIFY(l.f->BB_los->isVisible());
        QVERIFY(l.f->BB_Stop->isHidden());
        QVERIFY(l.f->SH_Ueberl->isHidden());
        QVERIFY(Szene.BahnGezeigt);
    }

    void scheibenLage_data()
    {
        QTest::addColumn<int>("winkel");
        QTest::addColumn<int>("zeitlupe");
        QTest::addColumn<double>("sekunden");
        QTest::newRow("0° am Start") << 0 << 1 << 0.0;
        QTest::newRow("30° nach 0,1 s") << 30 << 1 << 0.1;
        QTest::newRow("60° nach 0,25 s") << 60 << 1 << 0.25;
        QTest::newRow("90° nach 0,3 s") << 90 << 1 << 0.3;
        QTest::newRow("30°, Zeitlupe 4") << 30 << 4 << 0.4;
    }
    void scheibenLage()
    {
        QFETCH(int, winkel);
        QFETCH(int, zeitlupe);
        QFETCH(double, sekunden);
        Lauf l;
        TForm1& f = *l.f;
        f.SB_Winkel->setValue(winkel);
        f.SB_FaktZeit->setValue(zeitlupe);
        TickeAlle(f, true);
        l.Los();
        l.Tick(sekunden);
        QVERIFY(l.Laeuft());

        const Nachgerechnet b(200, winkel);
        const double t = sekunden / zeitlupe;
        for (Scheibe* s : {f.SH_Ueberl, f.Sh_Fall, f.SH_Gleichf}) {
            QCOMPARE(s->parentWidget(), f.Panel1);
            QCOMPARE(s->size(), QSize(10, 10));
            QVERIFY(s->isVisible());
        }
        QCOMPARE(f.SH_Ueberl->pos(), Ecke(b.x(t), b.yU(t)));
        QCOMPARE(f.Sh_Fall->pos(), Ecke(0, b.yF(t)));
        QCOMPARE(f.SH_Gleichf->pos(), Ecke(b.x(t), float(b.vy * t)));
    }

    void laufEndet_data()
    {
        QTest::addColumn<float>("xUrsprung");
        QTest::addColumn<float>("yUrsprung");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("winkel");
        QTest::addColumn<QList<double>>("ticks");
        QTest::addColumn<int>("blitze");
        // The origin right of the picture: x = 0 is already beyond 2 * xRechts.
        QTest::newRow("x-Seite beim ersten Tick")
            << 1.5f << 0.1f << 200 << 0 << QList<double>{0} << 0;
        // A bound of 0 ends the run on equality.
        QTest::newRow("Ursprung am rechten Rand")
            << 1.0f << 0.1f << 200 << 0 << QList<double>{0} << 0;
        QTest::newRow("Ursprung am unteren Rand")
            << 0.1f << 1.0f << 200 << 0 << QList<double>{0} << 0;
        // Past xRechts goes on; past 2 * xRechts (about 296 cm) ends.
        QTest::newRow("x-Seite im Flug")
            << 0.1f << 0.1f << 1000 << 45 << QList<double>{0, 0.3, 0.45} << 2;
        QTest::newRow("fällige Blitze bleiben aus")
            << 0.1f << 0.1f << 200 << 0 << QList<double>{0, 0.8} << 1;
    }
    void laufEndet()
    {
        QFETCH(float, xUrsprung);
        QFETCH(float, yUrsprung);
        QFETCH(int, v);
        QFETCH(int, winkel);
        QFETCH(QList<double>, ticks);
        QFETCH(int, blitze);
        Lauf l;
        TForm1& f = *l.f;
        TickeAlle(f, true);
        f.SB_vgleichf->setValue(v);
        f.SB_Winkel->setValue(winkel);
        Szene.xUrsprung = xUrsprung;
        Szene.yUrsprung = yUrsprung;
        Rahmen();
        l.Los();
        for (qsizetype i = 0; i + 1 < ticks.size(); ++i)
            l.Tick(ticks[i]);
        QVERIFY(l.Laeuft());
        const QImage vorher = l.Bild();
        const double t = ticks.last();
        l.Tick(t);

        QVERIFY(!l.Laeuft());
        QCOMPARE(l.Bild(), vorher);
        QCOMPARE(Szene.Blitzzahl, blitze);
        QVERIFY(Szene.BahnGezeigt);
        QVERIFY(f.BB_los->isVisible());
        QVERIFY(f.BB_Stop->isHidden());
        // Moved to the end position first, hidden after.
        const Nachgerechnet b(v, winkel);
        QCOMPARE(f.SH_Ueberl->pos(), Ecke(b.x(t), b.yU(t)));
        QCOMPARE(f.Sh_Fall->pos(), Ecke(0, b.yF(t)));
        QCOMPARE(f.SH_Gleichf->pos(), Ecke(b.x(t), float(b.vy * t)));
        QVERIFY(f.SH_Ueberl->isHidden());
        QVERIFY(f.Sh_Fall->isHidden());
        QVERIFY(f.SH_Gleichf->isHidden());
    }

    void spaeteTicksHolenAuf()
    {
        Lauf l;
        l.Los();
        const Nachgerechnet b(200, 0);
        for (int k = 0; k < 4; ++k) {
            l.Tick(0.35);
            QCOMPARE(Szene.Blitzzahl, k + 1);
            QVERIFY2(MarkeBei(b.x(k * 0.1), b.yU(k * 0.1)), qPrintable(QString::number(k)));
        }
        QVERIFY(!MarkeBei(b.x(0.35), b.yU(0.35)));
        const QImage eingeholt = l.Bild();
        l.Tick(0.35);
        QCOMPARE(Szene.Blitzzahl, 4);
        QCOMPARE(l.Bild(), eingeholt);
        QCOMPARE(l.f->SH_Ueberl->pos(), Ecke(b.x(0.35), b.yU(0.35)));
    }

    void zeitlupeImLauf()
    {
        Lauf l;
        l.Los();
        for (double s : {0.0, 0.1, 0.2})
            l.Tick(s);
        QCOMPARE(Szene.Blitzzahl, 3);
        const Nachgerechnet b(200, 0);
        QCOMPARE(l.f->SH_Ueberl->pos(), Ecke(b.x(0.2), b.yU(0.2)));

        l.f->SB_FaktZeit->setValue(2);
        QCOMPARE(Szene.FaktZeit, 2);
        // The disc jumps back to half the real time.
        l.Tick(0.25);
        QCOMPARE(l.f->SH_Ueberl->pos(), Ecke(b.x(0.125), b.yU(0.125)));
        for (double s = 0.3; s < 0.595; s += 0.01) {
            l.Tick(s);
            QCOMPARE(Szene.Blitzzahl, 3);
        }
        l.Tick(0.61);
        QCOMPARE(Szene.Blitzzahl, 4);
        QVERIFY(MarkeBei(b.x(0.3), b.yU(0.3)));
    }

    void intervallImLauf()
    {
        Lauf l;
        l.Los();
        for (double s : {0.0, 0.1, 0.2})
            l.Tick(s);
        QCOMPARE(Szene.Blitzzahl, 3);

        l.f->SB_dt->setValue(15);
        // Flash 3 now falls due at 3 * 0.15 s.
        for (double s : {0.3, 0.44}) {
            l.Tick(s);
            QCOMPARE(Szene.Blitzzahl, 3);
        }
        l.Tick(0.46);
        QCOMPARE(Szene.Blitzzahl, 4);
        const Nachgerechnet b(200, 0);
        QVERIFY(MarkeBei(b.x(0.45), b.yU(0.45)));
        QVERIFY(!MarkeBei(b.x(0.3), b.yU(0.3)));
        l.Tick(0.59);
        QCOMPARE(Szene.Blitzzahl, 4);
        l.Tick(0.61);
        QCOMPARE(Szene.Blitzzahl, 5);
    }

    void kaestchenImLauf()
    {
        Lauf l;
        TForm1& f = *l.f;
        f.CB_Fall->setChecked(true);
        l.Los();
        l.Tick(0);
        l.Tick(0.1);
        const Nachgerechnet b(200, 0);
        const QPoint ueberl = Ecke(b.x(0.1), b.yU(0.1));
        QCOMPARE(f.SH_Ueberl->pos(), ueberl);

        f.CB_Ueberl->setChecked(false);
        f.CB_gleichf->setChecked(true);
        l.Tick(0.2);
        // Left where it was, still shown.
        QVERIFY(f.SH_Ueberl->isVisible());
        QCOMPARE(f.SH_Ueberl->pos(), ueberl);
        QCOMPARE(f.Sh_Fall->pos(), Ecke(0, b.yF(0.2)));
        // Moved, but only the start shows discs.
        QVERIFY(f.SH_Gleichf->isHidden());
        QCOMPARE(f.SH_Gleichf->pos(), Ecke(b.x(0.2), 0));
        // The flash follows the boxes as they are now.
        QVERIFY(!MarkeBei(b.x(0.2), b.yU(0.2)));
        QVERIFY(MarkeBei(b.x(0.2), 0));
        QVERIFY(MarkeBei(0, b.yF(0.2)));

        l.Tick(0.8);
        QVERIFY(!l.Laeuft());
        QVERIFY(f.SH_Ueberl->isHidden());
        QVERIFY(f.Sh_Fall->isHidden());
    }

    void loeschenImLauf()
    {
        Lauf l;
        TForm1& f = *l.f;
        l.Los();
        for (double s : {0.0, 0.1, 0.2})
            l.Tick(s);
        const Nachgerechnet b(200, 0);
        QVERIFY(MarkeBei(b.x(0.1), b.yU(0.1)));

        f.BB_loeschen->click();
        QVERIFY(IstSilber(Punkt(b.x(0.1), b.yU(0.1))));
        QVERIFY(IstSilber(Punkt(b.x(0.2), b.yU(0.2))));
        QCOMPARE(Bildpunkt(60, 300), QColor(Qt::black)); // the frame is back
        QVERIFY(!Szene.BahnGezeigt);
        QVERIFY(l.Laeuft());
        QVERIFY(f.BB_Stop->isVisible());

        l.Tick(0.3);
        QCOMPARE(Szene.Blitzzahl, 4);
        QVERIFY(MarkeBei(b.x(0.3), b.yU(0.3)));
        QVERIFY(!Szene.BahnGezeigt);
    }

    void anhalten_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<bool>("haelt");
        QTest::newRow("Stop") << "Stop" << true;
        QTest::newRow("Esc") << "Esc" << true;
        QTest::newRow("Umschalt+Esc") << "Umschalt+Esc" << false;
    }
    void anhalten()
    {
        QFETCH(QString, wie);
        QFETCH(bool, haelt);
        Lauf l;
        TForm1& f = *l.f;
        l.Los();
        l.Tick(0);
        l.Tick(0.1);
        const QImage vorher = l.Bild();

        if (wie == QLatin1String("Stop")) {
            QTest::mouseClick(f.BB_Stop, Qt::LeftButton);
        } else {
            // The key goes to the widget that has the focus, as it would from the keyboard, so the
            // test also covers the way from there to the form.
            QWidget* fokus = QApplication::focusWidget();
            QVERIFY(fokus);
            const auto tasten = wie == QLatin1String("Esc") ? Qt::NoModifier : Qt::ShiftModifier;
            QTest::keyClick(fokus, Qt::Key_Escape, tasten);
        }

        QCOMPARE(l.Laeuft(), !haelt);
        QCOMPARE(f.BB_los->isVisible(), haelt);
        QCOMPARE(f.BB_Stop->isVisible(), !haelt);
        QCOMPARE(f.SH_Ueberl->isVisible(), !haelt);
        // Stopping leaves the picture and the two flashes from 0 and 0.1 s as they are.
        QCOMPARE(l.Bild(), vorher);
        QCOMPARE(Szene.Blitzzahl, 2);
        QVERIFY(Szene.BahnGezeigt);
    }

    void stopOhneLauf()
    {
        Lauf l;
        TForm1& f = *l.f;
        // Values a fresh form would not have, to show that stopping without a run leaves the count
        // and the flag alone.
        Szene.Blitzzahl = 3;
        Szene.BahnGezeigt = true;
        const QImage vorher = l.Bild();
        QVERIFY(f.BB_Stop->isVisible()); // under "Los!" since the start
        f.BB_StopClick();
        QVERIFY(f.BB_los->isVisible());
        QVERIFY(f.BB_Stop->isHidden());
        QVERIFY(f.SH_Ueberl->isHidden());
        QVERIFY(f.Sh_Fall->isHidden());
        QVERIFY(f.SH_Gleichf->isHidden());
        QVERIFY(!l.Laeuft());
        QCOMPARE(Szene.Blitzzahl, 3);
        QVERIFY(Szene.BahnGezeigt);
        QCOMPARE(l.Bild(), vorher);
    }

    // With adapting on and a throw shown, the picture is redrawn with its 21 flashes.
    void anpassen_data()
    {
        QTest::addColumn<bool>("anpassen");
        QTest::addColumn<bool>("los");
        QTest::newRow("Winkel, angepasst") << true << false;
        QTest::newRow("Winkel, nicht angepasst") << false << false;
        QTest::newRow("Los!, angepasst") << true << true;
        QTest::newRow("Los!, nicht angepasst") << false << true;
    }
    void anpassen()
    {
        QFETCH(bool, anpassen);
        QFETCH(bool, los);
        Lauf l;
        TForm1& f = *l.f;
        l.Los();
        l.Tick(0);
        f.BB_StopClick();
        QVERIFY(Szene.BahnGezeigt);
        Marke(100, -100); // stands for anything left on the picture
        f.SB_Anpassen->setChecked(anpassen);

        if (los)
            l.Los();
        else
            f.SB_Winkel->setValue(45);

        const Nachgerechnet b(200, Szene.Winkel);
        QCOMPARE(MarkeBei(100, -100), !anpassen);
        int geprueft = 0;
        for (int i = 1; i <= 20; ++i) {
            const double t = i * 0.1;
            if (!ImBild(b.x(t), b.yU(t)))
                continue;
            QCOMPARE(MarkeBei(b.x(t), b.yU(t)), anpassen);
            ++geprueft;
        }
        QVERIFY(geprueft >= 3);
        QCOMPARE(l.Laeuft(), los);
        if (los)
            QCOMPARE(Szene.Blitzzahl, 0);
    }

    // A start that gets no timer: the speeds and the flash count are already set when it fails,
    // while the clock, the buttons, the discs and BahnGezeigt stay untouched.
    void timerFehlt()
    {
        Meldungsfaenger faenger;
        Testuhr uhr;
        auto f = NeuesFenster();
        // Replaces the function that starts the timer by one that reports failure.
        f->T_Uhr->starten = [](QTimer&, int) { return false; };
        f->SB_Winkel->setValue(30);
        Szene.Blitzzahl = 4;
        // The clock stands at 2 s, so a start that read it would leave a UhrStart other than 0.
        UhrFrequenz = 0;
        UhrStart = 0;
        uhr.stelle(2);

        f->BB_los->click();

        QCOMPARE(faenger.meldungen.size(), 1);
        QCOMPARE(faenger.meldungen[0].text, QStringLiteral("Nicht genügend Timer verfügbar"));
        QCOMPARE(faenger.meldungen[0].symbol, QMessageBox::Critical);
        // Neither button moved: at start both are shown, "Los!" on top.
        QVERIFY(f->BB_los->isVisible());
        QVERIFY(f->BB_Stop->isVisible());
        QVERIFY(f->SH_Ueberl->isHidden());
        // A successful start sets the interval to 3; after the failure it is still 0.
        QCOMPARE(f->T_Uhr->intervall(), 0);
        QCOMPARE(UhrFrequenz, std::int64_t(0));
        QCOMPARE(UhrStart, std::int64_t(0));
        QVERIFY(!Szene.BahnGezeigt);
        QCOMPARE(Szene.Blitzzahl, 0);
        QCOMPARE(Szene.vx, float(200 * std::cos(std::numbers::pi / 6)));
        QCOMPARE(Szene.vy, 100.0f);
    }
};

QTEST_MAIN(TestWurf)
#include "test_wurf.moc"
