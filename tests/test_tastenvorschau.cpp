// SPDX-License-Identifier: GPL-3.0-or-later
// The window's key preview: it sees every typed character before the field's own filter,
// and Esc clicks the first cancel button that can take the focus.
#include "hilfsmittel/tastenvorschau.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with one parameter field, a help text that Esc must leave alone and three
// cancel buttons, the second inside a container of its own.
struct Testfenster {
    // Must stay ahead of the pointers below: members are initialised in the order of declaration,
    // and the widgets take this window as their parent. As the parent it also deletes them.
    QWidget fenster;
    QLineEdit* feld = new QLineEdit(&fenster);
    QLineEdit* anderes = new QLineEdit(&fenster);
    QPlainTextEdit* hilfe = new QPlainTextEdit(&fenster);
    QPushButton* stop = new QPushButton(QStringLiteral("Stop"), &fenster);
    // Hiding or disabling this container takes the button inside with it, although the button's
    // own flags stay untouched.
    QWidget* huelle = new QWidget(&fenster);
    QPushButton* loeschen = new QPushButton(QStringLiteral("löschen"), huelle);
    QPushButton* hinweis = new QPushButton(QStringLiteral("Hinweis"), &fenster);
    Tastenvorschau* tasten = nullptr;

    QStringList protokoll; // who saw which character, in order
    // Texts of the clicked buttons in click order, so a second, unwanted click would show as well.
    QStringList geklickt;
    // Key codes from the key-up handler, which is set for the first field alone.
    QList<int> losgelassen;

    Testfenster()
    {
        auto* reihe = new QVBoxLayout(&fenster);
        // The casts give the braced list a single element type, without which the loop could not
        // deduce one.
        for (QWidget* w : {static_cast<QWidget*>(feld), static_cast<QWidget*>(anderes),
                           static_cast<QWidget*>(hilfe), static_cast<QWidget*>(stop), huelle,
                           static_cast<QWidget*>(hinweis)})
            reihe->addWidget(w);
        new QVBoxLayout(huelle);
        huelle->layout()->addWidget(loeschen);
        // The button pointer is captured by value because the loop variable is gone by the time a
        // click arrives.
        for (QPushButton* b : {stop, loeschen, hinweis})
            QObject::connect(b, &QPushButton::clicked, [this, b] { geklickt.append(b->text()); });

        // As the window does it: Enter goes nowhere; also 'x', to show a discard here.
        tasten = new Tastenvorschau(&fenster, [this](QWidget*, QChar& z) {
            // The character is logged before it is changed, so the log shows what arrived and not
            // what became of it. The handler works on a reference: setting it to QChar(0) discards
            // the character, and the field's filter is then not asked.
            protokoll.append(QStringLiteral("Fenster ") + z);
            if (z == QChar(13) || z == QLatin1Char('x'))
                z = QChar(0);
        });
        // The field's own filter: a decimal comma becomes a point, 'y' is refused.
        tasten->setzeZeichenbehandlung(feld, [this](QWidget*, QChar& z) {
            // Sees what the window's handler let through. For "1,5" the log gets "Feld ," while
            // the field receives a point.
            protokoll.append(QStringLiteral("Feld ") + z);
            if (z == QLatin1Char(','))
                z = QLatin1Char('.');
            else if (z == QLatin1Char('y'))
                z = QChar(0);
        });
        tasten->setzeLoslassbehandlung(feld,
                                       [this](QWidget*, int taste) { losgelassen.append(taste); });
        // The order of the list is the order in which Esc looks for a button to click. The second
        // argument names the control in which Esc must not click any of them.
        tasten->setzeAbbrechknoepfe({stop, loeschen, hinweis}, hilfe);
    }

    // Shows the window and gives the widget the focus. A widget has the focus only in the active
    // window, so the wait comes before setFocus; false means the test cannot go on, which is why
    // callers wrap it in QVERIFY.
    bool Zeige(QWidget* fokus)
    {
        fenster.show();
        fenster.activateWindow();
        if (!QTest::qWaitForWindowActive(&fenster))
            return false;
        fokus->setFocus();
        return fokus->hasFocus();
    }
};

} // namespace

class TestTastenvorschau : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fensterSiehtZeichenZuerst()
    {
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        QTest::keyClicks(t.feld, QStringLiteral("4"));
        QCOMPARE(t.feld->text(), QStringLiteral("4"));
        // Both handlers log the same character, and the order of the entries proves that the
        // window comes first.
        QCOMPARE(t.protokoll, (QStringList{"Fenster 4", "Feld 4"}));
    }

    void zeichenAendernUndVerwerfen_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "12.5"
                               << "12.5";
        QTest::newRow("comma becomes point") << "1,5"
                                             << "1.5";
        QTest::newRow("field refuses") << "1y2"
                                       << "12";
        QTest::newRow("window discards") << "1x2"
                                         << "12";
        // The carriage return in this row is sent as a Return key press, and the window's handler
        // turns it into nothing.
        QTest::newRow("Enter inserts nothing") << "1\r2"
                                               << "12";
    }
    void zeichenAendernUndVerwerfen()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, text);
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        // Typed one by one so that Enter can go out as a real key and the other characters as
        // text.
        for (const QChar z : getippt) {
            if (z == QChar(13))
                QTest::keyClick(t.feld, Qt::Key_Return);
            else
                QTest::keyClicks(t.feld, QString(z));
        }
        QCOMPARE(t.feld->text(), text);
        // What the window discarded never reached the field's filter.
        QVERIFY(!t.protokoll.contains(QStringLiteral("Feld x")));
        QVERIFY(!t.protokoll.contains(QStringLiteral("Feld ") + QChar(13)));
        // A changed character is handed on, not offered to the handlers a second time.
        QCOMPARE(t.protokoll.count(QStringLiteral("Fenster .")), getippt.count(QLatin1Char('.')));
    }

    void zeichenMitModifikatoren_data()
    {
        QTest::addColumn<int>("tasten");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QString>("text");
        // AltGr can arrive as Ctrl and Alt together, so Ctrl with Alt must not be taken for a
        // shortcut.
        const int altGr = Qt::ControlModifier | Qt::AltModifier;
        // The field already holds "1" when the character comes. An expected text of "1" therefore
        // means that it was discarded, and "1." that the comma was converted.
        QTest::newRow("AltGr discarded") << altGr << "x"
                                         << "1";
        QTest::newRow("AltGr comma") << altGr << ","
                                     << "1.";
        QTest::newRow("Alt refused by the field") << int(Qt::AltModifier) << "y"
                                                  << "1";
        QTest::newRow("Meta digit") << int(Qt::MetaModifier) << "2"
                                    << "12";
    }
    void zeichenMitModifikatoren()
    {
        // Only Ctrl alone or with Shift makes a shortcut; other modifiers still type.
        QFETCH(int, tasten);
        QFETCH(QString, zeichen);
        QFETCH(QString, text);
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        QTest::keyClicks(t.feld, QStringLiteral("1"));
        // Built by hand to fix key code, modifiers and text independently. For letters, digits and
        // the comma the Qt key code equals the upper-case character, so "x" becomes Qt::Key_X.
        QKeyEvent druck(QEvent::KeyPress, zeichen.front().toUpper().unicode(),
                        Qt::KeyboardModifiers(tasten), zeichen);
        QApplication::sendEvent(t.feld, &druck);
        QCOMPARE(t.feld->text(), text);
        // Shows that the character went through the handlers, not merely that the text happens to
        // fit.
        QVERIFY(t.protokoll.contains(QStringLiteral("Fenster ") + zeichen));
    }

    // Keys that reach the field while another window is active pass the same rule.
    void fensterNichtAktiv()
    {
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        QVERIFY(QApplication::focusWidget() != t.feld);
        // QTest sends the keys straight to the given widget, so they arrive without focus. The 1
        // stays, the comma becomes a point and the y is refused, which leaves "1.".
        QTest::keyClicks(t.feld, QStringLiteral("1,y"));
        QCOMPARE(t.feld->text(), QStringLiteral("1."));
    }

    void eingabemethode_data()
    {
        QTest::addColumn<QString>("festgelegt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vorschau");
        // The committed text goes through the handlers character by character: after the "1"
        // already there, 2 stays, the comma becomes a point, x is dropped by the window, 3 stays
        // and y is dropped by the field, giving "12.3".
        QTest::newRow("filtered") << "2,x3y"
                                  << "12.3"
                                  << "";
        QTest::newRow("all discarded") << "xy"
                                       << "1"
                                       << "";
        QTest::newRow("allowed unchanged") << "-4"
                                           << "1-4"
                                           << "";
        // The accent is still being composed. It is not part of the field's text yet, so only the
        // 5 is added.
        QTest::newRow("with a composition going on") << "x5"
                                                     << "15"
                                                     << "´";
    }
    void eingabemethode()
    {
        QFETCH(QString, festgelegt);
        QFETCH(QString, text);
        QFETCH(QString, vorschau);
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        QTest::keyClicks(t.feld, QStringLiteral("1"));
        // An input method delivers text without key presses, so this path needs a test of its own.
        // The constructor takes the text being composed; the finished text is set separately.
        QInputMethodEvent methode(vorschau, {});
        methode.setCommitString(festgelegt);
        QApplication::sendEvent(t.feld, &methode);
        QCOMPARE(t.feld->text(), text);
        // Each x must be offered to the window exactly once; a second pass over the same text
        // would raise the count.
        QCOMPARE(t.protokoll.count(QStringLiteral("Fenster x")),
                 festgelegt.count(QLatin1Char('x')));
    }

    void bearbeitungstasten()
    {
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        QTest::keyClicks(t.feld, QStringLiteral("12345"));
        // The filters leave this character as it is, so the field still carries out the deletion.
        QTest::keyClick(t.feld, Qt::Key_Backspace);
        QCOMPARE(t.feld->text(), QStringLiteral("1234"));
        // Backspace is a character too, which the field's filter sees.
        QVERIFY(t.protokoll.contains(QStringLiteral("Feld ") + QChar(8)));
        QTest::keyClick(t.feld, Qt::Key_Home);
        QTest::keyClick(t.feld, Qt::Key_Delete);
        QCOMPARE(t.feld->text(), QStringLiteral("234"));
        QTest::keyClick(t.feld, Qt::Key_End);
        // Left puts the cursor before the 4, so the 9 turns "234" into "2394".
        QTest::keyClick(t.feld, Qt::Key_Left);
        QTest::keyClicks(t.feld, QStringLiteral("9"));
        QCOMPARE(t.feld->text(), QStringLiteral("2394"));
        // Right goes back to the end; Left with Shift then selects the 4.
        QTest::keyClick(t.feld, Qt::Key_Right);
        QTest::keyClick(t.feld, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(t.feld->selectedText(), QStringLiteral("4"));

        QTest::keyClick(t.feld, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(t.feld->selectedText(), QStringLiteral("2394"));
        QTest::keyClick(t.feld, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2394"));
        // End drops the selection. Otherwise the paste would replace the selected text instead of
        // being appended to it.
        QTest::keyClick(t.feld, Qt::Key_End);
        QTest::keyClick(t.feld, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t.feld->text(), QStringLiteral("23942394"));
        // Undo takes back the whole paste in one step, not one character at a time.
        QTest::keyClick(t.feld, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(t.feld->text(), QStringLiteral("2394"));
        // Shortcuts are no characters for the filters.
        QVERIFY(!t.protokoll.contains(QStringLiteral("Feld c")));
        QVERIFY(!t.protokoll.contains(QStringLiteral("Fenster v")));
    }

    void nurImEigenenFenster()
    {
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        // A field without a parent is a window of its own, outside the tree that the preview was
        // made for.
        QLineEdit fremd;
        fremd.show();
        fremd.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fremd));
        fremd.setFocus();
        QTest::keyClicks(&fremd, QStringLiteral("x,"));
        QTest::keyClick(&fremd, Qt::Key_Escape);
        // In the test window the x would vanish and the comma would become a point, so the
        // unchanged text shows that no filter was at work here.
        QCOMPARE(fremd.text(), QStringLiteral("x,"));
        QVERIFY(t.protokoll.isEmpty());
        QVERIFY(t.geklickt.isEmpty());
    }

    void escape_data()
    {
        QTest::addColumn<bool>("stopVersteckt");
        QTest::addColumn<bool>("stopGesperrt");
        QTest::addColumn<bool>("huelleVersteckt");
        QTest::addColumn<bool>("huelleGesperrt");
        QTest::addColumn<bool>("hinweisVersteckt");
        QTest::addColumn<QString>("geklickt");
        // The columns hide or disable the buttons one after the other; the last names the button
        // that must be clicked, and an empty string stands for none.
        QTest::newRow("all there") << false << false << false << false << false << "Stop";
        QTest::newRow("first hidden") << true << false << false << false << false << "löschen";
        QTest::newRow("first disabled") << false << true << false << false << false << "löschen";
        // The first button is hidden as well, since it would otherwise win before the one in the
        // container is looked at.
        QTest::newRow("container hidden") << true << false << true << false << false << "Hinweis";
        QTest::newRow("container disabled") << true << false << false << true << false << "Hinweis";
        QTest::newRow("none left") << true << false << true << false << true << "";
    }
    void escape()
    {
        // Esc clicks the first cancel button that could take the focus.
        QFETCH(bool, stopVersteckt);
        QFETCH(bool, stopGesperrt);
        QFETCH(bool, huelleVersteckt);
        QFETCH(bool, huelleGesperrt);
        QFETCH(bool, hinweisVersteckt);
        QFETCH(QString, geklickt);
        Testfenster t;
        // Set before the window is shown: a child hidden explicitly stays hidden when its parent
        // appears.
        t.stop->setHidden(stopVersteckt);
        t.stop->setDisabled(stopGesperrt);
        t.huelle->setHidden(huelleVersteckt);
        t.huelle->setDisabled(huelleGesperrt);
        t.hinweis->setHidden(hinweisVersteckt);
        QVERIFY(t.Zeige(t.feld));
        QTest::keyClick(t.feld, Qt::Key_Escape);
        // No click means an empty list, which differs from a list holding one empty string.
        QCOMPARE(t.geklickt, geklickt.isEmpty() ? QStringList{} : QStringList{geklickt});
        // Esc types nothing.
        QVERIFY(t.protokoll.isEmpty());
        QCOMPARE(t.feld->text(), QString());
    }

    void escapeNichtGeklickt_data()
    {
        QTest::addColumn<bool>("inHilfe");
        QTest::addColumn<int>("tasten");
        // In the help text even a plain Esc must not click; in the other rows the focus is in the
        // field and the modifier alone prevents it.
        QTest::newRow("focus in the help text") << true << int(Qt::NoModifier);
        QTest::newRow("Shift") << false << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl") << false << int(Qt::ControlModifier);
        QTest::newRow("Alt") << false << int(Qt::AltModifier);
    }
    void escapeNichtGeklickt()
    {
        QFETCH(bool, inHilfe);
        QFETCH(int, tasten);
        Testfenster t;
        // One branch needs the cast because two different widget pointer types have no common type
        // in a conditional.
        QWidget* fokus = inHilfe ? static_cast<QWidget*>(t.hilfe) : t.feld;
        QVERIFY(t.Zeige(fokus));
        QTest::keyClick(fokus, Qt::Key_Escape, Qt::KeyboardModifiers(tasten));
        QVERIFY(t.geklickt.isEmpty());
        // From any other control Esc still works.
        t.anderes->setFocus();
        QVERIFY(t.anderes->hasFocus());
        QTest::keyClick(t.anderes, Qt::Key_Escape);
        // A single entry proves both points: this Esc clicked once, and the one before it added
        // nothing.
        QCOMPARE(t.geklickt, QStringList{"Stop"});
    }

    void loslassen()
    {
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        QTest::keyClick(t.feld, Qt::Key_Return);
        // keyClick sends a press and a release. The release is reported although the window's
        // handler discarded the character of the press.
        QCOMPARE(t.losgelassen, QList<int>{Qt::Key_Return});
        QCOMPARE(t.feld->text(), QString());

        // Auto-repeat sends releases too; they are no key-up of the user's.
        t.losgelassen.clear();
        // The final argument marks the event as an auto-repeat; in all else it looks like a real
        // release.
        QKeyEvent wiederholt(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                             QStringLiteral("\r"), true);
        QApplication::sendEvent(t.feld, &wiederholt);
        QVERIFY(t.losgelassen.isEmpty());

        QTest::keyClick(t.feld, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClicks(t.feld, QStringLiteral("5"));
        // Enter on the keypad has its own key code, distinct from Return, and must be passed on as
        // such.
        QCOMPARE(t.losgelassen, (QList<int>{Qt::Key_Enter, Qt::Key_5}));

        // Fields without a key-up handler report nothing.
        t.losgelassen.clear();
        t.anderes->setFocus();
        QTest::keyClick(t.anderes, Qt::Key_Return);
        QVERIFY(t.losgelassen.isEmpty());
    }
};

QTEST_MAIN(TestTastenvorschau)
#include "test_tastenvorschau.moc"
