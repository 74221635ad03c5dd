// SPDX-License-Identifier: GPL-3.0-or-later
// "Flugbahn" and "Kräftige Farben" on the picture: the paths, apex and landing where the closed
// forms and the integrated path put them, drawn at once and following the values through
// "löschen"; the strong colours' pixels; both given by "--draw" and a settings file, and the
// picture as before with them off.
#include "Hauptprogramm/form1.h"
#include "ausgabe/laufaufnahme.h"
#include "ausgabe/vektorbild.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/bewegung.h"
#include "modell/kennwerte.h"
#include "modell/luftwurf.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"
#include "unterricht/einstellungen.h"
#include "unterricht/flugbahnen.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

constexpr QRgb grau = 0xff404040;

QAction* Eintrag(TForm1& f, const QString& text)
{
    for (QAction* a : f.findChild<Bildmenue*>()->menue()->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

QAction* FlugbahnEintrag(TForm1& f)
{
    return Eintrag(f, QStringLiteral("&Flugbahn"));
}

QAction* KraeftigEintrag(TForm1& f)
{
    return Eintrag(f, QStringLiteral("Kräf&tige Farben"));
}

void Werte(Hauptfenster& a, int v, int grad, int h, int bildhoehe,
           const std::optional<Zeichenwahl>& wahl = std::nullopt)
{
    std::array<std::optional<std::int32_t>, einstellungen> werte{};
    werte[0] = v;
    werte[1] = grad;
    werte[2] = h;
    werte[3] = bildhoehe;
    a.SetzeWerte(werte, wahl);
}

bool Grau(const QImage& bild, QPoint p)
{
    return bild.rect().contains(p) && bild.pixel(p) == grau;
}

QPoint Pixel(const Fensterstand& s, QPointF welt)
{
    return {s.xBild(float(welt.x())), s.yBild(float(welt.y()))};
}

// The exact point's pixel, or, where the rasterised line steps past it, one next to it.
bool AufBahn(const QImage& bild, const Fensterstand& s, QPointF welt)
{
    const QPoint p = Pixel(s, welt);
    for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        if (Grau(bild, p + d))
            return true;
    return false;
}

// An open square seven pixels across centred on the point: its whole outline grey, and not
// filled, though paths may cross it.
bool KaestchenBei(const QImage& bild, const Fensterstand& s, QPointF welt)
{
    const QPoint m = Pixel(s, welt);
    for (int i = -3; i <= 3; ++i) {
        for (const QPoint p : {QPoint(i, -3), QPoint(i, 3), QPoint(-3, i), QPoint(3, i)})
            if (!Grau(bild, m + p))
                return false;
    }
    int innen = 0;
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            innen += Grau(bild, m + QPoint(x, y)) ? 1 : 0;
    return innen <= 15;
}

const Beschriftung* NameBei(const TForm1& f, int nummer)
{
    return f.findChild<Flugbahnen*>()->namen()[std::size_t(nummer)];
}

// A mouse move over the picture as the window system delivers it.
void Bewege(QPoint p, Qt::MouseButtons knoepfe)
{
    Bildfeld* bild = Form1->Image1;
    QMouseEvent e(QEvent::MouseMove, QPointF(p), bild->mapToGlobal(QPointF(p)), Qt::NoButton,
                  knoepfe, Qt::NoModifier);
    QApplication::sendEvent(bild, &e);
}

bool TextImStand(const Fensterstand& s, const QString& text)
{
    return std::any_of(s.texte.begin(), s.texte.end(),
                       [&](const Bildtext& t) { return t.text == text; });
}

// The vector picture at 4 device pixels a millimetre, 1:10.
QImage Vektor(const Fensterstand& s)
{
    const QRectF flaeche = Vektorbildflaeche(s.welt, QPointF(0, 0), 4, 10);
    QImage bild(flaeche.size().toSize(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    MaleVektorbild(maler, QPointF(0, 0), 4, 10, s, {});
    return bild;
}

int Pixelzahl(const QImage& bild, const std::function<bool(QColor)>& art)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += art(bild.pixelColor(x, y)) ? 1 : 0;
    return n;
}

} // namespace

class TestFlugbahnbild : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void eintraege()
    {
        auto f = NeuesFenster();
        for (QAction* a : {FlugbahnEintrag(*f), KraeftigEintrag(*f)}) {
            QVERIFY(a);
            QVERIFY(a->isCheckable());
            QVERIFY(!a->isChecked());
        }
        const Fensterstand s = Anschluss(*f).Stand();
        QVERIFY(!s.flugbahn && !s.kraeftig);
    }

    // Ticked, before any run: the throw's path through the closed form's points, its apex and
    // landing as squares with their names; with air the integrated path's too. Below the ground
    // line it goes on as the marks do, unless the run stops there.
    void bahnImBild_data()
    {
        QTest::addColumn<bool>("mitLuft");
        QTest::addColumn<bool>("amBoden");
        QTest::newRow("without air") << false << false;
        QTest::newRow("with air") << true << false;
        QTest::newRow("without air, stopped at the ground") << false << true;
        QTest::newRow("with air, stopped at the ground") << true << true;
    }
    void bahnImBild()
    {
        QFETCH(bool, mitLuft);
        QFETCH(bool, amBoden);
        auto f = NeuesFenster();
        Hauptfenster& a = Anschluss(*f);
        Zeichenwahl wahl;
        wahl.auswahl = {true, true, true, false, false, false};
        wahl.amBoden = amBoden;
        Werte(a, 350, 40, 50, 300, wahl);
        if (mitLuft)
            a.SetzeUmgebung({erdG, Luft::tischtennis, 0});
        const QImage vorher = a.Bildschirmbild();
        FlugbahnEintrag(*f)->trigger();
        QVERIFY(a.Stand().flugbahn);
        const Fensterstand s = a.Stand();
        const QImage bild = a.Bildschirmbild();
        const auto [vx, vy] = GenaueStartgeschwindigkeit(350, 40);
        for (const double t : {0.02, 0.05, 0.08}) {
            const QPointF wurf(vx * t, vy * t - 490.5 * t * t);
            QVERIFY(!AufBahn(vorher, s, wurf));
            QVERIFY2(AufBahn(bild, s, wurf), qPrintable(QString::number(t)));
            // The fall straight down, the uniform motion along the start direction.
            QVERIFY(AufBahn(bild, s, QPointF(0, -490.5 * t * t)));
            QVERIFY(AufBahn(bild, s, QPointF(vx * t, vy * t)));
        }
        const Kennwerte k = BerechneKennwerte(s.werte);
        QVERIFY(KaestchenBei(bild, s, QPointF(k.scheitelX, k.scheitelhoehe)));
        QVERIFY(KaestchenBei(bild, s, QPointF(k.wurfweite, -50)));
        QVERIFY(!KaestchenBei(vorher, s, QPointF(k.scheitelX, k.scheitelhoehe)));
        const double t = k.flugzeit + 0.05;
        QCOMPARE(AufBahn(bild, s, QPointF(vx * t, vy * t - 490.5 * t * t)), !amBoden);
        QVERIFY(NameBei(*f, 0)->isVisible() && NameBei(*f, 1)->isVisible());
        QCOMPARE(NameBei(*f, 0)->text(), QStringLiteral("Scheitel"));
        QCOMPARE(NameBei(*f, 1)->text(), QStringLiteral("Landung"));
        QCOMPARE(NameBei(*f, 2)->isVisible(), mitLuft);
        QCOMPARE(NameBei(*f, 3)->isVisible(), mitLuft);
        if (!mitLuft)
            return;
        const double kLuft = s.werte.k;
        QVERIFY(kLuft > 0);
        const Luftbahn luft = Luftbahn::BisZurLandung(vx, vy, 981, kLuft, 50);
        for (const double tl : {0.02, 0.05, 0.08}) {
            const Luftzustand z = luft.bei(tl);
            QVERIFY2(AufBahn(bild, s, QPointF(z.x, z.y)), qPrintable(QString::number(tl)));
        }
        const Kennwerte w = LuftKennwerte(s.werte, 981, kLuft);
        QVERIFY(KaestchenBei(bild, s, QPointF(w.scheitelX, w.scheitelhoehe)));
        QVERIFY(KaestchenBei(bild, s, QPointF(w.wurfweite, -50)));
    }

    // The paths follow the values and the picture's height as the frame does, stay through
    // "löschen" and go with the entry, which leaves the picture as it was.
    void folgtUndBleibt()
    {
        auto f = NeuesFenster();
        Hauptfenster& a = Anschluss(*f);
        Werte(a, 250, 40, 50, 200);
        const QImage ohne = a.Bildschirmbild();
        FlugbahnEintrag(*f)->trigger();
        const Kennwerte alt = BerechneKennwerte(a.Stand().werte);
        const Fensterstand s1 = a.Stand();
        QVERIFY(KaestchenBei(a.Bildschirmbild(), s1, QPointF(alt.scheitelX, alt.scheitelhoehe)));

        Werte(a, 250, 60, 50, 300);
        const Fensterstand s2 = a.Stand();
        const Kennwerte neu = BerechneKennwerte(s2.werte);
        QImage bild = a.Bildschirmbild();
        QVERIFY(KaestchenBei(bild, s2, QPointF(neu.scheitelX, neu.scheitelhoehe)));
        QVERIFY(KaestchenBei(bild, s2, QPointF(neu.wurfweite, -50)));
        QVERIFY(!KaestchenBei(bild, s1, QPointF(alt.scheitelX, alt.scheitelhoehe)));

        f->BB_loeschen->click();
        bild = a.Bildschirmbild();
        QVERIFY(KaestchenBei(bild, s2, QPointF(neu.scheitelX, neu.scheitelhoehe)));
        QVERIFY(KaestchenBei(bild, s2, QPointF(neu.wurfweite, -50)));
        QVERIFY(NameBei(*f, 0)->isVisible());

        // Back to the first values, then off: the picture as it was without the paths.
        Werte(a, 250, 40, 50, 200);
        FlugbahnEintrag(*f)->trigger();
        QVERIFY(!a.Stand().flugbahn);
        QVERIFY(!NameBei(*f, 0)->isVisible());
        QCOMPARE(a.Bildschirmbild(), ohne);

        // A drag of the origin takes them along.
        FlugbahnEintrag(*f)->trigger();
        const QPoint ursprung(xBild(0), yBild(0));
        Bewege(ursprung, Qt::NoButton);
        Bewege(ursprung, Qt::LeftButton);
        Bewege(ursprung + QPoint(20, 30), Qt::LeftButton);
        Bewege(ursprung + QPoint(40, 60), Qt::LeftButton);
        Bewege(ursprung + QPoint(40, 60), Qt::NoButton);
        const Fensterstand s3 = a.Stand();
        const Kennwerte erst = BerechneKennwerte(s3.werte);
        QCOMPARE(QPoint(s3.xBild(0), s3.yBild(0)), ursprung + QPoint(40, 60));
        const QImage gezogen = a.Bildschirmbild();
        QVERIFY(KaestchenBei(gezogen, s3, QPointF(erst.scheitelX, erst.scheitelhoehe)));
        QVERIFY(!KaestchenBei(gezogen, s1, QPointF(erst.scheitelX, erst.scheitelhoehe)));
    }

    // What leaves the program carries them: the names among its labels, the paths among its
    // layers, and the vector picture draws them.
    void inAusgaben()
    {
        auto f = NeuesFenster();
        Hauptfenster& a = Anschluss(*f);
        Werte(a, 250, 40, 50, 200);
        const Fensterstand vorher = a.Stand();
        FlugbahnEintrag(*f)->trigger();
        const Fensterstand s = a.Stand();
        QVERIFY(TextImStand(s, QStringLiteral("Scheitel")));
        QVERIFY(TextImStand(s, QStringLiteral("Landung")));
        QVERIFY(!TextImStand(vorher, QStringLiteral("Scheitel")));
        QCOMPARE(s.schichten.size(), vorher.schichten.size() + 1);
        const auto dunkel = [](QColor c) {
            return c.red() < 140 && std::abs(c.red() - c.blue()) < 8 && c.red() > 30;
        };
        QVERIFY(Pixelzahl(Vektor(s), dunkel) > Pixelzahl(Vektor(vorher), dunkel) + 100);
    }

    // "--draw" and a settings file's "draw" tick both, and a saved file keeps them.
    void befehlszeileUndDatei()
    {
        {
            auto f = NeuesFenster();
            Hauptfenster& a = Anschluss(*f);
            Beginne(a, LiesBefehlszeile({QStringLiteral("parabolix"), QStringLiteral("--draw"),
                                         QStringLiteral("throw,grid,path,strong")}));
            const Fensterstand s = a.Stand();
            QVERIFY(s.flugbahn && s.kraeftig && s.auswahl.raster);
            QVERIFY(FlugbahnEintrag(*f)->isChecked() && KraeftigEintrag(*f)->isChecked());
            QCOMPARE(s.schichten.size(), std::size_t(1));
            // The grid at 20 cm steps in the strong yellow, two pixels wide.
            const int zeile = yBild(-20);
            QCOMPARE(Bildpunkt(xBild(10), zeile), QColor::fromRgb(0xb8860b));
            QCOMPARE(Bildpunkt(xBild(10), zeile + 1), QColor::fromRgb(0xb8860b));
        }
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("stunde.parabolix"));
        {
            QFile d(datei);
            QVERIFY(d.open(QIODevice::WriteOnly));
            d.write("[Parabolix]\nversion=1\ndraw=throw,path,strong\n");
        }
        auto f = NeuesFenster();
        Hauptfenster& a = Anschluss(*f);
        QVERIFY(OeffneEinstellungen(a, datei));
        QVERIFY(a.Stand().flugbahn && a.Stand().kraeftig);
        QVERIFY(FlugbahnEintrag(*f)->isChecked() && KraeftigEintrag(*f)->isChecked());
        KraeftigEintrag(*f)->trigger();
        QVERIFY(!a.Stand().kraeftig);
        Dateiantwort antwort;
        antwort.datei = ordner.filePath(QStringLiteral("neu.parabolix"));
        EinstellungenSpeichern(a);
        QVERIFY(Dateiinhalt(antwort.datei).contains("\ndraw=throw,path\n"));
    }

    // The connecting lines dark blue and the grid dark yellow, each a pixel wider, on the screen,
    // on paper and in the animation; off again, the picture is the one it was.
    void kraeftigeFarben()
    {
        Lauf l;
        Hauptfenster& a = Anschluss(*l.f);
        Zeichenwahl wahl;
        wahl.auswahl = {true, true, true, true, true, true};
        wahl.anpassen = true;
        a.SetzeWerte({}, wahl);
        l.Los();
        l.BisZumEnde(0.01);
        // A redraw of 21 marks, as the strong colours' own will be.
        a.SetzeWerte({}, wahl);
        const QImage vorher = l.Bild();
        const Fensterstand sVorher = a.Stand();

        KraeftigEintrag(*l.f)->trigger();
        QVERIFY(a.Stand().kraeftig);
        const QColor blau = QColor::fromRgb(0x0033cc);
        const QColor gelb = QColor::fromRgb(0xb8860b);
        // A grid line where no mark or connecting line runs.
        const int rasterzeile = yBild(-100);
        const int spalte = xBild(10);
        QCOMPARE(Bildpunkt(spalte, rasterzeile), gelb);
        QCOMPARE(Bildpunkt(spalte, rasterzeile + 1), gelb);
        QVERIFY(IstSilber(Bildpunkt(spalte, rasterzeile - 1)));
        QVERIFY(IstSilber(Bildpunkt(spalte, rasterzeile + 2)));
        // The fall's line of flash 3, level with the throw's mark thrown horizontally.
        const int linie = yBild(FallY(0.3f));
        QCOMPARE(Bildpunkt(xBild(30), linie), blau);
        QCOMPARE(Bildpunkt(xBild(30), linie + 1), blau);
        QVERIFY(IstSilber(Bildpunkt(xBild(30), linie + 2)));
        // Before: yellow and white, one pixel wide.
        const auto alt = [&](int x, int y) { return vorher.pixelColor(x, y); };
        QCOMPARE(alt(spalte, rasterzeile), QColor(255, 255, 0));
        QVERIFY(IstSilber(alt(spalte, rasterzeile + 1)));
        QCOMPARE(alt(xBild(30), linie), QColor(Qt::white));
        QVERIFY(IstSilber(alt(xBild(30), linie + 1)));

        // On paper the same colours.
        const auto blaeulich = [](QColor c) { return c.blue() > 150 && c.red() < 90; };
        const auto ocker = [](QColor c) {
            return c.red() > 150 && c.green() > 100 && c.green() < 170 && c.blue() < 80;
        };
        const QImage papier = Vektor(a.Stand());
        QVERIFY(Pixelzahl(papier, blaeulich) > 100);
        QVERIFY(Pixelzahl(papier, ocker) > 100);
        const QImage papierVorher = Vektor(sVorher);
        QCOMPARE(Pixelzahl(papierVorher, blaeulich), 0);
        QCOMPARE(Pixelzahl(papierVorher, ocker), 0);

        // The animation of a run replays its lines in them.
        l.Los();
        l.BisZumEnde(0.01);
        QVERIFY(LetzterLauf(a));
        Nachspiel nachspiel(*LetzterLauf(a));
        QImage letztes;
        while (nachspiel.naechstes() < nachspiel.folge().bilder())
            letztes = nachspiel.NaechstesBild();
        QCOMPARE(letztes.pixelColor(xBild(30), linie), blau);
        QCOMPARE(letztes.pixelColor(xBild(30), linie + 1), blau);

        KraeftigEintrag(*l.f)->trigger();
        QVERIFY(!a.Stand().kraeftig);
        QCOMPARE(l.Bild(), vorher);
        QCOMPARE(Vektor(a.Stand()), papierVorher);
    }
};

QTEST_MAIN(TestFlugbahnbild)
#include "test_flugbahnbild.moc"
