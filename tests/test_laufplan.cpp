// SPDX-License-Identifier: GPL-3.0-or-later
// A run's schedule as the tick, the replay and the redraw walk it, against sequences worked
// out by hand.
#include "modell/laufplan.h"
#include "modell/luftwiderstand.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

constexpr float nie = std::numeric_limits<float>::infinity();

// The default throw: 200 cm/s level, dt 0.1 s, the default picture's bounds. It ends when
// 490.5 t² reaches 270 cm, at t = 0.7419 s.
Laufwerte Standardwurf()
{
    return {200, 0, 0.1f, 1, 148, -135};
}

// Level from 40 cm, in bounds too wide to end it, stopping at the ground with the landings
// set here; `luft` < 0 is a run without air.
Laufwerte AmBoden(float ideal, float luft = -1)
{
    Laufwerte lauf{200, 0, 0.1f, 1, 1000, -1000};
    lauf.hoehe = 40;
    lauf.landung = ideal;
    if (luft >= 0) {
        lauf.luft =
            LuftbahnFuer(lauf.vx, lauf.vy, lauf.g, 5.0, lauf.hoehe, lauf.xRechts, lauf.yUnten, 2);
        lauf.luftLandung = luft;
    }
    return lauf;
}

// A run stopped by the user at motion time t, with `blitze` flashes drawn by then.
Laufwerte Angehalten(Laufwerte lauf, float t, int blitze)
{
    lauf.halt = t;
    lauf.blitzeBisHalt = blitze;
    return lauf;
}

// Flash k as "k", the ideal throw's landing as "L", the one in air as "A", the end as "E".
QString Text(const std::vector<Laufereignis>& ereignisse)
{
    QStringList woerter;
    for (const Laufereignis& e : ereignisse) {
        switch (e.art) {
        case Laufereignis::Art::Blitz:
            woerter << QString::number(e.blitz);
            break;
        case Laufereignis::Art::Landung:
            woerter << QString(e.aufschlag.luft ? QLatin1Char('A') : QLatin1Char('L'));
            break;
        case Laufereignis::Art::Ende:
            woerter << QStringLiteral("E");
            break;
        }
    }
    return woerter.join(QLatin1Char(' '));
}

// Each event at its own time: a flash at k · dt in the rows' precision, a landing at its own.
bool ZeitenStimmen(const Laufwerte& lauf, const std::vector<Laufereignis>& ereignisse)
{
    for (const Laufereignis& e : ereignisse) {
        if (e.art == Laufereignis::Art::Blitz &&
            e.t != static_cast<float>(e.blitz * double(lauf.dt)))
            return false;
        if (e.art == Laufereignis::Art::Landung && e.t != e.aufschlag.t)
            return false;
    }
    return true;
}

// The run the window makes of a throw at v cm/s and `grad` from `hoehe` cm, in the given
// bounds, with the drag k (0 without air) and stopping at the ground or not.
Laufwerte Wurf(int v, int grad, int hoehe, float xRechts, float yUnten, double k, bool amBoden)
{
    const double a = grad * M_PI / 180;
    const double vx = v * std::cos(a);
    const double vy = v * std::sin(a);
    Laufwerte lauf{float(vx), float(vy), 0.1f, 1, xRechts, yUnten};
    lauf.hoehe = hoehe;
    if (amBoden) {
        lauf.landungGenau = (vy + std::sqrt(vy * vy + 2.0 * lauf.g * hoehe)) / lauf.g;
        lauf.landung = float(lauf.landungGenau);
    }
    if (k > 0) {
        lauf.luft = LuftbahnFuer(vx, vy, lauf.g, k, hoehe, xRechts, yUnten, 2);
        if (amBoden) {
            lauf.luftLandungGenau = *lauf.luft->landezeit(hoehe);
            lauf.luftLandung = float(lauf.luftLandungGenau);
        }
    }
    return lauf;
}

// Whether a throw, the ideal one or the one in air, is done at motion time t: landed in a run
// that stops at the ground, or else past twice the picture.
bool Fertig(const Laufwerte& lauf, float t, bool luft)
{
    const float landung = luft ? lauf.luftLandung : lauf.landung;
    if (std::isfinite(landung))
        return t >= landung;
    if (luft) {
        const Luftzustand z = lauf.luft->bei(double(t));
        return z.x >= 2.0 * double(lauf.xRechts) || z.y <= 2.0 * double(lauf.yUnten);
    }
    const double x = lauf.vx * t;
    return LaufEndet(float(x), float(lauf.vy * t - lauf.g / 2.0f * t * t), lauf.xRechts,
                     lauf.yUnten);
}

} // namespace

Q_DECLARE_METATYPE(Laufwerte)

class TestLaufplan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Ticks at the given motion times, each walking on from where the last one left it: the
    // events of each tick, separated by "|".
    void takt_data()
    {
        QTest::addColumn<Laufwerte>("lauf");
        QTest::addColumn<QList<float>>("ticks");
        QTest::addColumn<QString>("ereignisse");
        QTest::newRow("on time") << Standardwurf() << QList<float>{0, 0.05f, 0.1f, 0.2f, 0.25f}
                                 << "0||1|2|";
        QTest::newRow("late ticks catch up one flash each")
            << Standardwurf() << QList<float>{0.35f, 0.35f, 0.35f, 0.35f, 0.35f} << "0|1|2|3|";
        // The run ends at 0.742 s: the flashes due by then are left out.
        QTest::newRow("the end leaves due flashes out")
            << Standardwurf() << QList<float>{0, 0.8f} << "0|E";
        QTest::newRow("over at once")
            << Laufwerte{200, 0, 0.1f, 1, -10, -135} << QList<float>{0} << "E";
        QTest::newRow("at the ground: the landing ends it")
            << AmBoden(0.25f) << QList<float>{0, 0.1f, 0.2f, 0.3f} << "0|1|2|L E";
        QTest::newRow("at the ground, late: the flashes before the landing at once")
            << AmBoden(0.25f) << QList<float>{0, 5} << "0|1 2 L E";
        QTest::newRow("the ideal throw first, then the one in air")
            << AmBoden(0.25f, 0.42f) << QList<float>{0, 0.1f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f}
            << "0|1|2|L|3||4|A E";
        QTest::newRow("the one in air first")
            << AmBoden(0.25f, 0.15f) << QList<float>{0, 0.1f, 0.15f, 0.2f, 0.3f} << "0|1|A|2|L E";
        QTest::newRow("both landings in one late tick")
            << AmBoden(0.25f, 0.42f) << QList<float>{0, 1} << "0|1 2 L 3 4 A E";
        QTest::newRow("with air, not stopping at the ground")
            << AmBoden(nie, nie) << QList<float>{0, 0.35f, 0.35f} << "0|1|2";
    }
    void takt()
    {
        QFETCH(Laufwerte, lauf);
        QFETCH(QList<float>, ticks);
        QFETCH(QString, ereignisse);
        Laufstand stand;
        QStringList gesehen;
        for (const float t : ticks) {
            // As the window does: a new schedule at each tick, with the position kept.
            Laufplan plan(lauf, Laufplan::Art::Lauf, stand);
            const std::vector<Laufereignis> jetzt = plan.Takt(t);
            QVERIFY(ZeitenStimmen(lauf, jetzt));
            if (!jetzt.empty() && jetzt.back().art == Laufereignis::Art::Ende)
                QCOMPARE(jetzt.back().t, plan.Taktzeit(t));
            gesehen << Text(jetzt);
            stand = plan.stand();
        }
        QCOMPARE(gesehen.join(QLatin1Char('|')), ereignisse);
    }

    // A run that stops at the ground shows its last landing once it is past it.
    void taktzeit()
    {
        const Laufplan plan(AmBoden(0.25f, 0.42f), Laufplan::Art::Lauf);
        QCOMPARE(plan.Taktzeit(0.3f), 0.3f);
        QCOMPARE(plan.Taktzeit(0.5f), 0.42f);
        QCOMPARE(Laufplan(Standardwurf(), Laufplan::Art::Lauf).Taktzeit(5), 5.0f);
    }

    // A run ticked every 3 ms to its end: stopping at the ground it ends once each throw has
    // landed, wherever that is, with the redraw's and the replay's flashes and landings; else
    // once each has left twice the picture. First two throws that passed twice the picture
    // before they landed: the shuttlecock in a picture 300 cm high with the origin dragged
    // down, whose ideal throw passes at 0.42 s, the shuttlecock landing at 1.496 s and the
    // ideal one at 2.883 s; and 500 cm/s at 30° from 150 cm, past at 0.684 s, landing at
    // 0.864 s.
    void endeGegenNachzeichnung_data()
    {
        QTest::addColumn<Laufwerte>("lauf");
        QTest::addColumn<QString>("folge");
        QTest::addColumn<float>("ende");
        const double feder = WiderstandK(Luft::federball);
        QTest::newRow("shuttlecock, at the ground")
            << Wurf(2000, 45, 0, 296, -30, feder, true)
            << "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 A 15 16 17 18 19 20 21 22 23 24 25 26 27 28 L E"
            << 2.883f;
        QTest::newRow("from 150 cm, at the ground")
            << Wurf(500, 30, 150, 148, -135, 0, true) << "0 1 2 3 4 5 6 7 8 L E" << 0.864f;
        QTest::newRow("both land in the picture")
            << Wurf(400, 0, 150, 148, -135, feder, true) << "" << -1.0f;
        QTest::newRow("shuttlecock, not at the ground")
            << Wurf(2000, 45, 0, 296, -30, feder, false) << "" << -1.0f;
        QTest::newRow("strong drag, level, not at the ground")
            << Wurf(200, 0, 0, 148, -135, 5.0, false) << "" << -1.0f;
        QTest::newRow("without air, not at the ground")
            << Wurf(200, 0, 0, 148, -135, 0, false) << "0 1 2 3 4 5 6 7 E" << 0.742f;
    }
    void endeGegenNachzeichnung()
    {
        QFETCH(Laufwerte, lauf);
        QFETCH(QString, folge);
        QFETCH(float, ende);
        Laufstand stand;
        std::vector<Laufereignis> lauffolge;
        float t = 0;
        for (int i = 0; !stand.beendet && i < 100000; ++i) {
            t = float(i * 0.003);
            Laufplan plan(lauf, Laufplan::Art::Lauf, stand);
            const std::vector<Laufereignis> jetzt = plan.Takt(t);
            lauffolge.insert(lauffolge.end(), jetzt.begin(), jetzt.end());
            stand = plan.stand();
        }
        QVERIFY(stand.beendet);
        if (!folge.isEmpty())
            QCOMPARE(Text(lauffolge), folge);
        // The end as worked out to the millisecond; the tick that finds it comes up to 3 ms on.
        if (ende >= 0)
            QVERIFY2(std::abs(t - ende) < 0.0035f, qPrintable(QString::number(t)));
        // Each throw is done by the end, and one of them only just.
        const float davor = t - 0.003f;
        QVERIFY(Fertig(lauf, t, false));
        QVERIFY(!lauf.luft || Fertig(lauf, t, true));
        QVERIFY(!Fertig(lauf, davor, false) || (lauf.luft && !Fertig(lauf, davor, true)));
        if (std::isfinite(lauf.landung)) {
            Laufplan nachzeichnung(lauf, Laufplan::Art::Nachzeichnung);
            QCOMPARE(Text(lauffolge), Text(nachzeichnung.Bis()));
            Laufplan nachspiel(lauf, Laufplan::Art::Lauf);
            QCOMPARE(Text(lauffolge), Text(nachspiel.Bis()));
        }
    }

    // A replay's frames at the given motion times.
    void bild_data()
    {
        QTest::addColumn<Laufwerte>("lauf");
        QTest::addColumn<QList<float>>("bilder");
        QTest::addColumn<QString>("ereignisse");
        QTest::newRow("default throw")
            << Standardwurf() << QList<float>{0, 0.04f, 0.08f, 0.12f, 0.35f, 5}
            << "0|||1|2 3|4 5 6 7 E";
        // Stopped at 0.35 s with two flashes drawn, for the ticks had lagged.
        QTest::newRow("stopped by the user")
            << Angehalten(Standardwurf(), 0.35f, 2) << QList<float>{0.2f, 0.4f, 1} << "0 1|E|";
        QTest::newRow("both landings")
            << AmBoden(0.25f, 0.42f) << QList<float>{0.2f, 0.3f, 1} << "0 1 2|L 3|4 A E";
        QTest::newRow("the one in air first")
            << AmBoden(0.25f, 0.15f) << QList<float>{0.12f, 0.2f, 1} << "0 1|A 2|L E";
        QTest::newRow("stopped between the landings")
            << Angehalten(AmBoden(0.25f, 0.42f), 0.3f, 3) << QList<float>{1} << "0 1 2 L E";
    }
    void bild()
    {
        QFETCH(Laufwerte, lauf);
        QFETCH(QList<float>, bilder);
        QFETCH(QString, ereignisse);
        Laufplan plan(lauf, Laufplan::Art::Lauf);
        QStringList gesehen;
        for (const float t : bilder) {
            const std::vector<Laufereignis> jetzt = plan.Bis(t);
            QVERIFY(ZeitenStimmen(lauf, jetzt));
            gesehen << Text(jetzt);
        }
        QCOMPARE(gesehen.join(QLatin1Char('|')), ereignisse);
    }

    // A redraw walks to its end at once, and once.
    void nachzeichnung_data()
    {
        QTest::addColumn<Laufwerte>("lauf");
        QTest::addColumn<QString>("ereignisse");
        const QString einundzwanzig =
            QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 E");
        QTest::newRow("21 flashes") << Standardwurf() << einundzwanzig;
        QTest::newRow("21 flashes, whatever the bounds")
            << Laufwerte{200, 0, 0.1f, 1, -10, -135} << einundzwanzig;
        QTest::newRow("21 flashes with air") << AmBoden(nie, nie) << einundzwanzig;
        QTest::newRow("up to the landing") << AmBoden(0.25f) << "0 1 2 L E";
        QTest::newRow("up to both landings") << AmBoden(0.25f, 0.42f) << "0 1 2 L 3 4 A E";
        QTest::newRow("the one in air first") << AmBoden(0.25f, 0.15f) << "0 1 A 2 L E";
        // A flash at a landing's own time comes after it.
        QTest::newRow("a flash at the landing") << AmBoden(0.2f) << "0 1 L E";
    }
    void nachzeichnung()
    {
        QFETCH(Laufwerte, lauf);
        QFETCH(QString, ereignisse);
        Laufplan plan(lauf, Laufplan::Art::Nachzeichnung);
        const std::vector<Laufereignis> alle = plan.Bis();
        QVERIFY(ZeitenStimmen(lauf, alle));
        QCOMPARE(Text(alle), ereignisse);
        QVERIFY(plan.stand().beendet);
        QVERIFY(plan.Bis().empty());
    }

    // Thrown up at 100000 cm/s under 1 cm/s², the throw flies 200000 s: 4 million flashes. A
    // redraw gives the first 1000 and the landing; a run goes on flash by flash.
    void langerFlug()
    {
        Laufwerte lauf{0, 100000, 0.05f, 1, 1000, -1000};
        lauf.g = 1;
        lauf.landung = 200000;
        Laufplan nachzeichnung(lauf, Laufplan::Art::Nachzeichnung);
        const std::vector<Laufereignis> alle = nachzeichnung.Bis();
        QCOMPARE(alle.size(), std::size_t(hoechstblitze + 2));
        QCOMPARE(alle[hoechstblitze - 1].blitz, hoechstblitze - 1);
        QCOMPARE(alle[hoechstblitze].art, Laufereignis::Art::Landung);
        QCOMPARE(alle[hoechstblitze].t, 200000.0f);
        QCOMPARE(alle.back().art, Laufereignis::Art::Ende);

        Laufplan laufend(lauf, Laufplan::Art::Lauf, {hoechstblitze, 0});
        QCOMPARE(Text(laufend.Takt(50.1f)), QStringLiteral("1000"));
    }
};

QTEST_GUILESS_MAIN(TestLaufplan)
#include "test_laufplan.moc"
