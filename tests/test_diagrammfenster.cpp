// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Diagramme": the curves and axes as plain values, the charts following the value
// table through a run, löschen and a redraw, one window only, copying and saving.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "diagramme/diagrammfenster.h"
#include "diagramme/energieseite.h"
#include "diagrammhilfe.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/ausgabetext.h"
#include "modell/energie.h"
#include "modell/messreihenstand.h"
#include "modell/messwerte.h"
#include "schnittstelle/hauptfenster.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"
#include "unterricht/diagramme.h"
#include "unterricht/kennwertfenster.h"
#include "unterricht/wurfvergleich.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// The window opened through the program's entry and brought up to the table.
Diagrammfenster& Oeffnen()
{
    // Form1 is dereferenced here, so a test makes its Lauf before it calls this. A window that is
    // already there is shown again rather than made twice, which einFensterNeben() checks.
    ZeigeDiagramme(Anschluss(*Form1));
    Diagrammfenster* d = OffenesFenster();
    if (!d)
        qFatal("no diagram window");
    // Every change followed at the next turn of the event loop, not after a real-time pause.
    d->SetzeMindestabstand(0);
    // Brings in at once what the table already holds. Tests that open the window after the run
    // rely on it.
    d->Nachfuehren();
    return *d;
}

// A chart's series by name and kind.
template <class Reihe> Reihe* Serie(const QChartView* ansicht, const QString& name)
{
    for (QAbstractSeries* s : ansicht->chart()->series()) {
        // A motion's marks and its curve are two series under one name, so the type has to decide
        // as well as the name. The result is null when no series fits both.
        if (auto* r = qobject_cast<Reihe*>(s); r && r->name() == name)
            return r;
    }
    return nullptr;
}

// The points marked at the flashes. The list is empty both when the series is missing and when it
// has no points; a test that has to tell these apart asks Serie() instead.
QList<QPointF> Marken(const QChartView* ansicht, const QString& name)
{
    const QScatterSeries* s = Serie<QScatterSeries>(ansicht, name);
    return s ? s->points() : QList<QPointF>{};
}

// The points of the drawn line, sampled more closely than the flashes. As with Marken(), a missing
// series gives an empty list.
QList<QPointF> Kurve(const QChartView* ansicht, const QString& name)
{
    const QLineSeries* s = Serie<QLineSeries>(ansicht, name);
    return s ? s->points() : QList<QPointF>{};
}

// The first axis in that direction: the horizontal one carries t, the vertical one the quantity.
// Null when there is none or when it is not a value axis; value(0) keeps an empty list from being
// read out of range.
QValueAxis* Achse(const QChartView* ansicht, Qt::Orientation richtung)
{
    return qobject_cast<QValueAxis*>(ansicht->chart()->axes(richtung).value(0));
}

// Ticks on the test clock until the run ends by itself.
void LaufBisZumEnde(Lauf& lauf, double schritt = 0.01)
{
    lauf.Los();
    // The bound of 10 s ends the loop even if the run does not stop by itself. Time starts at 0 on
    // each call, whatever the clock showed before.
    for (double t = 0; lauf.Laeuft() && t < 10; t += schritt)
        lauf.Tick(t);
}

// Compares with the expected value `b`: within 1e-4 of its size when that is above 1, within a
// plain 1e-4 below. For b = -490.5 a difference of 0.049 passes, for b = 0.8 only 0.0001. This
// leaves room for values that went through float.
bool Nah(double a, double b)
{
    return std::abs(a - b) <= 1e-4 * std::max(1.0, std::abs(b));
}

// Chooses `eintrag` in the chart's context menu with the keyboard, as a user does. False when
// the menu did not show it.
bool Waehle(QChartView* ansicht, const QString& eintrag)
{
    bool gewaehlt = false;
    // Queued before the signal is sent, because the open menu holds up the code after the signal.
    // The function then runs from the menu's own event loop, while the menu is the active popup.
    QTimer::singleShot(0, ansicht, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue)
            return;
        const QList<QAction*> eintraege = menue->actions();
        // The text is compared as it was set, with the & of its shortcut letter, so callers pass
        // "Diagramm &kopieren".
        const auto a = std::ranges::find(eintraege, eintrag, &QAction::text);
        if (a == eintraege.end()) {
            // Left open, the menu would keep the signal below from returning and the test would
            // hang.
            menue->close();
            return;
        }
        // Return triggers the active entry, so the wanted one is made active first.
        menue->setActiveAction(*a);
        gewaehlt = true;
        QTest::keyClick(menue, Qt::Key_Return);
    });
    // Sent directly instead of a right click; the result is read after the menu has closed.
    Q_EMIT ansicht->customContextMenuRequested(QPoint(20, 20));
    return gewaehlt;
}

// The motions the legend names, in its order.
QStringList Legende(const QChartView* ansicht)
{
    QStringList namen;
    // Hidden markers are left out, so a series that is not shown does not count. A motion has
    // marks and a curve under one name; the tests expect the name once, so a marker shown for both
    // would fail.
    for (const QLegendMarker* m : ansicht->chart()->legend()->markers())
        if (m->isVisible())
            namen << m->label();
    return namen;
}

} // namespace

// A test makes a Lauf, which brings the main window, a clock set by hand and a list of caught
// messages. It opens the charts with Oeffnen(), drives the run with LaufBisZumEnde() and lets
// processEvents() bring the charts up to date. What they show is then compared with the table in
// Messwerte() or with the formulas of the motion.
class TestDiagrammfenster : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void nachEinemLauf_data();
    void nachEinemLauf();
    void deckungsgleicheBleibenSichtbar();
    void nurGewaehlte_data();
    void nurGewaehlte();
    void messwerte();
    void leerZeigtAchsenUndHinweis();
    void messreihe();
    void tastaturUndScreenreader();
    void loeschenLeert();
    void nachzeichnenErsetzt();
    void liveEinPunktProBlitz();
    void geschlossenHoltEsBeimOeffnenNach();
    void mitLuftwiderstand();
    void hinterDenMesswertenWartenDieDiagramme();
    void einFensterNeben();
    void passtAufDenBildschirm();
    void markenAmRandGanz();
    void nebenDenKennwerten();
    void schliesstMitDemHauptfenster();
    void menue();
    void englisch();
    void kopieren();
    void speichern();
    void speichernFehlschlag_data();
    void speichernFehlschlag();
    void energie();
    void energieMitLuft();
    void energieEnglisch();
    void behalteneWuerfe();
};

void TestDiagrammfenster::initTestCase()
{
    DiagrammsuiteVorbereiten();
}

void TestDiagrammfenster::init()
{
    // QTest calls this before each test function and each data row, the place to reset what the
    // tests share through globals such as Messwerte().
    Grundzustand();
}

void TestDiagrammfenster::nachEinemLauf_data()
{
    // Flashes come every 0.1 s from t = 0 on, so 8 marks end at 0.7 s and 9 marks at 0.8 s. The
    // last throw marks lie at y = -490.5 · 0.49 = -240.3 cm for 0° and 100 · 0.8 - 490.5 · 0.64 =
    // -233.9 cm for 30°.
    QTest::addColumn<int>("winkel");
    QTest::addColumn<int>("marken");
    QTest::addColumn<double>("tAchse"); // the t axis' end once fitted
    QTest::newRow("default throw, 200 cm/s at 0°") << 0 << 8 << 0.8;
    QTest::newRow("30°") << 30 << 9 << 1.0;
}

void TestDiagrammfenster::nachEinemLauf()
{
    QFETCH(int, winkel);
    QFETCH(int, marken);
    QFETCH(double, tAchse);
    Lauf lauf;
    lauf.f->SB_Winkel->setValue(winkel);
    lauf.f->CB_Fall->setChecked(true);
    lauf.f->CB_gleichf->setChecked(true);
    // Opened before the run starts, so the charts have to follow it mark by mark instead of being
    // filled once at the end.
    Diagrammfenster& d = Oeffnen();
    LaufBisZumEnde(lauf);
    // With the shortest interval set to 0 in Oeffnen(), the last change is drawn at this turn of
    // the event loop.
    QCoreApplication::processEvents();
    const QChartView* xa = d.xAnsicht();
    const QChartView* ya = d.yAnsicht();
    const QChartView* va = d.vyAnsicht();
    const QString wurf = QStringLiteral("Wurf"), fall = QStringLiteral("Fall"),
                  gleichf = QStringLiteral("gleichförmige Bewegung");

    // The marks: t = k · dt, worked out here from the model rather than taken from the table.
    const double a = winkel * M_PI / 180, vx = 200 * std::cos(a), vy = 200 * std::sin(a);
    const auto pruefe = [&](const QList<QPointF>& punkte, auto soll, const char* was) {
        // A failed QCOMPARE leaves only this lambda, not the test function. That is enough to keep
        // the index below within the list, and the failure is recorded all the same.
        QCOMPARE(punkte.size(), marken);
        for (int k = 0; k < marken; ++k) {
            // The interval is the float 0.1f and the product is rounded to float again, so the
            // expected time carries the same small error as a time kept in float.
            const double t = float(k * double(0.1f));
            QVERIFY2(Nah(punkte[k].x(), t), was);
            QVERIFY2(Nah(punkte[k].y(), soll(t)), qPrintable(QStringLiteral("%1 at t = %2: %3")
                                                                 .arg(QLatin1String(was))
                                                                 .arg(t)
                                                                 .arg(punkte[k].y())));
        }
    };
    pruefe(
        Marken(xa, wurf), [&](double t) { return vx * t; }, "x of the throw");
    pruefe(
        Marken(xa, gleichf), [&](double t) { return vx * t; }, "x of the uniform motion");
    // Lengths are in cm and g is 981 cm/s², so half of it, 490.5, stands before t².
    pruefe(
        Marken(ya, wurf), [&](double t) { return vy * t - 490.5 * t * t; }, "y of the throw");
    pruefe(
        Marken(ya, fall), [&](double t) { return -490.5 * t * t; }, "y of the fall");
    pruefe(
        Marken(ya, gleichf), [&](double t) { return vy * t; }, "y of the uniform motion");
    pruefe(
        Marken(va, wurf), [&](double t) { return vy - 981 * t; }, "vy of the throw");
    pruefe(
        Marken(va, fall), [&](double t) { return -981 * t; }, "vy of the fall");
    pruefe(
        Marken(va, gleichf), [&](double) { return vy; }, "vy of the uniform motion");
    QVERIFY2(!Serie<QScatterSeries>(xa, fall) && !Serie<QLineSeries>(xa, fall),
             "the fall's x is 0 and not drawn");

    // The curves run from the origin to the last mark, through every mark.
    for (const auto& [ansicht, name] :
         {std::pair{xa, wurf}, std::pair{xa, gleichf}, std::pair{ya, wurf}, std::pair{ya, fall},
          std::pair{ya, gleichf}, std::pair{va, wurf}, std::pair{va, fall},
          std::pair{va, gleichf}}) {
        // At least 21 samples against 8 or 9 marks: a line merely joining the marks would fail
        // here.
        const QList<QPointF> kurve = Kurve(ansicht, name);
        const QList<QPointF> punkte = Marken(ansicht, name);
        QVERIFY(kurve.size() > 20);
        QCOMPARE(kurve.constFirst().x(), 0.0);
        // The velocity curves start at the launch value, 100 cm/s for the throw at 30°, so only x
        // and y have to begin at 0.
        if (ansicht != va)
            QCOMPARE(kurve.constFirst().y(), 0.0);
        QCOMPARE(kurve.constLast(), punkte.constLast());
        // The curve's sample nearest to each mark, with the curve between samples straight.
        for (const QPointF& p : punkte) {
            // The first sample not earlier than the mark. The search needs the samples in order of
            // time, and finding none would mean that the curve stops short of the mark.
            const auto nach = std::ranges::lower_bound(kurve, p.x(), {}, &QPointF::x);
            QVERIFY(nach != kurve.end());
            // A sample at the mark's own time is compared directly. The test for the first sample
            // also keeps the step back to `nach - 1` within the list.
            if (nach->x() == p.x() || nach == kurve.begin()) {
                QVERIFY(Nah(nach->y(), p.y()));
                continue;
            }
            const QPointF vor = *(nach - 1);
            const double anteil = (p.x() - vor.x()) / (nach->x() - vor.x());
            const double y = vor.y() + anteil * (nach->y() - vor.y());
            // A straight piece between two samples departs from a parabola by at most a · h² / 8.
            // With 21 samples spread evenly over 0.7 s, h is 0.035 s and the gap 981 · 0.035² / 8
            // = 0.15, well below the 0.5 allowed.
            QVERIFY2(std::abs(y - p.y()) < 0.5, qPrintable(name));
        }
    }

    // Axes: one t range for all charts, holding every mark; titles with units.
    const QValueAxis* tx = Achse(xa, Qt::Horizontal);
    const QValueAxis* ty = Achse(ya, Qt::Horizontal);
    QCOMPARE(tx->min(), ty->min());
    QCOMPARE(tx->max(), ty->max());
    QCOMPARE(Achse(va, Qt::Horizontal)->max(), tx->max());
    QCOMPARE(tx->min(), 0.0);
    QVERIFY(tx->max() >= Marken(xa, wurf).constLast().x());
    QCOMPARE(tx->titleText(), QStringLiteral("t in s"));
    QCOMPARE(Achse(xa, Qt::Vertical)->titleText(), QStringLiteral("x in cm"));
    QCOMPARE(Achse(ya, Qt::Vertical)->titleText(), QStringLiteral("y in cm"));
    QCOMPARE(Achse(va, Qt::Vertical)->titleText(), QStringLiteral("vy in cm/s"));
    // The fall has the lowest velocity at its last mark, about -981 · 0.7 = -687 cm/s after 8
    // marks, so the axis holds the other values if it holds this one.
    QVERIFY(Achse(va, Qt::Vertical)->min() <= Marken(va, fall).constLast().y());
    QVERIFY(Achse(ya, Qt::Vertical)->min() <= Marken(ya, wurf).constLast().y());
    // The axes grow in steps during the run and fit the marks afterwards.
    d.AchsenStraffen();
    // The same axis objects as before are read again: tightening changes their range and does not
    // replace them.
    QVERIFY(Nah(tx->max(), tAchse));
    QVERIFY(Nah(ty->max(), tAchse));
    QCOMPARE(xa->chart()->title(), QStringLiteral("x über t"));
    QCOMPARE(ya->chart()->title(), QStringLiteral("y über t"));
    QCOMPARE(va->chart()->title(), QStringLiteral("vy über t"));
    for (const QChartView* ansicht : {xa, ya, va}) {
        QVERIFY(ansicht->chart()->localizeNumbers());
        QCOMPARE(ansicht->chart()->locale().decimalPoint(), QStringLiteral(","));
    }

    // The legend names each motion once; a motion has one colour and one mark, of one size,
    // in every chart.
    QCOMPARE(Legende(xa), (QStringList{wurf, gleichf}));
    QCOMPARE(Legende(ya), (QStringList{wurf, fall, gleichf}));
    QCOMPARE(Legende(va), (QStringList{wurf, fall, gleichf}));
    // A set keeps equal colours once, so its size of 3 at the end shows that no two motions share
    // one.
    QSet<QRgb> farben;
    for (const QString& name : {wurf, fall, gleichf}) {
        const QScatterSeries* marken = Serie<QScatterSeries>(ya, name);
        farben.insert(marken->color().rgb());
        for (const QChartView* ansicht : {xa, ya, va}) {
            // The fall has no series in the x chart, and Serie() would return null here.
            if (ansicht == xa && name == fall)
                continue;
            const QScatterSeries* m = Serie<QScatterSeries>(ansicht, name);
            QCOMPARE(m->color(), marken->color());
            QCOMPARE(m->markerShape(), marken->markerShape());
            QCOMPARE(m->markerSize(), marken->markerSize());
            QCOMPARE(Serie<QLineSeries>(ansicht, name)->color(), marken->color());
        }
    }
    QCOMPARE(farben.size(), 3);
}

namespace {

// Marks that coincide (the throw's and the uniform motion's x, all three at t = 0, the throw
// and the fall at 0°) all stay in sight: every mark is drawn inside the hollow ones drawn
// before it, and its line is narrower than theirs.
bool AlleSichtbar(const QChartView* ansicht)
{
    QList<const QScatterSeries*> marken;
    QList<const QLineSeries*> linien;
    for (const QAbstractSeries* s : ansicht->chart()->series()) {
        // A measured series is no motion: its crosses lie above all marks.
        if (s->name() == QStringLiteral("Messreihe"))
            continue;
        if (auto* m = qobject_cast<const QScatterSeries*>(s))
            marken << m;
        else if (auto* l = qobject_cast<const QLineSeries*>(s))
            linien << l;
    }
    // Neighbours are compared in the order they were added, the lower one first. The same index
    // has to mean the same motion in both lists, so marks and lines must be added in the same
    // order.
    for (qsizetype i = 1; i < marken.size(); ++i) {
        const QScatterSeries* unten = marken[i - 1];
        // The lower mark must be unfilled, and its hole, the size less the pen on both sides, must
        // take at least 0.7 of the next mark's size. A ring of 16 with a pen of 2, for instance,
        // has a hole of 12 and admits a next mark of up to 17. Lines may be equally wide only when
        // their styles differ.
        if (unten->brush().style() != Qt::NoBrush ||
            unten->markerSize() - 2 * unten->pen().widthF() < marken[i]->markerSize() * 0.7 ||
            (linien[i - 1]->pen().widthF() <= linien[i]->pen().widthF() &&
             linien[i - 1]->pen().style() == linien[i]->pen().style()))
            return false;
    }
    return true;
}

} // namespace

void TestDiagrammfenster::deckungsgleicheBleibenSichtbar()
{
    Lauf lauf;
    lauf.f->CB_Fall->setChecked(true);
    lauf.f->CB_gleichf->setChecked(true);
    // No run is needed: pens, sizes and order belong to the series and are there while the charts
    // are still empty.
    const Diagrammfenster& d = Oeffnen();
    for (const QChartView* ansicht : {d.xAnsicht(), d.yAnsicht(), d.vyAnsicht()})
        QVERIFY2(AlleSichtbar(ansicht), qPrintable(ansicht->chart()->title()));
}

// Only the motions ticked when the run began; the value table keeps all of them.
void TestDiagrammfenster::nurGewaehlte_data()
{
    QTest::addColumn<bool>("gleichf");
    QTest::addColumn<bool>("fall");
    QTest::addColumn<bool>("ueberl");
    // The names expected in the legend of the x chart; the column `y` holds for both y and vy.
    // They differ where the fall is ticked, since its x is not drawn.
    QTest::addColumn<QStringList>("x");
    QTest::addColumn<QStringList>("y");
    const QString w = QStringLiteral("Wurf"), f = QStringLiteral("Fall"),
                  g = QStringLiteral("gleichförmige Bewegung");
    QTest::newRow("default: the throw")
        << false << false << true << QStringList{w} << QStringList{w};
    QTest::newRow("the fall alone") << false << true << false << QStringList{} << QStringList{f};
    // The fall comes before the uniform motion in the legend, a fixed order that does not follow
    // the order of the boxes here.
    QTest::newRow("uniform motion and fall")
        << true << true << false << QStringList{g} << QStringList{f, g};
    QTest::newRow("none") << false << false << false << QStringList{} << QStringList{};
}

void TestDiagrammfenster::nurGewaehlte()
{
    QFETCH(bool, gleichf);
    QFETCH(bool, fall);
    QFETCH(bool, ueberl);
    QFETCH(QStringList, x);
    QFETCH(QStringList, y);
    Lauf lauf;
    lauf.f->SB_Winkel->setValue(30);
    lauf.f->CB_gleichf->setChecked(gleichf);
    lauf.f->CB_Fall->setChecked(fall);
    lauf.f->CB_Ueberl->setChecked(ueberl);
    Diagrammfenster& d = Oeffnen();
    LaufBisZumEnde(lauf);
    // Ticked or not once the run is under way, the charts keep what was ticked at its start.
    lauf.f->CB_gleichf->setChecked(!gleichf);
    QCoreApplication::processEvents();
    QCOMPARE(Legende(d.xAnsicht()), x);
    QCOMPARE(Legende(d.yAnsicht()), y);
    QCOMPARE(Legende(d.vyAnsicht()), y);
    // A motion that is not ticked keeps its series but hides it. Marks and curve have to agree
    // with the legend, or a line without a name would be left in the chart.
    for (const QChartView* ansicht : {d.xAnsicht(), d.yAnsicht(), d.vyAnsicht()})
        for (const QAbstractSeries* s : ansicht->chart()->series())
            QCOMPARE(s->isVisible(), Legende(ansicht).contains(s->name()));
    // Nine flashes at 30°, as in nachEinemLauf(), and nine columns in every row of data, also when
    // nothing is ticked.
    QCOMPARE(d.werteansicht()->model()->rowCount(), 9);
    QCOMPARE(d.werteansicht()->model()->columnCount(), 9);
    // A redraw takes what is ticked then.
    lauf.f->SB_Anpassen->click();
    // A spin box reports only a real change, so the angle goes from 30 to 31 to start the redraw.
    // By then the box for the uniform motion holds the opposite of its value at the start, which
    // the next check expects.
    lauf.f->SB_Winkel->setValue(31);
    QCoreApplication::processEvents();
    QCOMPARE(Legende(d.yAnsicht()).contains(QStringLiteral("gleichförmige Bewegung")), !gleichf);
}

namespace {

// Finds the hint by the start of its German text, so it cannot be used with the translation
// installed. A chart without any such item ends the program, because a missing hint is not the
// same as a hidden one.
bool HinweisSichtbar(const QChartView* ansicht)
{
    for (const QGraphicsItem* i : ansicht->scene()->items()) {
        if (auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(i);
            text && text->text().startsWith(QStringLiteral("Noch keine Marken")))
            return text->isVisible();
    }
    qFatal("no hint");
}

// Counts the points of the curves as well as the marks, hidden series included, so 0 means that
// nothing at all is left in the three charts. The energy chart is not counted. The cast requires
// each series there to be an XY series.
int AlleMarken(const Diagrammfenster& d)
{
    int n = 0;
    for (const QChartView* ansicht : {d.xAnsicht(), d.yAnsicht(), d.vyAnsicht()})
        for (QAbstractSeries* s : ansicht->chart()->series())
            n += int(static_cast<QXYSeries*>(s)->count());
    return n;
}

} // namespace

// The tab "Messwerte": the value table as a table view, following the run, the same text
// as the copied values, and Ctrl+C copying the chosen cells.
void TestDiagrammfenster::messwerte()
{
    Lauf lauf;
    // These values give numbers that are easy to follow: at the second flash the throw's vy is 250
    // · sin 40° - 98.1 = 160.7 - 98.1 = 62.6 cm/s.
    lauf.f->SB_vgleichf->setValue(250);
    lauf.f->SB_Winkel->setValue(40);
    lauf.f->SB_Hoehe->setValue(50);
    Diagrammfenster& d = Oeffnen();
    QCOMPARE(d.reiter()->tabText(1), QStringLiteral("&Messwerte"));
    d.reiter()->setCurrentIndex(1);
    QTableView* ansicht = d.werteansicht();
    const QAbstractItemModel* modell = ansicht->model();
    QCOMPARE(modell->rowCount(), 0);
    QStringList koepfe;
    for (int s = 0; s < modell->columnCount(); ++s)
        koepfe << modell->headerData(s, Qt::Horizontal).toString();
    QCOMPARE(koepfe, Spaltenkoepfe());

    lauf.Los();
    // Runs its own loop instead of LaufBisZumEnde(), because the row count has to agree with the
    // table after every single tick.
    for (double t = 0; lauf.Laeuft() && t < 10; t += 0.01) {
        lauf.Tick(t);
        QCoreApplication::processEvents();
        QCOMPARE(std::size_t(modell->rowCount()), Messwerte().zeilen().size());
    }
    const std::vector<Messzeile>& zeilen = Messwerte().zeilen();
    QVERIFY(zeilen.size() > 5);
    // Cell by cell the copied text, whose numbers the value table's suite checks.
    QStringList reihen = Tabellentext(zeilen).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first line holds the headings, which were compared above; without it, line r matches row
    // r of the model.
    reihen.removeFirst();
    for (int r = 0; r < modell->rowCount(); ++r) {
        QStringList zellen;
        for (int s = 0; s < modell->columnCount(); ++s)
            zellen << modell->index(r, s).data().toString();
        QCOMPARE(zellen.join(QLatin1Char('\t')), reihen.at(r));
    }
    // vy of the throw at the second flash, from the formula: v sin α − 981 t.
    QCOMPARE(modell->index(1, 6).data().toString(),
             Zahltext(250 * std::sin(40 * M_PI / 180) - 981 * 0.1, 1));

    ansicht->setFocus();
    ansicht->selectionModel()->select(QItemSelection(modell->index(1, 0), modell->index(2, 1)),
                                      QItemSelectionModel::Select);
    // Emptied first, so that text left from before cannot pass for a copy that did not happen.
    QApplication::clipboard()->clear();
    QTest::keyClick(ansicht, Qt::Key_C, Qt::ControlModifier);
    const QStringList zeile1 = reihen.at(1).split(QLatin1Char('\t'));
    const QStringList zeile2 = reihen.at(2).split(QLatin1Char('\t'));
    // The copy holds the chosen cells only, without headings, with tabs between the cells and a
    // line break after each row, the last one included.
    QCOMPARE(QApplication::clipboard()->text(),
             zeile1.mid(0, 2).join(QLatin1Char('\t')) + QLatin1Char('\n') +
                 zeile2.mid(0, 2).join(QLatin1Char('\t')) + QLatin1Char('\n'));
    const QList<QAction*> eintraege = ansicht->actions();
    QVERIFY(std::ranges::find(eintraege, QStringLiteral("Auswahl &kopieren"), &QAction::text) !=
            eintraege.end());

    lauf.f->BB_loeschen->click();
    // The table is empty straight after the click, without a turn of the event loop. The second
    // check shows that an update still waiting does not bring rows back.
    QCOMPARE(modell->rowCount(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(modell->rowCount(), 0);
}

void TestDiagrammfenster::leerZeigtAchsenUndHinweis()
{
    Lauf lauf;
    const Diagrammfenster& d = Oeffnen();
    QCOMPARE(AlleMarken(d), 0);
    QVERIFY(HinweisSichtbar(d.xAnsicht()));
    QVERIFY(HinweisSichtbar(d.yAnsicht()));
    // Without any data the axis still needs a range, or the empty chart would show no scale.
    QVERIFY(Achse(d.yAnsicht(), Qt::Horizontal)->max() > 0);
    QVERIFY(lauf.meldungen.meldungen.isEmpty());
}

// A measured series, opened with the window through the picture's menu: red crosses at its
// points in x and y, named in the legend, inside the axes and not hidden by the hint; a tab
// of its own with the distances after a fit. Removed, it leaves neither.
void TestDiagrammfenster::messreihe()
{
    Lauf lauf;
    auto* stand = lauf.f->findChild<Messreihenstand*>();
    QVERIFY(stand);
    // The points are t, x and y. The values have exact binary forms, so they can be compared
    // without a tolerance, and y goes below zero to make the axis reach down as well.
    stand->Setze({{0, 0, 0}, {0.75, 180.5, 60.25}, {1.5, 361, -150}});
    const QList<QAction*> eintraege = lauf.f->findChild<Bildmenue*>()->menue()->actions();
    const auto eintrag =
        std::ranges::find(eintraege, QStringLiteral("Dia&gramme …"), &QAction::text);
    QVERIFY(eintrag != eintraege.end());
    (*eintrag)->trigger();
    Diagrammfenster* d = OffenesFenster();
    QVERIFY(d);
    QCoreApplication::processEvents();
    const QString name = QStringLiteral("Messreihe");
    QCOMPARE(Marken(d->xAnsicht(), name), (QList<QPointF>{{0, 0}, {0.75, 180.5}, {1.5, 361}}));
    QCOMPARE(Marken(d->yAnsicht(), name), (QList<QPointF>{{0, 0}, {0.75, 60.25}, {1.5, -150}}));
    // The series holds places and no velocities, so the vy chart gets no crosses and its hint
    // stays, as checked further down.
    QVERIFY(!Serie<QScatterSeries>(d->vyAnsicht(), name));
    for (QChartView* ansicht : {d->xAnsicht(), d->yAnsicht()}) {
        QVERIFY(Legende(ansicht).contains(name));
        QVERIFY(!HinweisSichtbar(ansicht));
        QVERIFY(Achse(ansicht, Qt::Horizontal)->max() >= 1.5);
        // The cross is drawn where its point lies, in red.
        QScatterSeries* kreuze = Serie<QScatterSeries>(ansicht, name);
        const QImage bild = ansicht->grab().toImage();
        for (const QPointF& p : kreuze->points()) {
            // The point goes from chart values to a position in the scene and from there to the
            // pixel in the view, the same grid as the grabbed picture.
            const QPoint mitte = ansicht->mapFromScene(ansicht->chart()->mapToPosition(p, kreuze));
            const QColor farbe = bild.pixelColor(mitte);
            // Limits instead of one exact red, since smoothed edges mix the colour with what lies
            // beneath.
            QVERIFY2(farbe.red() > 150 && farbe.green() < 90 && farbe.blue() < 90,
                     qPrintable(farbe.name()));
        }
    }
    QVERIFY(HinweisSichtbar(d->vyAnsicht()));
    // There was no run, so it is the measured points alone that stretch the axes.
    QVERIFY(Achse(d->xAnsicht(), Qt::Vertical)->max() >= 361);
    QVERIFY(Achse(d->yAnsicht(), Qt::Vertical)->min() <= -150);
    QVERIFY(Achse(d->yAnsicht(), Qt::Vertical)->max() >= 60.25);

    QCOMPARE(d->reiter()->tabText(2), QStringLiteral("Mess&reihe"));
    QVERIFY(d->reiter()->isTabVisible(2));
    d->reiter()->setCurrentIndex(2);
    QTableView* ansicht = d->reihenansicht();
    const QAbstractItemModel* modell = ansicht->model();
    // Reads headings and cells afresh on each call, because the fit adds a column and the removal
    // takes the rows away.
    const auto tabelle = [modell] {
        QStringList zeilen;
        QStringList koepfe;
        for (int s = 0; s < modell->columnCount(); ++s)
            koepfe << modell->headerData(s, Qt::Horizontal).toString();
        zeilen << koepfe.join(QLatin1Char('\t'));
        for (int r = 0; r < modell->rowCount(); ++r) {
            QStringList zellen;
            for (int s = 0; s < modell->columnCount(); ++s)
                zellen << modell->index(r, s).data().toString();
            zeilen << zellen.join(QLatin1Char('\t'));
        }
        return zeilen;
    };
    // Three decimals for the time and one for the places; 60.25 becomes 60,3, so a half is rounded
    // up.
    QCOMPARE(tabelle(),
             (QStringList{QStringLiteral("t in s\tx in cm\ty in cm"),
                          QStringLiteral("0,000\t0,0\t0,0"), QStringLiteral("0,750\t180,5\t60,3"),
                          QStringLiteral("1,500\t361,0\t-150,0")}));
    // One distance for each measured point, in the same order. With them the fourth column
    // appears, and 1.255 is shown as 1,26.
    stand->SetzeModell({{0, 0}, {1.5, 361}}, {0.5, 1.255, 0});
    QCOMPARE(tabelle(), (QStringList{QStringLiteral("t in s\tx in cm\ty in cm\tAbstand in cm"),
                                     QStringLiteral("0,000\t0,0\t0,0\t0,50"),
                                     QStringLiteral("0,750\t180,5\t60,3\t1,26"),
                                     QStringLiteral("1,500\t361,0\t-150,0\t0,00")}));
    // Chosen cells copy as in the value table: the rows and columns that hold one.
    ansicht->setFocus();
    // Two single cells in different rows and columns. The copy spans rows 1 and 2 and columns 1
    // and 3, and leaves the cells not chosen empty: "180,5" and nothing, then nothing and "0,00".
    ansicht->selectionModel()->select(modell->index(1, 1), QItemSelectionModel::Select);
    ansicht->selectionModel()->select(modell->index(2, 3), QItemSelectionModel::Select);
    QApplication::clipboard()->clear();
    QTest::keyClick(ansicht, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("180,5\t\n\t0,00\n"));
    QTest::keyClick(ansicht, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ansicht, Qt::Key_C, Qt::ControlModifier);
    QStringList alles = tabelle();
    alles.removeFirst();
    QCOMPARE(QApplication::clipboard()->text(), alles.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    stand->Entferne();
    QCOMPARE(modell->rowCount(), 0);
    QVERIFY(!d->reiter()->isTabVisible(2));
    // The hidden tab was the current one, so the window has to move to another page.
    QVERIFY(d->reiter()->currentIndex() != 2);
    for (QChartView* a : {d->xAnsicht(), d->yAnsicht()}) {
        QVERIFY(Marken(a, name).isEmpty());
        QVERIFY(!Legende(a).contains(name));
        QVERIFY(HinweisSichtbar(a));
    }
    // Counts every series in the three charts, which shows that the removal left no points under
    // another name either.
    QCOMPARE(AlleMarken(*d), 0);
    QVERIFY(lauf.meldungen.meldungen.isEmpty());
}

// Tab goes from the page tabs to the diagrams top to bottom, and on the second page to the
// value table, whose cells a screen reader reads with their column header.
void TestDiagrammfenster::tastaturUndScreenreader()
{
    Lauf lauf;
    LaufBisZumEnde(lauf);
    Diagrammfenster& d = Oeffnen();
    QTabBar* leiste = d.reiter()->tabBar();
    leiste->setFocus();
    for (QWidget* naechstes :
         {static_cast<QWidget*>(d.xAnsicht()), static_cast<QWidget*>(d.yAnsicht()),
          static_cast<QWidget*>(d.vyAnsicht())}) {
        // The key goes to whichever widget has the focus now, so each round starts where the last
        // one ended and a wrong order shows at the first step.
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        QCOMPARE(d.focusWidget(), naechstes);
        QVERIFY(!naechstes->accessibleName().isEmpty());
        QVERIFY(!naechstes->accessibleDescription().isEmpty());
    }
    leiste->setFocus();
    QTest::keyClick(leiste, Qt::Key_Right);
    QCOMPARE(d.reiter()->currentIndex(), 1);
    QTest::keyClick(leiste, Qt::Key_Tab);
    QCOMPARE(d.focusWidget(), d.werteansicht());
    // By default a table view uses Tab to move from cell to cell. Here it has to leave the table,
    // or the keyboard could not get back to the page tabs this way.
    QTest::keyClick(d.werteansicht(), Qt::Key_Tab);
    QCOMPARE(d.focusWidget(), leiste);

    QAccessibleTableInterface* tabelle =
        QAccessible::queryAccessibleInterface(d.werteansicht())->tableInterface();
    QVERIFY(tabelle);
    QCOMPARE(tabelle->columnCount(), int(Spaltenkoepfe().size()));
    for (int s = 0; s < tabelle->columnCount(); ++s) {
        // Row 1 has to exist, which is why the run comes first.
        QAccessibleTableCellInterface* zelle = tabelle->cellAt(1, s)->tableCellInterface();
        // The header cells are made for the caller, outside Qt's cache of interfaces.
        const QList<QAccessibleInterface*> koepfe = zelle->columnHeaderCells();
        // Registering a header cell gives it the id by which it can be deleted. The guard stands
        // before the comparisons, so the cells are freed even when one of them fails and leaves
        // the function.
        const auto weg = qScopeGuard([&koepfe] {
            for (QAccessibleInterface* kopf : koepfe)
                QAccessible::deleteAccessibleInterface(
                    QAccessible::registerAccessibleInterface(kopf));
        });
        QCOMPARE(koepfe.size(), 1);
        QCOMPARE(koepfe.first()->text(QAccessible::Name), Spaltenkoepfe().at(s));
    }
    QVERIFY(lauf.meldungen.meldungen.isEmpty());
}

void TestDiagrammfenster::loeschenLeert()
{
    Lauf lauf;
    Diagrammfenster& d = Oeffnen();
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    // Makes sure that there was something to clear; without it the test would also pass with
    // charts that stay empty.
    QVERIFY(AlleMarken(d) > 0);
    QVERIFY(!HinweisSichtbar(d.yAnsicht()));
    lauf.f->BB_loeschen->click();
    QCoreApplication::processEvents();
    QCOMPARE(AlleMarken(d), 0);
    QVERIFY(HinweisSichtbar(d.xAnsicht()));
    QVERIFY(HinweisSichtbar(d.yAnsicht()));
}

void TestDiagrammfenster::nachzeichnenErsetzt()
{
    Lauf lauf;
    Diagrammfenster& d = Oeffnen();
    LaufBisZumEnde(lauf);
    lauf.f->SB_Anpassen->click();
    // The redraw is not cut off where the run ended: instead of 8 marks it has 21, from 0 to 20 ·
    // 0.1 = 2.0 s.
    lauf.f->SB_Winkel->setValue(45);
    QCoreApplication::processEvents();
    const QList<QPointF> wurf = Marken(d.yAnsicht(), QStringLiteral("Wurf"));
    QCOMPARE(wurf.size(), 21);
    QCOMPARE(wurf.constLast().x(), 2.0);
    // The curve follows the redraw's velocity.
    const float vy = float(200 * std::sin(45 * M_PI / 180));
    // About 141.4 · 2 - 490.5 · 4 = 282.8 - 1962 = -1679 cm. With the run's 0° it would be -1962
    // cm.
    QVERIFY(Nah(wurf.constLast().y(), vy * 2.0 - 490.5 * 4));
    QCOMPARE(Kurve(d.yAnsicht(), QStringLiteral("Wurf")).constLast(), wurf.constLast());
    QCOMPARE(Marken(d.xAnsicht(), QStringLiteral("Wurf")).size(), 21);
}

void TestDiagrammfenster::liveEinPunktProBlitz()
{
    Lauf lauf;
    lauf.f->SB_FaktZeit->setValue(10);
    Diagrammfenster& d = Oeffnen();
    // These pointers are kept for the whole run, so the window has to refill its series and must
    // not replace them with new ones.
    const QXYSeries* marken = Serie<QScatterSeries>(d.yAnsicht(), QStringLiteral("Fall"));
    const QXYSeries* kurve = Serie<QLineSeries>(d.yAnsicht(), QStringLiteral("Fall"));
    int kurvenErneuert = 0;
    // QXYSeries sends this signal when its whole list of points is exchanged, so the counter tells
    // how often the curve was drawn anew.
    connect(kurve, &QXYSeries::pointsReplaced, this, [&] { ++kurvenErneuert; });
    lauf.Los();
    QCoreApplication::processEvents();
    // Starting the run may renew the curves too; only renewals caused by flashes are to be
    // counted.
    kurvenErneuert = 0;
    int ticks = 0;
    // A step of 0.013 does not divide the 0.1 s between flashes evenly, so flashes fall between
    // ticks as they do with a real clock.
    for (double t = 0; lauf.Laeuft(); t += 0.013, ++ticks) {
        const auto vorher = Messwerte().zeilen().size();
        lauf.Tick(t);
        QCoreApplication::processEvents();
        const auto zeilen = Messwerte().zeilen().size();
        QVERIFY(zeilen - vorher <= 1);
        QCOMPARE(marken->count(), qsizetype(zeilen));
        // One renewal for each row so far: a tick without a flash must not touch the curve, and a
        // tick with one must not renew it twice.
        QCOMPARE(kurvenErneuert, int(zeilen));
        if (zeilen > 0)
            QCOMPARE(marken->points().constLast().x(), double(Messwerte().zeilen().back().t));
    }
    QCOMPARE(marken->count(), 8);
    QVERIFY2(ticks > 4 * 8, "most ticks draw no flash and must leave the charts alone");
}

// With air the throw in air has its own marks in every chart, named in the legend, and the
// table its four columns; without, both go again.
void TestDiagrammfenster::mitLuftwiderstand()
{
    Lauf lauf;
    // Earth's gravity with a value of its own for the air. It is set before the run, which takes
    // its rows under these conditions.
    lauf.f->anschluss->SetzeUmgebung({erdG, Luft::eigen, 2});
    const Diagrammfenster& d = Oeffnen();
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    const QString luft = QStringLiteral("Wurf mit Luftwiderstand");
    const std::vector<Messzeile>& zeilen = Messwerte().zeilen();
    QList<QPointF> soll;
    for (const Messzeile& z : zeilen)
        soll.append({z.t, float(z.luft->y)}); // as the charts take a row's values
    QCOMPARE(Marken(d.yAnsicht(), luft), soll);
    QCOMPARE(Marken(d.xAnsicht(), luft).constLast().y(), double(float(zeilen.back().luft->x)));
    QCOMPARE(Marken(d.vyAnsicht(), luft).constLast().y(), double(float(zeilen.back().luft->vy)));
    QVERIFY(Legende(d.yAnsicht()).contains(luft));
    // The nine columns of the table without air and four more. The first of them has index 9, as
    // the next check shows.
    QCOMPARE(d.werteansicht()->model()->columnCount(), 13);
    QCOMPARE(d.werteansicht()->model()->headerData(9, Qt::Horizontal).toString(),
             QStringLiteral("x Luft in cm"));
    // Each mark in air lies within the y axis.
    for (const QPointF& p : std::as_const(soll))
        QVERIFY(
            p.y() >=
            qobject_cast<QValueAxis*>(d.yAnsicht()->chart()->axes(Qt::Vertical).front())->min());

    lauf.f->anschluss->SetzeUmgebung(Umgebung());
    // A new run is needed: its rows have no values in air, and then the legend entry and the four
    // columns are gone.
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    QVERIFY(!Legende(d.yAnsicht()).contains(luft));
    QCOMPARE(d.werteansicht()->model()->columnCount(), 9);
}

void TestDiagrammfenster::geschlossenHoltEsBeimOeffnenNach()
{
    Lauf lauf;
    // The window is closed before the run starts, so nothing can be drawn during it.
    Oeffnen().close();
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    const Diagrammfenster& d = Oeffnen();
    // All 8 marks of the missed run are there on opening, although no further flash came.
    QCOMPARE(Marken(d.yAnsicht(), QStringLiteral("Fall")).size(), 8);
    lauf.f->BB_loeschen->click();
    QCoreApplication::processEvents();
    QCOMPARE(AlleMarken(d), 0);
}

// While the value table is shown the charts behind it are left as they are; they catch up
// when their tab is shown again.
void TestDiagrammfenster::hinterDenMesswertenWartenDieDiagramme()
{
    Lauf lauf;
    Diagrammfenster& d = Oeffnen();
    d.reiter()->setCurrentIndex(1);
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    // The table being shown follows the run as usual, while the charts behind it still have no
    // mark.
    QCOMPARE(d.werteansicht()->model()->rowCount(), 8);
    const QString wurf = QStringLiteral("Wurf");
    QCOMPARE(Marken(d.yAnsicht(), wurf).size(), 0);
    d.reiter()->setCurrentIndex(0);
    // Read without a turn of the event loop in between: the charts catch up within the change of
    // tab, so an outdated chart is not seen even for a moment.
    QCOMPARE(Marken(d.yAnsicht(), wurf).size(), 8);
    QCOMPARE(Kurve(d.yAnsicht(), wurf).constLast(), Marken(d.yAnsicht(), wurf).constLast());
    QVERIFY(Achse(d.yAnsicht(), Qt::Horizontal)->max() >= 0.7);
    lauf.f->BB_loeschen->click();
    QCoreApplication::processEvents();
    QCOMPARE(AlleMarken(d), 0);
}

void TestDiagrammfenster::einFensterNeben()
{
    Lauf lauf;
    Diagrammfenster& erstes = Oeffnen();
    // Minimized first, so that opening it again has to restore the window and not merely find it.
    erstes.showMinimized();
    // Again through the picture's menu and its shortcut, as a user opens it.
    const QList<QAction*> eintraege = lauf.f->findChild<Bildmenue*>()->menue()->actions();
    const auto eintrag =
        std::ranges::find(eintraege, QStringLiteral("Dia&gramme …"), &QAction::text);
    QVERIFY(eintrag != eintraege.end());
    QCOMPARE((*eintrag)->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    (*eintrag)->trigger();
    // Pressed while typing in a field, the shortcut has to open the window all the same. The next
    // line shows that no g was put into the field.
    QTest::keyClick(lauf.f->E_Winkel, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(lauf.f->E_Winkel->text(), QStringLiteral("0"));
    // Counts all top-level windows of this kind, hidden ones included, so a second window made by
    // mistake would be found.
    int fenster = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        fenster += qobject_cast<Diagrammfenster*>(w) != nullptr;
    QCOMPARE(fenster, 1);
    QCOMPARE(OffenesFenster(), &erstes);
    QVERIFY(!erstes.isMinimized());
    QCOMPARE(erstes.windowTitle(), QStringLiteral("Diagramme"));
    QVERIFY(!erstes.isModal());
    // As a child of the main window it is destroyed together with it, which
    // schliesstMitDemHauptfenster() relies on.
    QCOMPARE(erstes.parentWidget(), lauf.f.get());
    // An overlap is allowed only when both widths together exceed the free width of the screen.
    QVERIFY2(!erstes.geometry().intersects(lauf.f->geometry()) ||
                 erstes.width() + lauf.f->frameGeometry().width() >
                     erstes.screen()->availableGeometry().width(),
             "beside the main window when the screen has room");
}

// The window fits the screen's free area, each chart keeps a height where its axes read in
// full (the page scrolls instead), and the value table's nine columns need no sideways scrolling.
void TestDiagrammfenster::passtAufDenBildschirm()
{
    Lauf lauf;
    lauf.f->SB_vgleichf->setValue(250);
    lauf.f->SB_Winkel->setValue(40);
    // The run comes before the opening here, so Oeffnen() fills charts and table in one go.
    LaufBisZumEnde(lauf);
    Diagrammfenster& d = Oeffnen();
    QCoreApplication::processEvents();
    const QRect frei = d.screen()->availableGeometry();
    QVERIFY2(d.frameGeometry().height() <= frei.height() && d.width() <= frei.width(),
             qPrintable(QStringLiteral("%1 × %2 on %3 × %4")
                            .arg(d.frameGeometry().width())
                            .arg(d.frameGeometry().height())
                            .arg(frei.width())
                            .arg(frei.height())));
    for (const QChartView* ansicht : {d.xAnsicht(), d.yAnsicht(), d.vyAnsicht()}) {
        QVERIFY(ansicht->height() >= 260);
        // Qt Charts shortens a title or label that lacks room and ends it in dots. Any such text
        // means that the chart is too small, so both the single character and three full stops are
        // looked for.
        for (const QGraphicsItem* element : ansicht->scene()->items()) {
            if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(element))
                QVERIFY2(!t->toPlainText().contains(QChar(0x2026)) &&
                             !t->toPlainText().contains(QStringLiteral("...")),
                         qPrintable(t->toPlainText()));
        }
    }

    d.reiter()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QTableView* tabelle = d.werteansicht();
    QVERIFY(tabelle->model()->rowCount() > 5);
    // A maximum of 0 means there is nothing to scroll sideways. The rows checked above make sure
    // the columns are filled with real numbers.
    QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!tabelle->horizontalScrollBar()->isVisible());
}

// The marks at t = 0 lie on the plot area's left edge; they show whole rather than cut there.
void TestDiagrammfenster::markenAmRandGanz()
{
    Lauf lauf;
    LaufBisZumEnde(lauf);
    Diagrammfenster& d = Oeffnen();
    QCoreApplication::processEvents();
    QChartView* ansicht = d.yAnsicht();
    QChart* chart = ansicht->chart();
    const QPointF mitte =
        chart->mapToPosition(QPointF(0, 0), Serie<QScatterSeries>(ansicht, QStringLiteral("Wurf")));
    // The premise of the test: the mark's centre lies on the edge, so half of the ring has to
    // reach out of the plot area.
    QCOMPARE(qRound(mitte.x()), qRound(chart->plotArea().left()));
    const QImage bild = ansicht->grab().toImage();
    // The throw's ring, 16 pixels wide, in its blue left of the edge.
    int blau = 0;
    // From 9 to 3 pixels left of the centre, a stretch that contains the rim of a ring with a
    // radius of 8.
    for (int x = qRound(mitte.x()) - 9; x <= qRound(mitte.x()) - 3; ++x) {
        const QColor c = bild.pixelColor(x, qRound(mitte.y()));
        // Blue has to exceed red by more than 60, which white or grey pixels of the background do
        // not reach.
        blau += c.blue() > c.red() + 60 ? 1 : 0;
    }
    QVERIFY(blau > 0);
}

// Kennwerte and Diagramme open beside each other, never one exactly over the other.
void TestDiagrammfenster::nebenDenKennwerten()
{
    Lauf lauf;
    ZeigeKennwerte(Anschluss(*lauf.f));
    // The entry point returns no window, so it is looked up among the visible ones by its title.
    QWidget* kennwerte = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Kennwerte"))
            kennwerte = w;
    QVERIFY(kennwerte);
    const Diagrammfenster& d = Oeffnen();
    QVERIFY(d.frameGeometry().topLeft() != kennwerte->frameGeometry().topLeft());
    const int frei = d.screen()->availableGeometry().width();
    // Overlapping is excused only when the main window and both others are together wider than the
    // free screen.
    QVERIFY(!d.frameGeometry().intersects(kennwerte->frameGeometry()) ||
            d.width() + kennwerte->width() + lauf.f->frameGeometry().width() > frei);
    kennwerte->close();
}

void TestDiagrammfenster::schliesstMitDemHauptfenster()
{
    // A QPointer turns null when its object is destroyed, so it can be asked after the block has
    // ended the Lauf and with it the main window.
    QPointer<Diagrammfenster> d;
    {
        Lauf lauf;
        d = &Oeffnen();
        lauf.f->BitBtn1->click();
        QVERIFY(!d->isVisible());
        lauf.f->show();
        // The same window has to come back: `d` still points to the first one, and it is that one
        // which must be visible.
        ZeigeDiagramme(Anschluss(*Form1));
        QVERIFY(d->isVisible());
    }
    QVERIFY2(!d, "destroyed with the main window");
}

void TestDiagrammfenster::menue()
{
    Lauf lauf;
    Diagrammfenster& d = Oeffnen();
    QStringList eintraege;
    // Queued before the signal for the same reason as in Waehle(). Without a popup the list stays
    // empty and the comparison fails; closing the menu lets the signal return.
    QTimer::singleShot(0, this, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue)
            return;
        for (const QAction* a : menue->actions())
            eintraege << a->text();
        menue->close();
    });
    Q_EMIT d.yAnsicht()->customContextMenuRequested(QPoint(20, 20));
    QCOMPARE(eintraege, (QStringList{QStringLiteral("Diagramm &kopieren"),
                                     QStringLiteral("Diagramm &speichern …")}));
}

// With the English translation every text of the window is English.
void TestDiagrammfenster::englisch()
{
    // Declared before the Lauf, so the translation is installed when the main window and the
    // charts are built.
    const Englisch englisch;
    QVERIFY(englisch.geladen());
    Lauf lauf;
    const Diagrammfenster& d = Oeffnen();
    QCOMPARE(d.windowTitle(), QStringLiteral("Diagrams"));
    QStringList texte;
    for (int i = 0; i < d.reiter()->count(); ++i)
        texte << d.reiter()->tabText(i);
    const QAbstractItemModel* werte = d.werteansicht()->model();
    for (int s = 0; s < werte->columnCount(); ++s)
        texte << werte->headerData(s, Qt::Horizontal).toString();
    for (const QAction* a : d.werteansicht()->actions())
        texte << a->text();
    texte << d.werteansicht()->accessibleName();
    for (const QChartView* ansicht : {d.xAnsicht(), d.yAnsicht(), d.vyAnsicht()}) {
        texte << ansicht->chart()->title();
        for (const QAbstractAxis* achse : ansicht->chart()->axes())
            texte << achse->titleText();
        for (const QAbstractSeries* reihe : ansicht->chart()->series())
            texte << reihe->name();
        for (const QGraphicsItem* element : ansicht->scene()->items()) {
            if (const auto* t = dynamic_cast<const QGraphicsSimpleTextItem*>(element))
                texte << t->text();
        }
    }
    // Many texts occur in several charts, and some items have none. What remains is checked both
    // ways: the expected English texts are there, and no German one is.
    texte.removeDuplicates();
    texte.removeAll(QString());
    for (const QString& soll :
         {QStringLiteral("x against t"), QStringLiteral("y against t"),
          QStringLiteral("vy against t"), QStringLiteral("&Values"), QStringLiteral("t in s"),
          QStringLiteral("Throw"), QStringLiteral("Free fall"), QStringLiteral("Uniform motion"),
          QStringLiteral("Measured series"), QStringLiteral("Measured &series")})
        QVERIFY2(texte.contains(soll), qPrintable(soll));
    // The search minds capitals, so "Free fall" passes and the German "Fall" is caught. The word
    // boundary keeps it from matching the start of a longer word.
    static const QRegularExpression deutsch(
        QStringLiteral("[äöüÄÖÜß„“]|Wurf|Fall\\b|über|Marken|Bewegung"));
    for (const QString& text : std::as_const(texte))
        QVERIFY2(!deutsch.match(text).hasMatch(), qPrintable(text));
}

void TestDiagrammfenster::kopieren()
{
    Lauf lauf;
    Diagrammfenster& d = Oeffnen();
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    QVERIFY(Waehle(d.yAnsicht(), QStringLiteral("Diagramm &kopieren")));
    const QImage bild = QApplication::clipboard()->image();
    QVERIFY(!bild.isNull());
    // Both pictures are brought to one pixel format first, as the way through the clipboard may
    // change it; after that every pixel has to agree.
    QCOMPARE(bild.convertToFormat(QImage::Format_RGB32),
             d.yAnsicht()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestDiagrammfenster::speichern()
{
    Lauf lauf;
    Diagrammfenster& d = Oeffnen();
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    QTemporaryDir ordner;
    Dateiantwort antwort;
    // Given without a suffix; the file is then looked for as wurf.png, so the program has to add
    // it.
    antwort.datei = ordner.filePath(QStringLiteral("wurf"));
    QVERIFY(Waehle(d.xAnsicht(), QStringLiteral("Diagramm &speichern …")));
    QCOMPARE(antwort.titel, QStringList{QStringLiteral("Diagramm speichern")});
    QCOMPARE(antwort.vorschlaege, QStringList{QStringLiteral("Diagramm.png")});
    // The format is named, so the reader does not guess it: a file with the right name but other
    // content would give an empty picture.
    QImage gelesen(ordner.filePath(QStringLiteral("wurf.png")), "PNG");
    QCOMPARE(gelesen.convertToFormat(QImage::Format_RGB32),
             d.xAnsicht()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    QVERIFY(lauf.meldungen.meldungen.isEmpty());

    // A cancelled dialog: the entry is chosen again, but no second file may appear.
    antwort.datei.clear();
    QVERIFY(Waehle(d.xAnsicht(), QStringLiteral("Diagramm &speichern …")));
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("wurf.png")});
}

void TestDiagrammfenster::speichernFehlschlag_data()
{
    Speicherfehlschlaege(QStringLiteral("png"));
}

void TestDiagrammfenster::speichernFehlschlag()
{
    QFETCH(QString, ziel);
    QFETCH(QString, grund);
    Speicherordner ordner;
    // Gives the path to save to and, in `grund`, the words that the message has to contain.
    const QString pfad = SpeicherzielOderSys(ordner, ziel, grund);
    Lauf lauf;
    Diagrammfenster& d = Oeffnen();
    Dateiantwort antwort;
    antwort.datei = pfad;
    QVERIFY(Waehle(d.yAnsicht(), QStringLiteral("Diagramm &speichern …")));

    QCOMPARE(lauf.meldungen.meldungen.size(), 1);
    const auto& m = lauf.meldungen.meldungen[0];
    QCOMPARE(m.titel, QStringLiteral("Diagramm speichern"));
    QCOMPARE(m.symbol, QMessageBox::Critical);
    QVERIFY2(m.text.contains(QDir::toNativeSeparators(pfad)), qPrintable(m.text));
    QVERIFY2(m.text.contains(grund), qPrintable(m.text));
    // A failed attempt must leave the folder as it was, with no half-written file in it.
    QVERIFY2(ordner.Veraendert().isEmpty(), qPrintable(ordner.Veraendert()));
}

namespace {

QChartView* Energieansicht(const Diagrammfenster& d)
{
    return d.energieseite()->ansicht();
}

void ZeigeEnergie(const Diagrammfenster& d)
{
    // The page is found by its widget and not by a number, so further tabs do not disturb it. The
    // turn of the event loop lets the chart take in what it missed.
    d.reiter()->setCurrentWidget(d.energieseite());
    QCoreApplication::processEvents();
}

} // namespace

// The tab "Energie": per unit of mass the throw's kinetic and potential energy from the ground
// line at every mark, on its exact curves, their sum the same to the last digit; caught up when
// the tab is shown after a run; Ctrl+C copies the values.
void TestDiagrammfenster::energie()
{
    Lauf lauf;
    lauf.f->SB_vgleichf->setValue(250);
    lauf.f->SB_Winkel->setValue(40);
    lauf.f->SB_Hoehe->setValue(50);
    Diagrammfenster& d = Oeffnen();
    QCOMPARE(d.reiter()->tabText(d.reiter()->indexOf(d.energieseite())),
             QStringLiteral("&Energie"));
    // The run passes while the energy tab is hidden, so the chart has to make up for all of it
    // when ZeigeEnergie() brings it to the front.
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    ZeigeEnergie(d);
    const QChartView* ansicht = Energieansicht(d);
    const std::vector<Messzeile>& zeilen = Messwerte().zeilen();
    const QString kinetisch = QStringLiteral("E kin Wurf"),
                  potentiell = QStringLiteral("E pot Wurf"), summe = QStringLiteral("E Wurf");
    // The values are per kilogram: at the start v = 2.5 m/s gives 2.5² / 2 = 3.125, and 0.5 m of
    // height gives 9.81 · 0.5 = 4.905 J/kg.
    const QList<QPointF> ekin = Marken(ansicht, kinetisch), epot = Marken(ansicht, potentiell),
                         e = Marken(ansicht, summe);
    QCOMPARE(std::size_t(e.size()), zeilen.size());
    QCOMPARE(ekin.size(), e.size());
    QCOMPARE(epot.size(), e.size());
    // v^2/2 = 3.125 and g h = 4.905 J/kg at the start.
    QCOMPARE(ekin.constFirst(), QPointF(0, 3.125));
    QCOMPARE(epot.constFirst(), QPointF(0, 4.905));
    for (qsizetype i = 0; i < e.size(); ++i) {
        QCOMPARE(e[i].x(), zeilen[std::size_t(i)].genau.t);
        // 3.125 + 4.905 = 8.030 at the start, and without air the shown sum has to stay the same
        // at each later mark.
        QCOMPARE(Zahltext(e[i].y(), energiestellen), QStringLiteral("8,030"));
        // Compared with the sum of the two plotted values, so the three marks above one time fit
        // together and are not rounded apart.
        QCOMPARE(e[i].y(), ekin[i].y() + epot[i].y());
    }
    for (const QString& name : {kinetisch, potentiell, summe}) {
        const QList<QPointF> kurve = Kurve(ansicht, name);
        QVERIFY(kurve.size() > 20);
        QCOMPARE(kurve.constFirst(), Marken(ansicht, name).constFirst());
        QCOMPARE(kurve.constLast(), Marken(ansicht, name).constLast());
    }
    QCOMPARE(Legende(ansicht), (QStringList{kinetisch, potentiell, summe}));
    QCOMPARE(ansicht->chart()->title(), QStringLiteral("Energie über t"));
    QCOMPARE(Achse(ansicht, Qt::Vertical)->titleText(), QStringLiteral("E/m in J/kg"));
    // The run goes on below the ground line, where the potential energy is negative.
    QVERIFY(epot.constLast().y() < 0);
    QVERIFY(Achse(ansicht, Qt::Vertical)->min() <= epot.constLast().y());
    QVERIFY(Achse(ansicht, Qt::Vertical)->max() >= 8.03);
    QVERIFY(Achse(ansicht, Qt::Horizontal)->max() >= e.constLast().x());
    QVERIFY(!HinweisSichtbar(ansicht));

    Energieansicht(d)->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(Energieansicht(d), Qt::Key_C, Qt::ControlModifier);
    const QString text = QApplication::clipboard()->text();
    QCOMPARE(text, Energietext(zeilen, erdG, 50));
    // One line for each row and one for the headings, each with its line break.
    QCOMPARE(text.count(QLatin1Char('\n')), qsizetype(zeilen.size() + 1));
    QVERIFY2(text.contains(QStringLiteral("\n0,00\t3,125\t4,905\t8,030\n")), qPrintable(text));
    // From the tab bar too, as the tab was chosen; back on the table Ctrl+C is the table's.
    d.reiter()->tabBar()->setFocus();
    // Emptied again, because the same text is expected and the earlier copy would otherwise pass
    // for this one.
    QApplication::clipboard()->clear();
    QTest::keyClick(d.reiter()->tabBar(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);
    d.reiter()->setCurrentIndex(1);
    d.werteansicht()->setFocus();
    d.werteansicht()->selectionModel()->select(d.werteansicht()->model()->index(0, 0),
                                               QItemSelectionModel::Select);
    QTest::keyClick(d.werteansicht(), Qt::Key_C, Qt::ControlModifier);
    // A single cell of the table and not the energies: the shortcut follows the page being shown.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0,00\n"));
    ZeigeEnergie(d);

    // A redraw while the tab is shown replaces the marks; löschen leaves none, and the hint.
    lauf.f->SB_Anpassen->click();
    lauf.f->SB_Winkel->setValue(45);
    QCoreApplication::processEvents();
    // The redraw's 21 marks, as in nachzeichnenErsetzt(), and not added to those of the run.
    QCOMPARE(Marken(ansicht, summe).size(), 21);
    QCOMPARE(Kurve(ansicht, summe).constLast(), Marken(ansicht, summe).constLast());
    lauf.f->BB_loeschen->click();
    QCoreApplication::processEvents();
    for (const QString& name : {kinetisch, potentiell, summe})
        QCOMPARE(Marken(ansicht, name).size(), 0);
    QVERIFY(HinweisSichtbar(ansicht));
}

// With air the throw in air has the same three in its own colour, and its sum falls from
// mark to mark; without air again, they go.
void TestDiagrammfenster::energieMitLuft()
{
    Lauf lauf;
    lauf.f->SB_Hoehe->setValue(100);
    lauf.f->anschluss->SetzeUmgebung({erdG, Luft::eigen, 2});
    Diagrammfenster& d = Oeffnen();
    // Here the tab is in front before the run starts, so the chart follows it directly, unlike in
    // energie().
    ZeigeEnergie(d);
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    const QChartView* ansicht = Energieansicht(d);
    const QString luft = QStringLiteral("E Luft");
    const QList<QPointF> e = Marken(ansicht, luft);
    QVERIFY(e.size() > 3);
    // Both throws start at the same height with the same speed, so their sums have to agree at t =
    // 0 and part only afterwards.
    QCOMPARE(e.constFirst().y(), Marken(ansicht, QStringLiteral("E Wurf")).constFirst().y());
    for (qsizetype i = 1; i < e.size(); ++i)
        QVERIFY2(e[i].y() < e[i - 1].y(), qPrintable(QString::number(i)));
    QVERIFY(e.constLast().y() < Marken(ansicht, QStringLiteral("E Wurf")).constLast().y());
    // The curve runs on the path the rows were read from, into the last mark.
    QCOMPARE(Kurve(ansicht, luft).constLast(), e.constLast());
    const QScatterSeries* wurf = Serie<QScatterSeries>(ansicht, QStringLiteral("E Wurf"));
    const QScatterSeries* inLuft = Serie<QScatterSeries>(ansicht, luft);
    QVERIFY(inLuft->pen().color().rgb() != wurf->color().rgb());
    // Three entries for the throw without air and three for the one in air.
    QCOMPARE(Legende(ansicht).size(), 6);
    QVERIFY(Legende(ansicht).contains(luft));
    QCOMPARE(Energietext(Messwerte().zeilen(), erdG, 100).section(QLatin1Char('\n'), 0, 0),
             Energiekoepfe(true).join(QLatin1Char('\t')));

    lauf.f->anschluss->SetzeUmgebung(Umgebung());
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    QVERIFY(!Legende(ansicht).contains(luft));
    QCOMPARE(Marken(ansicht, luft).size(), 0);
}

void TestDiagrammfenster::energieEnglisch()
{
    const Englisch englisch;
    QVERIFY(englisch.geladen());
    Lauf lauf;
    // With air, so that the names of the additional series and columns are there to be checked as
    // well.
    lauf.f->anschluss->SetzeUmgebung({erdG, Luft::eigen, 2});
    Diagrammfenster& d = Oeffnen();
    ZeigeEnergie(d);
    LaufBisZumEnde(lauf);
    QCoreApplication::processEvents();
    const QChartView* ansicht = Energieansicht(d);
    QStringList texte{d.reiter()->tabText(d.reiter()->indexOf(d.energieseite())),
                      ansicht->chart()->title(), ansicht->accessibleDescription()};
    for (const QAbstractAxis* achse : ansicht->chart()->axes())
        texte << achse->titleText();
    texte << Legende(ansicht);
    for (const QAction* a : ansicht->actions())
        texte << a->text();
    texte << Energiekoepfe(true);
    for (const QString& soll :
         {QStringLiteral("&Energy"), QStringLiteral("Energy against t"), QStringLiteral("E throw"),
          QStringLiteral("E kin air"), QStringLiteral("E pot air in J/kg"),
          QStringLiteral("Copy &values")})
        QVERIFY2(texte.contains(soll), qPrintable(texte.join(QLatin1Char('|'))));
    // Also looks for "Strg", the German name of the Ctrl key, which would show up in an
    // untranslated hint on copying.
    static const QRegularExpression deutsch(
        QStringLiteral("[äöüÄÖÜß„“]|Wurf|Luft|Summe|über|Marken|Werte|Strg"));
    for (const QString& text : std::as_const(texte))
        QVERIFY2(!deutsch.match(text).hasMatch(), qPrintable(text));
}

// Kept throws in x and y over t: their marks in their colours, named by their numbers, and
// gone with them.
void TestDiagrammfenster::behalteneWuerfe()
{
    Lauf lauf;
    lauf.f->SB_Winkel->setValue(30);
    LaufBisZumEnde(lauf);
    Wurfvergleich& vergleich = lauf.f->findChild<Bildmenue*>()->vergleich();
    vergleich.Behalte();
    // A copy on purpose: the second run below writes new rows into the table, while the kept throw
    // has to stay as it was.
    const std::vector<Messzeile> erste = Anschluss(*lauf.f).Messtabelle().zeilen();
    // Not opened through Oeffnen(), because the comparison has to be handed over here. The two
    // calls made there are therefore repeated below.
    ZeigeDiagramme(Anschluss(*lauf.f), nullptr, &vergleich);
    Diagrammfenster* d = OffenesFenster();
    QVERIFY(d);
    d->SetzeMindestabstand(0);
    d->Nachfuehren();
    QList<QPointF> xt, yt;
    for (const Messzeile& z : erste) {
        // The exact time of the row is used for a kept throw, not the rounded one that stands in
        // the table.
        xt.append({z.genau.t, z.x});
        yt.append({z.genau.t, z.yWurf});
    }
    QCOMPARE(Marken(d->xAnsicht(), QStringLiteral("1")), xt);
    QCOMPARE(Marken(d->yAnsicht(), QStringLiteral("1")), yt);
    // Numbers start at 1 and colours at 0, so throw "1" has the first colour of the list.
    QCOMPARE(Serie<QScatterSeries>(d->xAnsicht(), QStringLiteral("1"))->color(),
             QColor::fromRgba(wurffarben[0]));
    QVERIFY(Legende(d->yAnsicht()).contains(QStringLiteral("1")));
    // Above the axis the current throw alone would have.
    QVERIFY(
        Achse(d->yAnsicht(), Qt::Vertical)->max() >=
        std::max_element(yt.begin(), yt.end(), [](auto a, auto b) { return a.y() < b.y(); })->y());

    lauf.f->SB_Winkel->setValue(60);
    lauf.uhr.stelle(0); // the second run's clock from 0 too
    LaufBisZumEnde(lauf);
    vergleich.Behalte();
    // Takes only the names that are a single digit, so the current throw's entries in the legend
    // do not matter here.
    QCOMPARE(Legende(d->xAnsicht()).filter(QRegularExpression(QStringLiteral("^[0-9]$"))),
             (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    vergleich.Entferne();
    QVERIFY(!Legende(d->xAnsicht()).contains(QStringLiteral("1")));
    // The series itself stays in the chart and is only hidden, ready for the next throw kept under
    // this number.
    QVERIFY(!Serie<QScatterSeries>(d->xAnsicht(), QStringLiteral("1"))->isVisible());
}

// Charts, clipboard and menus need a full QApplication, which this main function sets up.
QTEST_MAIN(TestDiagrammfenster)
#include "test_diagrammfenster.moc"
