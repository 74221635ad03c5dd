// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop user expects beside the window's buttons: Ctrl+Return, F1 and Ctrl+Q from
// anywhere in the window, the covered "Stop" out of the way, a long press for the picture's
// menu, and the dialog about the program.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/hilfetext.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bibliotheken.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/messwerte.h"
#include "modell/version.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"
#include "zugang/langdruck.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {

QMenu* Menue(TForm1& f)
{
    return f.findChild<Bildmenue*>()->menue();
}

QWidget* Steuerelement(TForm1& f, const QString& name)
{
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

// The named controls are found by the names of their members.
void Benenne(TForm1& f)
{
    const std::pair<QWidget*, const char*> namen[] = {
        {f.E_Winkel, "E_Winkel"},   {f.SB_vgleichf, "SB_vgleichf"},
        {f.CB_Raster, "CB_Raster"}, {f.BB_loeschen, "BB_loeschen"},
        {f.Memo1, "Memo1"},         {f.E_vgleichf, "E_vgleichf"}};
    for (const auto& [w, name] : namen)
        w->setObjectName(QString::fromLatin1(name));
}

// The long press's timer, ticking only when the test says so.
Zeitgeber& Halteuhr(TForm1& f)
{
    Zeitgeber& uhr = f.Image1->findChild<Langdruck*>()->uhr();
    uhr.starten = [](QTimer&, int) { return true; };
    return uhr;
}

void Bewege(QWidget* w, QPoint p, Qt::MouseButtons knoepfe)
{
    QMouseEvent bewegung(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, knoepfe,
                         Qt::NoModifier);
    QApplication::sendEvent(w, &bewegung);
}

// Ctrl+Return pressed on `w` and let go where the focus then is, as the keyboard sends it.
void StrgEingabe(QWidget* w, Qt::Key taste = Qt::Key_Return)
{
    const Qt::KeyboardModifiers mod = taste == Qt::Key_Enter
                                          ? Qt::ControlModifier | Qt::KeypadModifier
                                          : Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::keyPress(w, taste, mod);
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyRelease(fokus ? fokus : w->window(), taste, mod);
}

} // namespace

class TestTasten : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // One for the whole suite, as Qt keeps every device registered.
        m_finger.reset(QTest::createTouchDevice());
    }

    // Ctrl+Return presses "Los!" and, while the run goes on, "Stop", wherever the focus is; the
    // focus stays where it was.
    void strgEingabe_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("taste");
        QTest::newRow("Feld") << "E_Winkel" << int(Qt::Key_Return);
        QTest::newRow("Schieber") << "SB_vgleichf" << int(Qt::Key_Return);
        QTest::newRow("Kästchen") << "CB_Raster" << int(Qt::Key_Return);
        QTest::newRow("löschen, Ziffernblock") << "BB_loeschen" << int(Qt::Key_Enter);
        QTest::newRow("Hilfetext") << "Memo1" << int(Qt::Key_Return);
    }
    void strgEingabe()
    {
        QFETCH(QString, ziel);
        QFETCH(int, taste);
        Lauf l;
        TForm1& f = *l.f;
        Benenne(f);
        f.Memo1->show();
        QWidget* w = Steuerelement(f, ziel);
        w->setFocus();
        QCOMPARE(QApplication::focusWidget(), w);

        StrgEingabe(w, Qt::Key(taste));
        QVERIFY(l.Laeuft());
        QVERIFY(f.BB_los->isHidden());
        QVERIFY(f.BB_Stop->isVisible());
        QVERIFY(f.SH_Ueberl->isVisible());
        QCOMPARE(QApplication::focusWidget(), w);
        l.Tick(0.25);
        QCOMPARE(Szene.Blitzzahl, 1);

        StrgEingabe(w, Qt::Key(taste));
        QVERIFY(!l.Laeuft());
        QVERIFY(f.BB_los->isVisible());
        QVERIFY(f.BB_Stop->isHidden());
        QVERIFY(f.SH_Ueberl->isHidden());
        QCOMPARE(Szene.Blitzzahl, 1);
        QCOMPARE(QApplication::focusWidget(), w);
        QVERIFY(l.meldungen.meldungen.isEmpty());
    }

    // A value typed and not confirmed is taken first, as a click on "Los!" takes it; one the
    // field refuses brings its message, and nothing starts.
    void strgEingabeNimmtGetipptes_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("startet");
        QTest::addColumn<int>("winkel");
        QTest::newRow("im Bereich") << "45" << true << 45;
        QTest::newRow("zu groß") << "99" << false << 0;
    }
    void strgEingabeNimmtGetipptes()
    {
        QFETCH(QString, getippt);
        QFETCH(bool, startet);
        QFETCH(int, winkel);
        Lauf l;
        TForm1& f = *l.f;
        f.E_Winkel->setFocus();
        f.E_Winkel->selectAll();
        QTest::keyClicks(f.E_Winkel, getippt);
        QCOMPARE(f.E_Winkel->text(), getippt);
        QCOMPARE(Szene.Winkel, 0);

        // Refused, Return is let go over the message.
        if (startet)
            StrgEingabe(f.E_Winkel);
        else
            QTest::keyPress(f.E_Winkel, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(l.Laeuft(), startet);
        QCOMPARE(Szene.Winkel, winkel);
        QCOMPARE(f.focusWidget(), f.E_Winkel);
        QCOMPARE(l.meldungen.meldungen.size(), startet ? 0 : 1);
        // A second Ctrl+Return with the value corrected starts.
        if (!startet) {
            // The message took the activation; closed, the window has it back.
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            QCOMPARE(QApplication::focusWidget(), f.E_Winkel);
            f.E_Winkel->selectAll();
            QTest::keyClicks(f.E_Winkel, QStringLiteral("30"));
            StrgEingabe(f.E_Winkel);
            QVERIFY(l.Laeuft());
            QCOMPARE(Szene.Winkel, 30);
            QCOMPARE(QApplication::focusWidget(), f.E_Winkel);
        }
        if (startet) {
            QVERIFY(Szene.vy > 100); // the run throws at the typed angle
        } else {
            QCOMPARE(l.meldungen.meldungen.front().titel, QStringLiteral("Falscher Wertebereich"));
        }
    }

    // Letting Return go in a field confirms it, and while adapting draws the picture and the
    // value table anew; after Ctrl+Return it does neither, so the run's marks and rows stay,
    // at its start and its stop.
    void strgEingabeLoslassenZeichnetNicht()
    {
        Lauf l;
        TForm1& f = *l.f;
        f.SB_Anpassen->setChecked(true);
        l.Los();
        l.BisZumEnde(0.05);
        QVERIFY(Szene.BahnGezeigt);
        f.E_Winkel->setFocus();

        QTest::keyPress(f.E_Winkel, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(l.Laeuft());
        const double anfang = l.uhr.sekunden(); // the clock runs on from the first run
        l.Tick(anfang);
        l.Tick(anfang + 0.15);
        QCOMPARE(Szene.Blitzzahl, 2);
        QImage bild = l.Bild();
        QTest::keyRelease(&f, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), f.E_Winkel);
        QCOMPARE(l.Bild(), bild);
        QCOMPARE(Messwerte().zeilen().size(), std::size_t(2));

        l.Tick(anfang + 0.25);
        QTest::keyPress(f.E_Winkel, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!l.Laeuft());
        bild = l.Bild();
        QTest::keyRelease(&f, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), f.E_Winkel);
        QCOMPARE(l.Bild(), bild);
        QCOMPARE(Szene.Blitzzahl, 3);
        QCOMPARE(Messwerte().zeilen().size(), std::size_t(3));
        QVERIFY(l.meldungen.meldungen.isEmpty());
    }

    // F1 shows and hides the help text as "Hinweis" does, also from the help text itself.
    void f1SchaltetHilfetext()
    {
        auto f = NeuesFenster();
        f->E_vgleichf->setFocus();
        QTest::keyClick(f->E_vgleichf, Qt::Key_F1);
        QVERIFY(f->Memo1->isVisible());
        QCOMPARE(f->E_vgleichf->text(), QStringLiteral("200"));
        f->Memo1->setFocus();
        QTest::keyClick(f->Memo1, Qt::Key_F1);
        QVERIFY(f->Memo1->isHidden());
    }

    void strgQSchliesst()
    {
        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        f->E_Hoehe->setFocus();
        QTest::keyClick(f->E_Hoehe, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!f->isVisible());
        QVERIFY(faenger.meldungen.isEmpty());
    }

    // While "Los!" covers "Stop", Tab passes it by and a screen reader finds it off the
    // screen; shown alone during a run it is both a stop and pressed by a screen reader.
    void verdeckterStop()
    {
        Lauf l;
        TForm1& f = *l.f;
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(f.BB_Stop);
        QVERIFY(zugang);
        QCOMPARE(zugang->role(), QAccessible::Button);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Stop, Wurf anhalten"));
        QVERIFY(f.BB_Stop->isVisible() && f.BB_Stop->isEnabled());
        QVERIFY(zugang->state().offscreen && zugang->state().invisible);
        QVERIFY(!zugang->state().focusable);
        f.SB_yMax->setFocus();
        QTest::keyClick(f.SB_yMax, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.CB_Ueberl);

        l.Los();
        QVERIFY(!zugang->state().offscreen && !zugang->state().invisible);
        QVERIFY(zugang->state().focusable);
        f.SB_yMax->setFocus();
        QTest::keyClick(f.SB_yMax, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.BB_Stop);
        QAccessibleActionInterface* aktionen = zugang->actionInterface();
        QVERIFY(aktionen);
        QVERIFY(aktionen->actionNames().contains(QAccessibleActionInterface::pressAction()));
        aktionen->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!l.Laeuft());
        QVERIFY(f.BB_Stop->isHidden());
        QVERIFY(zugang->state().invisible);
    }

    // A long press on the picture opens its menu where it was, by a finger or a mouse held
    // still; one that moves first drags the origin and opens nothing.
    void langerDruck_data()
    {
        QTest::addColumn<bool>("finger");
        QTest::addColumn<QPoint>("stelle"); // none: at the origin, where a drag would take it
        QTest::addColumn<QPoint>("weg");
        QTest::addColumn<bool>("oeffnet");
        // Each row elsewhere, so that two presses in a row are no double click.
        QTest::newRow("Finger, still") << true << QPoint(300, 200) << QPoint(0, 0) << true;
        QTest::newRow("Finger, kaum bewegt") << true << QPoint(350, 250) << QPoint(1, 1) << true;
        QTest::newRow("Finger, gezogen") << true << QPoint() << QPoint(20, 12) << false;
        QTest::newRow("Maus, still") << false << QPoint(400, 300) << QPoint(0, 0) << true;
        QTest::newRow("Maus, gezogen") << false << QPoint() << QPoint(20, 12) << false;
    }
    void langerDruck()
    {
        QFETCH(bool, finger);
        QFETCH(QPoint, stelle);
        QFETCH(QPoint, weg);
        QFETCH(bool, oeffnet);
        auto f = NeuesFenster();
        Zeitgeber& uhr = Halteuhr(*f);
        QMenu* menue = Menue(*f);
        Bildfeld* bild = f->Image1;
        if (stelle.isNull())
            stelle = QPoint(xBild(0), yBild(0));
        const float xVorher = Szene.xUrsprung;
        QPointingDevice* geraet = m_finger.get();

        if (finger)
            QTest::touchEvent(bild, geraet).press(0, stelle);
        else
            QTest::mousePress(bild, Qt::LeftButton, Qt::NoModifier, stelle);
        QCOMPARE(uhr.intervall(), Langdruck::haltezeit);
        if (weg != QPoint()) {
            if (finger)
                QTest::touchEvent(bild, geraet).move(0, stelle + weg);
            else
                Bewege(bild, stelle + weg, Qt::LeftButton);
        }
        QCOMPARE(uhr.intervall(), oeffnet ? Langdruck::haltezeit : 0);
        Q_EMIT uhr.tick();
        QCOMPARE(menue->isVisible(), oeffnet);
        QCOMPARE(uhr.intervall(), 0);
        if (oeffnet)
            QVERIFY(menue->geometry().adjusted(-1, -1, 1, 1).contains(bild->mapToGlobal(stelle)));
        else
            QCOMPARE_NE(Szene.xUrsprung, xVorher);
        menue->hide();
        if (finger)
            QTest::touchEvent(bild, geraet).release(0, stelle + weg);
        else
            QTest::mouseRelease(bild, Qt::LeftButton, Qt::NoModifier, stelle + weg);
        QVERIFY(!menue->isVisible());
    }

    // While a mode of the picture waits for a click, a press held still is that click, not
    // the menu.
    void langerDruckImModus()
    {
        auto f = NeuesFenster();
        Zeitgeber& uhr = Halteuhr(*f);
        QMenu* menue = Menue(*f);
        Hauptfenster& h = Anschluss(*f);
        int klicks = 0;
        Bildmodus modus;
        modus.name = QStringLiteral("Probe");
        modus.anweisung = QStringLiteral("Klicken");
        modus.ziehenErlaubt = true;
        modus.klick = [&klicks](QPoint) { ++klicks; };
        QVERIFY(h.BeginneModus(modus));
        const QPoint stelle(400, 300);
        QTest::mousePress(f->Image1, Qt::LeftButton, Qt::NoModifier, stelle);
        Q_EMIT uhr.tick();
        QVERIFY(!menue->isVisible());
        QTest::mouseRelease(f->Image1, Qt::LeftButton, Qt::NoModifier, stelle);
        QCOMPARE(klicks, 1);
        h.BeendeModus();
    }

    // A click, or a press of another button, opens nothing, however long it lasted.
    void kurzerDruck()
    {
        auto f = NeuesFenster();
        Zeitgeber& uhr = Halteuhr(*f);
        const QPoint stelle(400, 300);
        QTest::mouseClick(f->Image1, Qt::LeftButton, Qt::NoModifier, stelle);
        QCOMPARE(uhr.intervall(), 0);
        QTest::mousePress(f->Image1, Qt::MiddleButton, Qt::NoModifier, stelle);
        QCOMPARE(uhr.intervall(), 0);
        Q_EMIT uhr.tick();
        QVERIFY(!Menue(*f)->isVisible());
        QTest::mouseRelease(f->Image1, Qt::MiddleButton, Qt::NoModifier, stelle);
    }

    // The menu's last entry tells the version, what the program is, its licence and the
    // libraries with theirs; the licence's text lies beside the sources.
    void ueberParabolix()
    {
        auto f = NeuesFenster();
        QAction* eintrag = Menue(*f)->actions().last();
        QCOMPARE(eintrag->text(), QStringLiteral("Über Parab&olix …"));
        eintrag->trigger();
        QPointer<QDialog> dialog = f->findChild<QDialog*>(QStringLiteral("Ueber"));
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Über Parabolix"));
        QStringList texte;
        for (const QLabel* l : dialog->findChildren<QLabel*>()) {
            QCOMPARE(l->textFormat(), Qt::PlainText);
            texte << l->text();
        }
        QVERIFY(texte.contains(QStringLiteral("Parabolix ") + Programmversion()));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(Programmversion())
                    .hasMatch());
        const QString alles = texte.join(QLatin1Char('\n'));
        QVERIFY2(alles.contains(QStringLiteral("gleichförmigen Bewegung")), qPrintable(alles));
        QVERIFY2(alles.contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(alles));
        const std::vector<Bibliothek> bibliotheken = Bibliotheken();
        QStringList namen;
        static const QRegularExpression version(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"));
        for (const Bibliothek& b : bibliotheken) {
            namen << b.name;
            QVERIFY2(version.match(b.version).hasMatch(), qPrintable(b.name + b.version));
            const qsizetype i = texte.indexOf(b.name);
            QVERIFY2(i >= 0 && texte.value(i + 1) == b.version, qPrintable(b.name));
        }
        QCOMPARE(namen, QStringList({"Qt", "giflib", "libimagequant", "Boost", "Eigen"}));
        QCOMPARE(bibliotheken.front().version, QString::fromLatin1(qVersion()));

        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
        QTRY_VERIFY(dialog.isNull());

        QFile lizenz(QStringLiteral(PARABOLIX_QUELLEN "/LICENSE"));
        QVERIFY(lizenz.open(QIODevice::ReadOnly));
        const QByteArray text = lizenz.readAll();
        QVERIFY(text.contains("GNU GENERAL PUBLIC LICENSE"));
        QVERIFY(text.contains("Version 3, 29 June 2007"));
        QVERIFY(text.contains("END OF TERMS AND CONDITIONS"));
    }

    // In English: the dialog, the entry and the keys in the help text.
    void aufEnglisch()
    {
        const Englisch englisch;
        QVERIFY(englisch.geladen());
        auto f = NeuesFenster();
        QAction* eintrag = Menue(*f)->actions().last();
        QCOMPARE(eintrag->text(), QStringLiteral("&About Parabolix …"));
        eintrag->trigger();
        QPointer<QDialog> dialog = f->findChild<QDialog*>(QStringLiteral("Ueber"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("About Parabolix"));
        static const QRegularExpression deutsch(QStringLiteral("[äöüÄÖÜß„“]|Lizenz"));
        for (const QLabel* l : dialog->findChildren<QLabel*>())
            QVERIFY2(!deutsch.match(l->text()).hasMatch(), qPrintable(l->text()));
        dialog->reject();
        f->BB_Hilfe->click();
        const QString hilfe = f->Memo1->toPlainText();
        for (const char* taste : {"Ctrl+Return", "F1", "Ctrl+Q"})
            QVERIFY2(hilfe.contains(QLatin1String(taste)), taste);
    }

    // The help text, the README and both man pages name the three keys.
    void tastenBeschrieben_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("tasten");
        const QStringList deutsch{"Strg+Eingabe", "F1", "Strg+Q"};
        const QStringList englisch{"Ctrl+Return", "F1", "Ctrl+Q"};
        QTest::newRow("Hilfetext") << QString() << deutsch;
        QTest::newRow("README") << "README.md" << englisch;
        QTest::newRow("Handbuchseite") << "data/parabolix.1.in" << deutsch;
        QTest::newRow("englische Handbuchseite") << "data/parabolix.en.1.in" << englisch;
    }
    void tastenBeschrieben()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, tasten);
        QString text;
        if (datei.isEmpty()) {
            auto f = NeuesFenster();
            f->BB_Hilfe->click();
            text = f->Memo1->toPlainText();
        } else {
            QFile f(QStringLiteral(PARABOLIX_QUELLEN "/") + datei);
            QVERIFY(f.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(f.readAll());
        }
        for (const QString& taste : tasten)
            QVERIFY2(text.contains(taste), qPrintable(taste));
    }

private:
    std::unique_ptr<QPointingDevice> m_finger;
};

QTEST_MAIN(TestTasten)
#include "test_tasten.moc"
