// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/winkelseite.h"

#include "diagramme/diagrammstil.h"

#include "modell/bewegungen.h"
#include "modell/winkeltext.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Looks a text up in the context "Diagrammfenster", the one each QT_TRANSLATE_NOOP here names. A
// text marked under another context would not be found and would show untranslated.
QString Text(const char* text)
{
    return QCoreApplication::translate("Diagrammfenster", text);
}

// A curve and the point at its top both ask here for their colour, so the two cannot drift apart.
QColor Farbe(bool luft)
{
    return QColor::fromRgba(Stil(luft ? Bewegung::Luft : Bewegung::Wurf).diagrammfarbe);
}

// The pointer to member picks the column, so one loop serves range, height and time. Rows whose
// value is not finite are left out, and the line then joins their neighbours: with values at 10°
// and 12° and none at 11°, it runs straight from 10° to 12°. An empty table gives an empty curve.
QList<QPointF> Punkte(const std::vector<Winkelwerte>& tabelle, double Winkelwerte::*wert)
{
    QList<QPointF> punkte;
    punkte.reserve(qsizetype(tabelle.size()));
    for (const Winkelwerte& w : tabelle)
        if (std::isfinite(w.*wert))
            punkte.append({w.winkel, w.*wert});
    return punkte;
}

// Starts at 0, so an empty table, or one without a finite value, gives 0; the callers set a lower
// bound before they scale an axis by it. An infinite value let through here would make the axis
// endless.
double Groesstes(const std::vector<Winkelwerte>& tabelle, double Winkelwerte::*wert)
{
    double groesstes = 0;
    for (const Winkelwerte& w : tabelle)
        if (std::isfinite(w.*wert))
            groesstes = std::max(groesstes, w.*wert);
    return groesstes;
}

} // namespace

// Builds both charts with empty curves; the numbers come only with Rechne, so a page never shown
// computes none. The series stay the same objects afterwards: Rechne replaces their points and
// shows or hides them.
Winkelseite::Winkelseite(Diagrammdienste& dienste, QWidget* eltern)
    : QWidget(eltern)
    , m_dienste(dienste)
{
    m_weite =
        NeuesDiagramm(Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Wurfweite über dem Abwurfwinkel")),
                      Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Weite in cm")));
    m_weiteOhne = NeueKurve(m_weite, m_weite.wert,
                            Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Wurfweite")), false);
    m_weiteLuft =
        NeueKurve(m_weite, m_weite.wert,
                  Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Wurfweite mit Luftwiderstand")), true);
    m_spitzeOhne = NeueSpitze(m_weite, false);
    m_spitzeLuft = NeueSpitze(m_weite, true);

    m_scheitel =
        NeuesDiagramm(Text(QT_TRANSLATE_NOOP("Diagrammfenster",
                                             "Scheitelhöhe und Flugzeit über dem Abwurfwinkel")),
                      Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Scheitelhöhe in cm")));
    // The second chart alone has two value axes, so this one is kept beside the Diagramm. It must
    // be in the chart before NeueKurve attaches a series to it.
    m_zeit = new QValueAxis;
    m_zeit->setTitleText(Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Flugzeit in s")));
    m_scheitel.chart->addAxis(m_zeit, Qt::AlignRight);
    m_hoeheOhne = NeueKurve(m_scheitel, m_scheitel.wert,
                            Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Scheitelhöhe")), false);
    m_hoeheLuft = NeueKurve(
        m_scheitel, m_scheitel.wert,
        Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Scheitelhöhe mit Luftwiderstand")), true);
    // The times have the same colours as the heights; the dashes tell which curves are read on the
    // right axis.
    m_zeitOhne =
        NeueKurve(m_scheitel, m_zeit, Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Flugzeit")), false,
                  Qt::DashLine);
    m_zeitLuft =
        NeueKurve(m_scheitel, m_zeit,
                  Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Flugzeit mit Luftwiderstand")), true,
                  Qt::DashLine);

    auto* kopieren =
        new QAction(Text(QT_TRANSLATE_NOOP("Diagrammfenster", "&Werte kopieren")), this);
    kopieren->setShortcut(QKeySequence::Copy);
    // Wherever the focus is while the tab is shown; hidden with the tab, it leaves Ctrl+C to
    // the others.
    kopieren->setShortcutContext(Qt::WindowShortcut);
    connect(kopieren, &QAction::triggered, this, &Winkelseite::KopiereWerte);
    // A shortcut works only once its action belongs to a widget; being the page's child is not
    // enough.
    addAction(kopieren);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    // Below the range's chart, whole, where the legend would cut them short.
    m_spitzen = new QLabel(this);
    m_spitzen->setTextFormat(Qt::PlainText);
    m_spitzen->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_spitzen->setContentsMargins(8, 0, 8, 0);
    m_spitzen->setAccessibleName(Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Größte Wurfweiten")));
    // The equal stretch shares the height evenly between the charts, while the label keeps its
    // own. The label is added within the loop so that it lands between the two.
    for (QChartView* ansicht : {m_weite.ansicht, m_scheitel.ansicht}) {
        // Without this policy the view would not send customContextMenuRequested. The view is
        // captured by value, so the menu copies or saves the chart it was opened on.
        ansicht->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(ansicht, &QWidget::customContextMenuRequested, this,
                [this, ansicht](const QPoint& ort) { ZeigeMenue(ansicht, ort); });
        rahmen->addWidget(ansicht, 1);
        if (ansicht == m_weite.ansicht)
            rahmen->addWidget(m_spitzen);
    }
    setFocusProxy(m_weite.ansicht);
}

Winkelseite::Diagramm Winkelseite::NeuesDiagramm(const QString& titel, const QString& achse)
{
    Diagramm d;
    d.chart = new QChart;
    RichteDiagrammEin(*d.chart, titel);
    d.winkel = new QValueAxis;
    d.winkel->setTitleText(Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Abwurfwinkel in °")));
    d.winkel->setRange(0, 90);
    // Ten ticks, both ends included, make nine steps: 90 / 9 = 10° each, whole numbers as the
    // label format needs them.
    d.winkel->setTickCount(10);
    d.winkel->setLabelFormat(QStringLiteral("%.0f"));
    d.wert = new QValueAxis;
    d.wert->setTitleText(achse);
    d.chart->addAxis(d.winkel, Qt::AlignBottom);
    d.chart->addAxis(d.wert, Qt::AlignLeft);
    d.jetzt = new QLineSeries(d.chart);
    d.jetzt->setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
    d.chart->addSeries(d.jetzt);
    d.jetzt->attachAxis(d.winkel);
    d.jetzt->attachAxis(d.wert);
    // The legend has an entry for a series only once it is in the chart, so this comes after
    // addSeries.
    for (QLegendMarker* eintrag : d.chart->legend()->markers(d.jetzt))
        eintrag->setVisible(false);
    // The view takes over the chart, and with it the axes and series; the pointers in the returned
    // struct own nothing.
    d.ansicht = new QChartView(d.chart);
    d.ansicht->setRenderHint(QPainter::Antialiasing);
    d.ansicht->setAccessibleName(titel);
    d.ansicht->viewport()->setAccessibleName(titel);
    d.ansicht->setFocusPolicy(Qt::StrongFocus);
    d.ansicht->setMinimumHeight(200);
    return d;
}

// The value axis is passed on its own because d.wert is not the right one for the times. The angle
// axis is the chart's in any case.
QLineSeries* Winkelseite::NeueKurve(Diagramm& d, QValueAxis* achse, const QString& name, bool luft,
                                    Qt::PenStyle strich)
{
    auto* kurve = new QLineSeries(d.chart);
    kurve->setName(name);
    QPen stift(Farbe(luft), 2);
    stift.setStyle(strich);
    kurve->setPen(stift);
    d.chart->addSeries(kurve);
    kurve->attachAxis(d.winkel);
    kurve->attachAxis(achse);
    return kurve;
}

// The largest range as a point on its curve, named in the legend.
QScatterSeries* Winkelseite::NeueSpitze(Diagramm& d, bool luft)
{
    auto* spitze = new QScatterSeries(d.chart);
    spitze->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    spitze->setMarkerSize(9);
    spitze->setColor(Farbe(luft));
    spitze->setBorderColor(Farbe(luft).darker(130));
    d.chart->addSeries(spitze);
    spitze->attachAxis(d.winkel);
    spitze->attachAxis(d.wert);
    for (QLegendMarker* eintrag : d.chart->legend()->markers(spitze))
        eintrag->setVisible(false);
    return spitze;
}

// The throw is kept even while the tab is hidden; showEvent then catches up. Three throws set
// meanwhile cost one computation, that of the last.
void Winkelseite::Setze(const Winkelwurf& wurf)
{
    m_wurf = wurf;
    // A tab not shown costs nothing: 181 paths in air are some tens of milliseconds.
    if (isVisible())
        Rechne();
}

void Winkelseite::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    Rechne();
}

// Works in two steps: the tables, curves and axes are renewed only when something other than the
// angle has changed, the line of the current angle at any change. With the same throw again it
// returns at once, so changing tabs back and forth is cheap.
void Winkelseite::Rechne()
{
    if (!m_wurf || m_gerechnet == m_wurf)
        return;
    const Winkelwurf wurf = *m_wurf;
    Winkelwurf ohneWinkel = wurf;
    // The copy takes the angle last computed, so the comparison below ignores it. After a throw at
    // 45°, the same throw at 60° is compared as 45° and found equal: neu is false, and only the
    // line moves to 60°.
    ohneWinkel.winkel = m_gerechnet ? m_gerechnet->winkel : wurf.winkel;
    const bool neu = !m_gerechnet || *m_gerechnet != ohneWinkel;
    // Only now, as the comparison above needs the previous throw. It is set for a mere change of
    // angle too, or the early return would miss the next equal throw.
    m_gerechnet = wurf;
    if (neu) {
        const bool luft = wurf.k > 0;
        m_ohne = Winkeltabelle(wurf.v, wurf.hoehe, wurf.g);
        // Without air the table is empty, which also empties the three curves in air and leaves
        // nothing of them to copy.
        m_luft =
            luft ? Winkeltabelle(wurf.v, wurf.hoehe, wurf.g, wurf.k) : std::vector<Winkelwerte>{};
        m_weiteOhne->replace(Punkte(m_ohne, &Winkelwerte::weite));
        m_weiteLuft->replace(Punkte(m_luft, &Winkelwerte::weite));
        m_hoeheOhne->replace(Punkte(m_ohne, &Winkelwerte::scheitelhoehe));
        m_hoeheLuft->replace(Punkte(m_luft, &Winkelwerte::scheitelhoehe));
        m_zeitOhne->replace(Punkte(m_ohne, &Winkelwerte::flugzeit));
        m_zeitLuft->replace(Punkte(m_luft, &Winkelwerte::flugzeit));
        // The top is computed on its own, not picked from the table's rows.
        const Groesstweite ohne = GroessteWeiteOhneLuft(wurf.v, wurf.hoehe, wurf.g);
        m_groesstweite = Groesstweitetext(ohne);
        m_spitzeOhne->replace({QPointF(ohne.winkel, ohne.weite)});
        if (luft) {
            const Groesstweite mitLuft = GroessteWeite(wurf.v, wurf.hoehe, wurf.g, wurf.k);
            m_groesstweiteLuft = Groesstweitetext(mitLuft) + QStringLiteral(" ") +
                                 Text(QT_TRANSLATE_NOOP("Diagrammfenster", "mit Luftwiderstand"));
            m_spitzeLuft->replace({QPointF(mitLuft.winkel, mitLuft.weite)});
        } else {
            m_groesstweiteLuft.clear();
            m_spitzeLuft->clear();
        }
        m_spitzen->setText(luft ? m_groesstweite + QLatin1Char('\n') + m_groesstweiteLuft
                                : m_groesstweite);
        // The curves in air come and go with the air, in the legend too.
        // A shown series shows its legend entry again; the top's line stands below instead.
        m_spitzeLuft->setVisible(luft);
        for (QLegendMarker* eintrag : m_weite.chart->legend()->markers(m_spitzeLuft))
            eintrag->setVisible(false);
        for (QLineSeries* reihe : {m_weiteLuft, m_hoeheLuft, m_zeitLuft}) {
            reihe->setVisible(luft);
            // Each curve is in one of the two charts; the other has no entries for it and its
            // inner loop does nothing.
            for (QChart* chart : {m_weite.chart, m_scheitel.chart})
                for (QLegendMarker* eintrag : chart->legend()->markers(reihe))
                    eintrag->setVisible(luft);
        }
        // Without air the curves hold those in air, which lie below them.
        SetzeAchse(*m_weite.wert,
                   Teilung(0, std::max(1.0, Groesstes(m_ohne, &Winkelwerte::weite) * 1.05)),
                   m_weite.achse);
        // Five percent of room above the top, so a height of 200 asks for an axis to 210. A height
        // of 0 asks for 1, as an axis from 0 to 0 would have no length.
        SetzeAchse(*m_scheitel.wert,
                   Teilung(0, std::max(1.0, Groesstes(m_ohne, &Winkelwerte::scheitelhoehe) * 1.05)),
                   m_scheitel.achse);
        // Both tables count here, since drag slows the fall too and a throw from a height can last
        // longer in air. The lower bound is smaller because these are seconds: 0.8 asks for 0.84,
        // 0 for 0.1.
        SetzeAchse(*m_zeit,
                   Teilung(0, std::max(0.1, std::max(Groesstes(m_ohne, &Winkelwerte::flugzeit),
                                                     Groesstes(m_luft, &Winkelwerte::flugzeit)) *
                                                1.05)),
                   m_zeitachse);
    }
    // Last, because the line reaches up to the end of the axes just set.
    SetzeWinkel(wurf.winkel);
}

// Draws the angle as an upright line of two points, from 0 to the top of the value axis, or to 1
// while no axis has been set.
void Winkelseite::SetzeWinkel(int winkel)
{
    for (Diagramm* d : {&m_weite, &m_scheitel}) {
        const double oben = d->achse ? d->achse->bis : 1;
        d->jetzt->replace({QPointF(winkel, 0), QPointF(winkel, oben)});
    }
}

void Winkelseite::KopiereWerte() const
{
    QApplication::clipboard()->setText(Winkeltext(m_ohne, m_luft));
}

// exec returns only when the menu has closed, so the menu can live on the stack and its actions go
// with it. The picture is grabbed when an entry is chosen, not when the menu opens.
void Winkelseite::ZeigeMenue(QChartView* ansicht, const QPoint& ort)
{
    QMenu kontextmenue(this);
    connect(kontextmenue.addAction(Text(QT_TRANSLATE_NOOP("Diagrammfenster", "&Werte kopieren"))),
            &QAction::triggered, this, &Winkelseite::KopiereWerte);
    connect(
        kontextmenue.addAction(Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Diagramm &kopieren"))),
        &QAction::triggered, this,
        [this, ansicht] { m_dienste.BildKopieren(ansicht->grab().toImage()); });
    connect(
        kontextmenue.addAction(Text(QT_TRANSLATE_NOOP("Diagrammfenster", "Diagramm &speichern …"))),
        &QAction::triggered, this,
        [this, ansicht] { m_dienste.BildSpeichern(ansicht, ansicht->grab().toImage()); });
    kontextmenue.exec(ansicht->mapToGlobal(ort));
}
