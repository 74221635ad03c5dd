// SPDX-License-Identifier: GPL-3.0-or-later
// Typing the parameters into their fields: the key filter, Enter, leaving a field, and the
// message boxes of a rejected entry.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/befehlszeile.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Types, pastes and confirms entries in the parameter fields of the real window, then compares
// field text, scroll bar, stored parameter, recorded boxes and picture. Tippe enters text through
// key events, and ParameterZu gives the field, bar and value belonging to a field name. To detect
// a redraw, a test calls RadiereAchsen, acts, and asks AchsenGezeichnet whether the axes are black
// again. The order of this list matters: snapshots are filled in it, so index 0 is the speed
// field.
const QStringList alleFelder = {"E_vgleichf", "E_dt",       "E_yMax",
                                "E_Winkel",   "E_FaktZeit", "E_Hoehe"};

// Focuses the field and replaces its whole text by typing.
bool Tippe(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    // Key events are sent to the field directly, but leaving a field can only be tested if it
    // really had the focus. The callers wrap this result in QVERIFY, so a missing focus ends the
    // test here and not in a puzzling later comparison.
    if (QApplication::focusWidget() != feld)
        return false;
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    // keyClicks sends nothing for an empty string, so the selected old text would stay; Backspace
    // deletes the selection instead.
    if (text.isEmpty())
        QTest::keyClick(feld, Qt::Key_Backspace);
    else
        QTest::keyClicks(feld, text);
    return true;
}

// Paints the y axis and the x axis over in silver, so a redrawn frame shows.
void RadiereAchsen()
{
    // The pen belongs to the shared canvas, so its colour is saved here and put back at the end;
    // otherwise later drawing could come out in silver.
    Leinwand& l = Form1->Image1->leinwand();
    const QColor alt = l.stiftfarbe;
    l.stiftfarbe = QColor(192, 192, 192);
    l.GeheZu(60, 0);
    l.LinieZu(60, 545);
    l.GeheZu(0, 54);
    l.LinieZu(597, 54);
    l.stiftfarbe = alt;
}

// Both sample points lie on the lines that RadiereAchsen overpaints: (60, 300) on the vertical at
// x = 60 and (300, 54) on the horizontal at y = 54. The result is therefore false after erasing
// until both axes have been drawn again.
bool AchsenGezeichnet()
{
    return Bildpunkt(60, 300) == QColor(Qt::black) && Bildpunkt(300, 54) == QColor(Qt::black);
}

QString Syntaxbox()
{
    return QStringLiteral("fehlerhafte Eingabe: Fehler im Ausdruck");
}

QString Bereichsbox(int min, int max)
{
    return QStringLiteral("Falscher Wertebereich: Der Wert muß zwischen %1 und %2 liegen!")
        .arg(min)
        .arg(max);
}

// The ways an entry is finished in bestaetigen. Enter leaves the focus in the field, Tab moves it
// on, and the keypad variant sends Qt::Key_Enter, which Qt keeps apart from the main
// Qt::Key_Return.
enum class Abschluss { Enter, Tab, ZiffernblockEnterMitShift };

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace, after the
// enum and before the test column and QFETCH that use the type.
Q_DECLARE_METATYPE(Abschluss)

class TestEingabefelder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The command line's values: the window opens as if each had been typed into its field and
    // confirmed with Enter, and the boxes ticked, nothing else: same fields, scroll bars,
    // stored values and picture.
    void startwerteWieEingetippt()
    {
        // A snapshot of what two windows must have in common. It holds copies, so it can still be
        // compared after the window's variable has gone out of scope.
        struct Zustand {
            QStringList felder;
            QList<int> balken;
            QList<double> werte;
            QList<bool> haken;
            QImage bild;
        };
        const auto zustand = [](TForm1& f) {
            Zustand z;
            for (const QString& name : alleFelder) {
                const Parameterpaar p = ParameterZu(name);
                z.felder << p.feld->text();
                z.balken << p.balken->value();
                z.werte << p.wert;
            }
            // The casts give the braced list one element type, which the loop needs because the
            // buttons have different classes. The order here fixes the meaning of the expected
            // haken list further down: CB_gleichf, CB_Fall, CB_Ueberl, CB_Raster, SB_Anpassen.
            for (const QAbstractButton* k : {static_cast<QAbstractButton*>(f.CB_gleichf),
                                             static_cast<QAbstractButton*>(f.CB_Fall),
                                             static_cast<QAbstractButton*>(f.CB_Ueberl),
                                             static_cast<QAbstractButton*>(f.CB_Raster),
                                             static_cast<QAbstractButton*>(f.SB_Anpassen)})
                z.haken << k->isChecked();
            z.bild = f.Image1->leinwand().bild();
            return z;
        };
        Meldungsfaenger faenger;
        Zustand vonDerBefehlszeile;
        {
            auto f = NeuesFenster(false);
            const Befehlszeile b = LiesBefehlszeile(
                {QStringLiteral("parabolix"), QStringLiteral("--speed"), QStringLiteral("300"),
                 QStringLiteral("--angle"), QStringLiteral("30"), QStringLiteral("--height"),
                 QStringLiteral("50"), QStringLiteral("--interval"), QStringLiteral("20"),
                 QStringLiteral("--draw"), QStringLiteral("throw,fall,grid")});
            f->Startwerte(b.werte, b.zeichnen);
            vonDerBefehlszeile = zustand(*f);
        }
        Zustand getippt;
        {
            auto f = NeuesFenster();
            // CB_Ueberl is not touched here although the expected list has it ticked, so this also
            // relies on a new window starting with it on.
            f->CB_Fall->setChecked(true);
            f->CB_Raster->setChecked(true);
            for (const auto& [feld, text] :
                 {std::pair{f->E_vgleichf, "300"}, std::pair{f->E_Winkel, "30"},
                  std::pair{f->E_Hoehe, "50"}, std::pair{f->E_dt, "20"}}) {
                QVERIFY(Tippe(feld, QString::fromLatin1(text)));
                QTest::keyClick(feld, Qt::Key_Return);
            }
            getippt = zustand(*f);
        }
        QVERIFY(faenger.meldungen.isEmpty());
        QCOMPARE(vonDerBefehlszeile.felder, getippt.felder);
        QCOMPARE(vonDerBefehlszeile.balken, getippt.balken);
        QCOMPARE(vonDerBefehlszeile.werte, getippt.werte);
        QCOMPARE(vonDerBefehlszeile.haken, (QList<bool>{false, true, true, true, false}));
        QCOMPARE(vonDerBefehlszeile.haken, getippt.haken);
        QVERIFY(vonDerBefehlszeile.bild == getippt.bild);
        QCOMPARE(vonDerBefehlszeile.felder.at(0), QStringLiteral("300"));
        // The frame was drawn anew: with the grid and another scale, not the default one.
        QVERIFY(!(vonDerBefehlszeile.bild == zustand(*NeuesFenster(false)).bild));
    }

    void tastenfilter_data()
    {
        QTest::addColumn<QString>("feld");
        for (const QString& name : alleFelder)
            QTest::newRow(qPrintable(name)) << name;
    }

    void tastenfilter()
    {
        QFETCH(QString, feld);
        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        const Parameterpaar p = ParameterZu(feld);
        const double vorher = p.wert;

        // Traced through the filter: the comma turns into a point, the digits, minus and point
        // pass, and a, the blank, +, x, Z, $ and e are dropped, which leaves 1.2-.9.
        QVERIFY(Tippe(p.feld, QStringLiteral("1,2a +-.9xZ$e")));
        QCOMPARE(p.feld->text(), QStringLiteral("1.2-.9"));
        // Characters that come without a plain key press: a composed é, AltGr characters.
        QInputMethodEvent zusammengesetzt(QString(), {});
        // The commit string arrives as one piece without key presses. Of its characters é is
        // dropped, the comma becomes a point and the 4 stays, so .4 is appended.
        zusammengesetzt.setCommitString(QStringLiteral("é,4"));
        QApplication::sendEvent(p.feld, &zusammengesetzt);
        for (const QString altGr : {"@", "€", "{"}) {
            // Control and Alt together is how AltGr can arrive, with the finished character as the
            // event's text. The filter must not let these through as if they were shortcuts.
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier,
                            altGr);
            QApplication::sendEvent(p.feld, &druck);
        }
        QCOMPARE(p.feld->text(), QStringLiteral("1.2-.9.4"));
        // Typing alone takes nothing over.
        QCOMPARE(ParameterZu(feld).wert, vorher);
        QVERIFY(faenger.meldungen.isEmpty());
    }

    void bearbeitungstasten()
    {
        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        QLineEdit* e = f->E_vgleichf;
        QVERIFY(Tippe(e, QStringLiteral("123")));
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClick(e, Qt::Key_Delete);
        QCOMPARE(e->text(), QStringLiteral("23"));
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), QStringLiteral("2"));
        // From "2", Left puts the cursor before the digit, so typing 5 gives 52; Right moves
        // behind the 2 again and 0 gives 520. A filter that swallowed the arrow keys would yield
        // 25 and then 250.
        QTest::keyClick(e, Qt::Key_Left);
        QTest::keyClicks(e, QStringLiteral("5"));
        QCOMPARE(e->text(), QStringLiteral("52"));
        QTest::keyClick(e, Qt::Key_Right);
        QTest::keyClicks(e, QStringLiteral("0"));
        QCOMPARE(e->text(), QStringLiteral("520"));

        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(e->selectedText(), QStringLiteral("520"));
        QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
        // The 7 replaces the selected 520, which is by now on the clipboard, so pasting behind it
        // gives 7520. The stored speed is still 200 because nothing was confirmed.
        QTest::keyClicks(e, QStringLiteral("7"));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("7520"));
        QCOMPARE(Szene.vgleichf, 200);
        QVERIFY(faenger.meldungen.isEmpty());
    }

    void eingefuegterUnsinn_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("eingefuegt");
        QTest::addColumn<int>("genommen"); // -1: rejected
        for (const QString& name : alleFelder) {
            // Pasted text reaches the field unfiltered: the test expects "4,5" to keep its comma
            // and "a b+c" its letters. Refusing them is thus left to the check on Enter.
            for (const char* unsinn : {"-1", "99999999", "a b+c", "4,5", "$FFFFFFFF"})
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + QLatin1String(unsinn)))
                    << name << QString::fromLatin1(unsinn) << -1;
            // Blanks before a number are allowed, so this one is taken.
            QTest::newRow(qPrintable(name + QStringLiteral(" blanks 42")))
                << name << QStringLiteral("  42") << 42;
        }
    }

    void eingefuegterUnsinn()
    {
        QFETCH(QString, feld);
        QFETCH(QString, eingefuegt);
        QFETCH(int, genommen);
        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        const Parameterpaar p = ParameterZu(feld);
        const double vorher = p.wert;
        // A refused entry must bring back this text, not just leave the parameter alone, so it is
        // noted before the field is emptied.
        const QString textVorher = p.feld->text();
        const bool dt = feld == QLatin1String("E_dt");

        QApplication::clipboard()->setText(eingefuegt);
        QVERIFY(Tippe(p.feld, QString()));
        QTest::keyClick(p.feld, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.feld->text(), eingefuegt);
        QTest::keyClick(p.feld, Qt::Key_Return);

        if (genommen < 0) {
            QVERIFY(!faenger.meldungen.isEmpty());
            QCOMPARE(ParameterZu(feld).wert, vorher);
            QCOMPARE(p.feld->text(), textVorher);
        } else {
            QVERIFY(faenger.meldungen.isEmpty());
            // E_dt counts in hundredths and its parameter is a float, so 42 is stored as 0.42f.
            // The expected value goes through float as well, because the double 0.42 differs from
            // it by more than QCOMPARE tolerates.
            QCOMPARE(ParameterZu(feld).wert, dt ? double(float(genommen * 0.01)) : genommen);
            QCOMPARE(p.feld->text(), QString::number(genommen));
        }
        // The parameter, in the field's units, stays inside the field's range.
        const double inFeldeinheiten = dt ? ParameterZu(feld).wert * 100 : ParameterZu(feld).wert;
        // The margin absorbs float rounding: 0.1f times 100 is slightly more than 10.
        QVERIFY(inFeldeinheiten >= p.balken->minimum() - 1e-3);
        QVERIFY(inFeldeinheiten <= p.balken->maximum() + 1e-3);
    }

    void bestaetigen_data()
    {
        QTest::addColumn<QString>("feld");
        // A starting value other than the default shows that a refused entry returns to the last
        // accepted value. With the angle at 30, a refused 120 must give 30 again, not the initial
        // 0.
        QTest::addColumn<int>("vorher"); // set by the scroll bar first; -1 keeps the default
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<Abschluss>("abschluss");
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("feldtext");
        QTest::addColumn<int>("balken");

        const QStringList keine;
        QTest::newRow("300 Enter")
            << "E_vgleichf" << -1 << "300" << Abschluss::Enter << keine << 300.0 << "300" << 300;
        QTest::newRow("12 Tab") << "E_dt" << -1 << "12" << Abschluss::Tab << keine << double(0.12f)
                                << "12" << 12;
        // An accepted entry is rewritten from its number, so the leading zeros vanish and the
        // field shows 7.
        QTest::newRow("007 Enter")
            << "E_Winkel" << -1 << "007" << Abschluss::Enter << keine << 7.0 << "7" << 7;
        QTest::newRow("1000 keypad Enter with Shift")
            << "E_yMax" << -1 << "1000" << Abschluss::ZiffernblockEnterMitShift << keine << 1000.0
            << "1000" << 1000;
        QTest::newRow("250 Tab") << "E_Hoehe" << -1 << "250" << Abschluss::Tab << keine << 250.0
                                 << "250" << 250;
        QTest::newRow("100 Enter")
            << "E_FaktZeit" << 5 << "100" << Abschluss::Enter << keine << 100.0 << "100" << 100;
        QTest::newRow("120 Tab") << "E_Winkel" << 30 << "120" << Abschluss::Tab
                                 << QStringList{Bereichsbox(0, 90)} << 30.0 << "30" << 30;
        // Two boxes follow from one entry: the empty text is a syntax error, and the 0 it leaves
        // is below the minimum of 10.
        QTest::newRow("empty Enter")
            << "E_yMax" << -1 << "" << Abschluss::Enter
            << QStringList{Syntaxbox(), Bereichsbox(10, 100000)} << 150.0 << "150" << 150;
        // Reading stops at the point with 7, which lies inside 1 to 100, so there is no range box.
        // The 7 is still not taken over, and the field goes back to 5.
        QTest::newRow("7.5 Enter") << "E_FaktZeit" << 5 << "7.5" << Abschluss::Enter
                                   << QStringList{Syntaxbox()} << 5.0 << "5" << 5;
        QTest::newRow("0 Enter") << "E_FaktZeit" << 5 << "0" << Abschluss::Enter
                                 << QStringList{Bereichsbox(1, 100)} << 5.0 << "5" << 5;
        QTest::newRow("0 Tab") << "E_FaktZeit" << -1 << "0" << Abschluss::Tab
                               << QStringList{Bereichsbox(1, 100)} << 1.0 << "1" << 1;
        QTest::newRow("4 Enter, dt")
            << "E_dt" << -1 << "4" << Abschluss::Enter << QStringList{Bereichsbox(5, 100)}
            << double(0.1f) << "10" << 10;
        QTest::newRow("100001 Tab") << "E_vgleichf" << -1 << "100001" << Abschluss::Tab
                                    << QStringList{Bereichsbox(0, 100000)} << 200.0 << "200" << 200;
        QTest::newRow("- Tab, height") << "E_Hoehe" << 40 << "-" << Abschluss::Tab
                                       << QStringList{Syntaxbox()} << 40.0 << "40" << 40;
    }

    void bestaetigen()
    {
        QFETCH(QString, feld);
        QFETCH(int, vorher);
        QFETCH(QString, getippt);
        QFETCH(Abschluss, abschluss);
        QFETCH(QStringList, boxen);
        QFETCH(double, wert);
        QFETCH(QString, feldtext);
        QFETCH(int, balken);

        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        const Parameterpaar p = ParameterZu(feld);
        // Moving the bar sets parameter and text too, and has to happen before typing, as it would
        // overwrite a half-typed entry.
        if (vorher >= 0)
            p.balken->setValue(vorher);
        QVERIFY(Tippe(p.feld, getippt));
        QCOMPARE(p.feld->text(), getippt);
        // Erased after the typing and before the confirming key, so black axes at the end can only
        // come from the confirmation. The rows with a refused entry expect the redraw as well. The
        // check on the next line makes sure that the erasing worked.
        RadiereAchsen();
        QVERIFY(!AchsenGezeichnet());

        switch (abschluss) {
        case Abschluss::Enter:
            QTest::keyClick(p.feld, Qt::Key_Return);
            break;
        case Abschluss::Tab:
            QTest::keyClick(p.feld, Qt::Key_Tab);
            break;
        case Abschluss::ZiffernblockEnterMitShift:
            QTest::keyClick(p.feld, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
            break;
        }

        QStringList gezeigt;
        for (const auto& m : faenger.meldungen)
            gezeigt << m.titel + QStringLiteral(": ") + m.text;
        // Exactly these boxes, one at a time: a box taking the focus is no exit of the field.
        QCOMPARE(gezeigt, boxen);
        QVERIFY(faenger.hoechstensGleichzeitig <= 1);
        QCOMPARE(ParameterZu(feld).wert, wert);
        QCOMPARE(p.feld->text(), feldtext);
        QCOMPARE(p.balken->value(), balken);
        QVERIFY(AchsenGezeichnet());
        // Enter keeps the focus; after a box it is back in the field.
        const bool imFeld = abschluss != Abschluss::Tab || !boxen.isEmpty();
        // The window's own focus widget is asked, not the application's, since the latter is null
        // while the window is not active, as may be the case just after a box closes. Comparing
        // two bools also catches a focus that wrongly stays after a valid Tab.
        QCOMPARE(f->focusWidget() == p.feld, imFeld);
    }

    void enterDannVerlassen()
    {
        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        QVERIFY(Tippe(f->E_vgleichf, QStringLiteral("250")));
        QTest::keyClick(f->E_vgleichf, Qt::Key_Return);
        QCOMPARE(Szene.vgleichf, 250);
        QCOMPARE(QApplication::focusWidget(), f->E_vgleichf);

        // Leaving checks the unchanged text again and draws the frame once more.
        RadiereAchsen();
        QTest::keyClick(f->E_vgleichf, Qt::Key_Tab);
        // The bar belonging to the field comes next in the tab order, so this shows that Tab
        // really left the field.
        QCOMPARE(QApplication::focusWidget(), f->SB_vgleichf);
        QVERIFY(AchsenGezeichnet());
        QCOMPARE(Szene.vgleichf, 250);
        QCOMPARE(f->E_vgleichf->text(), QStringLiteral("250"));
        QVERIFY(faenger.meldungen.isEmpty());
    }

    void radUeberBalkenBestaetigtErst_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<int>("winkel");
        QTest::newRow("valid entry") << "45" << QStringList{} << 45;
        QTest::newRow("refused entry") << "120" << QStringList{Bereichsbox(0, 90)} << 30;
    }
    void radUeberBalkenBestaetigtErst()
    {
        // A wheel turned over a scroll bar while an angle is typed: the entry is confirmed
        // as leaving the field would; a refused one stops the scroll bar.
        QFETCH(QString, getippt);
        QFETCH(QStringList, boxen);
        QFETCH(int, winkel);
        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        f->SB_Winkel->setValue(30);
        // Starting at 50 in a range of 1 to 100 leaves the bar room to move; at a limit a blocked
        // wheel and an effective one would look the same.
        f->SB_FaktZeit->setValue(50);
        QVERIFY(Tippe(f->E_Winkel, getippt));

        const QPointF mitte = QRectF(f->SB_FaktZeit->rect()).center();
        // An angle delta of 120 is one notch of a usual wheel. Sending the event straight to the
        // bar leaves the focus in the angle field, so the confirmation cannot come from a focus
        // change.
        QWheelEvent rad(mitte, f->SB_FaktZeit->mapToGlobal(mitte), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f->SB_FaktZeit, &rad);

        QStringList gezeigt;
        for (const auto& m : faenger.meldungen)
            gezeigt << m.titel + QStringLiteral(": ") + m.text;
        QCOMPARE(gezeigt, boxen);
        QCOMPARE(Szene.Winkel, winkel);
        QCOMPARE(f->E_Winkel->text(), QString::number(winkel));
        // The bar moves exactly when no box appeared: 45 lets it go on, 120 holds it at 50.
        QCOMPARE(f->SB_FaktZeit->value() != 50, boxen.isEmpty());
        QCOMPARE(Szene.FaktZeit, f->SB_FaktZeit->value());
        QCOMPARE(f->focusWidget(), f->E_Winkel);

        // Neither case may leave a pending entry behind. After the refusal the field holds 30
        // again, so Enter accepts it and the number of boxes stays as it was.
        QTest::keyClick(f->E_Winkel, Qt::Key_Return);
        QCOMPARE(f->E_Winkel->text(), QString::number(winkel));
        QCOMPARE(Szene.Winkel, winkel);
        QCOMPARE(faenger.meldungen.size(), boxen.size());
    }

    void radOhneEingabeBewegtNur()
    {
        // With nothing typed the wheel just moves the bar; no frame is drawn for the field.
        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        f->E_Winkel->setFocus();
        RadiereAchsen();
        const QPointF mitte = QRectF(f->SB_dt->rect()).center();
        QWheelEvent rad(mitte, f->SB_dt->mapToGlobal(mitte), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f->SB_dt, &rad);
        // 10 is the bar's position in a new window, standing for the default interval of 0.1.
        QVERIFY(f->SB_dt->value() != 10);
        QVERIFY(!AchsenGezeichnet());
        QVERIFY(faenger.meldungen.isEmpty());
    }

    void laufGehtUnterBoxWeiter()
    {
        Meldungsfaenger faenger;
        Testuhr uhr;
        auto f = NeuesFenster();
        f->BB_los->click();
        QCOMPARE(f->T_Uhr->intervall(), 3);
        QVERIFY(Tippe(f->E_Winkel, QStringLiteral("1.5")));

        // Time moves only while the box is open; the real timer has to tick under it.
        bool weiter = false;
        faenger.beimOeffnen = [&](QMessageBox&) {
            const int vorher = Szene.Blitzzahl;
            // With the default interval of 0.1, a step of 0.35 spans three flashes. Asking for at
            // least two more shows that the run goes on, not just that one late tick came through.
            uhr.stelle(0.35);
            QTRY_VERIFY_WITH_TIMEOUT(Szene.Blitzzahl > vorher + 1, 2000);
            // A failed QTRY_VERIFY returns from the lambda alone, so this flag is set last and
            // checked outside; it also reveals a callback that was never called.
            weiter = true;
        };
        QTest::keyClick(f->E_Winkel, Qt::Key_Return);
        QCOMPARE(faenger.meldungen.size(), 1);
        QVERIFY(weiter);
        // 1.5 is refused, so the angle keeps its initial 0 and the run its timer interval.
        QCOMPARE(Szene.Winkel, 0);
        QCOMPARE(f->T_Uhr->intervall(), 3);
    }
};

QTEST_MAIN(TestEingabefelder)
#include "test_eingabefelder.moc"
