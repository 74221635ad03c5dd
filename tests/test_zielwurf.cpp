// SPDX-License-Identifier: GPL-3.0-or-later
// "Ziel treffen": the click that sets the target, the window's answer with two, one or no
// angles, an answer taken into its field, the verdict after the run, and the ring that stays
// until the window is closed.
#include "Hauptprogramm/form1.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/schichtzeichner.h"
#include "modell/ausgabetext.h"
#include "modell/zielwinkel.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"
#include "unterricht/zielwurf.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <cmath>

namespace {

// The submenu is recognised by the Zielwurf object among its descendants, not by its title, so the
// search works in both languages. The result is null if no menu holds one, and Eintrag goes
// through the result's actions directly, so the window must have that submenu.
QMenu* Untermenue(TForm1& f)
{
    for (QAction* a : f.findChild<Bildmenue*>()->menue()->actions())
        if (a->menu() && a->menu()->findChild<Zielwurf*>())
            return a->menu();
    return nullptr;
}

// The whole text is compared, "&" of the shortcut included, so the caller must give it in the
// language the window was built in. An unknown text yields null, which the tests would trigger
// unchecked.
QAction* Eintrag(TForm1& f, const QString& text)
{
    for (QAction* a : Untermenue(f)->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

Zielwurf& Ziel(TForm1& f)
{
    return *f.findChild<Zielwurf*>();
}

// The picture's pixel of a world point, left-clicked.
QPoint Klicke(TForm1& f, double x, double y)
{
    // The scale is read anew for each click, and the world point falls on a whole pixel. The
    // target can therefore differ a little from x and y, which is why the tests read it back with
    // ziel() before working out what they expect.
    const Fensterstand s = Anschluss(f).Stand();
    const QPoint p(s.xBild(float(x)), s.yBild(float(y)));
    Bildfeld* bild = f.Image1;
    // Qt's buttons() holds the state after the event: the left button is down at the press and
    // none at the release. The button that caused the event is the left one both times.
    for (const auto& [art, knoepfe] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                       std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent e(art, QPointF(p), bild->mapToGlobal(QPointF(p)), Qt::LeftButton, knoepfe,
                      Qt::NoModifier);
        // sendEvent delivers at once, so the caller can check the target and its window right
        // after the click.
        QApplication::sendEvent(bild, &e);
    }
    return p;
}

void Werte(TForm1& f, int v, int winkel, int hoehe)
{
    f.SB_vgleichf->setValue(v);
    f.SB_Winkel->setValue(winkel);
    f.SB_Hoehe->setValue(hoehe);
}

QList<QPushButton*> Knoepfe(const Zielwurf& z)
{
    // isVisibleTo asks whether a button would show if the target window did, so hidden buttons
    // drop out whatever the window's own state. The list keeps the order of the children, on which
    // the tests' indices rely. The target window must exist.
    QList<QPushButton*> sichtbar;
    for (QPushButton* k : z.zielfenster()->findChildren<QPushButton*>())
        if (k->isVisibleTo(z.zielfenster()))
            sichtbar << k;
    return sichtbar;
}

// The point is in the image's own device pixels, and the colour must match exactly; a pixel
// blended at an edge does not count as red.
bool Rot(const QImage& bild, QPoint p)
{
    return bild.pixel(p) == Messfarbe;
}

} // namespace

class TestZielwurf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest runs this once before the first test; without it the default locale would be the
    // machine's own.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The kept throws and their family first, then these two.
    void untermenue()
    {
        auto f = NeuesFenster();
        QMenu* menue = Untermenue(*f);
        QVERIFY(menue);
        QCOMPARE(menue->title(), QStringLiteral("Würfe verglei&chen"));
        QStringList texte;
        for (const QAction* a : menue->actions())
            texte << a->text();
        // Comparing the whole list catches a missing, an additional and a misplaced entry alike.
        QCOMPARE(
            texte,
            (QStringList{QStringLiteral("Wurf &behalten"),
                         QStringLiteral("Behaltene Würfe &entfernen"), QStringLiteral("Wurf&schar"),
                         QStringLiteral("&Weite über Winkel …"), QStringLiteral("&Ziel treffen")}));
    }

    // Esc cancels the waiting: no target, no window.
    void escBricktAb()
    {
        Lauf l;
        TForm1& f = *l.f;
        Eintrag(f, QStringLiteral("&Ziel treffen"))->trigger();
        QCOMPARE(Anschluss(f).Modusname(), QStringLiteral("Ziel treffen"));
        QCOMPARE(Anschluss(f).Anweisung().text(), QStringLiteral("Klicken Sie auf das Ziel."));
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(Anschluss(f).Modusname().isEmpty());
        QVERIFY(!Ziel(f).zielfenster());
        QVERIFY(!Ziel(f).ziel());
    }

    // Two angles; the flat one taken into the field, and the run at the whole degree judged.
    void zweiWinkelUndTreffer()
    {
        Lauf l;
        TForm1& f = *l.f;
        // Without air, tan = (v² ± sqrt(v⁴ - g(gx² + 2yv²))) / (gx) for a throw from the origin.
        // With v = 400, g = 981 and the target at (120, -20) that gives about 12.3° and 68.2°. The
        // 45° set here has no part in it.
        Werte(f, 400, 45, 50);
        Eintrag(f, QStringLiteral("&Ziel treffen"))->trigger();
        const QPoint p = Klicke(f, 120, -20);
        QVERIFY(Anschluss(f).Modusname().isEmpty());
        Zielwurf& z = Ziel(f);
        QVERIFY(z.zielfenster() && z.zielfenster()->isVisible());
        QCOMPARE(z.zielfenster()->windowTitle(), QStringLiteral("Ziel"));
        const QPointF ziel = *z.ziel();
        const Zielloesung loesung = Zielwinkel(400, ziel.x(), ziel.y(), 981);
        QCOMPARE(loesung.winkel.size(), std::size_t(2));
        QCOMPARE(z.antwort()->text(),
                 QStringLiteral("Ziel bei x = %1 cm, y = %2 cm: flach %3°, steil %4°")
                     .arg(ziel.x())
                     .arg(ziel.y())
                     .arg(Zahltext(loesung.winkel[0], 1), Zahltext(loesung.winkel[1], 1)));
        const QList<QPushButton*> knoepfe = Knoepfe(z);
        QCOMPARE(knoepfe.size(), 2);
        QCOMPARE(knoepfe[0]->text(), QStringLiteral("&Flach übernehmen"));
        QCOMPARE(knoepfe[1]->text(), QStringLiteral("&Steil übernehmen"));

        // The ring and its cross over the marks, at the target.
        const Fensterstand s = Anschluss(f).Stand();
        const QImage bild = Anschluss(f).Bildschirmbild();
        const qreal dpr = bild.devicePixelRatio();
        // The window's state gives logical pixels while the screen image is in device pixels,
        // hence the factor.
        const QPoint mitte =
            (QPointF(s.xBild(float(ziel.x())), s.yBild(float(ziel.y()))) * dpr).toPoint();
        QVERIFY((mitte - p * dpr).manhattanLength() <= 2 * dpr);
        for (const QPoint arm : {QPoint(0, 0), QPoint(3, 0), QPoint(-3, 0), QPoint(0, 3)})
            QVERIFY(Rot(bild, mitte + arm * dpr));
        // Inside the ring, between the arms: the silver.
        QVERIFY(!Rot(bild, mitte + QPoint(2, 2) * dpr));

        // The field takes whole degrees, so 12.3° becomes 12°, and the run passes the target at a
        // small distance instead of going exactly through it.
        knoepfe[0]->click();
        QCOMPARE(f.SB_Winkel->value(), int(std::lround(loesung.winkel[0])));
        // The answer stays, the speed and the world being the same.
        QCOMPARE(Knoepfe(z).size(), 2);
        l.Los();
        l.BisZumEnde(0.01);
        // The miss is worked out from the rounded angle in the field. The tolerance is 2 % of the
        // target's distance from the origin but at least 2 cm: at (120, -20) the distance is about
        // 121.7 cm, so 2.4 cm are allowed. The expected text follows whichever side the miss falls
        // on.
        const double daneben =
            Zielabstand(400, f.SB_Winkel->value(), ziel.x(), ziel.y(), 981, 0, 50);
        QCOMPARE(
            z.urteil()->text(),
            daneben <= std::max(0.02 * std::hypot(ziel.x(), ziel.y()), 2.0)
                ? QStringLiteral("Treffer!")
                : QStringLiteral("Das Ziel wurde um %1 cm verfehlt.").arg(Zahltext(daneben, 1)));

        // Through "löschen" the ring stays; with the window it goes.
        f.BB_loeschen->click();
        QVERIFY(Rot(Anschluss(f).Bildschirmbild(), mitte));
        z.zielfenster()->close();
        QVERIFY(!z.ziel());
        QVERIFY(!Rot(Anschluss(f).Bildschirmbild(), mitte));
    }

    // Too slow: the least speed, rounded up, taken into its field; then the angles come.
    void zuLangsam()
    {
        Lauf l;
        TForm1& f = *l.f;
        Werte(f, 150, 45, 50);
        Eintrag(f, QStringLiteral("&Ziel treffen"))->trigger();
        Klicke(f, 150, -10);
        Zielwurf& z = Ziel(f);
        const QPointF ziel = *z.ziel();
        // The least speed is sqrt(g(y + sqrt(x² + y²))). For exactly (150, -10) that is about
        // 371.03 cm/s, so 372 goes into the field; rounding down would leave the target out of
        // reach.
        const int noetig = int(std::ceil(MindestgeschwindigkeitOhneLuft(ziel.x(), ziel.y(), 981)));
        QCOMPARE(z.antwort()->text(),
                 QStringLiteral("Mit 150 cm/s ist das Ziel nicht zu erreichen; nötig sind "
                                "mindestens %1 cm/s.")
                     .arg(noetig));
        QList<QPushButton*> knoepfe = Knoepfe(z);
        QCOMPARE(knoepfe.size(), 2 - 1);
        QCOMPARE(knoepfe[0]->text(), QStringLiteral("&Geschwindigkeit übernehmen"));
        knoepfe[0]->click();
        QCOMPARE(f.SB_vgleichf->value(), noetig);
        // The changed speed alone renews the answer; no second click is needed.
        QVERIFY(z.antwort()->text().startsWith(QStringLiteral("Ziel bei x = ")));
        // The count is left open, since just above the least speed the two angles nearly coincide.
        QVERIFY(!Knoepfe(z).isEmpty());
    }

    // A new target replaces the old one; only one mode at a time.
    void neuesZiel()
    {
        Lauf l;
        TForm1& f = *l.f;
        Werte(f, 400, 45, 50);
        Eintrag(f, QStringLiteral("&Ziel treffen"))->trigger();
        Klicke(f, 100, 0);
        const QPointF erstes = *Ziel(f).ziel();
        // Counted with the first ring in place, so that a second ring added beside it, not in its
        // stead, would show as one layer more.
        const auto schichten = Anschluss(f).Stand().schichten.size();
        Eintrag(f, QStringLiteral("&Ziel treffen"))->trigger();
        Klicke(f, 60, -10);
        QVERIFY(*Ziel(f).ziel() != erstes);
        QCOMPARE(Anschluss(f).Stand().schichten.size(), schichten);
    }

    void englisch()
    {
        // Declared before the window, so the language is set when the menu texts are made and
        // stays until the window is gone.
        const Englisch englisch(true);
        QVERIFY(englisch.geladen());
        {
            Lauf l;
            TForm1& f = *l.f;
            Werte(f, 400, 45, 50);
            Eintrag(f, QStringLiteral("Hit a &target"))->trigger();
            QCOMPARE(Anschluss(f).Anweisung().text(), QStringLiteral("Click the target."));
            Klicke(f, 120, -20);
            Zielwurf& z = Ziel(f);
            QCOMPARE(z.zielfenster()->windowTitle(), QStringLiteral("Target"));
            // The coordinates must appear as whole centimetres and the angles with one decimal
            // after a point, not a German comma. The anchors rule out any text around them.
            static const QRegularExpression zwei(QStringLiteral(
                "^Target at x = \\d+ cm, y = -\\d+ cm: flat \\d+\\.\\d°, steep \\d+\\.\\d°$"));
            QVERIFY2(zwei.match(z.antwort()->text()).hasMatch(), qPrintable(z.antwort()->text()));
            QCOMPARE(Knoepfe(z)[1]->text(), QStringLiteral("Take the &steep one"));
            // The target stays while the speed drops below the roughly 316 cm/s it needs, so the
            // same window must change from the two angles to the speed button.
            f.SB_vgleichf->setValue(100);
            QVERIFY(z.antwort()->text().startsWith(
                QStringLiteral("At 100 cm/s the target cannot be reached; it takes at least ")));
            QCOMPARE(Knoepfe(z)[0]->text(), QStringLiteral("Take the &speed"));
        }
    }
};

// The windows under test are widgets, so the main function has to create a QApplication, which
// this macro does when Qt Widgets is in use.
QTEST_MAIN(TestZielwurf)
#include "test_zielwurf.moc"
