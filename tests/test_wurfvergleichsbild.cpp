// SPDX-License-Identifier: GPL-3.0-or-later
// Throws compared on the picture: kept throws in their colours with a legend, staying through
// "löschen" and new runs, in every picture that leaves the program; the family of throws with
// its envelope following the values; and nothing of it on the picture until asked for.
#include "Hauptprogramm/form1.h"
#include "ausgabe/animation.h"
#include "ausgabe/laufaufnahme.h"
#include "ausgabe/vektorbild.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "modell/bewegung.h"
#include "modell/messwerte.h"
#include "modell/wurfschar.h"
#include "schnittstelle/hauptfenster.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"
#include "unterricht/wurfvergleich.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

Wurfvergleich& Vergleich(TForm1& f)
{
    return f.findChild<Bildmenue*>()->vergleich();
}

QAction* Eintrag(TForm1& f, const QString& text)
{
    for (QAction* a : f.findChild<Bildmenue*>()->menue()->actions()) {
        if (a->menu() && a->text() == QStringLiteral("Würfe verglei&chen")) {
            for (QAction* b : a->menu()->actions()) {
                if (b->text() == text)
                    return b;
            }
        }
    }
    return nullptr;
}

void Werfe(Lauf& lauf, int v, int winkel, int hoehe = 0)
{
    Anschluss(*lauf.f).SetzeWerte({v, winkel, hoehe, std::nullopt, std::nullopt, std::nullopt}, {});
    // Each run from clock 0, as the ticks count from there.
    lauf.uhr.stelle(0);
    lauf.Los();
    lauf.BisZumEnde(0.05);
}

QPoint Pixel(const Fensterstand& s, double x, double y)
{
    return {s.xBild(float(x)), s.yBild(float(y))};
}

// The marks of the throw of the latest run, as the picture places them.
QList<QPoint> Marken(const Hauptfenster& f)
{
    const Fensterstand s = f.Stand();
    QList<QPoint> marken;
    for (const Messzeile& z : s.zeilen) {
        const QPoint p = Pixel(s, z.x, z.yWurf);
        if (QRect(QPoint(6, 6), s.bildgroesse - QSize(12, 12)).contains(p))
            marken.append(p);
    }
    return marken;
}

const Beschriftung* Legendenzeile(TForm1& f, const QString& text)
{
    for (const Beschriftung* b : f.Panel1->findChildren<Beschriftung*>()) {
        if (b->isVisible() && b->text() == text)
            return b;
    }
    return nullptr;
}

// Every pixel of `farbe` lies within a pixel and a half of the line through `punkte`, and
// there are at least `mindestens` of them.
// The marks' discs, at `marken`, are left out.
void PruefeLinie(const QImage& bild, QRgb farbe, const QList<QPoint>& punkte, int mindestens,
                 const QList<QPoint>& marken = {})
{
    int gefunden = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) != farbe ||
                std::any_of(marken.begin(), marken.end(), [&](const QPoint& m) {
                    return std::abs(m.x() - x) <= 5 && std::abs(m.y() - y) <= 5;
                }))
                continue;
            ++gefunden;
            double naechst = INFINITY;
            for (qsizetype i = 1; i < punkte.size(); ++i) {
                const QPointF a = punkte[i - 1];
                const QPointF d = QPointF(punkte[i]) - a;
                const double laenge = QPointF::dotProduct(d, d);
                const double s =
                    laenge > 0
                        ? std::clamp(QPointF::dotProduct(QPointF(x, y) - a, d) / laenge, 0.0, 1.0)
                        : 0.0;
                const QPointF q = a + s * d - QPointF(x, y);
                naechst = std::min(naechst, std::hypot(q.x(), q.y()));
            }
            QVERIFY2(naechst <= 1.5, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
    QVERIFY2(gefunden >= mindestens, qPrintable(QString::number(gefunden)));
}

QList<QPoint> Pixelpunkte(const Fensterstand& s, const QList<QPointF>& welt)
{
    QList<QPoint> punkte;
    for (const QPointF& p : welt)
        punkte.append(Pixel(s, p.x(), p.y()));
    return punkte;
}

Bildgrenzen Grenzen(const Fensterstand& s)
{
    return {s.welt.Links, s.welt.Rechts, s.welt.Oben, s.welt.Unten};
}

} // namespace

class TestWurfvergleichsbild : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init() { Grundzustand(); }

    // The submenu's three entries: "Wurf behalten" on once marks are drawn, the removal once
    // a throw is kept, the family a check entry, off at start.
    void eintraege()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        QAction* behalten = Eintrag(f, QStringLiteral("Wurf &behalten"));
        QAction* entfernen = Eintrag(f, QStringLiteral("Behaltene Würfe &entfernen"));
        QAction* schar = Eintrag(f, QStringLiteral("Wurf&schar"));
        QVERIFY(behalten && entfernen && schar);
        const QList<QAction*> folge = qobject_cast<QMenu*>(behalten->parent())->actions();
        QCOMPARE(folge.mid(0, 3), (QList<QAction*>{behalten, entfernen, schar}));
        QVERIFY(!behalten->isEnabled() && !entfernen->isEnabled());
        QVERIFY(schar->isCheckable() && !schar->isChecked());
        Werfe(lauf, 300, 30);
        QVERIFY(behalten->isEnabled());
        behalten->trigger();
        QVERIFY(entfernen->isEnabled());
        f.BB_loeschen->click();
        QVERIFY(!behalten->isEnabled());
        entfernen->trigger();
        QVERIFY(!entfernen->isEnabled());
    }

    // A kept throw's marks are discs in its colour, its path a line in it; it stays through
    // "löschen" and a new run, the next one takes the next colour, the legend names both, and
    // removing them leaves the picture as it was without.
    void behaltenInFarbe()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        Hauptfenster& a = Anschluss(f);
        Werfe(lauf, 300, 30);
        const QImage ohne = a.Bildschirmbild();
        const QList<QPoint> erste = Marken(a);
        QVERIFY(erste.size() > 3);
        Vergleich(f).Behalte();
        for (const QPoint& p : erste)
            QCOMPARE(a.Bildschirmbild().pixel(p), wurffarben[0]);
        QVERIFY(Legendenzeile(f, QStringLiteral("1  300 cm/s, 30°")));
        // The path between the marks, one pixel wide.
        const Fensterstand s = a.Stand();
        const Geschwindigkeit v = GenaueStartgeschwindigkeit(300, 30);
        // The picture without its labels, whose legend is in the colour too.
        PruefeLinie(f.Image1->grab().toImage(), wurffarben[0],
                    Pixelpunkte(s, Wurfbahn(v.vx, v.vy, 981, 0, 0, Grenzen(s))), 50, Marken(a));

        f.BB_loeschen->click();
        QCOMPARE(a.Bildschirmbild().pixel(erste[1]), wurffarben[0]);
        Werfe(lauf, 300, 60, 50);
        const QList<QPoint> zweite = Marken(a);
        Vergleich(f).Behalte();
        const QImage beide = a.Bildschirmbild();
        QCOMPARE(beide.pixel(erste[2]), wurffarben[0]);
        QCOMPARE(beide.pixel(zweite[2]), wurffarben[1]);
        QVERIFY(Legendenzeile(f, QStringLiteral("2  300 cm/s, 60°, 50 cm hoch")));
        const std::vector<Bildtext> texte = a.Stand().texte;
        QVERIFY(std::any_of(texte.begin(), texte.end(), [](const Bildtext& t) {
            return t.text == QStringLiteral("1  300 cm/s, 30°");
        }));

        Vergleich(f).Entferne();
        QVERIFY(!Legendenzeile(f, QStringLiteral("1  300 cm/s, 30°")));
        // The old ground line goes with "löschen" once the height is back.
        a.SetzeWerte({300, 30, 0, std::nullopt, std::nullopt, std::nullopt}, {});
        f.BB_loeschen->click();
        Werfe(lauf, 300, 30);
        QCOMPARE(a.Bildschirmbild(), ohne);
    }

    // Kept throws stand at their true place when the picture height changes.
    void neueBildhoehe()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        Hauptfenster& a = Anschluss(f);
        Werfe(lauf, 300, 30);
        const Messzeile marke = a.Messtabelle().zeilen().at(3);
        Vergleich(f).Behalte();
        a.SetzeWerte({std::nullopt, std::nullopt, std::nullopt, 300, std::nullopt, std::nullopt},
                     {});
        const Fensterstand s = a.Stand();
        QCOMPARE(a.Bildschirmbild().pixel(Pixel(s, marke.x, marke.yWurf)), wurffarben[0]);
    }

    // In the replay the animation saves, in the vector picture, and named in the description.
    void inAusgaben()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        Hauptfenster& a = Anschluss(f);
        Werfe(lauf, 300, 30);
        const QPoint marke = Marken(a).at(2);
        Vergleich(f).Behalte();
        Werfe(lauf, 300, 60);
        const Laufaufnahme* aufnahme = LetzterLauf(a);
        QVERIFY(aufnahme);
        Nachspiel nachspiel(*aufnahme);
        QCOMPARE(nachspiel.NaechstesBild().pixel(marke), wurffarben[0]);
        QVERIFY(Vektorbild(a.Stand(), Vektorformat::Svg, QDate(2026, 12, 16)).contains("#0072b2"));
        QTRY_VERIFY(a.Bildflaeche().accessibleDescription().contains(
            QStringLiteral("Behaltene Würfe: 1  300 cm/s, 30°.")));
    }

    // A throw kept while its run goes on is in that run's animation from the frame of its
    // keeping on, and in none before.
    void behaltenImLauf()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        Hauptfenster& a = Anschluss(f);
        a.SetzeWerte({300, 30, 0, std::nullopt, std::nullopt, std::nullopt}, {});
        lauf.uhr.stelle(0);
        lauf.Los();
        double t = 0;
        while (lauf.Laeuft() && Marken(a).size() < 3) {
            lauf.Tick(t);
            t += 0.05;
        }
        QVERIFY(lauf.Laeuft());
        const QPoint marke = Marken(a).at(1);
        Vergleich(f).Behalte();
        lauf.BisZumEnde(0.05);
        QCOMPARE(a.Bildschirmbild().pixel(marke), wurffarben[0]);
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(QStringLiteral("behalten.gif"));

        AnimationSpeichern(a);

        const GifInhalt gif = LiesGif(Dateiinhalt(antworten.datei));
        QVERIFY(gif.bilder.size() > 3);
        qsizetype ab = 0;
        while (ab < gif.bilder.size() && gif.bilder[ab].pixel(marke) != wurffarben[0])
            ++ab;
        QVERIFY2(ab > 0 && ab < gif.bilder.size() - 1, qPrintable(QString::number(ab)));
        for (qsizetype i = ab; i < gif.bilder.size(); ++i)
            QCOMPARE(gif.bilder[i].pixel(marke), wurffarben[0]);
        // Its legend line came with it: where it stands, the last frame differs from the first.
        const Beschriftung* zeile = Legendenzeile(f, QStringLiteral("1  300 cm/s, 30°"));
        QVERIFY(zeile);
        const QRect legende(zeile->pos() - f.Image1->pos(), zeile->size());
        const QImage erstes = gif.bilder.first().copy(legende);
        QVERIFY(gif.bilder[ab].copy(legende) != erstes);
        QVERIFY(gif.bilder.last().copy(legende) != erstes);
    }

    // The family's lines and the envelope's dashes lie where the model puts them, and follow
    // a new speed; switched off, the picture is as it was.
    void scharUndHuelle()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        Hauptfenster& a = Anschluss(f);
        a.SetzeWerte({300, 30, 50, std::nullopt, std::nullopt, std::nullopt}, {});
        const QImage ohne = a.Bildschirmbild();
        Vergleich(f).SchalteSchar(true);
        QVERIFY(Eintrag(f, QStringLiteral("Wurf&schar"))->isChecked());
        for (const int v : {300, 250}) {
            a.SetzeWerte({v, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                         {});
            const Fensterstand s = a.Stand();
            const QImage bild = a.Bildschirmbild();
            PruefeLinie(bild, huellfarbe, Pixelpunkte(s, Einhuellende(v, 981, 0, 50, Grenzen(s))),
                        60);
            // The 45° throw touches the envelope at one point; its apex and landing are drawn.
            const Scharbahn b45 = Wurfschar(v, 981, 0, 50, Grenzen(s)).at(2);
            QCOMPARE(b45.winkel, 45);
            QCOMPARE(bild.pixel(Pixel(s, b45.punkte.last().x(), b45.punkte.last().y())),
                     scharfarbe);
        }
        Vergleich(f).SchalteSchar(false);
        a.SetzeWerte({300, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                     {});
        QCOMPARE(a.Bildschirmbild(), ohne);
    }

    // With air the envelope is the integrated one, lower than the closed form.
    void huelleMitLuft()
    {
        Lauf lauf;
        TForm1& f = *lauf.f;
        Hauptfenster& a = Anschluss(f);
        a.SetzeWerte({400, 30, 0, std::nullopt, std::nullopt, std::nullopt}, {});
        a.SetzeUmgebung({erdG, Luft::federball, 0});
        Vergleich(f).SchalteSchar(true);
        const Fensterstand s = a.Stand();
        PruefeLinie(a.Bildschirmbild(), huellfarbe,
                    Pixelpunkte(s, Einhuellende(400, 981, s.werte.k, 0, Grenzen(s))), 30);
    }
};

QTEST_MAIN(TestWurfvergleichsbild)
#include "test_wurfvergleichsbild.moc"
