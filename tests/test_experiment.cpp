// SPDX-License-Identifier: GPL-3.0-or-later
// The submenu "Experiment": a measured series from a file or the clipboard, saved, fitted in
// the window "Anpassung" and its values taken over into the fields.
#include "Hauptprogramm/form1.h"
#include "experiment/anpassungsfenster.h"
#include "experiment/experimentmenue.h"
#include "modell/luftwurf.h"
#include "modell/messreihenstand.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// Finds the submenu by its exact German caption, with the ampersand that marks the shortcut
// letter. Eintrag uses the result without a null check, so the caption here has to follow any
// change in the menu.
QMenu* Experiment(TForm1& f)
{
    for (QAction* a : f.findChild<Bildmenue*>()->menue()->actions())
        if (a->menu() && a->text() == QStringLiteral("E&xperiment"))
            return a->menu();
    return nullptr;
}

// Compares the whole caption, including the ampersand and the single ellipsis character. An entry
// spelled with three dots would not be found, and the callers use the pointer straight away.
QAction* Eintrag(TForm1& f, const QString& text)
{
    for (QAction* a : Experiment(f)->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// The series lives in a child object of what Anschluss returns, not in the form's own fields.
// Callers get a reference to that object, so what they read after a menu action is the state the
// action left.
Messreihenstand& Stand(TForm1& f)
{
    return *Anschluss(f).findChild<Messreihenstand*>();
}

// The unit question answered by the test; empty: cancelled.
struct Einheitsantwort {
    // The previous hook is copied in the initialiser list, before the body overwrites it. The new
    // hook captures this, so the object has to stay where it was built for as long as the hook is
    // installed.
    Einheitsantwort()
        : m_vorher(Einheitsfrage())
    {
        Einheitsfrage() = [this](QWidget*) {
            ++gefragt;
            // Read when the question is asked, not when the hook is installed, so a test can set
            // the answer after constructing the object.
            return einheit;
        };
    }
    // Puts the earlier hook back at the end of the scope; otherwise a later question would call a
    // lambda whose object is gone.
    ~Einheitsantwort() { Einheitsfrage() = m_vorher; }
    std::optional<Laengeneinheit> einheit;
    int gefragt = 0;

private:
    Einheitswahl m_vorher;
};

// A throw with 300 cm/s at 40°, from (5, 7) cm at t = 1.5 s, at every twentieth second.
Messreihe Wurf(double v = 300, double winkel = 40, int punkte = 12, double g = 981)
{
    const double a = winkel * M_PI / 180;
    Messreihe reihe;
    for (int i = 0; i < punkte; ++i) {
        const double t = i * 0.05;
        reihe.append({1.5 + t, 5 + v * std::cos(a) * t, 7 + v * std::sin(a) * t - g / 2 * t * t});
    }
    return reihe;
}

} // namespace

// Each test builds its own Lauf, whose window it works on and whose collected messages it checks,
// then feeds a series in through a menu entry or directly through Stand. Results are read back
// from the stored series, the fit window and the form's fields. The expected texts are the German
// ones, as no translator is installed here.
class TestExperiment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row. The German
    // locale has to be set before a window is built, because the expected numbers carry a decimal
    // comma, such as "300,0".
    void init()
    {
        Grundzustand();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void oeffnen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        // Empty stands for a cancelled question. Rows whose header names the unit leave it empty
        // on purpose: if the program asked all the same, the load would be cancelled and the row
        // would fail.
        QTest::addColumn<std::optional<Laengeneinheit>>("einheit");
        QTest::addColumn<Messreihe>("soll"); // empty: the series before stays
        QTest::addColumn<QString>("meldung");

        // The result shared by the rows that load. In the first row 0,5 m and 1,0 m become 50 and
        // 100 cm; taking off the first point's 50 cm gives x = 0 and 50, and its time of 1 s gives
        // t = 0 and 0.1.
        const Messreihe gesetzt{{0, 0, 0}, {0.1, 50, 20}, {0.2, 100, 30}};
        QTest::newRow("units named, placed at the origin")
            << QByteArray("t;x in m;y in m\n1;0,5;0,2\n1,1;1,0;0,4\n1,2;1,5;0,5\n")
            << std::optional<Laengeneinheit>() << gesetzt << QString();
        QTest::newRow("no unit: asked")
            << QByteArray("0 10 20\n0.1 60 40\n0.2 110 50\n") << std::optional(Laengeneinheit::cm)
            << gesetzt << QString();
        QTest::newRow("no unit: cancelled")
            << QByteArray("0 10 20\n0.1 60 40\n0.2 110 50\n") << std::optional<Laengeneinheit>()
            << Messreihe() << QString();
        // The second data row has a time but no coordinates. It is left out and counted in a
        // message, while the other three still load.
        QTest::newRow("rows without a point skipped")
            << QByteArray("t;x/cm;y/cm\n0;0;0\n0,05;;\n0,1;50;20\n0,2;100;30\n")
            << std::optional<Laengeneinheit>() << gesetzt
            << QStringLiteral("Zeilen ohne x oder y übersprungen: 1");
        QTest::newRow("a cell no number")
            << QByteArray("t;x/cm;y/cm\n0;0;0\nabc\n0,1;abc;20\n0,2;100;30\n")
            << std::optional<Laengeneinheit>() << Messreihe()
            << QStringLiteral("Zeile 4, Spalte „x“: „abc“ ist keine Zahl.");
    }
    void oeffnen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(std::optional<Laengeneinheit>, einheit);
        QFETCH(Messreihe, soll);
        QFETCH(QString, meldung);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("wurf.csv"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        // Closing flushes the buffered bytes to disk before the menu entry reads the same file by
        // name.
        f.close();

        Lauf lauf;
        // As long as the series that may replace it, so the size check alone could not tell a kept
        // series from a loaded one; the comparison of values below does.
        const Messreihe vorher{{0, 1, 1}, {1, 2, 2}, {2, 3, 3}};
        Stand(*lauf.f).Setze(vorher);
        Oeffnungsantwort antwort;
        antwort.datei = datei;
        Einheitsantwort frage;
        frage.einheit = einheit;
        Eintrag(*lauf.f, QStringLiteral("Messreihe ö&ffnen …"))->trigger();
        // A list with one element also proves that the dialog was opened exactly once.
        QCOMPARE(antwort.titel, QStringList{QStringLiteral("Messreihe öffnen")});
        QCOMPARE(antwort.filter, QStringList{QStringLiteral("Messreihen (*.csv *.tsv *.txt)")});
        const Messreihe& ist = Stand(*lauf.f).reihe();
        // Has to come before the loop, which uses the indices of the actual series on the expected
        // one.
        QCOMPARE(ist.size(), (soll.isEmpty() ? vorher : soll).size());
        for (qsizetype i = 0; i < ist.size(); ++i) {
            const Messpunkt s = (soll.isEmpty() ? vorher : soll).at(i);
            // Moving the series to its origin leaves rounding errors: 1.1 − 1 is not exactly the
            // double 0.1. Hence a tolerance instead of equality.
            QVERIFY(std::abs(ist[i].t - s.t) < 1e-9 && std::abs(ist[i].x - s.x) < 1e-9 &&
                    std::abs(ist[i].y - s.y) < 1e-9);
        }
        // A failed QCOMPARE leaves the function, so the first message can be indexed below without
        // a further check.
        QCOMPARE(lauf.meldungen.meldungen.size(), meldung.isEmpty() ? 0 : 1);
        if (!meldung.isEmpty()) {
            QVERIFY2(lauf.meldungen.meldungen[0].text.contains(meldung),
                     qPrintable(lauf.meldungen.meldungen[0].text));
            QCOMPARE(lauf.meldungen.meldungen[0].titel, QStringLiteral("Messreihe öffnen"));
        }
    }

    // Cells copied from a spreadsheet; the entries that need a series follow it.
    void zwischenablageSpeichernEntfernen()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        const QStringList brauchen{QStringLiteral("Messreihe &speichern …"),
                                   QStringLiteral("Modell &anpassen …"),
                                   QStringLiteral("Messreihe &entfernen")};
        for (const QString& e : brauchen)
            QVERIFY(!Eintrag(f, e)->isEnabled());
        // Tabs between cells, CRLF line ends and decimal commas. The unit stands in brackets in
        // the header, so no answer to the unit question has to be prepared.
        QApplication::clipboard()->setText(
            QStringLiteral("t\tx (cm)\ty (cm)\r\n0\t0\t0\r\n0,1\t50\t20\r\n0,2\t100\t30\r\n"));
        Eintrag(f, QStringLiteral("Messreihe aus der &Zwischenablage"))->trigger();
        QCOMPARE(Stand(f).reihe().size(), 3);
        for (const QString& e : brauchen)
            QVERIFY(Eintrag(f, e)->isEnabled());

        Dateiantwort antwort;
        QTemporaryDir ordner;
        antwort.datei = ordner.filePath(QStringLiteral("reihe.csv"));
        Eintrag(f, QStringLiteral("Messreihe &speichern …"))->trigger();
        const QByteArray text = Dateiinhalt(antwort.datei);
        // The file begins with the UTF-8 byte order mark. The escape \xBF ends only because "t" is
        // no hex digit; a header starting with a digit or a letter from a to f would be swallowed
        // into it.
        QVERIFY2(text.startsWith("\xEF\xBB\xBFt in s;x in cm;y in cm\r\n"), text.constData());
        // Each number with the digits it needs to read back exactly.
        QVERIFY(text.contains("\r\n0,1;50;20\r\n"));

        // Removing the series has to undo what pasting did, down to the disabled entries.
        Eintrag(f, QStringLiteral("Messreihe &entfernen"))->trigger();
        QVERIFY(Stand(f).leer());
        for (const QString& e : brauchen)
            QVERIFY(!Eintrag(f, e)->isEnabled());
        QVERIFY(lauf.meldungen.meldungen.isEmpty());
    }

    void werteUebernehmen_data()
    {
        QTest::addColumn<double>("winkel");
        QTest::addColumn<bool>("uebernommen");
        QTest::newRow("40°") << 40.0 << true;
        QTest::newRow("downwards: outside the angle's range") << -30.0 << false;
    }
    // A series thrown downwards has the same speed of 300, which alone would be acceptable. The
    // speed field must still keep its 200, so a refused angle means that none of the three fields
    // changes.
    void werteUebernehmen()
    {
        QFETCH(double, winkel);
        QFETCH(bool, uebernommen);
        Lauf lauf;
        TForm1& f = *lauf.f;
        Stand(f).Setze(Wurf(300, winkel));
        Eintrag(f, QStringLiteral("Modell &anpassen …"))->trigger();
        auto* fenster = f.findChild<Anpassungsfenster*>();
        QVERIFY(fenster);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Anpassung"));
        QCOMPARE(fenster->tabelle()->rowCount(), 9);
        QCOMPARE(fenster->tabelle()->item(0, 0)->text(), QStringLiteral("Abwurfgeschwindigkeit"));
        QCOMPARE(fenster->tabelle()->item(0, 1)->text(), QStringLiteral("300,0"));
        // Opening the window also stores the fitted path and one residual for each of the 12
        // points beside the series.
        QVERIFY(!Stand(f).bahn().isEmpty());
        QCOMPARE(Stand(f).abstaende().size(), 12);

        // Read before the click, so that the refused case can be compared with what the fields
        // held.
        const QString vorher = f.E_Winkel->text();
        const QString dtVorher = f.E_dt->text();
        fenster->uebernehmen()->click();
        QCOMPARE(f.E_vgleichf->text(), uebernommen ? QStringLiteral("300") : QStringLiteral("200"));
        QCOMPARE(f.E_Winkel->text(), uebernommen ? QStringLiteral("40") : vorher);
        // The series' 0,05 s steps become the strobe interval, so a mark falls on every point.
        QCOMPARE(f.E_dt->text(), uebernommen ? QStringLiteral("5") : dtVorher);
        QCOMPARE(lauf.meldungen.meldungen.size(), uebernommen ? 0 : 1);

        // Opened again, the same window comes to the front.
        Eintrag(f, QStringLiteral("Modell &anpassen …"))->trigger();
        QCOMPARE(f.findChildren<Anpassungsfenster*>().size(), 1);
        fenster->close();
    }

    // With "g mitbestimmen" the fitted g becomes the world's, rounded; without it the world's
    // stays.
    void gUebernehmen_data()
    {
        QTest::addColumn<bool>("mitbestimmen");
        QTest::addColumn<int>("g");
        QTest::newRow("fitted") << true << 162;
        QTest::newRow("given") << false << 981;
    }
    // The series falls with 162 cm/s². If g is fitted, that value has to reach both the
    // environment and the form's values; if not, both keep 981.
    void gUebernehmen()
    {
        QFETCH(bool, mitbestimmen);
        QFETCH(int, g);
        Lauf lauf;
        TForm1& f = *lauf.f;
        Stand(f).Setze(Wurf(300, 40, 12, 162));
        Eintrag(f, QStringLiteral("Modell &anpassen …"))->trigger();
        auto* fenster = f.findChild<Anpassungsfenster*>();
        QVERIFY(fenster);
        fenster->gMitbestimmen()->setChecked(mitbestimmen);
        QCOMPARE(fenster->uebernehmen()->toolTip().contains(QStringLiteral("angepasste g")),
                 mitbestimmen);
        fenster->uebernehmen()->click();
        const Fensterstand stand = Anschluss(f).Stand();
        QCOMPARE(stand.umgebung.g, g);
        QCOMPARE(stand.werte.g, g);
        // Only checked with a fitted g. Held at 981, the model can follow this slow fall only with
        // a distorted vertical speed, so 300 and 40° are not to be expected.
        if (mitbestimmen) {
            QCOMPARE(f.E_vgleichf->text(), QStringLiteral("300"));
            QCOMPARE(f.E_Winkel->text(), QStringLiteral("40"));
            QVERIFY(lauf.meldungen.meldungen.isEmpty());
        }
        fenster->close();
    }

    // What the numbers do not say by themselves, under the table; the table shows every row.
    void hinweise()
    {
        Lauf lauf;
        Hauptfenster& f = Anschluss(*lauf.f);
        // A body almost at rest: the points jitter by less than 1 cm. A path falling with 981
        // cm/s² bends away from its chord by 981 · 0.55² / 8 ≈ 37 cm over the same 0.55 s, so no
        // choice of start and velocity fits.
        Messreihe still;
        for (int i = 0; i < 12; ++i)
            still.append({i * 0.05, 50 + (i % 3) * 0.4, 20 + (i % 2) * 0.3});
        Stand(*lauf.f).Setze(still);
        ZeigeAnpassung(f, Stand(*lauf.f));
        auto* fenster = lauf.f->findChild<Anpassungsfenster*>();
        QCOMPARE(fenster->hinweis()->text(),
                 QStringLiteral("Die Punkte folgen dem Modell schlecht."));
        QVERIFY(!fenster->hinweis()->isHidden());

        // A ball that speeds up sideways, fitted with air: no drag to be found.
        Messreihe schneller;
        for (int i = 0; i <= 30; ++i) {
            const double t = i / 60.0;
            schneller.append({t, 300 * t + 40 * t * t, 300 * t - 981 * t * t / 2});
        }
        Stand(*lauf.f).Setze(schneller);
        // The air has to be on first, since drag is offered only then. The window is still open
        // and fits again after each of these changes.
        f.SetzeUmgebung({erdG, Luft::eigen, 0.1});
        fenster->luftMitbestimmen()->setChecked(true);
        QCOMPARE(fenster->hinweis()->text(),
                 QStringLiteral("Die Messreihe zeigt keinen messbaren Luftwiderstand."));
        // Drag can only slow the ball, while this x gains 40 · t². The fit must therefore stop at
        // exactly zero instead of reporting a negative drag.
        QCOMPARE(fenster->anpassung().k->wert, 0.0);
        QCOMPARE(fenster->tabelle()->rowCount(), 10);
        QTableWidget& tabelle = *fenster->tabelle();
        // isVisible is also false while a parent is hidden, so this alone does not prove that the
        // rows fit; the sum of their heights is compared with the viewport as well.
        QVERIFY(!tabelle.verticalScrollBar()->isVisible());
        int zeilen = 0;
        for (int i = 0; i < tabelle.rowCount(); ++i)
            zeilen += tabelle.rowHeight(i);
        QVERIFY2(
            tabelle.viewport()->height() >= zeilen,
            qPrintable(QStringLiteral("%1 < %2").arg(tabelle.viewport()->height()).arg(zeilen)));

        // A good fit says nothing more.
        f.SetzeUmgebung(Umgebung());
        Stand(*lauf.f).Setze(Wurf());
        QVERIFY(fenster->hinweis()->isHidden());
        fenster->close();
    }

    void kopieren()
    {
        Lauf lauf;
        Stand(*lauf.f).Setze(Wurf());
        ZeigeAnpassung(Anschluss(*lauf.f), Stand(*lauf.f));
        auto* fenster = lauf.f->findChild<Anpassungsfenster*>();
        // The key goes to the table itself, and the copied text has tabs between the columns with
        // the headings as its first line.
        QTest::keyClick(fenster->tabelle(), Qt::Key_C, Qt::ControlModifier);
        const QStringList zeilen = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(zeilen.at(0), QStringLiteral("Größe\tWert\tUnsicherheit\tEinheit"));
        QVERIFY(zeilen.at(1).startsWith(QStringLiteral("Abwurfgeschwindigkeit\t300,0\t")));
        fenster->close();
    }

    // On the Moon the model falls with the Moon's gravity, and follows a change of it.
    void schwereDerUmgebung()
    {
        Lauf lauf;
        Hauptfenster& f = Anschluss(*lauf.f);
        Umgebung mond;
        mond.g = 162;
        f.SetzeUmgebung(mond);
        Stand(*lauf.f).Setze(Wurf(300, 40, 12, 162));
        ZeigeAnpassung(f, Stand(*lauf.f));
        auto* fenster = lauf.f->findChild<Anpassungsfenster*>();
        QCOMPARE(fenster->tabelle()->item(0, 1)->text(), QStringLiteral("300,0"));
        // g is given here, not fitted, so it has to equal the environment's value. The second
        // check, after the change, needs no reopening of the window.
        QCOMPARE(fenster->anpassung().g.wert, 162.0);
        f.SetzeUmgebung(Umgebung());
        QCOMPARE(fenster->anpassung().g.wert, 981.0);
        fenster->close();
    }

    // While the air is on the drag is offered too: fitted, it is found again in a series made
    // with it, and the fitted path is the one in air.
    void luftwiderstandMitbestimmen()
    {
        Lauf lauf;
        Hauptfenster& f = Anschluss(*lauf.f);
        constexpr double k = 0.5; // 1/m
        Messreihe reihe;
        // Drag is given per metre although the lengths are in cm. The series starts at t = 1 s and
        // (10, −5) cm, so the x0 of 10 and the vx of 200 expected below belong to the first point,
        // not to t = 0.
        const Luftbahn bahn = Luftbahn::Loese(200, 250, 981, k, 0.5);
        for (int i = 0; i <= 25; ++i) {
            const Luftzustand z = bahn.bei(i * 0.02);
            reihe.append({1 + i * 0.02, 10 + z.x, -5 + z.y});
        }
        Stand(*lauf.f).Setze(reihe);
        ZeigeAnpassung(f, Stand(*lauf.f));
        auto* fenster = lauf.f->findChild<Anpassungsfenster*>();
        // Without air the box stays visible but disabled, and its tool tip names the menu entry
        // that switches the air on.
        QVERIFY(!fenster->luftMitbestimmen()->isHidden());
        QVERIFY(!fenster->luftMitbestimmen()->isEnabled());
        QVERIFY(fenster->luftMitbestimmen()->toolTip().contains(QStringLiteral("„Umgebung …“")));
        QVERIFY(!fenster->anpassung().k);

        f.SetzeUmgebung({erdG, Luft::eigen, 0.1});
        QVERIFY(fenster->luftMitbestimmen()->isEnabled());
        fenster->luftMitbestimmen()->setChecked(true);
        // Drag and g are not fitted together: ticking one takes the other out of reach.
        QVERIFY(!fenster->gMitbestimmen()->isEnabled());
        const Anpassung& a = fenster->anpassung();
        QVERIFY(a.k);
        QVERIFY2(std::abs(a.k->wert - k) < 1e-4, qPrintable(QString::number(a.k->wert)));
        QVERIFY(std::isfinite(a.k->fehler));
        QVERIFY(std::abs(a.x0.wert - 10) < 1e-3);
        QVERIFY(std::abs(a.vx.wert - 200) < 1e-2);
        QCOMPARE(a.abstaende.size(), reihe.size());
        QCOMPARE(fenster->tabelle()->item(5, 0)->text(), QStringLiteral("Luftwiderstand k"));
        QCOMPARE(fenster->tabelle()->item(5, 1)->text(), QStringLiteral("0,5000"));
        // The path drawn over the crosses passes through them.
        const QList<QPointF> pfad = Stand(*lauf.f).bahn();
        QVERIFY(!pfad.isEmpty());
        QVERIFY(std::abs(pfad.back().x() - reihe.back().x) < 0.01);
        QVERIFY(std::abs(pfad.back().y() - reihe.back().y) < 0.01);

        // Without air again the plain model is fitted.
        f.SetzeUmgebung(Umgebung());
        // The box was ticked a moment ago; with the air off the result must hold no k all the
        // same.
        QVERIFY(!fenster->luftMitbestimmen()->isEnabled());
        QVERIFY(!fenster->anpassung().k);
        fenster->close();
    }

    // No numbers where the points do not determine the model, and nothing to take over.
    void entartet()
    {
        Lauf lauf;
        // All three points share t = 0, so no velocity can be derived from them. The window still
        // opens, but with an empty table, a message and no path.
        Stand(*lauf.f).Setze({{0, 0, 0}, {0, 10, 5}, {0, 20, 8}});
        ZeigeAnpassung(Anschluss(*lauf.f), Stand(*lauf.f));
        auto* fenster = lauf.f->findChild<Anpassungsfenster*>();
        QCOMPARE(fenster->tabelle()->rowCount(), 0);
        QVERIFY(!fenster->meldung()->isHidden());
        QVERIFY(!fenster->meldung()->text().isEmpty());
        QVERIFY(!fenster->uebernehmen()->isEnabled());
        QVERIFY(Stand(*lauf.f).bahn().isEmpty());

        // A good series replaces it, and the open window fits that one.
        Stand(*lauf.f).Setze(Wurf());
        QCOMPARE(fenster->tabelle()->rowCount(), 9);
        QVERIFY(fenster->uebernehmen()->isEnabled());
        fenster->close();
    }
};

// Supplies a main with a QApplication, which the widgets and the clipboard need, and runs the
// private slots as tests.
QTEST_MAIN(TestExperiment)
#include "test_experiment.moc"
