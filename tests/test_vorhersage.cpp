// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction exercise: waiting for the click, Esc, a drag that stays a drag, the verdict
// at the landing on the test clock, and everything gone again with "löschen", a new run or
// the exercise switched off.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "ausgabe/vektorbild.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/kennwerte.h"
#include "modell/messwerte.h"
#include "modell/vorhersage.h"
#include "testhilfe.h"
#include "unterricht/vorhersageuebung.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

// 250 cm/s at 40° from 50 cm lands 100.1 cm out after 0.523 s, inside the default picture.
void Wurfwerte(TForm1& f, int v = 250, int winkel = 40, int hoehe = 50)
{
    std::array<std::optional<std::int32_t>, einstellungen> werte{};
    werte[0] = v;
    werte[1] = winkel;
    werte[2] = hoehe;
    f.Startwerte(werte, std::nullopt);
}

QAction* Schalter(TForm1& f)
{
    for (QAction* a : f.actions()) {
        if (a->text() == QStringLiteral("Vo&rhersage"))
            return a;
    }
    return nullptr;
}

// The default test throw, the exercise on and "Los!" pressed: waiting for the click.
void Wartend(TForm1& f)
{
    Wurfwerte(f);
    Schalter(f)->setChecked(true);
    f.BB_los->click();
}

void Maus(QEvent::Type art, QPoint p, Qt::MouseButtons knoepfe)
{
    Bildfeld* bild = Form1->Image1;
    const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(art, QPointF(p), bild->mapToGlobal(QPointF(p)), knopf, knoepfe, Qt::NoModifier);
    QApplication::sendEvent(bild, &e);
}

void Klick(QPoint p)
{
    Maus(QEvent::MouseButtonPress, p, Qt::LeftButton);
    Maus(QEvent::MouseButtonRelease, p, Qt::NoButton);
}

// The ground line's row on the picture.
int Boden()
{
    return yBild(-float(Szene.Hoehe));
}

// The prediction the program takes from a click at x cm, as the picture's pixels allow.
long Vorhersage(float x)
{
    return std::lround(double(xWelt(xBild(x))));
}

} // namespace

class TestVorhersage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ausIstWieImmer()
    {
        Lauf lauf;
        QAction* schalter = Schalter(*lauf.f);
        QVERIFY(schalter);
        QVERIFY(schalter->isCheckable());
        QVERIFY(!schalter->isChecked());
        lauf.Los();
        QVERIFY(lauf.Laeuft());
        QVERIFY(!Vorhersage(*lauf.f).anweisung().isVisible());
    }

    // Esc takes back the waiting, not the picture: it would click "löschen" otherwise.
    void wartenUndEsc()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        lauf.Los();
        for (double t : {0.0, 0.1, 0.2, 5.0})
            lauf.Tick(t);
        QVERIFY(!lauf.Laeuft());
        QCOMPARE(Messwerte().zeilen().size(), 3);
        const QImage vorher = lauf.Bild();
        const auto zeilen = Messwerte().zeilen().size();
        Schalter(f)->setChecked(true);

        f.BB_los->click();
        QVERIFY(!lauf.Laeuft());
        const Beschriftung& anweisung = Vorhersage(f).anweisung();
        QVERIFY(anweisung.isVisible());
        QCOMPARE(anweisung.text(),
                 QStringLiteral("Wo trifft der Wurf die Bodenlinie? Klicken Sie auf die Stelle."));
        QVERIFY(f.Image1->geometry().contains(anweisung.geometry()));
        QCOMPARE(f.Image1->cursor().shape(), Qt::CrossCursor);

        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f,
                        Qt::Key_Escape);
        QVERIFY(!Vorhersage(f).wartet());
        QVERIFY(!anweisung.isVisible());
        QCOMPARE(f.Image1->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!lauf.Laeuft());
        QCOMPARE(lauf.Bild(), vorher);
        QCOMPARE(Messwerte().zeilen().size(), zeilen);
    }

    // The instruction keeps off the ground line, also where the line runs along the top.
    void anweisungLaesstBodenFrei_data()
    {
        QTest::addColumn<float>("yUrsprung");
        QTest::newRow("ground line low") << 0.1f;
        QTest::newRow("ground line at the top") << 0.0f;
    }
    void anweisungLaesstBodenFrei()
    {
        QFETCH(float, yUrsprung);
        Lauf lauf;
        TForm1& f = *lauf.f;
        Wurfwerte(f, 250, 40, 10);
        Szene.yUrsprung = yUrsprung;
        Rahmen();
        Schalter(f)->setChecked(true);
        f.BB_los->click();
        const QRect anweisung = Vorhersage(f).anweisung().geometry();
        const int boden = f.Image1->y() + Boden();
        QVERIFY2(boden < anweisung.top() || boden > anweisung.bottom(),
                 qPrintable(QStringLiteral("ground line %1, label %2..%3")
                                .arg(boden)
                                .arg(anweisung.top())
                                .arg(anweisung.bottom())));
        QVERIFY(f.Image1->geometry().contains(anweisung));
    }

    void urteil_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<QString>("urteil");
        QTest::newRow("short") << 50.0f << "Vorhersage 50 cm, Wurf 100 cm: 50 cm zu kurz";
        QTest::newRow("far") << 130.0f << "Vorhersage 130 cm, Wurf 100 cm: 30 cm zu weit";
        QTest::newRow("hit") << 101.0f << "Vorhersage 101 cm, Wurf 100 cm: getroffen";
        QTest::newRow("behind the origin")
            << -10.0f << "Vorhersage -10 cm, Wurf 100 cm: 110 cm zu kurz";
    }
    void urteil()
    {
        QFETCH(float, x);
        QFETCH(QString, urteil);
        Lauf lauf;
        TForm1& f = *lauf.f;
        Wartend(f);
        QCOMPARE(Vorhersage(x), std::lround(x));
        Klick({xBild(x), 300});
        QVERIFY(lauf.Laeuft());
        QVERIFY(!Vorhersage(f).anweisung().isVisible());

        // A red triangle with its tip on the ground line at the predicted x, above the bitmap.
        QWidget& marke = Vorhersage(f).marke();
        QVERIFY(marke.isVisible());
        QCOMPARE(marke.geometry().center().x(), f.Image1->x() + xBild(x));
        QCOMPARE(marke.y(), f.Image1->y() + Boden());
        const QImage zeichen = marke.grab().toImage();
        QCOMPARE(zeichen.pixelColor(zeichen.width() / 2, zeichen.height() - 2), QColor(Qt::red));
        for (int dx = -6; dx <= 6; ++dx)
            QVERIFY(Bildpunkt(xBild(x) + dx, Boden() + 4) != QColor(Qt::red));

        const Kennwerte wurf = BerechneKennwerte(Parameterwerte(Szene));
        QCOMPARE(QString::number(wurf.flugzeit, 'f', 3), QStringLiteral("0.523"));
        lauf.Tick(wurf.flugzeit - 0.01);
        QVERIFY(!Vorhersage(f).urteil().isVisible());
        lauf.Tick(wurf.flugzeit + 0.002);
        const Beschriftung& text = Vorhersage(f).urteil();
        QVERIFY(text.isVisible());
        QCOMPARE(text.text(), urteil);
        QCOMPARE(text.text(), Vorhersageurteil(Vorhersage(x), wurf.wurfweite));
        QVERIFY(f.Image1->geometry().contains(text.geometry()));
        QVERIFY(!text.geometry().intersects(marke.geometry()));
        QVERIFY(lauf.Laeuft());
    }

    // At picture height 10000 a pixel holds 18 cm, far more than 2 % of a 63 cm range: a click
    // one pixel beside the landing point is a hit.
    void grobesBild()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        Wurfwerte(f, 250, 0, 31);
        std::array<std::optional<std::int32_t>, einstellungen> werte{};
        werte[3] = 10000;
        f.Startwerte(werte, std::nullopt);
        Schalter(f)->setChecked(true);
        f.BB_los->click();
        const Kennwerte wurf = BerechneKennwerte(Parameterwerte(Szene));
        const int spalte = xBild(float(wurf.wurfweite)) + 1;
        QVERIFY(std::abs(xWelt(spalte) - wurf.wurfweite) > 0.02 * wurf.wurfweite);
        Klick({spalte, 300});
        lauf.Tick(wurf.flugzeit + 0.01);
        QVERIFY(Vorhersage(f).urteil().text().endsWith(QStringLiteral(": getroffen")));
    }

    // A landing point off the picture cannot be clicked: a box says so and no run starts; once
    // the picture holds it, the exercise waits for the click.
    void landetAusserhalb_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("winkel");
        QTest::addColumn<int>("hoehe");
        QTest::newRow("beyond the right edge") << 300 << 60 << 1000;
        QTest::newRow("below the lower edge") << 20 << 0 << 5000;
    }
    void landetAusserhalb()
    {
        QFETCH(int, v);
        QFETCH(int, winkel);
        QFETCH(int, hoehe);
        Lauf lauf;
        TForm1& f = *lauf.f;
        Wurfwerte(f, v, winkel, hoehe);
        Schalter(f)->setChecked(true);
        const QImage vorher = lauf.Bild();
        f.BB_los->click();
        QCOMPARE(lauf.meldungen.meldungen.size(), 1);
        const Meldungsfaenger::Meldung& m = lauf.meldungen.meldungen.front();
        QCOMPARE(m.titel, QStringLiteral("Vorhersage"));
        QCOMPARE(m.text, QStringLiteral("Der Wurf landet außerhalb des Bildes. Mit einer größeren "
                                        "Bildhöhe oder einem verschobenen Ursprung passt er "
                                        "hinein."));
        QCOMPARE(m.symbol, QMessageBox::Information);
        QVERIFY(!lauf.Laeuft());
        QVERIFY(!Vorhersage(f).wartet());
        QVERIFY(!Vorhersage(f).anweisung().isVisible());
        QVERIFY(Messwerte().zeilen().empty());
        QCOMPARE(lauf.Bild(), vorher);

        std::array<std::optional<std::int32_t>, einstellungen> werte{};
        werte[3] = 6000;
        f.Startwerte(werte, std::nullopt);
        f.BB_los->click();
        QCOMPARE(lauf.meldungen.meldungen.size(), 1);
        QVERIFY(Vorhersage(f).wartet());
    }

    // A drag moves the origin and the exercise keeps waiting; the click after it counts.
    void ziehenBleibtZiehen()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        Wartend(f);
        const QPoint ursprung(xBild(0), yBild(0));
        Maus(QEvent::MouseMove, ursprung, Qt::NoButton);
        QCOMPARE(f.Image1->cursor().shape(), Qt::DragMoveCursor);
        Maus(QEvent::MouseMove, ursprung + QPoint(40, 0), Qt::NoButton);
        QCOMPARE(f.Image1->cursor().shape(), Qt::CrossCursor);

        Maus(QEvent::MouseButtonPress, ursprung, Qt::LeftButton);
        Maus(QEvent::MouseMove, ursprung + QPoint(20, 10), Qt::LeftButton);
        Maus(QEvent::MouseButtonRelease, ursprung + QPoint(20, 10), Qt::NoButton);
        QCOMPARE(xBild(0), ursprung.x() + 20);
        QVERIFY(Vorhersage(f).wartet());
        QVERIFY(!Vorhersage(f).marke().isVisible());
        QVERIFY(!lauf.Laeuft());

        Klick({xBild(80), 200});
        QVERIFY(lauf.Laeuft());
        QVERIFY(Vorhersage(f).marke().isVisible());
    }

    // The verdict and its triangle stay on the screen: the vector picture, the copied picture
    // and the snapshot's labels carry neither, and the picture's own labels still.
    void nurAufDemBildschirm()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        Wartend(f);
        Klick({xBild(50), 300});
        lauf.Tick(5);
        const Beschriftung& urteil = Vorhersage(f).urteil();
        QVERIFY(urteil.isVisible());
        QVERIFY(Vorhersage(f).marke().isVisible());
        QVERIFY(urteil.text().endsWith(QStringLiteral("50 cm zu kurz")));

        const Fensterstand s = Anschluss(f).Stand();
        QVERIFY(!s.texte.empty());
        for (const Bildtext& t : s.texte)
            QVERIFY2(!t.text.contains(QStringLiteral("Vorhersage")), qPrintable(t.text));
        const QByteArray svg = Vektorbild(s, Vektorformat::Svg, QDate(2026, 12, 16));
        QVERIFY(!svg.contains("zu kurz"));
        QVERIFY(!svg.contains("Vorhersage"));
        QVERIFY(!svg.toLower().contains("#ff0000"));

        const QImage bild = Anschluss(f).Bildschirmbild();
        const QImage bitmap = f.Image1->grab().toImage().convertToFormat(bild.format());
        const QPoint ecke = f.Image1->pos();
        for (const QRect& r : {urteil.geometry(), Vorhersage(f).marke().geometry()}) {
            const QRect innen = r.translated(-ecke);
            QCOMPARE(bild.copy(innen), bitmap.copy(innen));
        }
        // The bounds' labels are there as on the screen.
        const QRect oben(f.L_yOben->pos() - ecke, f.L_yOben->size());
        QVERIFY(bild.copy(oben) != bitmap.copy(oben));
    }

    // The vetoes asked at "Los!" are a list: a second one keeps the prediction's, is asked
    // only while that lets the run go, and goes again by its name alone.
    void startsperrenNebeneinander()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        Hauptfenster& fenster = Anschluss(f);
        Wurfwerte(f);
        int gefragt = 0;
        fenster.SetzeStartsperre(QStringLiteral("probe"), [&] {
            ++gefragt;
            return true;
        });
        Schalter(f)->setChecked(true);
        lauf.Los();
        QVERIFY(Vorhersage(f).wartet());
        QCOMPARE(gefragt, 0);
        // The prediction's own run asks the others.
        Klick({xBild(80), 300});
        QCOMPARE(gefragt, 1);
        QVERIFY(!lauf.Laeuft());

        Schalter(f)->setChecked(false);
        lauf.Los();
        QCOMPARE(gefragt, 2);
        QVERIFY(!lauf.Laeuft());
        // Set again under its name, it is replaced, not added.
        fenster.SetzeStartsperre(QStringLiteral("probe"), [&] {
            gefragt += 10;
            return false;
        });
        lauf.Los();
        QCOMPARE(gefragt, 12);
        QVERIFY(lauf.Laeuft());
        f.BB_Stop->click();
        fenster.SetzeStartsperre(QStringLiteral("probe"), {});
        Schalter(f)->setChecked(true);
        lauf.Los();
        QCOMPARE(gefragt, 12);
        QVERIFY(Vorhersage(f).wartet());
    }

    void verschwindet_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("löschen") << "löschen";
        QTest::newRow("new run") << "Los!";
        QTest::newRow("switched off") << "aus";
    }
    void verschwindet()
    {
        QFETCH(QString, wie);
        Lauf lauf;
        TForm1& f = *lauf.f;
        Wartend(f);
        Klick({xBild(90), 300});
        lauf.Tick(1);
        lauf.Tick(5);
        QVERIFY(!lauf.Laeuft());
        QVERIFY(Vorhersage(f).urteil().isVisible());

        if (wie == QStringLiteral("löschen"))
            f.BB_loeschen->click();
        else if (wie == QStringLiteral("Los!"))
            f.BB_los->click();
        else
            Schalter(f)->setChecked(false);
        QVERIFY(!Vorhersage(f).marke().isVisible());
        QVERIFY(!Vorhersage(f).urteil().isVisible());
        // Only a new run waits for a new prediction.
        QCOMPARE(Vorhersage(f).wartet(), wie == QStringLiteral("Los!"));
        QCOMPARE(Vorhersage(f).anweisung().isVisible(), wie == QStringLiteral("Los!"));
        QVERIFY(!lauf.Laeuft());
    }
};

QTEST_MAIN(TestVorhersage)
#include "test_vorhersage.moc"
