// SPDX-License-Identifier: GPL-3.0-or-later
// The measured series on the picture: red crosses over the marks that stay through "löschen"
// and go with the series, on the screen and in the pictures that leave the program.
#include "Hauptprogramm/form1.h"
#include "ausgabe/laufaufnahme.h"
#include "ausgabe/vektorbild.h"
#include "experiment/messkreuze.h"
#include "modell/messreihenstand.h"
#include "modell/messwerte.h"
#include "schnittstelle/hauptfenster.h"
#include "testhilfe.h"

#include <QDate>
#include <QPushButton>
#include <QTest>

namespace {

bool IstRot(const QImage& bild, QPoint p)
{
    return bild.pixel(p) == Messfarbe;
}

// Every pixel of the cross at `m`, and the ring just outside it that stays clear.
void PruefeKreuz(const QImage& bild, QPoint m)
{
    for (int d = -4; d <= 4; ++d) {
        QVERIFY2(IstRot(bild, m + QPoint(d, d)), qPrintable(QStringLiteral("\\ at %1").arg(d)));
        QVERIFY2(IstRot(bild, m + QPoint(-d, d)), qPrintable(QStringLiteral("/ at %1").arg(d)));
    }
    for (QPoint aussen : {QPoint(-5, -5), QPoint(5, 5), QPoint(-5, 5), QPoint(5, -5), QPoint(0, -5),
                          QPoint(0, 5), QPoint(-5, 0), QPoint(5, 0)})
        QVERIFY(!IstRot(bild, m + aussen));
}

const Messreihe reihe{{0, 0, 0}, {0.1, 60, -25}, {0.2, 120, -60}};

} // namespace

class TestMesskreuze : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Grundzustand(); }

    void aufDemBild()
    {
        Lauf lauf;
        Hauptfenster& f = Anschluss(*lauf.f);
        Messreihenstand stand;
        ZeigeMesskreuze(f, stand);
        QVERIFY(f.Stand().schichten.empty());
        stand.Setze(reihe);
        const Fensterstand s = f.Stand();
        for (const Messpunkt& p : reihe)
            PruefeKreuz(f.Bildschirmbild(), QPoint(s.xBild(float(p.x)), s.yBild(float(p.y))));

        // They belong to the series, not to a run: "löschen" keeps them.
        lauf.f->BB_loeschen->click();
        PruefeKreuz(f.Bildschirmbild(), QPoint(s.xBild(60), s.yBild(-25)));

        stand.Entferne();
        QVERIFY(f.Stand().schichten.empty());
        const QImage ohne = f.Bildschirmbild();
        for (int y = 0; y < ohne.height(); ++y)
            for (int x = 0; x < ohne.width(); ++x)
                QVERIFY(!IstRot(ohne, QPoint(x, y)));
    }

    // Over the marks of a run, and in its replay, which the animation saves.
    void ueberDenMarken()
    {
        Lauf lauf;
        Hauptfenster& f = Anschluss(*lauf.f);
        Messreihenstand stand;
        ZeigeMesskreuze(f, stand);
        lauf.Los();
        lauf.BisZumEnde(0.05);
        const Messzeile marke = f.Messtabelle().zeilen().at(3);
        stand.Setze({{0, 0, 0}, {0.1, marke.x, marke.yWurf}, {0.2, 200, -100}});
        lauf.Los();
        lauf.BisZumEnde(0.05);
        const Fensterstand s = f.Stand();
        const QPoint mitte(s.xBild(marke.x), s.yBild(marke.yWurf));
        PruefeKreuz(f.Bildschirmbild(), mitte);

        const Laufaufnahme* aufnahme = LetzterLauf(f);
        QVERIFY(aufnahme);
        Nachspiel nachspiel(*aufnahme);
        PruefeKreuz(nachspiel.NaechstesBild(), mitte);
    }

    void aufPapier()
    {
        Lauf lauf;
        Hauptfenster& f = Anschluss(*lauf.f);
        Messreihenstand stand;
        ZeigeMesskreuze(f, stand);
        stand.Setze(reihe);
        stand.SetzeModell({{0, 0}, {60, -25}, {120, -60}}, {0, 0, 0});
        const QDate tag(2026, 12, 16);
        QVERIFY(Vektorbild(f.Stand(), Vektorformat::Svg, tag).contains("#d00000"));
        stand.Entferne();
        QVERIFY(!Vektorbild(f.Stand(), Vektorformat::Svg, tag).contains("#d00000"));
    }
};

QTEST_MAIN(TestMesskreuze)
#include "test_messkreuze.moc"
