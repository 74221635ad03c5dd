// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded monkey: a long random sequence of what a user can do to the window, with the
// window's invariants checked after every action. PARABOLIX_AFFE_SEED replays a sequence,
// PARABOLIX_AFFE_SCHRITTE sets its length.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/hilfetext.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/abbildung.h"
#include "modell/ausgabetext.h"
#include "modell/messwerte.h"
#include "modell/wertebereiche.h"
#include "modell/zahltext.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"
#include "unterricht/diagramme.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <functional>
#include <random>

namespace {

// An unset variable or one that is no whole number, such as "12x", gives `vorgabe`. A plain 0 is
// taken: as the length it means no action at all.
std::uint64_t Umgebungszahl(const char* name, std::uint64_t vorgabe)
{
    bool ok = false;
    const auto wert = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? wert : vorgabe;
}

// Types any text, also characters that no key of a keyboard would give.
void Tippe(QWidget* ziel, const QString& text)
{
    for (const QChar c : text) {
        // Qt's key codes for letters are those of the capitals: "a" is sent as key 0x41 with the
        // text "a". Anything else, the space too, goes as an unknown key that still carries its
        // text.
        const bool ascii = c.unicode() > 0x20 && c.unicode() < 0x7f;
        const int taste = ascii ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ziel, &los);
    }
}

// The source of every random choice in the test. All draws come from one generator in sequence, so
// a seed replays a run only while the actions draw the same numbers in the same order: one more
// draw anywhere changes all that follows.
class Affe
{
public:
    explicit Affe(std::uint64_t saat)
        : m_zufall(saat)
    {
    }

    // Both ends are included, so an index into a list of six is drawn as Zahl(0, 5).
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_zufall); }
    // True in `prozent` of 100 draws: with 60 the numbers 1 to 60 hit and 61 to 100 miss.
    bool Muenze(int prozent) { return Zahl(1, 100) <= prozent; }
    // The list must not be empty, as the draw would then have its upper end at -1.
    template <class T> T Eins(std::initializer_list<T> auswahl)
    {
        return *(auswahl.begin() + Zahl(0, int(auswahl.size()) - 1));
    }

    // One of four kinds, each as likely: up to 7 digits, up to 12 characters of a mixture with
    // control and invisible ones, one character repeated 50 to 5000 times, or a whole number that
    // may be negative or far too large. The first two may be empty.
    QString Text()
    {
        static const QString ziffern = QStringLiteral("0123456789");
        static const QString allerlei =
            QStringLiteral("0123456789-.,+$ abcxyzÄöüß€\t\u00a0\u200b٣日") + QChar(0) + QChar(7);
        switch (Zahl(0, 3)) {
        case 0: {
            QString t;
            for (int i = Zahl(0, 7); i > 0; --i)
                t += ziffern[Zahl(0, 9)];
            return t;
        }
        case 1: {
            QString t;
            for (int i = Zahl(0, 12); i > 0; --i)
                t += allerlei[Zahl(0, int(allerlei.size()) - 1)];
            return t;
        }
        case 2:
            return QString(Zahl(50, 5000), QLatin1Char(Eins({'9', '-', '$', 'F', ' '})));
        default:
            return IntText(Zahl(-200000, 200000), 0);
        }
    }

private:
    std::mt19937_64 m_zufall;
};

} // namespace

// Each step runs Handle, which does one random action and leaves its name and any failure in the
// two strings, then Invarianten, which looks at the window and the scene. The first failure ends
// the run with the seed, the step and the action's name.
class TestAffe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zufaelligeBedienung();

private:
    void Handle(Affe& affe, Testuhr& uhr);
    // `eingabeBestaetigt` says whether the last action confirmed an entry; only then are the texts
    // of the fields compared.
    QString Invarianten(bool eingabeBestaetigt) const;
    // Not only for the failure's text: a name that begins with "bestaetigt" tells the loop that an
    // entry was confirmed, so a new action that confirms one needs that beginning.
    QString m_letzteAktion;
    // What only the action itself can see, such as a wrong clipboard. It is reported instead of
    // the invariants, which are then not checked.
    QString m_fehlerDerAktion;
};

void TestAffe::zufaelligeBedienung()
{
    const std::uint64_t saat = Umgebungszahl("PARABOLIX_AFFE_SEED", std::random_device{}());
    const std::uint64_t schritte = Umgebungszahl("PARABOLIX_AFFE_SCHRITTE", 20000);
    // Fixed, so that numbers are read and written alike on every machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Printed before the first action, so that the seed is in the log even when the program
    // crashes.
    qInfo("monkey seed %llu, %llu actions (PARABOLIX_AFFE_SEED=%llu replays)",
          static_cast<unsigned long long>(saat), static_cast<unsigned long long>(schritte),
          static_cast<unsigned long long>(saat));

    // "Ende" closes the window, which must not end the test's application.
    QApplication::setQuitOnLastWindowClosed(false);
    SetzeModulverzeichnis(QStringLiteral(PARABOLIX_MODULVERZEICHNIS));
    Meldungsfaenger faenger;
    Testuhr uhr;
    auto fenster = NeuesFenster();
    Affe affe(saat);
    for (std::uint64_t schritt = 0; schritt < schritte; ++schritt) {
        m_letzteAktion.clear();
        m_fehlerDerAktion.clear();
        Handle(affe, uhr);
        // What a user's next action would find: pending events, such as the window's
        // activation after a message box, are delivered.
        QCoreApplication::processEvents();
        // The offscreen platform has no window manager to hand the activation back to the
        // window after a box; do what one would.
        if (!QApplication::activeWindow()) {
            Form1->activateWindow();
            QCoreApplication::processEvents();
        }
        const bool bestaetigt = m_letzteAktion.startsWith(QStringLiteral("bestaetigt"));
        const QString fehler =
            m_fehlerDerAktion.isEmpty() ? Invarianten(bestaetigt) : m_fehlerDerAktion;
        // Two boxes open at once fail the step even when every invariant holds.
        if (!fehler.isEmpty() || faenger.hoechstensGleichzeitig > 1) {
            const QString meldung =
                QStringLiteral("seed %1, step %2, after \"%3\": %4")
                    .arg(saat)
                    .arg(schritt)
                    .arg(m_letzteAktion,
                         fehler.isEmpty() ? QStringLiteral("boxes stacked") : fehler);
            QFAIL(qPrintable(meldung));
        }
    }
    // No box titled "Diagramme" may have come up during the run; the text of one becomes the
    // failure.
    for (const auto& m : faenger.meldungen)
        QVERIFY2(m.titel != QStringLiteral("Diagramme"), qPrintable(m.text));
    qInfo("%lld message boxes seen and accepted", static_cast<long long>(faenger.meldungen.size()));
}

// Does one of 16 equally likely draws. The mouse and the ticks have two numbers each and so come
// twice as often as the others. The fields, bars and buttons are drawn by fixed index ranges,
// which have to follow the arrays' lengths.
void TestAffe::Handle(Affe& affe, Testuhr& uhr)
{
    TForm1& f = *Form1;
    QLineEdit* const felder[] = {f.E_vgleichf, f.E_Winkel, f.E_Hoehe,
                                 f.E_yMax,     f.E_dt,     f.E_FaktZeit};
    QScrollBar* const balken[] = {f.SB_vgleichf, f.SB_Winkel, f.SB_Hoehe,
                                  f.SB_yMax,     f.SB_dt,     f.SB_FaktZeit};
    QAbstractButton* const knoepfe[] = {f.CB_gleichf,  f.CB_Fall,   f.CB_Ueberl,   f.CB_VerbGleich,
                                        f.CB_VerbFall, f.CB_Raster, f.SB_Anpassen, f.BB_loeschen,
                                        f.BB_Hilfe,    f.BB_los,    f.BB_Stop};
    // Asked anew for each key, since a click or a key may move the focus. With no focus anywhere
    // the main window gets the keys.
    const auto fokus = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w : static_cast<QWidget*>(Form1);
    };
    const auto imFeld = [&] { return std::ranges::count(felder, fokus()) > 0; };

    switch (affe.Zahl(0, 15)) {
    case 0: { // scroll bar: arrows, trough, ends
        QScrollBar* b = balken[affe.Zahl(0, 5)];
        const auto aktion =
            affe.Eins({QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                       QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub,
                       QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum});
        m_letzteAktion = QStringLiteral("scroll bar %1 action %2").arg(b->objectName()).arg(aktion);
        b->triggerAction(aktion);
        break;
    }
    case 1: { // dragging a thumb: a few positions in a row
        QScrollBar* b = balken[affe.Zahl(0, 5)];
        m_letzteAktion = QStringLiteral("thumb drag");
        // Up to 5 beyond either end, to see that the bar keeps its position within its range.
        for (int i = affe.Zahl(1, 4); i > 0; --i)
            b->setSliderPosition(affe.Zahl(b->minimum() - 5, b->maximum() + 5));
        break;
    }
    case 2: { // click into a field and type
        QLineEdit* e = felder[affe.Zahl(0, 5)];
        const QString text = affe.Text();
        m_letzteAktion = QStringLiteral("typed %1 chars").arg(text.size());
        QTest::mouseClick(e, Qt::LeftButton);
        // Half the time the old text is selected and the typing replaces it; otherwise the new
        // text goes in beside it.
        if (affe.Muenze(50))
            QTest::keyClick(fokus(), Qt::Key_A, Qt::ControlModifier);
        // Goes to whatever has the focus now, not to `e` itself. Each character costs two events,
        // so a long text is cut to 40 here; pasting uses it whole.
        Tippe(fokus(), text.left(40));
        if (affe.Muenze(50)) {
            // Renamed so that the loop sees a confirmed entry and has the fields compared with
            // their parameters.
            m_letzteAktion =
                QStringLiteral("bestaetigt: typed %1 chars and Enter").arg(text.size());
            QTest::keyClick(fokus(), Qt::Key_Return);
        }

        break;
    }
    case 3: { // paste
        const QString text = affe.Text();
        m_letzteAktion = QStringLiteral("pasted %1 chars").arg(text.size());
        QApplication::clipboard()->setText(text);
        QTest::keyClick(fokus(), Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case 4:
        // The focus is looked at before the key is sent, as the key may move it. Enter confirms an
        // entry only inside a field.
        m_letzteAktion = imFeld() ? QStringLiteral("bestaetigt: Enter") : QStringLiteral("Enter");
        QTest::keyClick(fokus(), affe.Eins({Qt::Key_Return, Qt::Key_Enter}));
        break;
    case 5:
        // Leaving a field confirms it, so this too must be decided before Tab moves the focus.
        m_letzteAktion = imFeld() ? QStringLiteral("bestaetigt: Tab") : QStringLiteral("Tab");
        QTest::keyClick(fokus(), Qt::Key_Tab, affe.Muenze(30) ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    case 6:
        m_letzteAktion = QStringLiteral("Esc");
        QTest::keyClick(fokus(), Qt::Key_Escape);
        break;
    case 7: { // a button or box
        QAbstractButton* k = knoepfe[affe.Zahl(0, 10)];
        m_letzteAktion = QStringLiteral("clicked %1").arg(k->text());
        // A hidden button is drawn all the same, and the step then does nothing.
        if (k->isVisible())
            QTest::mouseClick(k, Qt::LeftButton);
        break;
    }
    case 8:
    case 9: { // the mouse over the picture, often near the origin
        m_letzteAktion = QStringLiteral("mouse");
        Bildfeld* bild = f.Image1;
        const bool nah = affe.Muenze(60);
        // Either within 45 pixels of the world's origin as the picture shows it now, or up to 3000
        // away, far outside the picture.
        const auto punkt = [&] {
            if (nah)
                return QPoint(xBild(0) + affe.Zahl(-45, 45), yBild(0) + affe.Zahl(-45, 45));
            return QPoint(affe.Zahl(-3000, 3000), affe.Zahl(-3000, 3000));
        };
        const bool ziehen = affe.Muenze(50);
        if (ziehen)
            QTest::mousePress(bild, Qt::LeftButton, Qt::NoModifier, punkt());
        for (int i = affe.Zahl(1, 6); i > 0; --i) {
            // A move has no button of its own; the left one is reported as held only while
            // dragging. The event goes straight to the picture, also for a point outside it.
            QMouseEvent bewegung(QEvent::MouseMove, punkt(), bild->mapToGlobal(QPoint()),
                                 Qt::NoButton, ziehen ? Qt::LeftButton : Qt::NoButton,
                                 Qt::NoModifier);
            QApplication::sendEvent(bild, &bewegung);
        }
        if (ziehen)
            QTest::mouseRelease(bild, Qt::LeftButton);
        break;
    }
    case 10:
    case 11: { // ticks of a running throw
        m_letzteAktion = QStringLiteral("ticks");
        // Up to 20 ticks, each moving the test's clock on by 0 to 0.04, so at most 0.8 in one
        // action. A step of 0 tries a tick for which no time has passed.
        for (int i = affe.Zahl(1, 20); i > 0; --i) {
            uhr.vor(affe.Zahl(0, 40) / 1000.0);
            // The tick is called by hand, and only while the timer has an interval.
            if (f.T_Uhr->intervall() > 0)
                f.T_UhrTimer();
        }
        break;
    }
    case 12:
        m_letzteAktion = QStringLiteral("start");
        if (f.BB_los->isVisible())
            f.BB_los->click();
        break;
    case 13: { // the picture's menu, its entries that need no dialog
        // Emptied first, so that what is found there afterwards comes from this action.
        QApplication::clipboard()->clear();
        const bool werte = affe.Muenze(50);
        // Copying the values is off while the table is empty.
        const bool leer = Messwerte().zeilen().empty();
        // The help text over the picture has its own menu.
        if (affe.Muenze(50) || f.Memo1->isVisible()) {
            m_letzteAktion = werte ? QStringLiteral("Ctrl+M") : QStringLiteral("Ctrl+Shift+C");
            QTest::keyClick(fokus(), werte ? Qt::Key_M : Qt::Key_C,
                            werte ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            m_letzteAktion = werte ? QStringLiteral("menu: Messwerte kopieren")
                                   : QStringLiteral("menu: Bild kopieren");
            const QPoint p(affe.Zahl(0, 596), affe.Zahl(0, 544));
            // Clicks the native window and not the picture, so that Qt itself finds the widget
            // under the point and opens the menu as it would for a user.
            QTest::mouseClick(f.windowHandle(), Qt::RightButton, Qt::NoModifier,
                              f.Image1->mapTo(&f, p));
            QMenu* menue = f.findChild<Bildmenue*>()->menue();
            if (!menue->isVisible()) {
                // Leaves the case at once: nothing was copied, so the clipboard checks below would
                // only hide this failure.
                m_fehlerDerAktion = QStringLiteral("the right button opened no menu");
                break;
            }
            QTest::keyClick(menue, werte ? Qt::Key_M : Qt::Key_K);
            // An entry that is off does not close the menu, so with an empty table Esc has to. A
            // menu still open after that is a failure.
            if (werte && leer && menue->isVisible())
                QTest::keyClick(menue, Qt::Key_Escape);
            if (menue->isVisible())
                m_fehlerDerAktion = QStringLiteral("the menu stayed open");
        }
        const QMimeData* daten = QApplication::clipboard()->mimeData();
        // A run may add the first row while the menu opens, so an empty table before is no
        // promise of an empty clipboard; a header alone is never copied.
        const QString kopiert = QApplication::clipboard()->text();
        // A single line end means the header's line with no row after it.
        if (werte && kopiert.count(QLatin1Char('\n')) == 1)
            m_fehlerDerAktion = QStringLiteral("a header alone was copied");
        // Nothing copied passes only if the table was empty before the action. Otherwise the text
        // must be exactly the table as it stands now.
        if (werte && !(leer && kopiert.isEmpty()) && kopiert != Tabellentext(Messwerte().zeilen()))
            m_fehlerDerAktion = QStringLiteral("the clipboard does not hold the value table");
        if (!werte && !(daten && daten->hasImage()))
            m_fehlerDerAktion = QStringLiteral("the clipboard holds no picture");
        break;
    }
    case 14: { // the diagram window opened, raised or closed
        // Only a visible window counts here, so a hidden one leads to opening again.
        QWidget* diagramme = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Diagramme"))
                diagramme = w;
        }
        // An open window is closed in 40 of 100 cases; in the others the call for opening comes
        // again and must not make a second one, which Invarianten counts.
        if (diagramme && affe.Muenze(40)) {
            m_letzteAktion = QStringLiteral("diagrams closed");
            diagramme->close();
        } else {
            m_letzteAktion = QStringLiteral("diagrams opened");
            ZeigeDiagramme(Anschluss(*Form1));
            // Back to the main window, as a user's next click into it would do; the
            // offscreen platform does not activate a window on a click.
            Form1->activateWindow();
        }
        break;
    }
    default:
        m_letzteAktion = QStringLiteral("Ende and reopen");
        // Closing is rare: one draw in 16 and then 5 in 100 make about 62 times in 20000 actions.
        // Otherwise the step does nothing. The same window is shown again, so the next actions
        // have one to work on.
        if (affe.Muenze(5)) {
            f.BitBtn1->click();
            f.show();
            f.activateWindow();
        }
        break;
    }
}

// Returns the first rule that is broken, or an empty string when all hold. It changes nothing, so
// it can run after any action.
QString TestAffe::Invarianten(bool eingabeBestaetigt) const
{
    const TForm1& f = *Form1;
    // The order matters: each range picks its value by the number of its `einstellung`. Szene.dt
    // is compared in hundredths and rounded first, since a float of 0.29 times 100 is just below
    // 29 and int alone would make it 28.
    const std::array<int, einstellungen> werte{Szene.vgleichf,
                                               Szene.Winkel,
                                               Szene.Hoehe,
                                               Szene.yMax,
                                               int(RundeGerade(double(Szene.dt) * 100)),
                                               Szene.FaktZeit};
    for (const Wertebereich& b : wertebereiche) {
        const int wert = werte[std::size_t(b.einstellung)];
        if (wert < b.min || wert > b.max)
            return QStringLiteral("a parameter left its range");
    }

    const std::array<std::pair<const QScrollBar*, int>, 6> balken{{
        {f.SB_vgleichf, Szene.vgleichf},
        {f.SB_Winkel, Szene.Winkel},
        {f.SB_Hoehe, Szene.Hoehe},
        {f.SB_yMax, Szene.yMax},
        {f.SB_dt, int(RundeGerade(double(Szene.dt) * 100))},
        {f.SB_FaktZeit, Szene.FaktZeit},
    }};
    // Checked after every action, unlike the fields: a bar has no unfinished state.
    for (const auto& [b, wert] : balken) {
        if (b->value() != wert)
            return QStringLiteral("a scroll bar does not show its parameter");
    }
    // While an entry is being typed a field may hold any text, so it has to match its parameter
    // only once the entry is confirmed.
    if (eingabeBestaetigt) {
        const std::array<std::pair<const QLineEdit*, int>, 6> felder{{
            {f.E_vgleichf, Szene.vgleichf},
            {f.E_Winkel, Szene.Winkel},
            {f.E_Hoehe, Szene.Hoehe},
            {f.E_yMax, Szene.yMax},
            {f.E_dt, int(RundeGerade(double(Szene.dt) * 100))},
            {f.E_FaktZeit, Szene.FaktZeit},
        }};
        for (const auto& [e, wert] : felder) {
            if (e->text() != IntText(wert, 0))
                return QStringLiteral(
                    "a field does not show its parameter after a confirmed entry");
        }
    }
    // Compared exactly, without a tolerance: the mapping and the scene must hold the same numbers.
    if (Weltfenster.Links != Szene.xLinks || Weltfenster.Rechts != Szene.xRechts ||
        Weltfenster.Oben != Szene.yOben || Weltfenster.Unten != Szene.yUnten)
        return QStringLiteral("the world window differs from the scene's bounds");
    if (Szene.WinkelAlt != Szene.Winkel)
        return QStringLiteral("the indicator on the picture is not the angle");
    // The loop has delivered the pending events by now, so a box still open would block the next
    // action.
    if (QApplication::activeModalWidget())
        return QStringLiteral("a message box stayed open");
    int diagrammfenster = 0;
    // Hidden windows count too, unlike in Handle, so a second one is found even when it is not on
    // the screen.
    for (const QWidget* w : QApplication::topLevelWidgets())
        diagrammfenster += w->windowTitle() == QStringLiteral("Diagramme");
    if (diagrammfenster > 1)
        return QStringLiteral("more than one diagram window");
    return {};
}

QTEST_MAIN(TestAffe)
#include "test_affe.moc"
