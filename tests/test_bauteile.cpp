// SPDX-License-Identifier: GPL-3.0-or-later
// The small parts the window is built from: the timer, the self-sizing label, the error box,
// the scroll bar and edit field as the window relies on them, the window's key preview, its
// images and the style's group box frame.
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/fensterstil.h"
#include "hilfsmittel/meldung.h"
#include "hilfsmittel/tastenvorschau.h"
#include "hilfsmittel/zeitgeber.h"
#include "testhilfe.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResource>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

// Lets the event loop run for a few milliseconds, so due timers can fire.
void Drehe(int ms)
{
    // The loop polls without sleeping, so it returns close to the deadline even when no event
    // comes. With 0 the deadline has expired at once and no event is processed.
    const QDeadlineTimer ende(ms);
    while (!ende.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// A class of its own because QScrollBar::initStyleOption is protected; Mitte needs the option
// filled exactly as the bar fills it for painting and hit testing.
class Rollbalken : public QScrollBar
{
public:
    // A bar as the window lays them out, wide enough to hit its parts with the mouse.
    Rollbalken(QWidget* fenster, int min, int max, int wert)
        : QScrollBar(Qt::Horizontal, fenster)
    {
        setGeometry(0, 0, 197, 18);
        // The range has to come before the value: a new bar goes from 0 to 99, so a start value of
        // 100 set first would be clamped to 99.
        setRange(min, max);
        setSingleStep(1);
        // The page step is also what the style derives the thumb's length from, so changing it
        // moves the trough parts that Mitte finds.
        setPageStep(10);
        setValue(wert);
    }
    // The middle of one part of the bar, as the style lays it out.
    QPoint Mitte(QStyle::SubControl teil)
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        // The rectangle is in the bar's own coordinates, as QTest's mouse functions expect. It
        // depends on the current value, because the trough parts grow and shrink with the thumb; a
        // point is good for the state in which it was asked for.
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, teil, this).center();
    }
};

// A window with one parameter field, a help text that Esc must leave alone and three
// cancel buttons, the second inside a container of its own.
struct Testfenster {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // ones below pass its address as their parent. As the parent it also deletes them.
    QWidget fenster;
    QLineEdit* feld = new QLineEdit(&fenster);
    QLineEdit* anderes = new QLineEdit(&fenster);
    QPlainTextEdit* hilfe = new QPlainTextEdit(&fenster);
    QPushButton* stop = new QPushButton(QStringLiteral("Stop"), &fenster);
    // Declared before the button it holds. Hiding or disabling this container takes the button out
    // of reach although the button's own flags stay untouched, which escape() tests.
    QWidget* huelle = new QWidget(&fenster);
    QPushButton* loeschen = new QPushButton(QStringLiteral("löschen"), huelle);
    QPushButton* hinweis = new QPushButton(QStringLiteral("Hinweis"), &fenster);
    // Set in the constructor's body, once the widgets its handlers and button list refer to exist.
    Tastenvorschau* tasten = nullptr;

    QStringList protokoll; // who saw which character, in order
    // The texts of the clicked buttons in the order of the clicks, so a test sees both which
    // button was hit and how often.
    QStringList geklickt;
    // Key codes reported by the release handler, which is registered for "feld" alone.
    QList<int> losgelassen;

    Testfenster()
    {
        // The casts give the elements one common type, without which the braced list could not be
        // deduced.
        auto* reihe = new QVBoxLayout(&fenster);
        for (QWidget* w : {static_cast<QWidget*>(feld), static_cast<QWidget*>(anderes),
                           static_cast<QWidget*>(hilfe), static_cast<QWidget*>(stop), huelle,
                           static_cast<QWidget*>(hinweis)})
            reihe->addWidget(w);
        // The layout installs itself on the container, which is why the next line can fetch it
        // with layout().
        new QVBoxLayout(huelle);
        huelle->layout()->addWidget(loeschen);
        // The button is captured by value, since the loop variable is gone by the time a click
        // arrives.
        for (QPushButton* b : {stop, loeschen, hinweis})
            QObject::connect(b, &QPushButton::clicked, [this, b] { geklickt.append(b->text()); });

        // As the window does it: Enter goes nowhere; also 'x', to show a discard here.
        tasten = new Tastenvorschau(&fenster, [this](QWidget*, QChar& z) {
            // Logged before the character is changed, so the log shows what arrived and not what
            // became of it.
            protokoll.append(QStringLiteral("Fenster ") + z);
            // The character is passed by reference and is the handler's answer as well: set to 0
            // it is dropped, and the field's handler is not asked any more.
            if (z == QChar(13) || z == QLatin1Char('x'))
                z = QChar(0);
        });
        // The field's own filter: a decimal comma becomes a point, 'y' is refused.
        tasten->setzeZeichenbehandlung(feld, [this](QWidget*, QChar& z) {
            // Runs after the window's handler. For a typed "1,5" the log gets "Feld ,", while the
            // field receives "1.5".
            protokoll.append(QStringLiteral("Feld ") + z);
            if (z == QLatin1Char(','))
                z = QLatin1Char('.');
            else if (z == QLatin1Char('y'))
                z = QChar(0);
        });
        // The second field gets no such handler, and loslassen() relies on that difference.
        tasten->setzeLoslassbehandlung(feld,
                                       [this](QWidget*, int taste) { losgelassen.append(taste); });
        // The order of the list is the order in which Esc tries the buttons. The second argument
        // is the widget in which Esc clicks none of them.
        tasten->setzeAbbrechknoepfe({stop, loeschen, hinweis}, hilfe);
    }

    // Shows the window and gives one of its widgets the focus. False means that the window did not
    // become active in time or the widget did not take the focus; callers wrap it in QVERIFY,
    // because the key tests would prove nothing then.
    bool Zeige(QWidget* fokus)
    {
        fenster.show();
        fenster.activateWindow();
        if (!QTest::qWaitForWindowActive(&fenster))
            return false;
        // Only now, since a widget has the focus only while its window is the active one.
        fokus->setFocus();
        return fokus->hasFocus();
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own, once per row where a slot of the same name
// with "_data" exists. Each test builds its own widgets, so none depends on what another left in a
// field or a log.
class TestBauteile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zeitgeber()
    {
        Zeitgeber z(nullptr);
        QSignalSpy ticks(&z, &Zeitgeber::tick);
        // Interval 0 is stopped, not "every turn of the event loop".
        QVERIFY(z.setzeIntervall(0));
        // A plain QTimer with interval 0 fires on each pass of the event loop, so even this short
        // wait would bring ticks if 0 were handed through to it.
        Drehe(10);
        QCOMPARE(ticks.size(), 0);

        QVERIFY(z.setzeIntervall(1));
        QCOMPARE(z.intervall(), 1);
        // Two ticks, because a single one could also come from a timer that fires once and stops.
        // The macro keeps the event loop running until the condition holds or its time limit is
        // reached.
        QTRY_VERIFY(ticks.size() >= 2);

        QVERIFY(z.setzeIntervall(0));
        QCOMPARE(z.intervall(), 0);
        // Ticks from the running phase are dropped after the stop, so what is counted from here on
        // could only come from a timer still alive.
        ticks.clear();
        Drehe(10);
        QCOMPARE(ticks.size(), 0);
    }

    void zeitgeberOhneSystemtimer()
    {
        Zeitgeber z(nullptr);
        QSignalSpy ticks(&z, &Zeitgeber::tick);
        // A working start first, so the failure below meets a timer that is already running.
        QVERIFY(z.setzeIntervall(5));
        // A start that fails, even one that left the timer half running.
        z.starten = [](QTimer& t, int ms) {
            // The timer really runs when the failure is reported; Zeitgeber itself has to stop it.
            t.start(ms);
            return false;
        };
        QVERIFY(!z.setzeIntervall(1));
        // After the failure the interval reads 0, not the 5 that ran before nor the 1 asked for.
        QCOMPARE(z.intervall(), 0);
        ticks.clear();
        // Long enough for several ticks of either interval, 5 or 1, had one of them survived.
        Drehe(15);
        QCOMPARE(ticks.size(), 0);
    }

    void beschriftung()
    {
        QWidget eltern;
        eltern.setAutoFillBackground(true);
        QPalette rot = eltern.palette();
        // A loud colour as a probe: wherever the label leaves its rectangle unpainted, this red
        // stays visible.
        rot.setColor(QPalette::Window, Qt::red);
        eltern.setPalette(rot);
        eltern.resize(300, 100);
        Beschriftung b(QStringLiteral("20"), &eltern);
        const int schmal = b.width();
        QVERIFY(schmal > 0 && b.height() > 0);

        // The new size is there at once, before any event is processed.
        b.setzeText(QStringLiteral("-20000"));
        const int breit = b.width();
        QVERIFY(breit > schmal);
        b.setzeText(QStringLiteral("1"));
        // The label shrinks as well as grows; "1" has to end up narrower than the "20" it was
        // created with.
        QVERIFY(b.width() < schmal);
        b.setzeText(QStringLiteral("-20000"));
        // The same text gives the same width again, so the size depends on the text and not on the
        // one shown before.
        QCOMPARE(b.width(), breit);

        // Opaque: the parent's red does not show through the label's corners.
        const QImage bild = eltern.grab().toImage();
        // The control sample, just right of the label: it proves that the parent was painted red.
        // Without it the two checks below would also pass on a picture with no red at all.
        QCOMPARE(bild.pixelColor(b.width() + 5, 1), QColor(Qt::red));
        QVERIFY(bild.pixelColor(0, 0) != QColor(Qt::red));
        QVERIFY(bild.pixelColor(b.width() - 1, b.height() - 1) != QColor(Qt::red));
    }

    void zeigeFehler()
    {
        // A visible window is there for the box to belong to, so the later check for no owner
        // means something.
        QWidget aktivesFenster;
        aktivesFenster.show();
        // Has to exist before ZeigeFehler is called, because the checks below read what it
        // recorded during that call.
        Meldungsfaenger faenger;
        bool modal = false;
        // Whether the box is modal is asked while it is open, as the checks below run only after
        // ZeigeFehler has returned.
        faenger.beimOeffnen = [&](QMessageBox& box) { modal = box.isModal(); };
        ZeigeFehler(QStringLiteral("Fehler im Ausdruck"), QStringLiteral("Text äöü"));
        QCOMPARE(faenger.meldungen.size(), 1);
        const Meldungsfaenger::Meldung& m = faenger.meldungen.front();
        QCOMPARE(m.titel, QStringLiteral("Fehler im Ausdruck"));
        QCOMPARE(m.text, QStringLiteral("Text äöü"));
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QCOMPARE(m.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!m.hatEigentuemer);
        QVERIFY(modal);
    }

    void rollbalkenSetzen()
    {
        // The change event comes at once and only for a real change of the clamped value.
        QScrollBar balken(Qt::Horizontal);
        // The range lifts the initial value from 0 to 1. That and the start value 10 come before
        // the connection, so the list begins empty.
        balken.setRange(1, 100);
        balken.setValue(10);
        QList<int> werte;
        connect(&balken, &QScrollBar::valueChanged, [&](int v) { werte.append(v); });

        balken.setValue(11);
        QCOMPARE(werte, QList<int>{11});
        balken.setValue(11);
        QCOMPARE(werte, QList<int>{11});
        balken.setValue(500);
        QCOMPARE(balken.value(), 100);
        // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
        // commas inside the braces.
        QCOMPARE(werte, (QList<int>{11, 100}));
        // 101 is clamped to 100, where the bar already stands, so nothing is reported although the
        // number passed in is a new one.
        balken.setValue(101);
        QCOMPARE(werte.size(), 2);
        balken.setValue(-7);
        QCOMPARE(balken.value(), 1);
        QCOMPARE(werte, (QList<int>{11, 100, 1}));
    }

    void rollbalkenVerschachtelt()
    {
        // A handler that sets another bar runs that bar's handler inside its own call.
        QScrollBar a(Qt::Horizontal), b(Qt::Horizontal);
        QStringList ablauf;
        connect(&a, &QScrollBar::valueChanged, [&](int v) {
            ablauf.append(QStringLiteral("a an"));
            // For a value of 5 this sets 10, a real change for the second bar, whose handler runs
            // before setValue returns.
            b.setValue(v * 2);
            ablauf.append(QStringLiteral("a aus"));
        });
        connect(&b, &QScrollBar::valueChanged, [&] { ablauf.append(QStringLiteral("b")); });
        a.setValue(5);
        // If the signal were queued, "b" would come after "a aus". Code that sets one control from
        // another's handler has to expect this nesting.
        QCOMPARE(ablauf, (QStringList{"a an", "b", "a aus"}));
    }

    void rollbalkenBedienen_data()
    {
        // The part travels as a plain int and is cast back to QStyle::SubControl where it is used.
        QTest::addColumn<int>("teil");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << 50 << 51;
        QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << 50 << 49;
        QTest::newRow("trough right") << int(QStyle::SC_ScrollBarAddPage) << 50 << 60;
        QTest::newRow("trough left") << int(QStyle::SC_ScrollBarSubPage) << 50 << 40;
        // Already at the end: the value stays and no change may be reported.
        QTest::newRow("arrow at the maximum") << int(QStyle::SC_ScrollBarAddLine) << 100 << 100;
        // 95 + 10 = 105 is cut to 100, so the last page step is a shorter one.
        QTest::newRow("trough near the maximum") << int(QStyle::SC_ScrollBarAddPage) << 95 << 100;
        // 4 - 10 = -6 is raised to the minimum 1, not to 0.
        QTest::newRow("trough near the minimum") << int(QStyle::SC_ScrollBarSubPage) << 4 << 1;
    }
    void rollbalkenBedienen()
    {
        // Arrows step by 1, the trough by 10, never beyond the range.
        QFETCH(int, teil);
        QFETCH(int, start);
        QFETCH(int, erwartet);
        QWidget fenster;
        // The parent deletes the bar together with the window.
        auto* balken = new Rollbalken(&fenster, 1, 100, start);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QList<int> werte;
        // Connected after the constructor has set the start value, so only the effect of the mouse
        // is recorded.
        connect(balken, &QScrollBar::valueChanged, [&](int v) { werte.append(v); });

        // Worked out once, before the press. The click moves the thumb and with it the trough's
        // middle, but the release has to hit the same spot.
        const QPoint wo = balken->Mitte(QStyle::SubControl(teil));
        QTest::mousePress(balken, Qt::LeftButton, Qt::NoModifier, wo);
        // The step is made on the press already. The release follows before the auto-repeat of a
        // held button could add further steps.
        QCOMPARE(balken->value(), erwartet);
        QTest::mouseRelease(balken, Qt::LeftButton, Qt::NoModifier, wo);
        QCOMPARE(balken->value(), erwartet);
        QCOMPARE(werte, erwartet == start ? QList<int>{} : QList<int>{erwartet});
    }

    void rollbalkenZiehen()
    {
        // Dragging the thumb reports each new position while the button is held.
        QWidget fenster;
        // With 990 steps on a bar 197 pixels wide, one pixel is worth more than 5, so each move of
        // 20 pixels surely gives a new value. Starting at the minimum leaves room to the right for
        // three moves.
        auto* balken = new Rollbalken(&fenster, 10, 1000, 10);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QList<int> werte;
        connect(balken, &QScrollBar::valueChanged, [&](int v) { werte.append(v); });

        QPoint wo = balken->Mitte(QStyle::SC_ScrollBarSlider);
        QTest::mousePress(balken, Qt::LeftButton, Qt::NoModifier, wo);
        for (int i = 0; i < 3; ++i) {
            wo += QPoint(20, 0);
            QTest::mouseMove(balken, wo);
            // Exactly one report per move, and it comes during the move and not only on release.
            QCOMPARE(werte.size(), i + 1);
            QCOMPARE(balken->value(), werte.back());
        }
        QTest::mouseRelease(balken, Qt::LeftButton, Qt::NoModifier, wo);
        // The release adds no report, since the last move has already set the final value.
        QCOMPARE(werte.size(), 3);
        QVERIFY(werte[0] > 10 && werte[1] > werte[0] && werte[2] > werte[1]);
    }

    void eingabefeldSetzen()
    {
        // The change event comes at once for a different text, even when never shown.
        QLineEdit feld;
        // textChanged also fires for setText, whereas textEdited would report only what the user
        // types.
        QStringList texte;
        connect(&feld, &QLineEdit::textChanged, [&](const QString& t) { texte.append(t); });
        feld.setText(QStringLiteral("200"));
        QCOMPARE(texte, QStringList{"200"});
        // Setting the text that is already there reports nothing, so a handler that writes the
        // same text back does not start itself again.
        feld.setText(QStringLiteral("200"));
        QCOMPARE(texte.size(), 1);
        feld.setText(QString());
        QCOMPARE(texte, (QStringList{"200", ""}));
        QTest::keyClicks(&feld, QStringLiteral("7"));
        QCOMPARE(texte, (QStringList{"200", "", "7"}));
    }

    void fensterSiehtZeichenZuerst()
    {
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        QTest::keyClicks(t.feld, QStringLiteral("4"));
        QCOMPARE(t.feld->text(), QStringLiteral("4"));
        // Comparing the whole list checks the order and also that each handler was asked exactly
        // once for one key.
        QCOMPARE(t.protokoll, (QStringList{"Fenster 4", "Feld 4"}));
    }

    void zeichenAendernUndVerwerfen_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "12.5"
                               << "12.5";
        // The log gets "Fenster ," and "Feld ,", and the point appears only in the field. The
        // count of "Fenster ." therefore stays 0 here, like the number of points typed.
        QTest::newRow("comma becomes point") << "1,5"
                                             << "1.5";
        QTest::newRow("field refuses") << "1y2"
                                       << "12";
        QTest::newRow("window discards") << "1x2"
                                         << "12";
        QTest::newRow("Enter inserts nothing") << "1\r2"
                                               << "12";
    }
    void zeichenAendernUndVerwerfen()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, text);
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        // Typed one by one, because the carriage return (13) has to be sent as the Return key,
        // while the others can go as text.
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
        // Ctrl and Alt together are how AltGr arrives on some platforms, so this pair must not be
        // taken for a shortcut.
        const int altGr = Qt::ControlModifier | Qt::AltModifier;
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
        // A first digit is in place, so a refused character shows as an unchanged "1".
        QTest::keyClicks(t.feld, QStringLiteral("1"));
        // Built by hand so that the event carries both the modifiers and the text. For these
        // characters Qt's key code equals the code of the upper-case character: 'x' gives
        // Qt::Key_X.
        QKeyEvent druck(QEvent::KeyPress, zeichen.front().toUpper().unicode(),
                        Qt::KeyboardModifiers(tasten), zeichen);
        // Sent through the application, so that event filters get the key before the field does.
        QApplication::sendEvent(t.feld, &druck);
        QCOMPARE(t.feld->text(), text);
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
        // Makes sure the field has really lost the focus; otherwise this would repeat the ordinary
        // case.
        QVERIFY(QApplication::focusWidget() != t.feld);
        QTest::keyClicks(t.feld, QStringLiteral("1,y"));
        QCOMPARE(t.feld->text(), QStringLiteral("1."));
    }

    void eingabemethode_data()
    {
        QTest::addColumn<QString>("festgelegt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vorschau");
        // Follows the "1" typed before: '2' stays, ',' becomes '.', the window drops 'x', '3'
        // stays and the field refuses 'y', which makes "12.3".
        QTest::newRow("filtered") << "2,x3y"
                                  << "12.3"
                                  << "";
        QTest::newRow("all discarded") << "xy"
                                       << "1"
                                       << "";
        // The filters look at single characters and not at the number as a whole, so a minus in
        // the middle gets through.
        QTest::newRow("allowed unchanged") << "-4"
                                           << "1-4"
                                           << "";
        // A composition is still open while text is committed. QLineEdit::text() leaves out the
        // part being composed, so only the committed '5' is added.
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
        QInputMethodEvent methode(vorschau, {});
        // The committed text arrives as one string without key events, yet each of its characters
        // has to pass the same two handlers.
        methode.setCommitString(festgelegt);
        QApplication::sendEvent(t.feld, &methode);
        QCOMPARE(t.feld->text(), text);
        // Each 'x' was offered to the window exactly once, neither skipped nor asked for again.
        QCOMPARE(t.protokoll.count(QStringLiteral("Fenster x")),
                 festgelegt.count(QLatin1Char('x')));
    }

    void bearbeitungstasten()
    {
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        QTest::keyClicks(t.feld, QStringLiteral("12345"));
        QTest::keyClick(t.feld, Qt::Key_Backspace);
        QCOMPARE(t.feld->text(), QStringLiteral("1234"));
        // Backspace is a character too, which the field's filter sees.
        QVERIFY(t.protokoll.contains(QStringLiteral("Feld ") + QChar(8)));
        QTest::keyClick(t.feld, Qt::Key_Home);
        QTest::keyClick(t.feld, Qt::Key_Delete);
        QCOMPARE(t.feld->text(), QStringLiteral("234"));
        QTest::keyClick(t.feld, Qt::Key_End);
        // Puts the cursor between 3 and 4, so the 9 turns "234" into "2394".
        QTest::keyClick(t.feld, Qt::Key_Left);
        QTest::keyClicks(t.feld, QStringLiteral("9"));
        QCOMPARE(t.feld->text(), QStringLiteral("2394"));
        QTest::keyClick(t.feld, Qt::Key_Right);
        QTest::keyClick(t.feld, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(t.feld->selectedText(), QStringLiteral("4"));

        QTest::keyClick(t.feld, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(t.feld->selectedText(), QStringLiteral("2394"));
        QTest::keyClick(t.feld, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2394"));
        // Drops the selection and goes to the end. Pasting over the selected text would replace
        // "2394" with itself and prove nothing.
        QTest::keyClick(t.feld, Qt::Key_End);
        QTest::keyClick(t.feld, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t.feld->text(), QStringLiteral("23942394"));
        // One undo takes back the whole pasted text, not a single character.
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
        // A top-level field outside the test window, while that window stays open with its key
        // handling in place.
        QLineEdit fremd;
        fremd.show();
        fremd.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fremd));
        fremd.setFocus();
        // Two characters that the test window would drop or change; here both must arrive as
        // typed.
        QTest::keyClicks(&fremd, QStringLiteral("x,"));
        QTest::keyClick(&fremd, Qt::Key_Escape);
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
        QTest::newRow("all there") << false << false << false << false << false << "Stop";
        QTest::newRow("first hidden") << true << false << false << false << false << "löschen";
        QTest::newRow("first disabled") << false << true << false << false << false << "löschen";
        // The button in the container is not hidden itself, but its parent is, so Esc has to pass
        // on to the third one.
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
        // The states are set before the window is shown, so Esc meets them as they are from the
        // start.
        t.stop->setHidden(stopVersteckt);
        t.stop->setDisabled(stopGesperrt);
        t.huelle->setHidden(huelleVersteckt);
        t.huelle->setDisabled(huelleGesperrt);
        t.hinweis->setHidden(hinweisVersteckt);
        QVERIFY(t.Zeige(t.feld));
        QTest::keyClick(t.feld, Qt::Key_Escape);
        // An empty expectation means no click at all; a list with one empty text in it would be
        // something else.
        QCOMPARE(t.geklickt, geklickt.isEmpty() ? QStringList{} : QStringList{geklickt});
        // Esc types nothing.
        QVERIFY(t.protokoll.isEmpty());
        QCOMPARE(t.feld->text(), QString());
    }

    void escapeNichtGeklickt_data()
    {
        QTest::addColumn<bool>("inHilfe");
        QTest::addColumn<int>("tasten");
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
        // One cast is needed because the two pointer types have no common type for the
        // conditional.
        QWidget* fokus = inHilfe ? static_cast<QWidget*>(t.hilfe) : t.feld;
        QVERIFY(t.Zeige(fokus));
        QTest::keyClick(fokus, Qt::Key_Escape, Qt::KeyboardModifiers(tasten));
        QVERIFY(t.geklickt.isEmpty());
        // From any other control Esc still works.
        t.anderes->setFocus();
        QVERIFY(t.anderes->hasFocus());
        QTest::keyClick(t.anderes, Qt::Key_Escape);
        // Exactly one click: the first Esc left nothing behind, and the buttons are still
        // reachable.
        QCOMPARE(t.geklickt, QStringList{"Stop"});
    }

    void loslassen()
    {
        Testfenster t;
        QVERIFY(t.Zeige(t.feld));
        QTest::keyClick(t.feld, Qt::Key_Return);
        // The press was dropped as a character, but the release is still reported, once.
        QCOMPARE(t.losgelassen, QList<int>{Qt::Key_Return});
        QCOMPARE(t.feld->text(), QString());

        // Auto-repeat sends releases too; they are no key-up of the user's.
        t.losgelassen.clear();
        // The last argument marks the event as auto-repeat; apart from that it looks like the
        // release before.
        QKeyEvent wiederholt(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                             QStringLiteral("\r"), true);
        QApplication::sendEvent(t.feld, &wiederholt);
        QVERIFY(t.losgelassen.isEmpty());

        QTest::keyClick(t.feld, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClicks(t.feld, QStringLiteral("5"));
        // Return and the keypad's Enter stay two different key codes, so a handler meant for both
        // has to test for both.
        QCOMPARE(t.losgelassen, (QList<int>{Qt::Key_Enter, Qt::Key_5}));

        // Fields without a key-up handler report nothing.
        t.losgelassen.clear();
        t.anderes->setFocus();
        QTest::keyClick(t.anderes, Qt::Key_Return);
        QVERIFY(t.losgelassen.isEmpty());
    }
};

// Creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestBauteile)
#include "test_bauteile.moc"
