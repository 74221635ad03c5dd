// SPDX-License-Identifier: GPL-3.0-or-later
// The scene frame, the marks and the redraw, read back as pixels of the picture.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "testhilfe.h"

#include <QCheckBox>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <numbers>

namespace {

const QColor schwarz(Qt::black);
const QColor gelb(255, 255, 0);
const QColor weiss(Qt::white);
// Silver is 192 in each channel and 255 - 192 = 63. Inverting the same pixel again gives 192,
// which is how drawing an indicator twice erases it.
const QColor invertiert(63, 63, 63); // silver under an inverting black pen

// Looks the canvas up through Form1 on each call, so a test needs its window before it uses this
// or a helper built on it.
Leinwand& Flaeche()
{
    return Form1->Image1->leinwand();
}

const QImage& Bitmap()
{
    return Flaeche().bild();
}

// The columns of one row that are not silver.
QList<int> Spalten(int zeile)
{
    // On a row clear of horizontal lines this yields one entry for each vertical line, so
    // comparing the whole list also catches stray pixels.
    QList<int> spalten;
    for (int x = 0; x < Bitmap().width(); ++x) {
        if (!IstSilber(Bildpunkt(x, zeile)))
            spalten.append(x);
    }
    return spalten;
}

QList<int> Zeilen(int spalte)
{
    QList<int> zeilen;
    for (int y = 0; y < Bitmap().height(); ++y) {
        if (!IstSilber(Bildpunkt(spalte, y)))
            zeilen.append(y);
    }
    return zeilen;
}

int Anzahl(const QColor& farbe)
{
    int n = 0;
    for (int y = 0; y < Bitmap().height(); ++y) {
        for (int x = 0; x < Bitmap().width(); ++x)
            n += Bildpunkt(x, y) == farbe;
    }
    return n;
}

// A fresh picture with the frame of the current scene.
void NeuerRahmen()
{
    // Clearing comes first because Rahmen() draws over what is there. It also resets
    // Szene.WinkelAlt to -1, so the frame has no old indicator to erase.
    BildLoeschen(Form1->Image1);
    Rahmen();
}

// Deliberately does not clear the picture: Rahmen() itself has to remove the indicator of the
// previous angle.
void Winkel(int grad)
{
    Szene.Winkel = grad;
    Rahmen();
}

// Whether the indicator of `grad` degrees crosses column x, within a pixel of its ideal row.
// Where on the picture's edges it ends is checked through the pen position.
bool Zeiger(int grad, int x)
{
    // Rows grow downwards from the origin at (60, 54), hence the minus. For 30 degrees at x = 100
    // this is 54 - 40 * 0.577 = 30.9, so rows 30 to 32 are searched.
    const double ideal = 54 - (x - 60) * std::tan(grad * std::numbers::pi / 180);
    const int y = qRound(ideal);
    for (int dy = -1; dy <= 1; ++dy) {
        if (Bildpunkt(x, y + dy) == invertiert)
            return true;
    }
    return false;
}
// At column 76 the two ideal rows are 45 and 38, at column 110 they are 25 and 4. The one-pixel
// tolerance therefore cannot mistake one angle for the other, and both lines are still inside the
// picture.
const int spaltenDesZeigers[] = {76, 86, 100, 110}; // where 30 and 45 degrees lie well apart

} // namespace

// The tests set the global Szene or the window's check boxes, call the drawing functions directly
// and then read pixels, labels and pen state. Each one begins with NeuesFenster(), and none puts
// Szene back afterwards, so a new test must not count on values left by another.
class TestRahmen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The visible height of 150 cm is split 15 above and 135 below the origin. At about 3.63
    // pixels per cm the origin falls on row 54, and the same scale applies to the width.
    void grundrahmen()
    {
        auto f = NeuesFenster();
        NeuerRahmen();
        QCOMPARE(xBild(0), 60);
        QCOMPARE(yBild(0), 54);
        QCOMPARE(Szene.yOben, 15.0f);
        QCOMPARE(Szene.yUnten, -135.0f);
        QCOMPARE(Weltfenster.Links, Szene.xLinks);
        QCOMPARE(Weltfenster.Rechts, Szene.xRechts);
        QCOMPARE(Weltfenster.Oben, Szene.yOben);
        QCOMPARE(Weltfenster.Unten, Szene.yUnten);

        // The lines leave out their end points: row 544 of the y axis, column 0 of the x axis.
        for (int y = 0; y < 544; ++y)
            QCOMPARE(Bildpunkt(60, y), schwarz);
        for (int x = 1; x < 597; ++x)
            QCOMPARE(Bildpunkt(x, 54), schwarz);
        // Row 300 and column 300 lie away from the axes' crossing, so each may meet exactly one
        // axis and nothing else.
        QCOMPARE(Spalten(300), QList<int>{60});
        QCOMPARE(Zeilen(300), QList<int>{54});

        QCOMPARE(f->L_yOben->text(), QStringLiteral("15cm"));
        QCOMPARE(f->L_yUnten->text(), QStringLiteral("-135cm"));
        // The captions are rounded to whole centimetres: the left edge is at about -16.4 cm and
        // the right one at about 147.9 cm.
        QCOMPARE(f->L_xLinks->text(), QStringLiteral("-16cm"));
        QCOMPARE(f->L_xRechts->text(), QStringLiteral("148cm"));
        QCOMPARE(f->L_yOben->pos(), QPoint(70, 4));
        QCOMPARE(f->L_yUnten->pos(), QPoint(70, 536));
        QCOMPARE(f->L_xRechts->pos(), QPoint(548, 64));
        QCOMPARE(f->L_xLinks->pos(), QPoint(4, 64));
        for (Beschriftung* l : {f->L_X1, f->L_x2, f->L_y1, f->L_Y2})
            QVERIFY(l->isHidden());
    }

    // A start height of 30 cm puts the ground at y = -30, since the origin stays at the launch
    // point: 45 cm below the top edge, which is row 163.
    void bodenlinie()
    {
        auto f = NeuesFenster();
        Szene.Hoehe = 30;
        NeuerRahmen();
        QCOMPARE(yBild(-30), 163);
        QCOMPARE(Zeilen(300), (QList<int>{54, 163}));
        QCOMPARE(Bildpunkt(1, 163), schwarz);
        QCOMPARE(Bildpunkt(596, 163), schwarz);
    }

    void raster()
    {
        auto f = NeuesFenster();
        f->CB_Raster->setChecked(true);
        NeuerRahmen();

        // Away from every horizontal line: the vertical lines at x = 0, 20, ..., 140.
        const int zeile = yBild(-50);
        // The expected columns come from xBild, so the fixed value 132 for x = 20 below keeps a
        // shared error in the mapping from passing unnoticed.
        QList<int> senkrecht;
        for (int x = 0; x <= 140; x += 20)
            senkrecht.append(xBild(float(x)));
        QCOMPARE(senkrecht.at(1), 132);
        QCOMPARE(Spalten(zeile), senkrecht);
        QCOMPARE(Bildpunkt(132, zeile), gelb);
        QCOMPARE(Bildpunkt(60, zeile), schwarz); // the y axis drawn over its grid line

        // Horizontal lines at y = -120, ..., 0; the one at 0 lies under the x axis.
        const int spalte = xBild(50);
        QList<int> waagerecht;
        for (int y = 0; y >= -120; y -= 20)
            waagerecht.append(yBild(float(y)));
        QCOMPARE(Zeilen(spalte), waagerecht);
        QCOMPARE(Bildpunkt(spalte, yBild(-120)), gelb);
        // The yellow grid pen must not leak into what is drawn next.
        QCOMPARE(Flaeche().stiftfarbe, schwarz);

        QVERIFY(f->L_X1->isVisible());
        QCOMPARE(f->L_X1->text(), QStringLiteral("20"));
        QCOMPARE(f->L_x2->text(), QStringLiteral("-20"));
        QCOMPARE(f->L_y1->text(), QStringLiteral("20"));
        QCOMPARE(f->L_Y2->text(), QStringLiteral("-20"));
        QCOMPARE(f->L_X1->pos(), QPoint(132 - f->L_X1->width() / 2, 64));
        // The captions at -20 and +20 may lie outside the picture: x = -20 maps to column -13, and
        // y = 20 to row -18, from which the label starts 5 pixels higher at -23.
        QCOMPARE(f->L_x2->pos(), QPoint(-13 - f->L_x2->width() / 2, 64));
        QCOMPARE(f->L_y1->pos(), QPoint(70, -23));
        QCOMPARE(f->L_Y2->pos(), QPoint(70, 122));

        f->CB_Raster->setChecked(false);
        Rahmen();
        for (Beschriftung* l : {f->L_X1, f->L_x2, f->L_y1, f->L_Y2})
            QVERIFY(l->isHidden());
        // Without the grid, Rahmen() hides the labels but does not wipe the picture, so yellow
        // lines already drawn stay until it is cleared.
        QCOMPARE(Bildpunkt(132, zeile), gelb);
    }

    void richtungszeiger()
    {
        auto f = NeuesFenster();
        NeuerRahmen();
        Winkel(30);
        QCOMPARE(Szene.WinkelAlt, 30);
        // The indicator is 1000 pixels long: 1000 * cos 30° = 866 and 1000 * sin 30° = 500. Its
        // end lies far above the picture, and only the pen position shows it.
        QCOMPARE(Flaeche().stiftposition(), QPoint(60 + 866, 54 - 500));
        // Left in inverting mode, the pen would spoil every later line.
        QCOMPARE(Flaeche().stiftmodus, Leinwand::Stiftmodus::Kopieren);
        for (int x : spaltenDesZeigers)
            QVERIFY(Zeiger(30, x));
        const int strich = Anzahl(invertiert);
        QVERIFY(strich > 50);

        // The same angle again leaves the one indicator as it is.
        Rahmen();
        QCOMPARE(Anzahl(invertiert), strich);
        QCOMPARE(Flaeche().stiftmodus, Leinwand::Stiftmodus::Kopieren);

        // Rahmen() has to invert the line of WinkelAlt once more to erase it, then draw the new
        // one.
        Winkel(45);
        for (int x : spaltenDesZeigers)
            QVERIFY(!Zeiger(30, x));
        for (int x : spaltenDesZeigers)
            QVERIFY(Zeiger(45, x));

        // Going back to 0 erases the 45 degree line and draws none, yet WinkelAlt must still
        // follow.
        Winkel(0);
        QCOMPARE(Anzahl(invertiert), 0);
        QCOMPARE(Szene.WinkelAlt, 0);
    }

    void keinZeigerAufDenAchsen_data()
    {
        QTest::addColumn<int>("grad");
        QTest::newRow("0") << 0;
        QTest::newRow("90") << 90;
    }
    void keinZeigerAufDenAchsen()
    {
        QFETCH(int, grad);
        auto f = NeuesFenster();
        Szene.Winkel = grad;
        NeuerRahmen();
        QCOMPARE(Szene.WinkelAlt, grad);
        // An inverting line along an axis would turn its black pixels white.
        QCOMPARE(Anzahl(weiss), 0);
        QCOMPARE(Anzahl(invertiert), 0);
        QCOMPARE(Spalten(300), QList<int>{60});
        QCOMPARE(Zeilen(300), QList<int>{54});
    }

    // After clearing there is no old indicator, and inverting its line once more would draw it
    // instead of erasing it. The -1 in WinkelAlt matches no angle and marks this state.
    void nachLoeschenKeinRadieren()
    {
        auto f = NeuesFenster();
        Winkel(30);
        BildLoeschen(f->Image1);
        QCOMPARE(Szene.WinkelAlt, -1);
        Winkel(45);
        for (int x : spaltenDesZeigers)
            QVERIFY(!Zeiger(30, x));
        for (int x : spaltenDesZeigers)
            QVERIFY(Zeiger(45, x));

        // The angle is unchanged here, but the line is gone from the picture. Rahmen() must draw
        // it again, which works only because clearing reset WinkelAlt.
        BildLoeschen(f->Image1);
        Rahmen();
        for (int x : spaltenDesZeigers)
            QVERIFY(Zeiger(45, x));
    }

    void marke()
    {
        auto f = NeuesFenster();
        BildLoeschen(f->Image1);
        // A foreign brush colour shows that Marke() sets its own; black must also be what it
        // leaves behind.
        Flaeche().pinselfarbe = Qt::red;
        Marke(50, -50);
        const int x = xBild(50), y = yBild(-50);
        QCOMPARE(x, 241);
        QCOMPARE(y, 236);

        // Grows to the bounding box of the black pixels, while `andere` counts any pixel that is
        // neither black nor silver, such as a coloured or smoothed edge.
        QRect bereich;
        int andere = 0;
        for (int py = 0; py < Bitmap().height(); ++py) {
            for (int px = 0; px < Bitmap().width(); ++px) {
                const QColor c = Bildpunkt(px, py);
                if (c == schwarz)
                    bereich |= QRect(px, py, 1, 1);
                else if (!IstSilber(c))
                    ++andere;
            }
        }
        QCOMPARE(andere, 0);
        // Both corners are inclusive, so the disc is 10 pixels wide and high and reaches one pixel
        // further to the left and top than to the right and bottom.
        QCOMPARE(bereich, QRect(QPoint(x - 5, y - 5), QPoint(x + 4, y + 4)));
        QCOMPARE(Bildpunkt(x, y), schwarz);
        QCOMPARE(Bildpunkt(x - 2, y + 2), schwarz);
        QCOMPARE(Flaeche().pinselfarbe, schwarz);
    }

    // The last two columns are the expected result. A connecting line needs its own check box and
    // the motion it leads to, but not the throw itself.
    void blitz_data()
    {
        QTest::addColumn<bool>("ueberl");
        QTest::addColumn<bool>("fall");
        QTest::addColumn<bool>("gleichf");
        QTest::addColumn<bool>("verbFall");
        QTest::addColumn<bool>("verbGleich");
        QTest::addColumn<bool>("fallLinie");
        QTest::addColumn<bool>("gleichfLinie");
        QTest::newRow("alles") << true << true << true << true << true << true << true;
        QTest::newRow("nur Überlagerung")
            << true << false << false << false << false << false << false;
        QTest::newRow("Bewegungen ohne Verbindung")
            << true << true << true << false << false << false << false;
        QTest::newRow("Verbindung ohne ihre Bewegung")
            << true << false << false << true << true << false << false;
        QTest::newRow("Verbindungen ohne Überlagerung")
            << false << true << true << true << true << true << true;
        QTest::newRow("nur Fallverbindung")
            << false << true << true << true << false << true << false;
    }
    void blitz()
    {
        QFETCH(bool, ueberl);
        QFETCH(bool, fall);
        QFETCH(bool, gleichf);
        QFETCH(bool, verbFall);
        QFETCH(bool, verbGleich);
        QFETCH(bool, fallLinie);
        QFETCH(bool, gleichfLinie);
        auto f = NeuesFenster();
        f->CB_Ueberl->setChecked(ueberl);
        f->CB_Fall->setChecked(fall);
        f->CB_gleichf->setChecked(gleichf);
        f->CB_VerbFall->setChecked(verbFall);
        f->CB_VerbGleich->setChecked(verbGleich);
        NeuerRahmen();

        Blitz(0.1f);
        QCOMPARE(Szene.vx, 200.0f);
        QCOMPARE(Szene.vy, 0.0f);
        // Throw (20, -4.905), fall (0, -4.905), uniform motion (20, 0).
        QCOMPARE(yBild(-4.905f), 72);
        QCOMPARE(xBild(20), 132);
        // Probes 3 pixels off the centre in both directions. The centre would prove nothing: axes
        // and connecting lines run through it, and (60, 72) is black from the y axis alone.
        const auto scheibe = [](int x, int y) { return Bildpunkt(x - 3, y - 3) == schwarz; };
        QCOMPARE(scheibe(132, 72), ueberl);
        QCOMPARE(scheibe(60, 72), fall);
        QCOMPARE(scheibe(132, 54), gleichf);
        // The fall's line runs along row 72 from column 60 to 132, the uniform motion's down
        // column 132 from row 54 to 72. Both probes lie between the discs.
        QCOMPARE(Bildpunkt(100, 72) == weiss, fallLinie);
        QCOMPARE(Bildpunkt(132, 63) == weiss, gleichfLinie);
        if (!fallLinie)
            QVERIFY(IstSilber(Bildpunkt(100, 72)));
        if (!gleichfLinie)
            QVERIFY(IstSilber(Bildpunkt(132, 63)));
        QCOMPARE(Flaeche().stiftfarbe, schwarz);
    }

    // At t = 0 all three motions coincide at (60, 54), so everything enabled at once must still
    // look like a single mark.
    void blitzBeiNull()
    {
        auto f = NeuesFenster();
        for (QCheckBox* k :
             {f->CB_Ueberl, f->CB_Fall, f->CB_gleichf, f->CB_VerbFall, f->CB_VerbGleich})
            k->setChecked(true);
        NeuerRahmen();
        Blitz(0);
        // One disc on the origin; the connecting lines have no length.
        QCOMPARE(Anzahl(weiss), 0);
        QCOMPARE(Bildpunkt(57, 51), schwarz);
        QCOMPARE(Bildpunkt(62, 57), schwarz);
        QCOMPARE(Spalten(300), QList<int>{60});
        QCOMPARE(Zeilen(300), QList<int>{54});
        // Row 45 is just above the disc, which covers rows 49 to 58, so only the y axis may show.
        QCOMPARE(Spalten(45), QList<int>{60});
    }

    // Either condition missing must stop the redraw before it touches the picture.
    void nachzeichnenNurMitBahnUndAnpassen_data()
    {
        QTest::addColumn<bool>("bahn");
        QTest::addColumn<bool>("anpassen");
        QTest::newRow("keine Bahn") << false << true;
        QTest::newRow("nicht anpassen") << true << false;
    }
    void nachzeichnenNurMitBahnUndAnpassen()
    {
        QFETCH(bool, bahn);
        QFETCH(bool, anpassen);
        auto f = NeuesFenster();
        Szene.BahnGezeigt = bahn;
        f->SB_Anpassen->setChecked(anpassen);
        // Gives the picture something to lose: a redraw would clear this mark.
        Marke(50, -50);
        // Bitmap() refers to the live picture, so the comparison needs a copy of its own.
        const QImage vorher = Bitmap().copy();
        Nachzeichnen();
        QCOMPARE(Bitmap(), vorher);
    }

    void nachzeichnenEinundzwanzigBlitze()
    {
        auto f = NeuesFenster();
        Marke(50, -50);
        // Taken before yMax changes the scale, since the old mark must be looked for at its old
        // pixel.
        const int mx = xBild(50), my = yBild(-50);
        Szene.yMax = 3000; // tall enough that the flash at t = 2 s stays in the picture
        Szene.BahnGezeigt = true;
        f->SB_Anpassen->setChecked(true);
        Nachzeichnen();

        QVERIFY(IstSilber(Bildpunkt(mx, my)));
        QCOMPARE(Szene.yUnten, -2700.0f);
        QCOMPARE(Bildpunkt(xBild(0), 300), schwarz);
        // Uses the default throw of 200 cm/s at 0 degrees, and the scale as the redraw left it.
        const auto marke = [](float t) {
            return Bildpunkt(xBild(200 * t), yBild(-490.5f * t * t)) == schwarz;
        };
        QVERIFY(marke(0.5f));
        QVERIFY(marke(1.0f));
        QVERIFY(marke(1.5f));
        QVERIFY(marke(2.0f));
        // At 2.1 s and 2.2 s the throw is at y = -2163 and -2374, still above the lower edge at
        // -2700. A missing mark there means that the redraw stopped after t = 0, 0.1, ..., 2.0 s,
        // not that it was cut off.
        QVERIFY(!marke(2.1f));
        QVERIFY(!marke(2.2f));
        // The flag has to survive, or the next parameter change would no longer redraw.
        QCOMPARE(Szene.BahnGezeigt, true);
    }
};

QTEST_MAIN(TestRahmen)
#include "test_rahmen.moc"
