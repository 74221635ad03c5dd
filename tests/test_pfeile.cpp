// SPDX-License-Identifier: GPL-3.0-or-later
// The velocity arrows: where their tips lie on the picture and on paper, that every mark stays
// whole under them, the menu's two entries and the label that says what they mean.
#include "Hauptprogramm/form1.h"
#include "ausgabe/laufaufnahme.h"
#include "ausgabe/vektorbild.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/leinwand.h"
#include "hilfsmittel/leinwandzeichner.h"
#include "modell/abbildung.h"
#include "modell/befehlszeile.h"
#include "modell/bewegungen.h"
#include "modell/einstellungsdatei.h"
#include "modell/laufzeilen.h"
#include "modell/messwerte.h"
#include "modell/schluessel.h"
#include "testhilfe.h"
#include "zeichnung/szenenzeichnung.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

namespace {

// Half a centimetre a pixel: 600 x 600 pixels show -20 to 280 cm and 160 down to -140 cm.
const TWeltfenster welt{-20, 279.5f, 160, -139.5f};
const QSize groesse(600, 600);

// 300 cm/s at 50° with dt = 0.1 s; with air of drag k in 1/m beside it.
Laufwerte Probelauf(double k)
{
    Laufwerte lauf;
    // 300 cm/s at 50° gives vx = 192.8 and vy = 229.8 cm/s, so with g at 981 cm/s² the throw turns
    // after about 0.23 s.
    lauf.vx = float(300 * std::cos(50 * M_PI / 180));
    lauf.vy = float(300 * std::sin(50 * M_PI / 180));
    lauf.dt = 0.1f;
    lauf.xRechts = 280;
    lauf.yUnten = -140;
    // With k = 0 the air path keeps its default. The 280 and -140 in the call repeat xRechts and
    // yUnten above and have to change with them.
    if (k > 0)
        lauf.luft = LuftbahnFuer(lauf.vx, lauf.vy, lauf.g, k, 140, 280, -140, 2);
    return lauf;
}

// At most one of the three marks is switched on, so arrow pixels can be traced to one motion.
// Bewegung::Luft matches none of them and leaves all three marks off.
Zeichenauswahl Nur(Bewegung b, bool zerlegen)
{
    Zeichenauswahl a;
    a.ueberl = b == Bewegung::Wurf;
    a.fall = b == Bewegung::Fall;
    a.gleichf = b == Bewegung::Gleichf;
    a.pfeile = true;
    a.zerlegen = zerlegen;
    return a;
}

// Each call starts from a fresh canvas holding a single flash, so two results can be compared
// pixel by pixel.
Leinwand Gezeichnet(const Messzeile& zeile, const Zeichenauswahl& auswahl, float dt, double faktor)
{
    Leinwand leinwand(groesse, faktor);
    Leinwandzeichner zeichner(leinwand, welt, groesse);
    ZeichneBlitz(zeichner, zeile, auswahl, dt);
    return leinwand;
}

// The vertical call passes Oben first because world heights grow upwards and pixel rows downwards.
// The result is in picture pixels; multiply by the canvas factor to reach canvas pixels.
QPointF Bildpunkt(float x, float y)
{
    return QPointF(WeltZuBild(x, welt.Links, welt.Rechts, groesse.width()),
                   WeltZuBild(y, welt.Oben, welt.Unten, groesse.height()));
}

// The farthest pixel of `farbe` along the arrow from `von` towards `bis`, among those near its
// line, in picture pixels; none if there is none.
std::optional<QPointF> Spitze(const Leinwand& l, const QColor& farbe, QPointF von, QPointF bis)
{
    const QPointF d = bis - von;
    const double laenge = std::hypot(d.x(), d.y());
    // The unit vector along the arrow. `von` and `bis` must differ, since a length of zero leaves
    // no direction to divide out.
    const QPointF e = d / laenge;
    const double z = l.faktor();
    std::optional<QPointF> beste;
    // Starting at -1 also shuts out pixels a full picture pixel or more behind `von`, so only the
    // side facing `bis` counts.
    double weitest = -1;
    for (int y = 0; y < l.bild().height(); ++y) {
        for (int x = 0; x < l.bild().width(); ++x) {
            if (l.pixel(x, y) != farbe)
                continue;
            // The loops run over canvas pixels. Dividing by the factor first keeps the limits
            // below the same at every scale: at factor 2, canvas pixel 240 is picture pixel 120.
            const QPointF p = QPointF(x, y) / z - von;
            // The dot product gives the way along the arrow, the cross product the distance from
            // its line. For an arrow towards (30, 40), e is (0.6, 0.8), and a pixel at (6, 8) from
            // `von` lies 10 along and 0 across.
            const double laengs = p.x() * e.x() + p.y() * e.y();
            const double quer = std::abs(p.x() * e.y() - p.y() * e.x());
            // 6 pixels to either side leave room for the head's width. The 4 beyond the end let a
            // tip that is drawn too far show up as an error, while colour farther off is ignored.
            if (quer <= 6 && laengs <= laenge + 4 && laengs > weitest) {
                weitest = laengs;
                beste = von + p;
            }
        }
    }
    return beste;
}

// A failed QVERIFY returns from this helper only; the calling test still runs on, although it is
// marked as failed.
void PruefeSpitze(const Leinwand& l, const QColor& farbe, QPointF von, QPointF bis)
{
    const std::optional<QPointF> spitze = Spitze(l, farbe, von, bis);
    // This has to come before the dereference below, since Spitze returns nothing where the colour
    // is missing.
    QVERIFY(spitze.has_value());
    const QPointF abstand = *spitze - bis;
    QVERIFY2(std::abs(abstand.x()) <= 1 && std::abs(abstand.y()) <= 1,
             qPrintable(QStringLiteral("tip at %1, %2, not %3, %4")
                            .arg(spitze->x())
                            .arg(spitze->y())
                            .arg(bis.x())
                            .arg(bis.y())));
    // An arrow, not a head alone: its shaft runs through the middle, where no mark covers it.
    if (QLineF(von, bis).length() < 14)
        return;
    // The midpoint in canvas pixels: from (100, 100) to (130, 140) at factor 2 it is (230, 240).
    // One pixel around it is searched too, because rounding may put a thin line beside it.
    const QPointF mitte = (von + bis) / 2 * l.faktor();
    bool schaft = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            schaft = schaft || l.pixel(int(mitte.x()) + dx, int(mitte.y()) + dy) == farbe;
    }
    QVERIFY(schaft);
}

// An SVG's paths in mm, each with the colour it is stroked or filled in.
struct Svgpfad {
    QString farbe;
    // All coordinate pairs of the path in the order written, so the first is where the path
    // starts.
    QList<QPointF> punkte;
};
// Walks the document with a stack of colours, one entry for each open group; a path takes the
// entry of the innermost group. Coordinates are divided by the viewBox units in a millimetre, read
// from the root element.
QList<Svgpfad> Pfade(const QByteArray& daten)
{
    QList<Svgpfad> pfade;
    QXmlStreamReader leser(daten);
    double proMm = 0;
    QStringList farben;
    // Command letters, commas and spaces just separate the numbers: "M10,20 L30,40" yields 10, 20,
    // 30, 40. Pairing them up later works only for commands whose arguments are all x, y pairs.
    static const QRegularExpression zahl(QStringLiteral("-?[0-9.]+(?:e-?[0-9]+)?"));
    while (!leser.atEnd()) {
        leser.readNext();
        // Each group pushes one entry, even an empty one, so removing one at each group's end
        // keeps the stack in step with the nesting.
        if (leser.isEndElement() && leser.name() == u"g" && !farben.isEmpty())
            farben.removeLast();
        if (!leser.isStartElement())
            continue;
        const QXmlStreamAttributes a = leser.attributes();
        if (leser.name() == u"svg") {
            const QString breite = a.value(QLatin1String("width")).toString();
            const QStringList box = a.value(QLatin1String("viewBox")).toString().split(u' ');
            // The width loses its two-letter unit, and the viewBox must be four numbers with
            // single spaces between. A width of "200mm" with the box "0 0 1000 500" gives 5 units
            // a millimetre.
            proMm = box[2].toDouble() / breite.chopped(2).toDouble();
        } else if (leser.name() == u"g") {
            const QString strich = a.value(QLatin1String("stroke")).toString();
            const QString fuellung = a.value(QLatin1String("fill")).toString();
            // The stroke wins, and the fill counts where the stroke is absent or "none". A group
            // with neither pushes an empty colour and does not pass on that of the group around
            // it.
            farben << (strich != u"none" && !strich.isEmpty() ? strich : fuellung);
        } else if (leser.name() == u"path" && proMm > 0 && !farben.isEmpty()) {
            QList<double> werte;
            auto treffer = zahl.globalMatch(a.value(QLatin1String("d")));
            while (treffer.hasNext())
                werte << treffer.next().captured().toDouble();
            Svgpfad pfad{farben.last(), {}};
            // A number left over without a partner is dropped.
            for (qsizetype i = 0; i + 1 < werte.size(); i += 2)
                pfad.punkte << QPointF(werte[i], werte[i + 1]) / proMm;
            pfade << pfad;
        }
    }
    return pfade;
}

// The text must match exactly, including the "&" that marks the shortcut letter. Without a match
// the result is null, which callers have to check.
QAction* Eintrag(TForm1& f, const QString& text)
{
    for (QAction* a : f.findChildren<QAction*>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace

// The first tests draw single computed rows on a bare canvas or compare the rows' numbers alone;
// the later ones go through a window, its menu and a whole run. Qt Test calls each slot by itself
// and feeds spitzen from spitzen_data, so no test relies on another having run.
class TestPfeile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. The label's expected texts have a decimal comma, as in "0,10 s",
    // which depends on this locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Each arrow's tip lies on the mapped point x + vx·dt, y + vy·dt, with the parts' tips on
    // x + vx·dt, y and x, y + vy·dt; every black pixel of the marks stays black.
    void spitzen_data()
    {
        QTest::addColumn<int>("bewegung");
        QTest::addColumn<double>("k");
        QTest::addColumn<float>("t");
        QTest::addColumn<bool>("zerlegen");
        QTest::addColumn<double>("faktor");
        // The column holds plain numbers, and -1 stands for the throw in air, which spitzen turns
        // into Bewegung::Luft.
        const int wurf = Nummer(Bewegung::Wurf);
        const int fall = Nummer(Bewegung::Fall);
        const int gleichf = Nummer(Bewegung::Gleichf);
        QTest::newRow("throw rising") << wurf << 0.0 << 0.1f << false << 1.0;
        QTest::newRow("throw falling") << wurf << 0.0 << 0.6f << false << 1.0;
        // At 0.2 s vy is down to about 33.6 cm/s, so the upright part is only 3.4 cm or 7 pixels
        // long. Its tip is checked, but PruefeSpitze skips the shaft below 14 pixels.
        QTest::newRow("throw in parts") << wurf << 0.0 << 0.2f << true << 1.0;
        QTest::newRow("throw in parts, falling") << wurf << 0.0 << 0.6f << true << 1.0;
        QTest::newRow("throw in parts, factor 2") << wurf << 0.0 << 0.2f << true << 2.0;
        QTest::newRow("throw in parts, factor 1.5") << wurf << 0.0 << 0.6f << true << 1.5;
        QTest::newRow("fall") << fall << 0.0 << 0.4f << false << 1.0;
        QTest::newRow("uniform") << gleichf << 0.0 << 0.3f << false << 1.0;
        QTest::newRow("uniform, factor 2") << gleichf << 0.0 << 0.3f << false << 2.0;
        QTest::newRow("throw beside air") << wurf << 1.0 << 0.5f << true << 1.0;
        QTest::newRow("fall beside air") << fall << 1.0 << 0.3f << false << 1.0;
        QTest::newRow("uniform beside air") << gleichf << 1.0 << 0.5f << false << 1.0;
        QTest::newRow("in air") << -1 << 1.0 << 0.3f << false << 1.0;
        QTest::newRow("in air, late") << -1 << 1.0 << 0.7f << false << 2.0;
    }
    void spitzen()
    {
        QFETCH(int, bewegung);
        QFETCH(double, k);
        QFETCH(float, t);
        QFETCH(bool, zerlegen);
        QFETCH(double, faktor);
        const Laufwerte lauf = Probelauf(k);
        const Messzeile zeile = Blitzzeile(lauf, t);
        // The ring of the throw in air is drawn whenever the row holds it, alone here.
        const Bewegung b = bewegung < 0 ? Bewegung::Luft : Bewegung(bewegung);
        Zeichenauswahl auswahl = Nur(b, zerlegen);
        const Leinwand mit = Gezeichnet(zeile, auswahl, lauf.dt, faktor);
        // The dereference needs a row that holds this motion; for the throw in air that takes a
        // table row with k above 0.
        const auto [x, y] = *OrtIn(b, zeile);
        const auto [vx, vy] = *GeschwindigkeitIn(b, zeile);
        const QPointF von = Bildpunkt(x, y);
        // For "throw rising", x = 19.3 and y = 18.1 cm at 0.1 s, and the velocity adds 19.3 and
        // 13.2 cm. The tip belongs at 38.6 and 31.2 cm, about pixel (117, 257.5).
        PruefeSpitze(mit, QColor::fromRgb(Pfeilfarbe), von,
                     Bildpunkt(x + vx * lauf.dt, y + vy * lauf.dt));
        if (zerlegen) {
            PruefeSpitze(mit, QColor::fromRgb(Teilpfeilfarbe), von, Bildpunkt(x + vx * lauf.dt, y));
            PruefeSpitze(mit, QColor::fromRgb(Teilpfeilfarbe), von, Bildpunkt(x, y + vy * lauf.dt));
        } else {
            // The target one pixel to the right only supplies a direction. What is searched is a
            // small patch around the mark, about 6 pixels up and down and 5 to the right, where
            // any part arrow would have to begin.
            QVERIFY(!Spitze(mit, QColor::fromRgb(Teilpfeilfarbe), von, von + QPointF(1, 0)));
        }

        auswahl.pfeile = false;
        const Leinwand ohne = Gezeichnet(zeile, auswahl, lauf.dt, faktor);
        // Counted so that the comparison cannot pass on a picture without a single black pixel. It
        // goes one way only: the arrows may add black but not cover any.
        int schwarz = 0;
        for (int j = 0; j < ohne.bild().height(); ++j) {
            for (int i = 0; i < ohne.bild().width(); ++i) {
                if (ohne.pixel(i, j) == Qt::black) {
                    ++schwarz;
                    QVERIFY(mit.pixel(i, j) == Qt::black);
                }
            }
        }
        QVERIFY(schwarz > 0);
    }

    // Parts need arrows: alone they draw nothing, and so do arrows of a motion at rest.
    void ohnePfeileNichts()
    {
        const Laufwerte lauf = Probelauf(0);
        Zeichenauswahl auswahl = Nur(Bewegung::Wurf, true);
        auswahl.fall = true;
        auswahl.verbFall = true;
        auswahl.pfeile = false;
        const Messzeile zeile = Blitzzeile(lauf, 0.3f);
        // The two selections differ in `zerlegen` alone, so equal pictures show that it has no
        // effect without `pfeile`.
        Zeichenauswahl nichts = auswahl;
        nichts.zerlegen = false;
        QCOMPARE(Gezeichnet(zeile, auswahl, lauf.dt, 1).bild(),
                 Gezeichnet(zeile, nichts, lauf.dt, 1).bild());
        // The fall's at t = 0 has no length.
        const Leinwand ruhe =
            Gezeichnet(Blitzzeile(lauf, 0), Nur(Bewegung::Fall, false), lauf.dt, 1);
        // The whole picture is searched because an arrow without length has no direction that
        // Spitze could follow.
        const QImage& bild = ruhe.bild();
        for (int j = 0; j < bild.height(); ++j) {
            for (int i = 0; i < bild.width(); ++i)
                QVERIFY(ruhe.pixel(i, j) != QColor::fromRgb(Pfeilfarbe));
        }
    }

    // The uniform motion's arrow ends on its next mark; the throw's ½·g·dt² above it.
    void zielDerPfeile()
    {
        const Laufwerte lauf = Probelauf(0);
        const float dt = lauf.dt;
        for (int i = 0; i < 8; ++i) {
            // Times are multiplied out from the step number rather than summed, so rounding does
            // not build up over the steps.
            const Messzeile jetzt = Blitzzeile(lauf, float(i * double(dt)));
            const Messzeile dann = Blitzzeile(lauf, float((i + 1) * double(dt)));
            const auto ende = [&](Bewegung b) {
                const auto [x, y] = *OrtIn(b, jetzt);
                const auto [vx, vy] = *GeschwindigkeitIn(b, jetzt);
                return std::pair(x + vx * dt, y + vy * dt);
            };
            const auto gleichf = ende(Bewegung::Gleichf);
            QVERIFY(std::abs(gleichf.first - OrtIn(Bewegung::Gleichf, dann)->first) < 1e-3);
            QVERIFY(std::abs(gleichf.second - OrtIn(Bewegung::Gleichf, dann)->second) < 1e-3);
            const auto wurf = ende(Bewegung::Wurf);
            QVERIFY(std::abs(wurf.first - OrtIn(Bewegung::Wurf, dann)->first) < 1e-3);
            // In free fall the next height is y + vy·dt - ½·g·dt², so the arrow ends above the
            // next mark by 0.5 · 981 · 0.01 = 4.9 cm. Heights grow upwards, hence the positive
            // difference.
            QVERIFY(std::abs(wurf.second - OrtIn(Bewegung::Wurf, dann)->second -
                             0.5f * float(lauf.g) * dt * dt) < 1e-3);
        }
    }

    // On paper each arrow is a path from the mark's centre to the tip, in mm as the marks are.
    void vektorbild()
    {
        Lauf l;
        // Set before the start, so the arrows are on for the whole run.
        Anschluss(*l.f).SetzePfeile(true, true);
        l.Los();
        for (int k = 0; k <= 20 && l.Laeuft(); ++k)
            l.Tick(k * 0.1);
        const Fensterstand stand = Anschluss(*l.f).Stand();
        QVERIFY(stand.zeilenauswahl.pfeile && stand.zeilenauswahl.zerlegen);
        const QList<Svgpfad> pfade =
            Pfade(Vektorbild(stand, Vektorformat::Svg, QDate(2026, 12, 15)));
        const TWeltfenster& w = stand.welt;
        // 1 : 10 with a margin of 10 mm, as the marks are placed.
        const auto mm = [&w](float x, float y) {
            // At 1 : 10 a centimetre of the world is a millimetre on paper. A point 30 cm right of
            // Links and 20 cm below Oben lands at (40, 30) mm.
            return QPointF(x - w.Links, w.Oben - y) + QPointF(10, 10);
        };
        // Looks for two things in one colour: a path that starts at the mark and ends away from
        // it, and a path that starts at the tip. In a level throw at t = 0 the upright part has no
        // length, `bis` equals `von`, and the horizontal shaft meets both conditions.
        const auto enthalten = [&pfade](const QString& farbe, QPointF von, QPointF bis) {
            bool schaft = false;
            bool spitze = false;
            for (const Svgpfad& p : pfade) {
                if (p.farbe.compare(farbe, Qt::CaseInsensitive) != 0 || p.punkte.isEmpty())
                    continue;
                const QPointF ende = p.punkte.last();
                schaft = schaft || ((p.punkte.first() - von).manhattanLength() < 0.05 &&
                                    (ende - von).manhattanLength() > 0.1);
                spitze = spitze || (p.punkte.first() - bis).manhattanLength() < 0.05;
            }
            return schaft && spitze;
        };
        int gezaehlt = 0;
        for (const Messzeile& z : Messwerte().zeilen()) {
            const auto [x, y] = *OrtIn(Bewegung::Wurf, z);
            const auto [vx, vy] = *GeschwindigkeitIn(Bewegung::Wurf, z);
            const float dt = stand.blitzabstand;
            const float xe = x + vx * dt;
            const float ye = y + vy * dt;
            const auto innen = [&w](float px, float py) {
                return px >= w.Links && px <= w.Rechts && py >= w.Unten && py <= w.Oben;
            };
            // Rows with the mark or a tip outside the window are passed over; the count at the end
            // makes sure enough rows were really compared.
            if (!innen(x, y) || !innen(xe, ye) || !innen(xe, y) || !innen(x, ye))
                continue;
            ++gezaehlt;
            QVERIFY2(enthalten(QStringLiteral("#b00000"), mm(x, y), mm(xe, ye)),
                     qPrintable(QString::number(z.t)));
            QVERIFY(enthalten(QStringLiteral("#006400"), mm(x, y), mm(xe, y)));
            QVERIFY(enthalten(QStringLiteral("#006400"), mm(x, y), mm(x, ye)));
        }
        QVERIFY(gezaehlt >= 4);
    }

    // The two entries, off at start; the second greyed and off while the first is off. The
    // label says what the arrows mean with the current dt, above the lower bound's label.
    void menueUndLegende()
    {
        auto f = NeuesFenster();
        QAction* pfeile = Eintrag(*f, QStringLiteral("Geschwindigkeits&pfeile"));
        QAction* zerlegen = Eintrag(*f, QStringLiteral("Pfeile &zerlegen"));
        QVERIFY(pfeile && zerlegen);
        QVERIFY(!pfeile->isChecked() && !zerlegen->isChecked() && !zerlegen->isEnabled());
        // Finds the text among those the window reports, then the label in Panel1 that shows the
        // same words. It returns null if either is missing, and is called afresh after each change
        // because the text follows dt.
        const auto legende = [&f]() -> const Beschriftung* {
            for (const Bildtext& t : Anschluss(*f).Stand().texte) {
                if (t.text.startsWith(QStringLiteral("Pfeile:")))
                    for (auto* b : f->Panel1->findChildren<Beschriftung*>())
                        if (b->text() == t.text)
                            return b;
            }
            return nullptr;
        };
        QVERIFY(!legende());

        pfeile->trigger();
        QVERIFY(zerlegen->isEnabled());
        QVERIFY(Anschluss(*f).Stand().auswahl.pfeile);
        QVERIFY(!Anschluss(*f).Stand().auswahl.zerlegen);
        zerlegen->trigger();
        QVERIFY(Anschluss(*f).Stand().auswahl.zerlegen);
        const Beschriftung* l = legende();
        QVERIFY(l);
        QCOMPARE(l->text(),
                 QStringLiteral("Pfeile: Weg in 0,10 s bei gleichbleibender Geschwindigkeit"));
        QVERIFY(l->x() <= f->Image1->x() + 5);
        // The label must end above the top of the lower bound's label, but by less than 10 pixels:
        // with that one at y = 500, its bottom row lies between 491 and 499.
        QVERIFY(l->geometry().bottom() < f->L_yUnten->y());
        QVERIFY(l->geometry().bottom() > f->L_yUnten->y() - 10);

        // The slider counts hundredths of a second, so 5 means 0.05 s. The label has to follow
        // without the menu being touched again.
        ParameterZu(QStringLiteral("E_dt")).balken->setValue(5);
        QVERIFY(legende());
        QCOMPARE(legende()->text(),
                 QStringLiteral("Pfeile: Weg in 0,05 s bei gleichbleibender Geschwindigkeit"));

        pfeile->trigger();
        // Switching the arrows off must also clear the second entry's tick, not just grey it, or
        // the parts would come back with the arrows.
        QVERIFY(!zerlegen->isChecked() && !zerlegen->isEnabled());
        QVERIFY(!Anschluss(*f).Stand().auswahl.zerlegen);
        QVERIFY(!legende());

        // As a settings file or "--draw" gives them.
        Zeichenwahl wahl;
        wahl.auswahl.pfeile = true;
        wahl.auswahl.zerlegen = true;
        Anschluss(*f).SetzeWerte({}, wahl);
        QVERIFY(pfeile->isChecked() && zerlegen->isChecked() && zerlegen->isEnabled());
        // `zerlegen` stays true in this selection, so the window is handed parts without arrows
        // and has to switch both off itself.
        wahl.auswahl.pfeile = false;
        Anschluss(*f).SetzeWerte({}, wahl);
        QVERIFY(!pfeile->isChecked() && !zerlegen->isChecked());
        QVERIFY(!Anschluss(*f).Stand().auswahl.zerlegen);
    }

    // "--draw" and a settings file's draw key name them, the parts only with the arrows.
    void woerter()
    {
        const std::optional<Zeichenwahl> wahl =
            LiesZeichenliste(QStringLiteral("throw,velocity,components"));
        QVERIFY(wahl && wahl->auswahl.pfeile && wahl->auswahl.zerlegen && wahl->auswahl.ueberl);
        // Writing the list back must give the same words in the same order; the settings text
        // below is taken through the same round trip.
        QCOMPARE(Zeichenlistentext(*wahl), QStringLiteral("throw,velocity,components"));
        Einstellungen e;
        e.parameter = {200, 0, 0, 150, 0.1f, 1};
        e.zeichnen = *wahl;
        const QByteArray text = Einstellungstext(e);
        QVERIFY(text.contains("draw=throw,velocity,components"));
        QCOMPARE(LiesEinstellungen(text).zeichnen, wahl);

        // Parts alone are no arrows in the window.
        auto f = NeuesFenster();
        Anschluss(*f).SetzeWerte({}, LiesZeichenliste(QStringLiteral("throw,components")));
        QVERIFY(!Anschluss(*f).Stand().auswahl.pfeile && !Anschluss(*f).Stand().auswahl.zerlegen);
    }

    // Drawn as each flash is, in the run's screen picture and in its replay alike.
    void imLaufUndImNachspiel()
    {
        Lauf l;
        Hauptfenster& f = Anschluss(*l.f);
        f.SetzePfeile(true, true);
        l.Los();
        l.BisZumEnde(0.05);
        // Counts pixels of exactly the arrow colour; blended shades do not count.
        const auto rot = [](const QImage& bild) {
            int n = 0;
            for (int j = 0; j < bild.height(); ++j) {
                for (int i = 0; i < bild.width(); ++i)
                    n += bild.pixelColor(i, j) == QColor::fromRgb(Pfeilfarbe);
            }
            return n;
        };
        const QImage schirm = f.Bildschirmbild();
        // With PFEILBILD set to a file path the picture is also saved there to look at; otherwise
        // nothing is written.
        if (!qEnvironmentVariableIsEmpty("PFEILBILD"))
            schirm.save(qEnvironmentVariable("PFEILBILD"));
        // Without this lower limit the comparison at the end would also hold for two pictures with
        // no arrows at all.
        QVERIFY(rot(schirm) > 100);
        const Laufaufnahme* aufnahme = LetzterLauf(f);
        QVERIFY(aufnahme);
        Nachspiel nachspiel(*aufnahme);
        QImage bild;
        // The replay is stepped through picture by picture, and `bild` keeps the last one, which
        // should show the same flashes as the screen after the run.
        while (nachspiel.naechstes() < nachspiel.folge().bilder())
            bild = nachspiel.NaechstesBild();
        QCOMPARE(rot(bild), rot(schirm));
    }
};

// The tests create windows and widgets, so they need the full application object that this macro
// sets up.
QTEST_MAIN(TestPfeile)
#include "test_pfeile.moc"
