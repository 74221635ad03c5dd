// SPDX-License-Identifier: GPL-3.0-or-later
// The diagrams' tab "Winkel": opened from the picture's menu, its curves over the launch angle
// for the throw as set, following the values and the world, the largest range and the current
// angle marked, and its table copied, with air as Kennwerte has it.
#include "Hauptprogramm/form1.h"
#include "diagramme/diagrammfenster.h"
#include "diagramme/winkelseite.h"
#include "diagrammhilfe.h"
#include "modell/ausgabetext.h"
#include "modell/kennwerte.h"
#include "modell/parameter.h"
#include "schnittstelle/hauptfenster.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {

// "Weite über Winkel …" from the picture's submenu.
Diagrammfenster& Oeffnen(TForm1& f)
{
    for (QAction* a : f.findChild<Bildmenue*>()->menue()->actions())
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                if (b->text() == QStringLiteral("&Weite über Winkel …") ||
                    b->text() == QStringLiteral("&Range over the angle …"))
                    b->trigger();
    Diagrammfenster* d = OffenesFenster();
    if (!d)
        qFatal("no diagram window");
    QCoreApplication::processEvents();
    return *d;
}

const QLineSeries* Kurve(const QChartView* ansicht, const QString& name)
{
    for (QAbstractSeries* s : ansicht->chart()->series())
        if (auto* l = qobject_cast<QLineSeries*>(s); l && l->name() == name)
            return l;
    return nullptr;
}

// The vertical line of the current angle: the nameless line series.
double Jetzt(const QChartView* ansicht)
{
    const QLineSeries* linie = Kurve(ansicht, QString());
    return linie ? linie->at(0).x() : -1;
}

void Werte(TForm1& f, int v, int winkel, int hoehe)
{
    f.SB_vgleichf->setValue(v);
    f.SB_Winkel->setValue(winkel);
    f.SB_Hoehe->setValue(hoehe);
}

} // namespace

class TestWinkeldiagramm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { DiagrammsuiteVorbereiten(); }
    void init() { Grundzustand(); }

    void oeffnenUndFolgen()
    {
        Lauf l;
        TForm1& f = *l.f;
        Werte(f, 500, 30, 0);
        Diagrammfenster& d = Oeffnen(f);
        Winkelseite* seite = d.winkelseite();
        QCOMPARE(d.reiter()->currentWidget(), seite);
        QCOMPARE(d.reiter()->indexOf(seite), d.reiter()->count() - 1);
        QCOMPARE(d.reiter()->tabText(d.reiter()->indexOf(seite)), QStringLiteral("&Winkel"));
        QCOMPARE(seite->groesstweite(), QStringLiteral("größte Weite 254,8 cm bei 45,0°"));
        QVERIFY(seite->groesstweiteLuft().isEmpty());
        const QLineSeries* weite = Kurve(seite->weitenansicht(), QStringLiteral("Wurfweite"));
        QCOMPARE(weite->count(), 181);
        QCOMPARE(weite->at(90), QPointF(45, 250000.0 / 981));
        QVERIFY(!Kurve(seite->weitenansicht(), QStringLiteral("Wurfweite mit Luftwiderstand"))
                     ->isVisible());
        QCOMPARE(Jetzt(seite->weitenansicht()), 30.0);
        QCOMPARE(Jetzt(seite->scheitelansicht()), 30.0);

        // The angle moves its line; the height moves the top.
        f.SB_Winkel->setValue(60);
        QCOMPARE(Jetzt(seite->weitenansicht()), 60.0);
        f.SB_Hoehe->setValue(100);
        QCOMPARE(seite->groesstweite(), QStringLiteral("größte Weite 340,5 cm bei 36,8°"));

        // Opened again from the menu while another tab is shown, it comes up on its tab.
        d.reiter()->setCurrentIndex(0);
        QCOMPARE(&Oeffnen(f), &d);
        QCOMPARE(d.reiter()->currentWidget(), seite);
    }

    // With air a second curve each and a second top; the copied table has both, its whole
    // angles as Kennwerte's column with air.
    void mitLuftUndKopieren()
    {
        Lauf l;
        TForm1& f = *l.f;
        Werte(f, 600, 45, 80);
        Diagrammfenster& d = Oeffnen(f);
        Winkelseite* seite = d.winkelseite();
        Anschluss(f).SetzeUmgebung({981, Luft::tischtennis, 0});
        QVERIFY(Kurve(seite->weitenansicht(), QStringLiteral("Wurfweite mit Luftwiderstand"))
                    ->isVisible());
        QVERIFY(Kurve(seite->scheitelansicht(), QStringLiteral("Flugzeit mit Luftwiderstand"))
                    ->isVisible());
        QVERIFY(seite->groesstweiteLuft().startsWith(QStringLiteral("größte Weite ")));
        QVERIFY(seite->groesstweiteLuft().endsWith(QStringLiteral("° mit Luftwiderstand")));
        QCOMPARE(seite->spitzen()->text(),
                 seite->groesstweite() + QLatin1Char('\n') + seite->groesstweiteLuft());

        QApplication::clipboard()->clear();
        QTest::keyClick(seite->weitenansicht(), Qt::Key_C, Qt::ControlModifier);
        const QStringList zeilen =
            QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 182);
        QCOMPARE(zeilen[0], QStringLiteral("Winkel in °\tWeite in cm\tScheitelhöhe in cm\tFlugzeit "
                                           "in s\tWeite Luft in cm\tScheitelhöhe Luft in "
                                           "cm\tFlugzeit Luft in s"));
        Parameter p = Anschluss(f).Stand().werte;
        QVERIFY(p.k > 0);
        for (const int winkel : {0, 20, 45, 70, 90}) {
            p.Winkel = winkel;
            const Kennwerte ohne = BerechneKennwerte(p);
            const Kennwerte luft = *LuftKennwerteVon(p);
            const QStringList zellen = zeilen[1 + 2 * winkel].split(QLatin1Char('\t'));
            QCOMPARE(zellen,
                     (QStringList{Zahltext(winkel, 1), Zahltext(ohne.wurfweite, 1),
                                  Zahltext(ohne.scheitelhoehe, 1), Zahltext(ohne.flugzeit, 2),
                                  Zahltext(luft.wurfweite, 1), Zahltext(luft.scheitelhoehe, 1),
                                  Zahltext(luft.flugzeit, 2)}));
        }

        // Without air again, the curves in air go.
        Anschluss(f).SetzeUmgebung({981, Luft::ohne, 0});
        QVERIFY(seite->groesstweiteLuft().isEmpty());
        QVERIFY(!Kurve(seite->weitenansicht(), QStringLiteral("Wurfweite mit Luftwiderstand"))
                     ->isVisible());
    }

    void englisch()
    {
        const Englisch englisch(true);
        QVERIFY(englisch.geladen());
        {
            Lauf l;
            Werte(*l.f, 500, 30, 0);
            Diagrammfenster& d = Oeffnen(*l.f);
            QCOMPARE(d.reiter()->tabText(d.reiter()->currentIndex()), QStringLiteral("&Angle"));
            QCOMPARE(d.winkelseite()->groesstweite(),
                     QStringLiteral("largest range 254.8 cm at 45.0°"));
        }
    }
};

QTEST_MAIN(TestWinkeldiagramm)
#include "test_winkeldiagramm.moc"
