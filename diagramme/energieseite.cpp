// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/energieseite.h"

#include "diagramme/diagrammstil.h"

#include "diagramme/markenschicht.h"
#include "modell/bewegungen.h"
#include "modell/energie.h"
#include "modell/luftwurf.h"
#include "modell/zeichenauswahl.h"
#include "schnittstelle/diagrammschnittstelle.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

// Draws kinetic, potential and summed energy of two motions, each as a curve with marks, and keeps
// them in step with the table. The constructor builds the series once; after that Nachfuehren does
// the work: it reads the rows from m_gezeigt on, hands their points to the mark layers, computes
// the curves anew and fits the axes to them. Geleert only sets a flag that turns the next
// Nachfuehren into a rebuild. Table and services are held by reference, so both must outlive the
// page.
constexpr int kurvenstuecke = 40;

// Told apart by shape and line as well as by colour; the motion gives the colour, the throw in
// air its marks hollow.
QScatterSeries::MarkerShape Form(Energieart art)
{
    // Without a default a compiler can warn when an Energieart is added and not handled here. The
    // sum leaves the switch for the return below it.
    switch (art) {
    case Energieart::Kinetisch:
        return QScatterSeries::MarkerShapeTriangle;
    case Energieart::Potentiell:
        return QScatterSeries::MarkerShapeRectangle;
    case Energieart::Summe:
        break;
    }
    return QScatterSeries::MarkerShapeCircle;
}

Qt::PenStyle Strich(Energieart art)
{
    switch (art) {
    case Energieart::Kinetisch:
        return Qt::DashLine;
    case Energieart::Potentiell:
        return Qt::DotLine;
    case Energieart::Summe:
        break;
    }
    return Qt::SolidLine;
}

// The throw as ticked for the run or redraw, like the other charts; the throw in air whenever
// the run met air.
bool Gewaehlt(const Messtabelle& tabelle, Bewegung b)
{
    return b == Bewegung::Luft ? tabelle.k() > 0 : Gezeichnet(b, tabelle.Auswahl());
}

} // namespace

Energieseite::Energieseite(const Messtabelle& tabelle, Diagrammdienste& dienste, QWidget* eltern)
    : QWidget(eltern)
    , m_tabelle(tabelle)
    , m_dienste(dienste)
{
    // The class has no Q_OBJECT, so tr() would look in the context of QWidget; each text therefore
    // names its context itself.
    const QString titel = QCoreApplication::translate("Diagrammfenster", "Energie über t");
    m_chart = new QChart;
    RichteDiagrammEin(*m_chart, titel);
    m_t = new QValueAxis;
    m_t->setTitleText(QCoreApplication::translate("Diagrammfenster", "t in s"));
    m_e = new QValueAxis;
    m_e->setTitleText(QCoreApplication::translate("Diagrammfenster", "E/m in J/kg"));
    // The axes must be in the chart before NeueReihe runs, which attaches every series to both.
    m_chart->addAxis(m_t, Qt::AlignBottom);
    m_chart->addAxis(m_e, Qt::AlignLeft);
    // The throw in air below, as in the other charts.
    for (const Bewegung b : {Bewegung::Luft, Bewegung::Wurf}) {
        // The loop's order decides what lies on top, the index where the series are stored:
        // Nachfuehren finds them by their place in energiebewegungen. Both motions must occur
        // there, or the index would point past the array.
        const auto i =
            std::size_t(std::ranges::find(energiebewegungen, b) - energiebewegungen.begin());
        for (const Energieart art : energiearten)
            m_reihen[i][std::size_t(art)] = NeueReihe(b, art);
    }

    auto* feld = new QGraphicsRectItem(m_chart);
    feld->setBrush(Qt::white);
    feld->setPen(Qt::NoPen);
    feld->setZValue(1000);
    m_hinweis = feld;
    auto* text = new QGraphicsSimpleTextItem(
        QCoreApplication::translate("Diagrammfenster",
                                    "Noch keine Marken: „Los!“ startet einen Wurf."),
        feld);
    text->setBrush(QColor(0x60, 0x60, 0x60));
    // The text is a child of the box, so it moves and hides with it. A text of 200 by 15 gives a
    // box of 212 by 21 that starts at (-6, -3); because of that offset the box is placed by its
    // centre, not its corner.
    feld->setRect(text->boundingRect().adjusted(-6, -3, 6, 3));
    connect(m_chart, &QChart::plotAreaChanged, m_chart, [feld](const QRectF& flaeche) {
        feld->setPos(flaeche.center() - feld->rect().center());
    });

    m_ansicht = new QChartView(m_chart);
    m_ansicht->setRenderHint(QPainter::Antialiasing);
    m_ansicht->setAccessibleName(titel);
    m_ansicht->viewport()->setAccessibleName(titel);
    m_ansicht->setAccessibleDescription(QCoreApplication::translate(
        "Diagrammfenster", "Kinetische und potentielle Energie je Masse und ihre Summe an den "
                           "Marken; Strg+C kopiert die Zahlen."));
    m_ansicht->setFocusPolicy(Qt::StrongFocus);
    auto* kopieren =
        new QAction(QCoreApplication::translate("Diagrammfenster", "&Werte kopieren"), m_ansicht);
    kopieren->setShortcut(QKeySequence::Copy);
    // Wherever the focus is while the tab is shown, the tab bar too; the tables' Ctrl+C are
    // hidden then.
    kopieren->setShortcutContext(Qt::WindowShortcut);
    connect(kopieren, &QAction::triggered, this, &Energieseite::KopiereWerte);
    // The shortcut works only once the action belongs to a widget. Under the custom menu policy
    // the view does not list its actions itself, so ZeigeMenue builds its own entry for the copy.
    m_ansicht->addAction(kopieren);
    m_ansicht->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ansicht, &QWidget::customContextMenuRequested, this, &Energieseite::ZeigeMenue);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(m_ansicht);
    setFocusProxy(m_ansicht);
}

Energieseite::Reihe Energieseite::NeueReihe(Bewegung b, Energieart art)
{
    const Bewegungsstil& stil = Stil(b);
    const QColor farbe = QColor::fromRgba(stil.diagrammfarbe);
    Reihe r;
    r.kurve = new QLineSeries(m_chart);
    r.kurve->setName(Energiename(b, art));
    QPen stift(farbe, 2);
    stift.setStyle(Strich(art));
    r.kurve->setPen(stift);
    r.marken = new QScatterSeries(m_chart);
    r.marken->setName(Energiename(b, art));
    r.marken->setMarkerShape(Form(art));
    // The hollow marks in air lie below, so they are wider: 13 against 10 leaves their outline
    // visible around a mark of the throw at the same place.
    r.marken->setMarkerSize(b == Bewegung::Luft ? 13 : 10);
    if (b == Bewegung::Luft) {
        r.marken->setBrush(QBrush(farbe, Qt::NoBrush));
        r.marken->setPen(QPen(farbe.darker(120), 2));
    } else {
        r.marken->setColor(farbe);
        r.marken->setBorderColor(farbe.darker(130));
    }
    // The curve goes in first and so lies under its marks. A series can be attached to an axis
    // only after the chart has taken it.
    for (QXYSeries* reihe : {static_cast<QXYSeries*>(r.kurve), static_cast<QXYSeries*>(r.marken)}) {
        m_chart->addSeries(reihe);
        reihe->attachAxis(m_t);
        reihe->attachAxis(m_e);
    }
    // The layer copies shape, size, pen and brush when it is made, so these must be set by now; a
    // later change would not reach the painted marks. It becomes a child of the chart, which
    // deletes it, so Reihe only points to it.
    r.schicht = new Markenschicht(*m_chart, *r.marken, *m_t, *m_e);
    return r;
}

Energieseite::Reihe& Energieseite::ReiheVon(std::size_t bewegung, Energieart art)
{
    // `bewegung` is the place in energiebewegungen, not the value of the enum.
    return m_reihen[bewegung][std::size_t(art)];
}

void Energieseite::Geleert()
{
    // The old marks stay until the next Nachfuehren. The flag is needed because the row count
    // alone does not tell: a table emptied and filled again to as many rows or more would look
    // merely continued.
    m_geleert = true;
}

void Energieseite::Nachfuehren()
{
    const std::vector<Messzeile>& zeilen = m_tabelle.Zeilen();
    const double g = m_tabelle.g(), hoehe = m_tabelle.Hoehe();
    m_hinweis->setVisible(zeilen.empty());
    // Fewer rows than shown also force a rebuild: with 50 shown and 12 in the table, reading on
    // from row 50 would add nothing and leave the old marks.
    const bool neu = m_geleert || m_gezeigt > zeilen.size();
    if (neu) {
        m_gezeigt = 0;
        m_geleert = false;
    }
    // Starting at 0 keeps zero energy within the span, even when all the curves lie above it.
    double tMax = 0, eMin = 0, eMax = 0;
    for (std::size_t i = 0; i < energiebewegungen.size(); ++i) {
        const Bewegung b = energiebewegungen[i];
        const bool gezeigt = Gewaehlt(m_tabelle, b);
        std::array<QList<QPointF>, 3> punkte;
        // A motion that is not drawn gets no points, so on a rebuild Setze empties its series.
        for (std::size_t z = m_gezeigt; z < zeilen.size() && gezeigt; ++z)
            if (const std::optional<Energie> e = EnergieIn(b, zeilen[z], g, hoehe))
                for (const Energieart art : energiearten)
                    punkte[std::size_t(art)].append({zeilen[z].genau.t, Wert(*e, art)});

        // The curves end in the motion's last mark; both start with the exact start velocity
        // the rows hold, the one in air on the path its rows were read from.
        const auto letzte = std::find_if(zeilen.rbegin(), zeilen.rend(), [b](const Messzeile& z) {
            return WerteIn(b, z).has_value();
        });
        // Stays empty for a motion that is not drawn or has no values yet; replace then clears its
        // curves, and they add nothing to the span.
        Energiekurven kurven;
        if (gezeigt && letzte != zeilen.rend()) {
            const double tEnde = letzte->genau.t;
            // A row was found, so the table is not empty and front() exists.
            const double vx = zeilen.front().genau.vx, vy = zeilen.front().genau.vyGleichf;
            if (b == Bewegung::Wurf)
                kurven = WurfEnergiekurven(vx, vy, g, hoehe, tEnde, kurvenstuecke);
            else
                kurven = LuftEnergiekurven(Luftbahn::Loese(vx, vy, g, m_tabelle.k(), tEnde), g,
                                           hoehe, tEnde, kurvenstuecke);
        }
        for (const Energieart art : energiearten) {
            Reihe& r = ReiheVon(i, art);
            // Visibility is set only on a rebuild, so a changed choice of motions needs Geleert
            // first. Otherwise Haenge adds the points without the series' signals, and the layer
            // paints just these onto its picture as long as axes and plot area stay.
            if (neu) {
                r.schicht->Setze(punkte[std::size_t(art)]);
                r.kurve->setVisible(gezeigt);
                r.marken->setVisible(gezeigt);
                // Curve and marks bear the same name, so only the marks' entry is shown, or each
                // energy would stand in the legend twice. This comes after the series' setVisible,
                // which switches the legend entries too.
                for (QLegendMarker* eintrag : m_chart->legend()->markers(r.kurve))
                    eintrag->setVisible(false);
                for (QLegendMarker* eintrag : m_chart->legend()->markers(r.marken))
                    eintrag->setVisible(gezeigt);
            } else {
                r.schicht->Haenge(punkte[std::size_t(art)]);
            }
            const QList<QPointF>& kurve = Kurve(kurven, art);
            // Replaced as a whole at each call, since the end moves with the last mark; the fixed
            // number of pieces keeps the cost from growing with the rows.
            r.kurve->replace(kurve);
            for (const QPointF& p : kurve) {
                tMax = std::max(tMax, p.x());
                eMin = std::min(eMin, p.y());
                eMax = std::max(eMax, p.y());
            }
        }
    }
    // Only after the loop, because both motions read their new rows from the same m_gezeigt.
    m_gezeigt = zeilen.size();
    SetzeAchsen(tMax, eMin, eMax);
}

// The curves run through every mark, so they hold the axes' span; a little room beyond, so no
// mark sits half outside, and an edge at 0 stays there.
void Energieseite::SetzeAchsen(double tMax, double eMin, double eMax)
{
    // Without curves all three values are 0; the spans are then made 1 wide, so that neither axis
    // collapses to a point.
    if (!(tMax > 0))
        tMax = 1;
    if (!(eMax > eMin))
        eMax = eMin + 1;
    // With energies from -20 to 80 the margin is 3 and Teilung gets -23 to 83; from 0 to 50 it
    // gets 0 to 51.5.
    const double rand = 0.03 * (eMax - eMin);
    SetzeAchse(*m_t, Teilung(0, tMax * 1.03), m_tAchse);
    SetzeAchse(*m_e, Teilung(eMin < 0 ? eMin - rand : 0, eMax + rand), m_eAchse);
}

void Energieseite::KopiereWerte() const
{
    // Built from the table as it stands now, not from the marks; the choice of motions is not
    // passed on.
    QApplication::clipboard()->setText(
        Energietext(m_tabelle.Zeilen(), m_tabelle.g(), m_tabelle.Hoehe()));
}

void Energieseite::ZeigeMenue(const QPoint& ort)
{
    // May live on the stack, as exec returns only once the menu is closed; its actions go with it.
    QMenu kontextmenue(this);
    connect(
        kontextmenue.addAction(QCoreApplication::translate("Diagrammfenster", "&Werte kopieren")),
        &QAction::triggered, this, &Energieseite::KopiereWerte);
    connect(kontextmenue.addAction(
                QCoreApplication::translate("Diagrammfenster", "Diagramm &kopieren")),
            &QAction::triggered, this,
            [this] { m_dienste.BildKopieren(m_ansicht->grab().toImage()); });
    // The picture is grabbed when the entry is chosen, not when the menu opens.
    connect(kontextmenue.addAction(
                QCoreApplication::translate("Diagrammfenster", "Diagramm &speichern …")),
            &QAction::triggered, this,
            [this] { m_dienste.BildSpeichern(m_ansicht, m_ansicht->grab().toImage()); });
    kontextmenue.exec(m_ansicht->mapToGlobal(ort));
}
