// SPDX-License-Identifier: GPL-3.0-or-later
// The throw with air resistance in the window: drawn beside the ideal one as hollow rings with
// an orange disc, named by the tooltip, in the value table's four columns and in "Kennwerte",
// and a run that stops at the ground ends when both throws are down.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/ausgabetext.h"
#include "modell/kennwerte.h"
#include "modell/luftwurf.h"
#include "modell/messwerte.h"
#include "schnittstelle/hauptfenster.h"
#include "testhilfe.h"
#include "unterricht/markenhinweis.h"

#include <QTest>
#include <cmath>

namespace {

// A strong drag, so that the two throws part at once.
constexpr double starkesK = 2;

void MitLuft(TForm1& f, bool amBoden)
{
    std::array<std::optional<std::int32_t>, einstellungen> werte{};
    werte[0] = 300;
    werte[1] = 50;
    werte[2] = 40;
    Zeichenwahl wahl;
    wahl.amBoden = amBoden;
    f.Startwerte(werte, wahl);
    f.anschluss->SetzeUmgebung({erdG, Luft::eigen, starkesK});
}

QPoint Mitte(const Luftzustand& z)
{
    return {xBild(float(z.x)), yBild(float(z.y))};
}

} // namespace

class TestLuftlauf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Every flash leaves a ring: black on its edge, the picture's silver inside, unless an
    // ideal mark lies there. The orange disc moves with it while the run goes on.
    void ringeUndScheibe()
    {
        Lauf l;
        TForm1& f = *l.f;
        MitLuft(f, false);
        l.Los();
        l.Tick(0.25);
        QVERIFY(f.SH_Luft->isVisible());
        const Luftzustand jetzt = LaufJetzt().luft->bei(0.25);
        // Placed as the other discs are, on the panel at the picture's coordinates.
        QCOMPARE(f.SH_Luft->pos(), Mitte(jetzt) - QPoint(4, 4));
        QCOMPARE(f.SH_Luft->grab().toImage().pixelColor(5, 5), QColor(255, 140, 0));
        l.BisZumEnde(0.01);
        QVERIFY(f.SH_Luft->isHidden());

        const std::vector<Messzeile>& zeilen = Messwerte().zeilen();
        QVERIFY(zeilen.size() > 5);
        int hohl = 0;
        int innen = 0;
        for (const Messzeile& z : zeilen) {
            QVERIFY(z.ideal);
            QVERIFY(z.luft);
            const QPoint m = Mitte(*z.luft);
            if (m.x() < 6 || m.y() < 6 || m.x() > 590 || m.y() > 538)
                continue;
            ++innen;
            QCOMPARE(Bildpunkt(m.x() - 5, m.y()), QColor(Qt::black));
            QCOMPARE(Bildpunkt(m.x(), m.y() - 5), QColor(Qt::black));
            hohl += IstSilber(Bildpunkt(m.x(), m.y())) && IstSilber(Bildpunkt(m.x() - 2, m.y()));
        }
        // Apart from the first, where all start together, the rings are hollow.
        // The run goes on until the ring too has left twice the picture, so some lie outside.
        QVERIFY(hohl >= innen - 3);
    }

    // The run that stops at the ground ends when both have landed; each throw's last row is its
    // landing, and the rows after the first landing hold the other throw alone.
    void beideLanden()
    {
        Lauf l;
        TForm1& f = *l.f;
        MitLuft(f, true);
        l.Los();
        l.BisZumEnde(0.01);
        const Laufwerte lauf = LaufJetzt();
        const std::vector<Aufschlag> aufschlaege = Aufschlaege(lauf);
        QCOMPARE(aufschlaege.size(), std::size_t(2));
        const std::vector<Messzeile>& zeilen = Messwerte().zeilen();
        QCOMPARE(zeilen.back().t, aufschlaege[1].t);
        const auto erste = std::ranges::find_if(
            zeilen, [&](const Messzeile& z) { return z.t == aufschlaege[0].t; });
        QVERIFY(erste != zeilen.end());
        for (auto z = erste + 1; z != zeilen.end(); ++z) {
            QCOMPARE(z->ideal, aufschlaege[0].luft);
            QCOMPARE(z->luft.has_value(), !aufschlaege[0].luft);
        }
        QVERIFY(f.SH_Luft->isHidden());
        QVERIFY(f.SH_Ueberl->isHidden());
    }

    // The run's throw in air starts from the exact start velocity and lands at its exact
    // time: its landing row is where "Kennwerte" puts the landing.
    void landungWieKennwerte()
    {
        Lauf l;
        TForm1& f = *l.f;
        MitLuft(f, true);
        l.Los();
        l.BisZumEnde(0.01);
        const Kennwerte luft = LuftKennwerte(Anschluss(f).Stand().werte, erdG, starkesK);
        const auto landung = std::ranges::find_if(
            Messwerte().zeilen(), [](const Messzeile& z) { return z.luft && z.luft->y == -40.0; });
        QVERIFY(landung != Messwerte().zeilen().end());
        // From the 32-bit start velocity and landing time it lay 2e-6 cm off.
        QVERIFY(std::abs(landung->luft->x - luft.wurfweite) < 1e-9);
        QVERIFY(std::abs(std::hypot(landung->luft->vx, landung->luft->vy) -
                         luft.auftreffgeschwindigkeit) < 1e-9);
    }

    // The table gains four columns, the tooltip names the throw, and "Kennwerte" gives its
    // values beside the ideal ones.
    void tabelleHinweisKennwerte()
    {
        Lauf l;
        TForm1& f = *l.f;
        MitLuft(f, false);
        l.Los();
        l.BisZumEnde(0.01);
        const QString tabelle = Tabellentext(Messwerte().zeilen());
        QVERIFY(tabelle.startsWith(
            QStringLiteral("t in s\tx in cm\ty Wurf in cm\ty Fall in cm\ty gleichförmig in cm\t"
                           "vx in cm/s\tvy Wurf in cm/s\tvy Fall in cm/s\tvy gleichförmig in "
                           "cm/s\tx Luft in cm\ty Luft in cm\tvx Luft in cm/s\tvy Luft in "
                           "cm/s\n")));
        QCOMPARE(tabelle.section(QLatin1Char('\n'), 3, 3).count(QLatin1Char('\t')), 12);

        auto* hinweis = f.anschluss->findChild<Markenhinweis*>();
        QVERIFY(hinweis);
        const Messzeile& z = Messwerte().zeilen()[3];
        const Markenhinweis::Treffer treffer = hinweis->An(Mitte(*z.luft));
        QVERIFY2(treffer.text.startsWith(QStringLiteral("Wurf mit Luftwiderstand: t = 0,30 s")),
                 qPrintable(treffer.text));

        const std::optional<Kennwerte> luft = LuftKennwerteVon(*Messwerte().wurf());
        QVERIFY(luft);
        QVERIFY(luft->wurfweite < BerechneKennwerte(*Messwerte().wurf()).wurfweite);
        QVERIFY(KennwerteText(BerechneKennwerte(*Messwerte().wurf()), QLocale(), luft)
                    .startsWith(QStringLiteral("Größe\tWert\tmit Luftwiderstand\tEinheit\n")));
    }

    // Without air the fourth disc never shows and no row holds the throw in air.
    void ohneLuftKeineSpur()
    {
        Lauf l;
        TForm1& f = *l.f;
        l.Los();
        l.Tick(0.2);
        QVERIFY(f.SH_Luft->isHidden());
        l.BisZumEnde(0.01);
        QVERIFY(std::ranges::none_of(Messwerte().zeilen(),
                                     [](const Messzeile& z) { return z.luft.has_value(); }));
        QVERIFY(!Tabellentext(Messwerte().zeilen()).contains(QStringLiteral("Luft")));
    }
};

QTEST_MAIN(TestLuftlauf)
#include "test_luftlauf.moc"
