// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse over the picture: the cursor near the origin, dragging the origin, and the
// read-out of the mouse position.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/messwerte.h"
#include "schnittstelle/hauptfenster.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <cstdlib>

namespace {

// The picture's size in pixels. The scene keeps its origin as a fraction of this size: a mouse at
// column 80 stands for 80 / 597 = 0.134, and the starting value 0.1 lands on column 60 and row 54.
constexpr int breite = 597;
constexpr int hoehe = 545;

// A mouse move over the picture as the window system delivers it, also from outside the
// picture while a button is held.
void Bewege(int x, int y, Qt::MouseButtons knoepfe = Qt::NoButton,
            Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    Bildfeld* bild = Form1->Image1;
    const QPointF p(x, y);
    QMouseEvent e(QEvent::MouseMove, p, bild->mapToGlobal(p), Qt::NoButton, knoepfe, tasten);
    // Delivered at once, without the event queue, so the origin and the pixels can be checked as
    // soon as this returns. No press comes before it; the held buttons travel in the move itself.
    QApplication::sendEvent(bild, &e);
}

// The origin as the drag stores it for a mouse at (x, y).
bool UrsprungBei(int x, int y)
{
    // Divided in double and narrowed to float at the end, then compared exactly, so a drag that
    // rounds differently fails here. Fractions below 0 or above 1 are valid, as the origin may lie
    // outside the picture.
    return Szene.xUrsprung == static_cast<float>(double(x) / breite) &&
           Szene.yUrsprung == static_cast<float>(double(y) / hoehe);
}

// The axes cross at the origin's current pixel, which lies under (x, y) to within a pixel.
bool AchsenBei(int x, int y)
{
    // Each axis is probed at pixel 300 along its length, well away from the crossing, so that the
    // black found there belongs to that axis and not to the other one. The origin must therefore
    // lie inside the picture and clear of row and column 300.
    const int spalte = xBild(0);
    const int zeile = yBild(0);
    return std::abs(spalte - x) <= 1 && std::abs(zeile - y) <= 1 &&
           Bildpunkt(spalte, 300) == QColor(Qt::black) &&
           Bildpunkt(300, zeile) == QColor(Qt::black);
}

// Needs both axes to have moved: after a drag from (60, 54) to (80, 54) row 54 would still be
// black and this would fail.
bool AlteAchsenWeg(int alteSpalte, int alteZeile)
{
    return IstSilber(Bildpunkt(alteSpalte, 300)) && IstSilber(Bildpunkt(300, alteZeile));
}

// The centre of the i-th of the 21 marks (angle 0, speed 200, dt 0.1).
QPoint Marke(int i)
{
    // Mark 1 is at t = 0.1, so x = 20 and y = -4.905; mark 3 is at x = 60, y = -44.1. The mapping
    // used is the current one, so the same call gives another pixel after a drag. Fetch a mark's
    // old place before moving the origin.
    const double t = i * 0.1;
    return {xBild(static_cast<float>(200 * t)), yBild(static_cast<float>(-490.5 * t * t))};
}

bool IstSchwarz(QPoint p)
{
    return Bildpunkt(p.x(), p.y()) == QColor(Qt::black);
}

} // namespace

// Most tests open a fresh window, send moves with Bewege and then check three things that must
// agree: the origin stored in Szene, the axes drawn on the picture and, where it matters, the old
// place painted over. Szene and the mapping are global, so the pixel numbers hold only from the
// starting origin at (60, 54). A grab is judged anew at each move by the distance from the origin,
// which is why consecutive points of a drag are less than 40 pixels apart in x and y.
class TestUrsprung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // dx and dy are offsets from the origin's starting pixel; zeiger is the cursor expected after
    // the move and bewegt whether the origin followed. Two limits are probed on both sides: 9
    // against 10 pixels for the cursor, 39 against 40 for the grab.
    void kante_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<Qt::MouseButtons>("knoepfe");
        QTest::addColumn<Qt::KeyboardModifiers>("tasten");
        QTest::addColumn<Qt::CursorShape>("zeiger");
        QTest::addColumn<bool>("bewegt");

        // Typed as flags, not as single enum values, because a row's values must have exactly the
        // type their column was declared with. The casts in the rows further down are there for
        // the same reason.
        const Qt::MouseButtons keiner = Qt::NoButton;
        const Qt::MouseButtons links = Qt::LeftButton;
        const Qt::KeyboardModifiers ohne = Qt::NoModifier;
        const auto ziehen = Qt::DragMoveCursor;
        const auto pfeil = Qt::ArrowCursor;
        QTest::newRow("on it") << 0 << 0 << keiner << ohne << ziehen << false;
        QTest::newRow("9, 9") << 9 << 9 << keiner << ohne << ziehen << false;
        QTest::newRow("-9, 9") << -9 << 9 << keiner << ohne << ziehen << false;
        QTest::newRow("9, -9") << 9 << -9 << keiner << ohne << ziehen << false;
        QTest::newRow("-9, -9") << -9 << -9 << keiner << ohne << ziehen << false;
        // The zone is a square, not a circle: (9, 9) is 12.7 pixels away and still inside, (10, 0)
        // is only 10 away and outside.
        QTest::newRow("10, 0") << 10 << 0 << keiner << ohne << pfeil << false;
        QTest::newRow("0, 10") << 0 << 10 << keiner << ohne << pfeil << false;
        QTest::newRow("-10, 9") << -10 << 9 << keiner << ohne << pfeil << false;
        QTest::newRow("9, -10") << 9 << -10 << keiner << ohne << pfeil << false;

        QTest::newRow("left 9, 9") << 9 << 9 << links << ohne << ziehen << true;
        // The arrow stays although the origin ends up under the mouse: the cursor goes by the
        // distance before the move, here 10, and the grab by its own wider limit.
        QTest::newRow("left 10, 10") << 10 << 10 << links << ohne << pfeil << true;
        QTest::newRow("left 39, 39") << 39 << 39 << links << ohne << pfeil << true;
        QTest::newRow("left -39, -39") << -39 << -39 << links << ohne << pfeil << true;
        QTest::newRow("left 39, -39") << 39 << -39 << links << ohne << pfeil << true;
        QTest::newRow("left 40, 0") << 40 << 0 << links << ohne << pfeil << false;
        QTest::newRow("left 0, 40") << 0 << 40 << links << ohne << pfeil << false;
        // One coordinate out of reach is enough to miss, even with the other at 39.
        QTest::newRow("left -40, -39") << -40 << -39 << links << ohne << pfeil << false;
        QTest::newRow("left 39, 40") << 39 << 40 << links << ohne << pfeil << false;

        // Only the left button grabs, whatever else is held.
        QTest::newRow("right") << 5 << 5 << Qt::MouseButtons(Qt::RightButton) << ohne << ziehen
                               << false;
        QTest::newRow("middle") << 5 << 5 << Qt::MouseButtons(Qt::MiddleButton) << ohne << ziehen
                                << false;
        QTest::newRow("Shift") << 5 << 5 << keiner << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << ziehen << false;
        // At 20 pixels the mouse is within reach of a grab but outside the cursor's zone, so these
        // rows show that modifiers neither start nor prevent a drag.
        QTest::newRow("right with Shift")
            << 20 << 20 << Qt::MouseButtons(Qt::RightButton)
            << Qt::KeyboardModifiers(Qt::ShiftModifier) << pfeil << false;
        QTest::newRow("left with Shift")
            << 20 << 20 << links << Qt::KeyboardModifiers(Qt::ShiftModifier) << pfeil << true;
        QTest::newRow("left with Ctrl")
            << -20 << 20 << links << Qt::KeyboardModifiers(Qt::ControlModifier) << pfeil << true;
        // The left button has to be found among the held ones; comparing the whole set with it
        // would fail this row.
        QTest::newRow("left and right")
            << 20 << -20 << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) << ohne << pfeil
            << true;
    }

    void kante()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(Qt::MouseButtons, knoepfe);
        QFETCH(Qt::KeyboardModifiers, tasten);
        QFETCH(Qt::CursorShape, zeiger);
        QFETCH(bool, bewegt);

        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        // The data rows count from this pixel, so a different starting origin must fail here and
        // not as a puzzling miss further down.
        QCOMPARE(xBild(0), 60);
        QCOMPARE(yBild(0), 54);
        const int x = 60 + dx;
        const int y = 54 + dy;
        Bewege(x, y, knoepfe, tasten);

        QCOMPARE(f->Image1->cursor().shape(), zeiger);
        if (bewegt) {
            QVERIFY(UrsprungBei(x, y));
            QVERIFY(AchsenBei(x, y));
            // The old line must be gone, unless the new one lies within a pixel of it and may
            // cover it.
            QVERIFY(std::abs(dx) <= 1 || IstSilber(Bildpunkt(60, 300)));
            QVERIFY(std::abs(dy) <= 1 || IstSilber(Bildpunkt(300, 54)));
        } else {
            QCOMPARE(Szene.xUrsprung, 0.1f);
            QCOMPARE(Szene.yUrsprung, 0.1f);
            QVERIFY(AchsenBei(60, 54));
        }
        QVERIFY(faenger.meldungen.isEmpty());
    }

    // The largest step is 39 pixels, from (140, 130) to (101, 160), so the origin is caught at
    // every point. Both coordinates change each time, as AlteAchsenWeg requires.
    void ziehenInSchritten()
    {
        auto f = NeuesFenster();
        int alteSpalte = 60;
        int alteZeile = 54;
        for (const QPoint p : {QPoint(70, 60), QPoint(100, 80), QPoint(135, 115), QPoint(170, 150),
                               QPoint(140, 130), QPoint(101, 160)}) {
            Bewege(p.x(), p.y(), Qt::LeftButton);
            QVERIFY(UrsprungBei(p.x(), p.y()));
            QVERIFY(AchsenBei(p.x(), p.y()));
            QVERIFY(AlteAchsenWeg(alteSpalte, alteZeile));
            // Taken from the mapping and not from the mouse, since the drawn axis may be a pixel
            // beside it and the next round probes that exact column and row.
            alteSpalte = xBild(0);
            alteZeile = yBild(0);
        }
        // Letting go and moving on leaves the origin where it is.
        Bewege(110, 165);
        QVERIFY(UrsprungBei(101, 160));
    }

    // A held button alone does not tie the origin to the mouse. From column 80 the moves to 120
    // and 125 are 40 and 45 pixels off and miss; 118 is 38 off, with 6 in y, and catches it again.
    void sprungVerliertUrsprung()
    {
        auto f = NeuesFenster();
        Bewege(80, 54, Qt::LeftButton);
        QVERIFY(UrsprungBei(80, 54));
        QCOMPARE(xBild(0), 80);

        // 40 pixels off: left behind, and not caught from further away either.
        Bewege(120, 54, Qt::LeftButton);
        QVERIFY(UrsprungBei(80, 54));
        Bewege(125, 60, Qt::LeftButton);
        QVERIFY(UrsprungBei(80, 54));
        // Caught again only near where it was left.
        Bewege(118, 60, Qt::LeftButton);
        QVERIFY(UrsprungBei(118, 60));
        QVERIFY(AchsenBei(118, 60));
    }

    void drueckenIrgendwoUndHeranfahren()
    {
        // Through the window system: a press far from the origin, then moves with the button
        // held, out of the picture over the left panel.
        auto f = NeuesFenster();
        // Events sent to the native window take Qt's usual route, where the widget that got the
        // press keeps receiving the moves until the release, even beyond its edge. Bewege
        // addresses the picture directly and would not show that.
        QWindow* fenster = f->windowHandle();
        QVERIFY(fenster);
        const auto imFenster = [&f](int x, int y) {
            return f->Image1->mapTo(f.get(), QPoint(x, y));
        };
        QTest::mousePress(fenster, Qt::LeftButton, {}, imFenster(300, 300));
        QCOMPARE(Szene.xUrsprung, 0.1f);
        // (200, 200) is still out of reach. (90, 80) is 30 and 26 pixels from the origin and
        // catches it; from there each step is at most 30 pixels, down to -60 / 597, about -0.1.
        for (const QPoint p : {QPoint(200, 200), QPoint(90, 80), QPoint(60, 60), QPoint(30, 40),
                               QPoint(0, 30), QPoint(-30, 20), QPoint(-60, 10)})
            QTest::mouseMove(fenster, imFenster(p.x(), p.y()));
        QTest::mouseRelease(fenster, Qt::LeftButton, {}, imFenster(-60, 10));
        QVERIFY(UrsprungBei(-60, 10));
        QVERIFY(Szene.xUrsprung < 0);

        // With the button up the origin stays.
        QTest::mouseMove(fenster, imFenster(10, 10));
        QVERIFY(UrsprungBei(-60, 10));
    }

    void ablesung()
    {
        auto f = NeuesFenster();
        QCOMPARE(f->L_Koordinaten->text(), QStringLiteral(" "));
        // The label keeps its height in the window and its right edge at the picture's; only its
        // left edge moves with the length of the text.
        const int oben = f->L_Koordinaten->y();
        Bewege(104, 73);
        // The grid is off: the read-out is left alone.
        QCOMPARE(f->L_Koordinaten->text(), QStringLiteral(" "));

        f->CB_Raster->setChecked(true);
        Bewege(104, 73);
        // The picture shows 150 cm over 545 pixels, about 0.275 cm a pixel. The mouse is 44.3
        // pixels right of the origin and 18.5 below it, which gives 12.2 and -5.1 cm, shown
        // rounded.
        QCOMPARE(f->L_Koordinaten->text(), QStringLiteral("( 12cm / -5cm )"));
        QCOMPARE(f->L_Koordinaten->x(), breite - f->L_Koordinaten->width());
        QCOMPARE(f->L_Koordinaten->y(), oben);
        const int schmal = f->L_Koordinaten->width();

        Bewege(0, 0);
        QCOMPARE(f->L_Koordinaten->text(), QStringLiteral("( -16cm / 15cm )"));
        QVERIFY(f->L_Koordinaten->width() > schmal);
        QCOMPARE(f->L_Koordinaten->x(), breite - f->L_Koordinaten->width());
        QCOMPARE(f->L_Koordinaten->y(), oben);

        // Worked out with the moved origin, so a drag reads about zero.
        Bewege(70, 60, Qt::LeftButton);
        QVERIFY(UrsprungBei(70, 60));
        // A remainder just below zero may be printed as -0, so the sign is optional.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\( -?0cm / -?0cm \\)$"))
                     .match(f->L_Koordinaten->text())
                     .hasMatch(),
                 qPrintable(f->L_Koordinaten->text()));
        QCOMPARE(f->L_Koordinaten->x(), breite - f->L_Koordinaten->width());

        // Grid off again: the label keeps its last text and place; dragging still works.
        const QString zuletzt = f->L_Koordinaten->text();
        const int links = f->L_Koordinaten->x();
        f->CB_Raster->setChecked(false);
        // A plain move far away would change the text if the grid still counted; the drag after it
        // starts 20 pixels from the origin in x and y.
        Bewege(500, 500);
        Bewege(90, 80, Qt::LeftButton);
        QVERIFY(UrsprungBei(90, 80));
        QCOMPARE(f->L_Koordinaten->text(), zuletzt);
        QCOMPARE(f->L_Koordinaten->x(), links);
    }

    void weitHinausUndZurueck()
    {
        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        f->CB_Raster->setChecked(true);
        QPoint p(60, 54);
        // Steps of 20 pixels stay within reach, and on the way back the mouse cannot jump over the
        // spot where the origin was left.
        const auto schritt = [&p](int sx, int sy) {
            p += QPoint(sx, sy);
            Bewege(p.x(), p.y(), Qt::LeftButton);
        };
        // 253 steps lead from 60 to exactly -5000. Downwards 998 steps end at 20014, and the same
        // number leads back to 54, so the return meets the starting pixel exactly.
        while (p.x() > -5000)
            schritt(-20, 0);
        QVERIFY(UrsprungBei(-5000, 54));
        while (p.y() < 20000)
            schritt(0, 20);
        // Far out the mapping lags behind the mouse and the origin is left somewhere below
        // the picture.
        QVERIFY(Szene.xUrsprung < 0);
        QVERIFY(Szene.yUrsprung > 1);
        QVERIFY(f->L_Koordinaten->text().startsWith(QStringLiteral("( ")));

        while (p.y() > 54)
            schritt(0, -20);
        while (p.x() < 60)
            schritt(20, 0);
        QCOMPARE(p, QPoint(60, 54));
        QVERIFY(UrsprungBei(60, 54));
        QVERIFY(AchsenBei(60, 54));
        QVERIFY(faenger.meldungen.isEmpty());
    }

    void anpassenMitWurf()
    {
        Meldungsfaenger faenger;
        Testuhr uhr;
        auto f = NeuesFenster();
        // Starting and stopping leaves a throw on the picture, the state in which adapting has
        // marks to redraw.
        f->BB_los->click();
        f->BB_Stop->click();
        QVERIFY(Szene.BahnGezeigt);
        f->SB_Anpassen->setChecked(true);

        Bewege(80, 70, Qt::LeftButton);
        QVERIFY(UrsprungBei(80, 70));
        QVERIFY(AchsenBei(80, 70));
        // Kept before the second drag, since Marke follows the origin; afterwards this pixel must
        // be silver and the mark black at its new place.
        const QPoint ersteVorher = Marke(1);
        QVERIFY(IstSchwarz(ersteVorher));
        QVERIFY(IstSchwarz(Marke(3)));
        QVERIFY(IstSchwarz(Marke(4)));

        Bewege(100, 90, Qt::LeftButton);
        QVERIFY(UrsprungBei(100, 90));
        QVERIFY(AchsenBei(100, 90));
        QVERIFY(IstSchwarz(Marke(1)));
        QVERIFY(IstSchwarz(Marke(3)));
        QVERIFY(IstSchwarz(Marke(4)));
        QVERIFY(IstSilber(Bildpunkt(ersteVorher.x(), ersteVorher.y())));
        QVERIFY(faenger.meldungen.isEmpty());
    }

    void ohneAnpassenVerschwindenMarken()
    {
        Testuhr uhr;
        auto f = NeuesFenster();
        f->BB_los->click();
        f->BB_Stop->click();
        f->SB_Anpassen->setChecked(true);
        // Draws the marks while adapting is on, so that there is something for the drag to clear
        // once it is off.
        Nachzeichnen();
        const QPoint ersteVorher = Marke(1);
        QVERIFY(IstSchwarz(ersteVorher));
        f->SB_Anpassen->setChecked(false);

        Bewege(80, 70, Qt::LeftButton);
        QVERIFY(UrsprungBei(80, 70));
        QVERIFY(AchsenBei(80, 70));
        QVERIFY(AlteAchsenWeg(60, 54));
        QVERIFY(IstSilber(Bildpunkt(ersteVorher.x(), ersteVorher.y())));
        // The mark's place under the new mapping must be empty too; otherwise the marks would have
        // been moved and not removed.
        const QPoint ersteJetzt = Marke(1);
        QVERIFY(IstSilber(Bildpunkt(ersteJetzt.x(), ersteJetzt.y())));
    }

    // A drag that cleared the marks is undone whole: the picture, its labels, the values and
    // the origin as before it, which then grabs where it stands again. Meanwhile the entries
    // that draw the marks are off, as the screen shows none.
    void ziehenWiederherstellen()
    {
        Testuhr uhr;
        auto f = NeuesFenster();
        Hauptfenster& anschluss = Anschluss(*f);
        f->BB_los->click();
        f->BB_Stop->click();
        f->SB_Anpassen->setChecked(true);
        Nachzeichnen();
        f->SB_Anpassen->setChecked(false);
        const QImage vorher = f->Image1->leinwand().bild();
        const QString oben = f->L_yOben->text();
        const QPoint obenOrt = f->L_yOben->pos();
        const auto zeilen = Messwerte().zeilen().size();
        QVERIFY(zeilen > 0);
        QList<QAction*> zeichnende;
        // The two entries are found by the start of their text, mnemonic included. The count below
        // fails if one is renamed, where an empty list would let the later loops pass unnoticed.
        for (QAction* a : f->findChild<Bildmenue*>()->menue()->actions())
            if (a->text().startsWith(QStringLiteral("Bild als &Vektorgrafik")) ||
                a->text().startsWith(QStringLiteral("&Arbeitsblatt")))
                zeichnende << a;
        QCOMPARE(zeichnende.size(), 2);
        for (const QAction* a : zeichnende)
            QVERIFY(a->isEnabled());
        QVERIFY(!anschluss.KannWiederherstellen());

        // Two moves of one drag. A single undo must lead back to before the first of them, not to
        // (80, 70).
        Bewege(80, 70, Qt::LeftButton);
        Bewege(100, 90, Qt::LeftButton);
        QVERIFY(UrsprungBei(100, 90));
        QVERIFY(IstSilber(Bildpunkt(Marke(1).x(), Marke(1).y())));
        for (const QAction* a : zeichnende)
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        QVERIFY(anschluss.KannWiederherstellen());

        anschluss.Wiederherstellen();
        QVERIFY(f->Image1->leinwand().bild() == vorher);
        QCOMPARE(Szene.xUrsprung, 0.1f);
        QCOMPARE(Szene.yUrsprung, 0.1f);
        QCOMPARE(anschluss.Stand().xUrsprung, 0.1f);
        QCOMPARE(f->L_yOben->text(), oben);
        QCOMPARE(f->L_yOben->pos(), obenOrt);
        QCOMPARE(Messwerte().zeilen().size(), zeilen);
        QVERIFY(AchsenBei(60, 54));
        QVERIFY(IstSchwarz(Marke(1)));
        for (const QAction* a : zeichnende)
            QVERIFY(a->isEnabled());
        QVERIFY(!anschluss.KannWiederherstellen());
        // The restored origin is grabbed at its own pixel.
        Bewege(75, 65, Qt::LeftButton);
        QVERIFY(UrsprungBei(75, 65));

        // A run since draws over what the drag cleared.
        QVERIFY(anschluss.KannWiederherstellen());
        // A new run ends the chance to undo, as the stored picture no longer matches what is on
        // the screen.
        f->BB_los->click();
        f->BB_Stop->click();
        QVERIFY(!anschluss.KannWiederherstellen());
    }

    // The command the settings files and the command line use moves the origin as a drag.
    void gesetzt()
    {
        auto f = NeuesFenster();
        Hauptfenster& anschluss = Anschluss(*f);
        int verschoben = 0;
        connect(&anschluss, &Hauptfenster::ursprungVerschoben, this, [&] { ++verschoben; });
        // Row 0.75 * 545 = 408.75; AchsenBei allows the pixel between cutting and rounding. The
        // upper edge becomes 0.75 * 150 = 112.5 cm.
        anschluss.SetzeUrsprung({0.1f, 0.75f});
        QCOMPARE(Szene.yUrsprung, 0.75f);
        QVERIFY(AchsenBei(60, int(0.75 * hoehe)));
        QVERIFY(IstSilber(Bildpunkt(300, 54)));
        QCOMPARE(Szene.yOben, 112.5f);
        QCOMPARE(verschoben, 1);
        // Setting the same origin again must not send the signal, so the count stays at 1.
        anschluss.SetzeUrsprung({0.1f, 0.75f});
        QCOMPARE(verschoben, 1);
    }

    void anpassenOhneWurf()
    {
        auto f = NeuesFenster();
        f->SB_Anpassen->setChecked(true);
        // With no throw shown there are no marks to fit the frame to, although adapting is
        // switched on.
        QVERIFY(!Szene.BahnGezeigt);
        // Our choice: the frame follows the origin as when not adapting.
        Bewege(80, 70, Qt::LeftButton);
        QVERIFY(UrsprungBei(80, 70));
        QVERIFY(AchsenBei(80, 70));
        QVERIFY(AlteAchsenWeg(60, 54));
        Bewege(110, 100, Qt::LeftButton);
        QVERIFY(UrsprungBei(110, 100));
        QVERIFY(AchsenBei(110, 100));
    }
};

// Creates the application object, without which no widget can exist, and runs the private slots.
// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestUrsprung)
#include "test_ursprung.moc"
