// SPDX-License-Identifier: GPL-3.0-or-later
// "Am Boden anhalten": the run ends at the exact time of flight with a flash at it, and the
// value table, a redraw, the saved animation and the prediction's verdict end there too.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "ausgabe/ausgabe.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/messwerte.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"
#include "unterricht/vorhersageuebung.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <numbers>

namespace {

// The throw worked out here: the time it reaches the ground line `h` cm below the start.
double Flugzeit(int v, int grad, int h)
{
    const double vy = grad == 0 ? 0 : v * std::sin(grad * std::numbers::pi / 180);
    return (vy + std::sqrt(vy * vy + 2 * 981.0 * h)) / 981.0;
}

QAction* Eintrag(TForm1& f, const QString& text)
{
    for (QAction* a : f.findChild<Bildmenue*>()->menue()->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

void Werte(TForm1& f, int v, int grad, int h)
{
    std::array<std::optional<std::int32_t>, einstellungen> werte{};
    werte[0] = v;
    werte[1] = grad;
    werte[2] = h;
    Zeichenwahl wahl;
    wahl.amBoden = true;
    f.Startwerte(werte, wahl);
}

void BisZumEnde(Lauf& l)
{
    for (int i = 0; l.Laeuft() && i < 1000; ++i)
        l.Tick(i * 0.01);
}

// A filled black mark centred on the point.
bool MarkeBei(float x, float y)
{
    const QPoint p(xBild(x), yBild(y));
    for (QPoint d : {QPoint(0, 0), QPoint(3, 0), QPoint(-3, 0), QPoint(0, 3), QPoint(0, -3)}) {
        if (Bildpunkt(p.x() + d.x(), p.y() + d.y()) != QColor(Qt::black))
            return false;
    }
    return true;
}

// The rows of a run or redraw that stops at the ground: flash k at k · dt before the landing,
// then the landing itself at the time of flight, with the throw on the ground line.
void PruefeZeilen(double flugzeit, int h)
{
    const std::vector<Messzeile>& zeilen = Messwerte().zeilen();
    QVERIFY(!zeilen.empty());
    const Messzeile& letzte = zeilen.back();
    QCOMPARE(letzte.t, float(flugzeit));
    QCOMPARE(letzte.yWurf, float(-h));
    const double t = float(flugzeit);
    QCOMPARE(letzte.yFall, float(-490.5 * t * t));
    // What the table, the copy and the worksheet show: the landing exact.
    QCOMPARE(letzte.genau.t, flugzeit);
    QCOMPARE(letzte.genau.yWurf, double(-h));
    QCOMPARE(letzte.genau.yFall, -490.5 * flugzeit * flugzeit);
    for (std::size_t k = 0; k + 1 < zeilen.size(); ++k) {
        QCOMPARE(zeilen[k].t, float(k * double(Szene.dt)));
        QVERIFY(zeilen[k].t < letzte.t);
        QVERIFY(zeilen[k].yWurf > float(-h) || k == 0);
    }
    // No flash at or after the landing but its own.
    QVERIFY(float(zeilen.size() - 1) * double(Szene.dt) >= float(flugzeit) - 1e-6);
}

} // namespace

class TestBodenhalt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void eintrag()
    {
        Lauf l;
        QAction* a = Eintrag(*l.f, QStringLiteral("Am &Boden anhalten"));
        QVERIFY(a);
        QVERIFY(a->isCheckable());
        QVERIFY(!a->isChecked());
        QVERIFY(!l.f->AmBodenAnhalten());
        Werte(*l.f, 200, 0, 0);
        QVERIFY(a->isChecked());
        l.f->Startwerte({}, Zeichenwahl{});
        QVERIFY(!a->isChecked());
    }

    void endetAmBoden_data()
    {
        QTest::addColumn<int>("grad");
        QTest::addColumn<int>("hoehe");
        for (int grad : {0, 40, 90})
            for (int hoehe : {0, 50})
                QTest::addRow("%d°, %d cm", grad, hoehe) << grad << hoehe;
    }
    void endetAmBoden()
    {
        QFETCH(int, grad);
        QFETCH(int, hoehe);
        Lauf l;
        TForm1& f = *l.f;
        Werte(f, 250, grad, hoehe);
        const double flugzeit = Flugzeit(250, grad, hoehe);
        l.Los();
        BisZumEnde(l);
        QVERIFY(!l.Laeuft());
        PruefeZeilen(flugzeit, hoehe);
        QVERIFY(f.SH_Ueberl->isHidden());
        // The disc stopped on the landing point before it went.
        const Messzeile& landung = Messwerte().zeilen().back();
        QCOMPARE(f.SH_Ueberl->pos(), QPoint(xBild(landung.x) - 4, yBild(float(-hoehe)) - 4));
        QVERIFY(MarkeBei(landung.x, float(-hoehe)));
        // Where the next flash would have been, below the ground line, there is none.
        const double a = grad * std::numbers::pi / 180;
        const double t = (std::floor(flugzeit / Szene.dt) + 1) * Szene.dt;
        const auto x = float(grad == 90 ? 0 : 250 * std::cos(a) * t);
        const auto y = float(250 * std::sin(a) * t - 490.5 * t * t);
        QVERIFY(y < -hoehe);
        if (yBild(y) < f.Image1->height() - 5)
            QVERIFY(!MarkeBei(x, y));
        QVERIFY(l.meldungen.meldungen.isEmpty());
    }

    // Late ticks: the tick past the landing draws the flashes still due, then the landing.
    void spaeterTick()
    {
        Lauf l;
        Werte(*l.f, 250, 40, 50);
        l.Los();
        l.Tick(0);
        l.Tick(5);
        QVERIFY(!l.Laeuft());
        PruefeZeilen(Flugzeit(250, 40, 50), 50);
        QCOMPARE(Messwerte().zeilen().size(), 7u); // 0 … 0.5 s, and the landing at 0.523 s
    }

    // With adapting on, a redraw ends at the landing too, before its 21st flash or after it.
    void nachzeichnen()
    {
        Lauf l;
        TForm1& f = *l.f;
        Werte(f, 250, 40, 50);
        l.Los();
        BisZumEnde(l);
        f.SB_Anpassen->setChecked(true);
        f.SB_vgleichf->setValue(300);
        PruefeZeilen(Flugzeit(300, 40, 50), 50);
        f.SB_Hoehe->setValue(3000);
        PruefeZeilen(Flugzeit(300, 40, 3000), 3000);
        QVERIFY(Messwerte().zeilen().size() > 21);
        Eintrag(f, QStringLiteral("Am &Boden anhalten"))->setChecked(false);
        f.SB_vgleichf->setValue(250);
        QCOMPARE(Messwerte().zeilen().size(), 21u);
    }

    // Throws that pass twice the picture before they land: the run goes on to the last
    // landing, and its rows are the redraw's. The shuttlecock at 2000 cm/s and 45° in a picture
    // 300 cm high with the origin dragged down lands at 1.496 s, the ideal throw at 2.883 s;
    // 500 cm/s at 30° from 150 cm passes twice the picture's width at 0.684 s and lands at
    // 0.864 s.
    void endeGegenNachzeichnung_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("grad");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("bildhoehe");
        QTest::addColumn<bool>("federball");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("shuttlecock") << 2000 << 45 << 0 << 300 << true << 31;
        QTest::newRow("from 150 cm") << 500 << 30 << 150 << 150 << false << 10;
    }
    void endeGegenNachzeichnung()
    {
        QFETCH(int, v);
        QFETCH(int, grad);
        QFETCH(int, hoehe);
        QFETCH(int, bildhoehe);
        QFETCH(bool, federball);
        QFETCH(int, zeilen);
        Lauf l;
        TForm1& f = *l.f;
        std::array<std::optional<std::int32_t>, einstellungen> werte{};
        werte[0] = v;
        werte[1] = grad;
        werte[2] = hoehe;
        werte[3] = bildhoehe;
        Zeichenwahl wahl;
        wahl.auswahl.ueberl = true;
        wahl.amBoden = true;
        f.Startwerte(werte, wahl);
        if (federball)
            f.anschluss->SetzeUmgebung({erdG, Luft::federball});
        Szene.yUrsprung = federball ? 0.9f : 0.1f;
        l.Los();
        BisZumEnde(l);
        QVERIFY(!l.Laeuft());
        const std::vector<Messzeile> lauf = Messwerte().zeilen();
        QCOMPARE(int(lauf.size()), zeilen);
        QCOMPARE(lauf.back().t, float(Flugzeit(v, grad, hoehe)));
        QCOMPARE(lauf.back().yWurf, float(-hoehe));
        f.SB_Anpassen->setChecked(true);
        Nachzeichnen();
        QCOMPARE(Messwerte().zeilen(), lauf);
    }

    // Thrown up at 100000 cm/s under 1 cm/s², the throw flies 200000 s: a redraw keeps the
    // first 1000 flashes, 0 to 49.95 s, and the landing.
    void langerFlug()
    {
        Lauf l;
        TForm1& f = *l.f;
        f.anschluss->SetzeUmgebung({1});
        std::array<std::optional<std::int32_t>, einstellungen> werte{};
        werte[0] = 100000;
        werte[1] = 90;
        werte[2] = 0;
        werte[4] = 5;
        Zeichenwahl wahl;
        wahl.amBoden = true;
        f.Startwerte(werte, wahl);
        l.Los();
        l.Tick(0);
        f.BB_StopClick();
        f.SB_Anpassen->setChecked(true);
        f.SB_FaktZeit->setValue(2);
        const std::vector<Messzeile>& zeilen = Messwerte().zeilen();
        QCOMPARE(zeilen.size(), 1001u);
        QCOMPARE(zeilen[999].t, float(999 * 0.05));
        QCOMPARE(zeilen.back().t, 200000.0f);
        QCOMPARE(zeilen.back().yWurf, 0.0f);
    }

    // The animation ends at the landing: its last frame is the picture the run left.
    void animation()
    {
        Lauf l;
        TForm1& f = *l.f;
        Werte(f, 250, 40, 50);
        l.Los();
        l.BisZumEnde(0.002);
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(QStringLiteral("wurf.gif"));
        Eintrag(f, QStringLiteral("An&imation speichern …"))->trigger();
        const GifInhalt gif = LiesGif(Dateiinhalt(antworten.datei));
        QVERIFY(!gif.bilder.isEmpty());
        QCOMPARE(gif.bilder.back(),
                 BildMitBeschriftung(Anschluss(f)).convertToFormat(QImage::Format_RGB32));
        // 25 frames a second while the throw flies 0.523 s, then the one held.
        QCOMPARE(gif.bilder.size(), 14 + 1);
    }

    // The prediction is judged when the run stops at the landing.
    void vorhersage()
    {
        Lauf l;
        TForm1& f = *l.f;
        Werte(f, 250, 40, 50);
        Eintrag(f, QStringLiteral("Vo&rhersage"))->setChecked(true);
        f.BB_los->click();
        const QPoint p(xBild(90), 300);
        QMouseEvent druck(QEvent::MouseButtonPress, p, f.Image1->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.Image1, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, p, f.Image1->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.Image1, &los);
        QVERIFY(l.Laeuft());
        l.Tick(0.5);
        QVERIFY(!Vorhersage(f).urteil().isVisible());
        l.Tick(0.6);
        QVERIFY(!l.Laeuft());
        QVERIFY(Vorhersage(f).urteil().isVisible());
        const long geklickt = std::lround(double(xWelt(p.x())));
        QCOMPARE(Vorhersage(f).urteil().text(),
                 QStringLiteral("Vorhersage %1 cm, Wurf 100 cm: %2 cm zu kurz")
                     .arg(geklickt)
                     .arg(100 - geklickt));
    }
};

QTEST_MAIN(TestBodenhalt)
#include "test_bodenhalt.moc"
