// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Kennwerte": one window, the values of the latest run or redraw, kept by
// "löschen", copied for a spreadsheet, closed with the main window.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "modell/messwerte.h"
#include "modell/parameter.h"
#include "schnittstelle/hauptfenster.h"
#include "testhilfe.h"
#include "unterricht/kennwertfenster.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

QList<Kennwertfenster*> Offene()
{
    QList<Kennwertfenster*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* k = qobject_cast<Kennwertfenster*>(w); k && k->isVisible())
            fenster.append(k);
    }
    return fenster;
}

QStringList Spalte(const Kennwertfenster& k, int spalte)
{
    QStringList werte;
    for (int zeile = 0; zeile < k.tabelle()->rowCount(); ++zeile)
        werte.append(k.tabelle()->item(zeile, spalte)->text());
    return werte;
}

void Setze(TForm1& f, int v, int winkel, int hoehe)
{
    f.SB_vgleichf->setValue(v);
    f.SB_Winkel->setValue(winkel);
    f.SB_Hoehe->setValue(hoehe);
}

} // namespace

class TestKennwertfenster : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void oeffnenUndFolgen()
    {
        Lauf l;
        TForm1& f = *l.f;
        Setze(f, 250, 40, 50);
        // Before any run: the parameters as set, opened with the shortcut, once only.
        QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Offene().size(), 1);
        Kennwertfenster& k = *Offene().front();
        QCOMPARE(k.windowTitle(), QStringLiteral("Kennwerte"));
        QCOMPARE(k.tabelle()->horizontalHeaderItem(0)->text(), QStringLiteral("Größe"));
        QCOMPARE(Spalte(k, 0),
                 (QStringList{"Steigzeit", "Scheitelhöhe über dem Start", "Scheitel bei x",
                              "Flugzeit bis zur Bodenlinie", "Wurfweite", "Auftreffgeschwindigkeit",
                              "Auftreffwinkel"}));
        const QStringList schraeg{"0,164", "13,2", "31,4", "0,523", "100,1", "400,7", "61,5"};
        QCOMPARE(Spalte(k, 1), schraeg);
        QCOMPARE(Spalte(k, 2), (QStringList{"s", "cm", "cm", "s", "cm", "cm/s", "°"}));

        // Changed settings count only once a run or redraw uses them.
        Setze(f, 200, 0, 0);
        QCOMPARE(Spalte(k, 1), schraeg);
        l.Los();
        const QStringList waagerecht{"0,000", "0,0", "0,0", "0,000", "0,0", "200,0", "0,0"};
        QCOMPARE(Spalte(k, 1), waagerecht);
        l.Tick(0.1);
        f.BB_loeschen->click();
        QCOMPARE(Spalte(k, 1), waagerecht);

        // Ctrl+C in the window copies every row for a spreadsheet.
        k.tabelle()->setFocus();
        Setze(f, 250, 40, 50);
        l.Los();
        QTest::keyClick(k.tabelle(), Qt::Key_C, Qt::ControlModifier);
        // The line naming the throw, then the table; the text itself is checked with the
        // values' own tests.
        const Parameter kopiert{250, 40, 50, 150, 0.1f, 1};
        QCOMPARE(QApplication::clipboard()->text(),
                 KennwerteKopie(kopiert, BerechneKennwerte(kopiert)));
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral(
            "Wurf mit 250 cm/s unter 40°, Starthöhe 50 cm\nGröße\tWert\tEinheit\n")));
        QCOMPARE(k.tabelle()->actions().front()->text(), QStringLiteral("Kennwerte kopieren"));

        f.close();
        QTRY_VERIFY(Offene().isEmpty());
    }

    // With air the values with air resistance stand beside the ideal ones, and go with it.
    void mitLuftwiderstand()
    {
        Lauf l;
        TForm1& f = *l.f;
        Setze(f, 250, 40, 50);
        f.anschluss->SetzeUmgebung({erdG, Luft::tennis, 0});
        l.Los();
        QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
        Kennwertfenster& k = *Offene().front();
        QCOMPARE(k.tabelle()->columnCount(), 4);
        QCOMPARE(k.tabelle()->horizontalHeaderItem(2)->text(),
                 QStringLiteral("mit Luftwiderstand"));
        QCOMPARE(Spalte(k, 3), (QStringList{"s", "cm", "cm", "s", "cm", "cm/s", "°"}));
        const Parameter wurf = *Messwerte().wurf();
        QStringList soll;
        for (const Kennwertzeile& z :
             Kennwertzeilen(BerechneKennwerte(wurf), QLocale(), LuftKennwerteVon(wurf)))
            soll.append(z.luft);
        QCOMPARE(Spalte(k, 2), soll);
        QVERIFY(Spalte(k, 2) != Spalte(k, 1));
        k.Kopieren();
        QVERIFY(QApplication::clipboard()->text().startsWith(
            k.wurfzeile()->text() +
            QStringLiteral("\nGröße\tWert\tmit Luftwiderstand\tEinheit\n")));

        f.anschluss->SetzeUmgebung(Umgebung());
        l.Los();
        QCOMPARE(k.tabelle()->columnCount(), 3);
        QCOMPARE(Spalte(k, 2), (QStringList{"s", "cm", "cm", "s", "cm", "cm/s", "°"}));
        f.close();
    }

    // A changed field after a run: the window opens with the values of the throw drawn, and
    // names it above the table.
    // The picture menu's shortcuts work while the window has the focus; Ctrl+C stays its own.
    void kuerzelDesBildes()
    {
        Lauf l;
        TForm1& f = *l.f;
        l.Los();
        l.BisZumEnde(0.01);
        QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Offene().size(), 1);
        Kennwertfenster& k = *Offene().front();
        QApplication::setActiveWindow(&k);
        k.tabelle()->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(k.tabelle(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY2(QApplication::clipboard()->text().startsWith(QStringLiteral("t in s")),
                 qPrintable(QApplication::clipboard()->text().left(40)));
        QTest::keyClick(k.tabelle(), Qt::Key_C, Qt::ControlModifier);
        const Parameter wurf{200, 0, 0, 150, 0.1f, 1};
        QCOMPARE(QApplication::clipboard()->text(),
                 KennwerteKopie(wurf, BerechneKennwerte(wurf), QLocale()));
        f.close();
    }

    void nachGeaendertemFeld()
    {
        Lauf l;
        TForm1& f = *l.f;
        Setze(f, 250, 40, 0);
        l.Los();
        l.BisZumEnde(0.01);
        f.E_Winkel->setFocus();
        QTest::keyClick(f.E_Winkel, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.E_Winkel, QStringLiteral("60"));
        QTest::keyClick(f.E_Winkel, Qt::Key_Return);
        QCOMPARE(Szene.Winkel, 60);

        QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Offene().size(), 1);
        Kennwertfenster& k = *Offene().front();
        QCOMPARE(k.wurfzeile()->text(),
                 QStringLiteral("Wurf mit 250 cm/s unter 40°, Starthöhe 0 cm"));
        const Parameter gezeichnet{250, 40, 0, 150, 0.1f, 1};
        QStringList soll;
        for (const Kennwertzeile& z : Kennwertzeilen(BerechneKennwerte(gezeichnet)))
            soll.append(z.wert);
        QCOMPARE(Spalte(k, 1), soll);
        // The copy names the throw drawn, as the line above the table does.
        k.Kopieren();
        QCOMPARE(QApplication::clipboard()->text(),
                 k.wurfzeile()->text() + '\n' + KennwerteText(BerechneKennwerte(gezeichnet)));

        // The next run draws 60°, and the open window follows it.
        l.Los();
        QCOMPARE(k.wurfzeile()->text(),
                 QStringLiteral("Wurf mit 250 cm/s unter 60°, Starthöhe 0 cm"));
        f.close();
    }
};

QTEST_MAIN(TestKennwertfenster)
#include "test_kennwertfenster.moc"
