// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/diagrammfenster.h"

#include "diagramme/diagrammstil.h"

#include "diagramme/energieseite.h"
#include "diagramme/markenschicht.h"
#include "diagramme/messreihenmodell.h"
#include "diagramme/messwertmodell.h"
#include "diagramme/spaltenbreiten.h"
#include "diagramme/spaltenkopf.h"
#include "diagramme/winkelseite.h"
#include "diagramme/zeilenkopf.h"
#include "modell/ausgabetext.h"
#include "modell/bewegungen.h"
#include "modell/messreihenzellen.h"
#include "modell/zeichenauswahl.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

// Qt Charts' names for a motion's mark and line in the charts.
QScatterSeries::MarkerShape Form(Diagrammform form)
{
    switch (form) {
    case Diagrammform::Kreis:
        return QScatterSeries::MarkerShapeCircle;
    case Diagrammform::Quadrat:
        return QScatterSeries::MarkerShapeRectangle;
    case Diagrammform::Dreieck:
        return QScatterSeries::MarkerShapeTriangle;
    case Diagrammform::Raute:
        break;
    }
    return QScatterSeries::MarkerShapeRotatedRectangle;
}

Qt::PenStyle Strich(Linienart linie)
{
    switch (linie) {
    case Linienart::Voll:
        return Qt::SolidLine;
    case Linienart::Gestrichelt:
        return Qt::DashLine;
    case Linienart::Keine:
        break;
    }
    return Qt::NoPen;
}

constexpr int kurvenstuecke = 40;

// A measured point: a cross in the red of the crosses on the picture, 9 px across with 2 px
// strokes, in a square of its own so it stands centred on its point.
QImage Kreuzbild()
{
    constexpr int seite = 11;
    QImage bild(seite, seite, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(0xd0, 0x00, 0x00), 2, Qt::SolidLine, Qt::FlatCap));
    constexpr qreal von = 1, bis = seite - 1;
    maler.drawLine(QPointF(von, von), QPointF(bis, bis));
    maler.drawLine(QPointF(von, bis), QPointF(bis, von));
    return bild;
}

// The throw in air is drawn whenever the run met air.
bool Gewaehlt(const Messtabelle& tabelle, Bewegung b)
{
    return b == Bewegung::Luft ? tabelle.k() > 0 : Gezeichnet(b, tabelle.Auswahl());
}

// What each chart shows over t, by Art.
constexpr Groesse groessen[] = {Groesse::X, Groesse::Y, Groesse::Vy};

// Each change lays the axis' labels out anew, so only what changed is set.
void Setze(QValueAxis& achse, const Achsteilung& neu, const Achsteilung* alt)
{
    std::optional<Achsteilung> vorher;
    if (alt)
        vorher = *alt;
    SetzeAchse(achse, neu, vorher);
}

// The grid and the axes' lines change only with the axes, yet every update of the curves paints
// them again, each an antialiased stroke; kept as pictures they are copied instead. Qt Charts
// makes new lines when the number of ticks changes, so this follows each change of the axes.
void LinienAlsBild(QChart& chart)
{
    QList<QGraphicsItem*> offen = chart.childItems();
    while (!offen.isEmpty()) {
        QGraphicsItem* element = offen.takeLast();
        if (element->type() == QGraphicsLineItem::Type)
            element->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        offen.append(element->childItems());
    }
}

} // namespace

Diagrammfenster::Diagrammfenster(const Messtabelle& tabelle, const Messreihenquelle& reihe,
                                 Diagrammdienste& dienste, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
    , m_tabelle(tabelle)
    , m_reihe(reihe)
    , m_dienste(dienste)
{
    setWindowTitle(tr("Diagramme"));
    setObjectName(QStringLiteral("Diagramme"));
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(4);
    BaueDiagramm(X, tr("x über t"), tr("x in cm"));
    BaueDiagramm(Y, tr("y über t"), tr("y in cm"));
    BaueDiagramm(VY, tr("vy über t"), tr("vy in cm/s"));
    for (const Diagramm& d : m_diagramme) {
        // Below this the axes' titles and labels would be cut short; the page scrolls instead.
        d.ansicht->setMinimumHeight(260);
        spalte->addWidget(d.ansicht);
    }
    // Tab goes from chart to chart, and the page scrolls to the one that takes the focus.
    auto* rollbereich = new QScrollArea;
    rollbereich->setWidget(seite);
    rollbereich->setWidgetResizable(true);
    rollbereich->setFrameShape(QFrame::NoFrame);
    rollbereich->setFocusPolicy(Qt::NoFocus);
    rollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_reiter = new QTabWidget(this);
    m_reiter->setAccessibleName(tr("Diagramme und Messwerte"));
    m_diagrammseite = m_reiter->addTab(rollbereich, tr("&Diagramme"));
    m_modell = new Messwertmodell(m_tabelle, this);
    m_werteansicht = NeueTabelle(m_modell, tr("Messwerte"), &Diagrammfenster::KopiereAuswahl);
    // As wide as their widest cell, measured only where rows come: a run adds them one by one.
    FolgeDenZeilen(*m_werteansicht);
    m_reiter->addTab(m_werteansicht, tr("&Messwerte"));
    m_reihenmodell = new Messreihenmodell(m_reihe, this);
    m_reihenansicht =
        NeueTabelle(m_reihenmodell, tr("Messreihe"), &Diagrammfenster::KopiereReihenauswahl);
    // A series comes whole and seldom; the header measures a sample of its rows.
    m_reihenansicht->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_reihenseite = m_reiter->addTab(m_reihenansicht, tr("Mess&reihe"));
    m_energie = new Energieseite(m_tabelle, m_dienste);
    m_energieseite = m_reiter->addTab(m_energie, tr("&Energie"));
    m_winkel = new Winkelseite(m_dienste);
    m_reiter->addTab(m_winkel, tr("&Winkel"));
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(4, 4, 4, 4);
    rahmen->addWidget(m_reiter);

    connect(m_reiter, &QTabWidget::currentChanged, this, [this](int seite) {
        if (seite == m_diagrammseite && m_nachholen)
            Nachfuehren();
        if (seite == m_energieseite)
            m_energie->Nachfuehren();
    });
    m_warten.setSingleShot(true);
    connect(&m_warten, &QTimer::timeout, this, &Diagrammfenster::Nachfuehren);
    m_straffen.setSingleShot(true);
    m_straffen.setInterval(500);
    connect(&m_straffen, &QTimer::timeout, this, &Diagrammfenster::AchsenStraffen);
    // Three charts one above the other, as high as the screen allows with room for the title
    // bar; as wide as the value table's nine columns.
    const QScreen* bildschirm = hauptfenster ? hauptfenster->screen() : screen();
    const int hoch = bildschirm ? bildschirm->availableGeometry().height() - 60 : 960;
    resize(std::max(560, Tabellenbreite()), std::clamp(hoch, 400, 960));
    ZeigeMessreihe();
    ZeigeVergleich();
    Nachfuehren();
}

void Diagrammfenster::BaueDiagramm(Art art, const QString& titel, const QString& wertachse)
{
    Diagramm& d = m_diagramme[art];
    d.chart = new QChart;
    RichteDiagrammEin(*d.chart, titel);

    d.t = new QValueAxis;
    d.t->setTitleText(tr("t in s"));
    d.wert = new QValueAxis;
    d.wert->setTitleText(wertachse);
    d.chart->addAxis(d.t, Qt::AlignBottom);
    d.chart->addAxis(d.wert, Qt::AlignLeft);
    // In the order they are drawn, the lowest first. The fall has no part in x.
    for (const Bewegung b : zeichenfolge)
        if (art != X || Stil(b).seitwaerts)
            d.reihen[std::size_t(Nummer(b))] = NeueReihe(d, b);
    if (art != VY)
        NeueKreuze(d);

    // On a white field of its own, so no grid line runs through the text.
    auto* feld = new QGraphicsRectItem(d.chart);
    feld->setBrush(Qt::white);
    feld->setPen(Qt::NoPen);
    feld->setZValue(1000); // above the grid
    d.hinweis = feld;
    auto* text =
        new QGraphicsSimpleTextItem(tr("Noch keine Marken: „Los!“ startet einen Wurf."), feld);
    text->setBrush(QColor(0x60, 0x60, 0x60));
    feld->setRect(text->boundingRect().adjusted(-6, -3, 6, 3));
    connect(d.chart, &QChart::plotAreaChanged, d.chart, [feld](const QRectF& flaeche) {
        feld->setPos(flaeche.center() - feld->rect().center());
    });

    auto* ansicht = new QChartView(d.chart);
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setAccessibleName(titel);
    ansicht->viewport()->setAccessibleName(titel);
    // A chart says nothing to a screen reader; the numbers are one page further.
    ansicht->setAccessibleDescription(
        tr("Kurven und Marken der gezeichneten Bewegungen; die Zahlen stehen auf der Seite "
           "„Messwerte“."));
    ansicht->setContextMenuPolicy(Qt::CustomContextMenu);
    ansicht->setFocusPolicy(Qt::StrongFocus);
    connect(ansicht, &QWidget::customContextMenuRequested, this,
            [this, ansicht](const QPoint& ort) { ZeigeMenue(ansicht, ort); });
    d.ansicht = ansicht;
}

Diagrammfenster::Reihe Diagrammfenster::NeueReihe(Diagramm& d, Bewegung b)
{
    const Bewegungsstil& stil = Stil(b);
    const QColor farbe = QColor::fromRgba(stil.diagrammfarbe);
    Reihe r;
    r.kurve = new QLineSeries(d.chart);
    r.kurve->setName(Name(b));
    QPen stift(farbe, stil.linienbreite);
    stift.setStyle(Strich(stil.linie));
    r.kurve->setPen(stift);
    r.marken = new QScatterSeries(d.chart);
    r.marken->setName(Name(b));
    r.marken->setColor(farbe);
    r.marken->setMarkerShape(Form(stil.diagrammform));
    r.marken->setMarkerSize(stil.markengroesse);
    if (stil.hohl) {
        r.marken->setBrush(QBrush(farbe, Qt::NoBrush));
        r.marken->setPen(QPen(farbe.darker(120), 2));
    } else {
        r.marken->setBorderColor(farbe.darker(130));
    }
    for (QXYSeries* reihe : {static_cast<QXYSeries*>(r.kurve), static_cast<QXYSeries*>(r.marken)}) {
        d.chart->addSeries(reihe);
        reihe->attachAxis(d.t);
        reihe->attachAxis(d.wert);
    }
    r.schicht = new Markenschicht(*d.chart, *r.marken, *d.t, *d.wert);
    return r;
}

// Above the marks, as on the picture. Qt Charts has no cross of its own: a square marker filled
// with the cross's picture, which also stands whole on the plot area's edges like the marks.
void Diagrammfenster::NeueKreuze(Diagramm& d)
{
    auto* kreuze = new QScatterSeries(d.chart);
    kreuze->setName(tr("Messreihe"));
    const QImage bild = Kreuzbild();
    kreuze->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    kreuze->setMarkerSize(bild.width());
    kreuze->setPen(QPen(Qt::transparent));
    kreuze->setBrush(QBrush(bild));
    d.chart->addSeries(kreuze);
    kreuze->attachAxis(d.t);
    kreuze->attachAxis(d.wert);
    d.kreuze = kreuze;
    d.kreuzschicht = new Markenschicht(*d.chart, *kreuze, *d.t, *d.wert);
}

QTableView* Diagrammfenster::NeueTabelle(QAbstractItemModel* modell, const QString& name,
                                         void (Diagrammfenster::*kopierer)() const)
{
    auto* ansicht = new QTableView;
    ansicht->setHorizontalHeader(new Spaltenkopf(ansicht));
    ansicht->setVerticalHeader(new Zeilenkopf(ansicht));
    ansicht->setModel(modell);
    ansicht->setAccessibleName(name);
    // Tab leaves the table, as everywhere else; the arrow keys go from cell to cell.
    ansicht->setTabKeyNavigation(false);
    ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ansicht->setAlternatingRowColors(true);
    ansicht->verticalHeader()->setDefaultSectionSize(ansicht->fontMetrics().height() + 6);
    // As a shortcut Ctrl+C comes before the view's own copy of the current cell alone.
    auto* kopieren = new QAction(tr("Auswahl &kopieren"), ansicht);
    kopieren->setShortcut(QKeySequence::Copy);
    kopieren->setShortcutContext(Qt::WidgetShortcut);
    connect(kopieren, &QAction::triggered, this, kopierer);
    auto* alles = new QAction(tr("&Alles auswählen"), ansicht);
    alles->setShortcut(QKeySequence::SelectAll);
    alles->setShortcutContext(Qt::WidgetShortcut);
    connect(alles, &QAction::triggered, ansicht, &QTableView::selectAll);
    ansicht->addActions({kopieren, alles});
    ansicht->setContextMenuPolicy(Qt::ActionsContextMenu);
    return ansicht;
}

int Diagrammfenster::Tabellenbreite() const
{
    const QTableView& t = *m_werteansicht;
    int breite = t.verticalHeader()->sizeHint().width() + 2 * t.frameWidth() +
                 t.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &t);
    for (int s = 0; s < t.model()->columnCount(); ++s)
        breite += t.horizontalHeader()->sectionSizeHint(s);
    // The window's and the tab page's margins.
    return breite + 2 * 4 + 2 * m_reiter->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
}

void Diagrammfenster::KopiereAuswahl() const
{
    std::vector<std::pair<int, int>> zellen;
    for (const QModelIndex& i : m_werteansicht->selectionModel()->selectedIndexes())
        zellen.emplace_back(i.row(), i.column());
    if (zellen.empty())
        return;
    QApplication::clipboard()->setText(Zellentext(m_tabelle.Zeilen(), zellen));
}

void Diagrammfenster::KopiereReihenauswahl() const
{
    std::vector<std::pair<int, int>> zellen;
    for (const QModelIndex& i : m_reihenansicht->selectionModel()->selectedIndexes())
        zellen.emplace_back(i.row(), i.column());
    if (zellen.empty())
        return;
    QApplication::clipboard()->setText(
        Messreihenauswahl(m_reihe.Punkte(), m_reihe.Abstaende(), zellen));
}

void Diagrammfenster::VergleichGeaendert()
{
    ZeigeVergleich();
    m_reiheNeu = true;
    Nachfuehren();
}

// Filled discs in the kept throws' colours, as on the picture, above everything else; made
// with the first kept throw, so the charts stay as they were until then.
void Diagrammfenster::NeueVergleichsreihen(Diagramm& d)
{
    for (QScatterSeries*& reihe : d.vergleich) {
        reihe = new QScatterSeries(d.chart);
        reihe->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        reihe->setMarkerSize(9);
        d.chart->addSeries(reihe);
        reihe->attachAxis(d.t);
        reihe->attachAxis(d.wert);
    }
}

void Diagrammfenster::ZeigeVergleich()
{
    const std::vector<Vergleichswurf> wuerfe = m_tabelle.Vergleichswuerfe();
    for (int art : {X, Y}) {
        Diagramm& d = m_diagramme[std::size_t(art)];
        if (!d.vergleich[0]) {
            if (wuerfe.empty())
                continue;
            NeueVergleichsreihen(d);
        }
        for (std::size_t i = 0; i < d.vergleich.size(); ++i) {
            QScatterSeries* reihe = d.vergleich[i];
            const bool da = i < wuerfe.size();
            if (da) {
                const Vergleichswurf& w = wuerfe[i];
                reihe->setName(QString::number(w.nummer));
                reihe->setColor(QColor::fromRgba(w.farbe));
                reihe->setBorderColor(QColor::fromRgba(w.farbe));
                reihe->replace(art == X ? w.xt : w.yt);
            } else {
                reihe->clear();
            }
            reihe->setVisible(da);
            for (QLegendMarker* eintrag : d.chart->legend()->markers(reihe))
                eintrag->setVisible(da);
        }
    }
}

Messreihe Diagrammfenster::Mitzupassen() const
{
    Messreihe punkte = m_reihe.Punkte();
    for (const Vergleichswurf& w : m_tabelle.Vergleichswuerfe())
        for (qsizetype i = 0; i < w.xt.size() && i < w.yt.size(); ++i)
            punkte.append({w.xt[i].x(), w.xt[i].y(), w.yt[i].y()});
    return punkte;
}

void Diagrammfenster::MessreiheGeaendert()
{
    ZeigeMessreihe();
    Nachfuehren();
}

// The crosses and the table at once, also in a hidden window: the table's view must not ask
// for rows that are gone. The tab is there only while there is a series.
void Diagrammfenster::ZeigeMessreihe()
{
    const QList<Messpunkt>& punkte = m_reihe.Punkte();
    m_reihenmodell->Neu();
    const bool da = !punkte.isEmpty();
    m_reiter->setTabEnabled(m_reihenseite, da);
    m_reiter->setTabVisible(m_reihenseite, da);
    QList<QPointF> xt, yt;
    xt.reserve(punkte.size());
    yt.reserve(punkte.size());
    for (const Messpunkt& p : punkte) {
        xt.append({p.t, p.x});
        yt.append({p.t, p.y});
    }
    // Qt Charts makes an item of each mark, which takes seconds for tens of thousands; beyond a
    // few thousand, crosses closer than a few pixels cover each other anyway.
    m_diagramme[X].kreuzschicht->Setze(Ausgeduennt(xt, 2000, 120, 60));
    m_diagramme[Y].kreuzschicht->Setze(Ausgeduennt(yt, 2000, 120, 60));
    for (const Diagramm& d : m_diagramme) {
        if (!d.kreuze)
            continue;
        d.kreuze->setVisible(da);
        for (QLegendMarker* eintrag : d.chart->legend()->markers(d.kreuze))
            eintrag->setVisible(da);
    }
    m_reiheNeu = true;
}

void Diagrammfenster::WurfGeaendert(const Winkelwurf& wurf)
{
    m_winkel->Setze(wurf);
}

void Diagrammfenster::ZeigeWinkel()
{
    m_reiter->setCurrentWidget(m_winkel);
}

void Diagrammfenster::TabelleGeleert()
{
    m_geleert = true;
    m_modell->Geleert();
    m_energie->Geleert();
    Vormerken();
}

void Diagrammfenster::ZeileAngefuegt()
{
    Vormerken();
}

// A redraw adds 21 rows at once; the charts follow them in one go. Painting the charts
// takes a few milliseconds, so during a run they follow at most every `mindestabstand` ms,
// which keeps the run's tick rate.
void Diagrammfenster::Vormerken()
{
    if (m_vorgemerkt)
        return;
    m_vorgemerkt = true;
    const qint64 vergangen = m_seitLetztem.isValid() ? m_seitLetztem.elapsed() : m_mindestabstand;
    if (vergangen >= m_mindestabstand)
        QMetaObject::invokeMethod(this, &Diagrammfenster::Nachfuehren, Qt::QueuedConnection);
    else
        m_warten.start(int(m_mindestabstand - vergangen));
}

void Diagrammfenster::SetzeMindestabstand(int ms)
{
    m_mindestabstand = ms;
}

void Diagrammfenster::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    Nachfuehren();
}

// Only the motions ticked for the run or redraw; the legend names each of them once, by its
// marks.
void Diagrammfenster::ZeigeNurGewaehlte()
{
    for (const Diagramm& d : m_diagramme) {
        for (const Bewegung b : zeichenfolge) {
            const Reihe& r = d.reihen[std::size_t(Nummer(b))];
            if (!r.kurve)
                continue;
            const bool gezeigt = Gewaehlt(m_tabelle, b);
            r.kurve->setVisible(gezeigt);
            r.marken->setVisible(gezeigt);
            for (QLegendMarker* eintrag : d.chart->legend()->markers(r.kurve))
                eintrag->setVisible(false);
            for (QLegendMarker* eintrag : d.chart->legend()->markers(r.marken))
                eintrag->setVisible(gezeigt);
        }
    }
}

void Diagrammfenster::Nachfuehren()
{
    m_vorgemerkt = false;
    m_warten.stop();
    m_seitLetztem.start();
    // A hidden window follows when it is shown again, hidden charts when their tab is.
    if (!isVisible() && m_achsenGesetzt)
        return;
    m_modell->Nachfuehren();
    // The energy follows only while its tab is shown, and catches up when it is.
    if (m_reiter->currentIndex() == m_energieseite)
        m_energie->Nachfuehren();
    const std::vector<Messzeile>& zeilen = m_tabelle.Zeilen();
    const Messreihe& reihe = m_reihe.Punkte();
    // The hint would hide the crosses, which the legend names.
    for (const Diagramm& d : m_diagramme)
        d.hinweis->setVisible(zeilen.empty() && !(d.kreuze && !reihe.isEmpty()));
    m_nachholen = m_achsenGesetzt && m_reiter->currentIndex() != m_diagrammseite;
    if (m_nachholen)
        return;
    const bool neuAufgebaut = m_geleert || m_gezeigt > zeilen.size();
    if (neuAufgebaut) {
        for (const Diagramm& d : m_diagramme)
            for (const Reihe& r : d.reihen)
                if (r.schicht)
                    r.schicht->Setze({});
        m_gezeigt = 0;
        m_geleert = false;
        ZeigeNurGewaehlte();
    }
    if (m_gezeigt < zeilen.size()) {
        for (int art : {X, Y, VY}) {
            for (const Bewegung b : zeichenfolge) {
                const Reihe& r = m_diagramme[std::size_t(art)].reihen[std::size_t(Nummer(b))];
                if (!r.schicht)
                    continue;
                QList<QPointF> punkte;
                punkte.reserve(qsizetype(zeilen.size() - m_gezeigt));
                for (std::size_t i = m_gezeigt; i < zeilen.size(); ++i)
                    if (const std::optional<float> wert = WertIn(b, zeilen[i], groessen[art]))
                        punkte.append({zeilen[i].t, *wert});
                r.schicht->Haenge(punkte);
            }
        }
        m_gezeigt = zeilen.size();
    }

    const Kurven k = KurvenBisZurLetztenMarke();
    for (int art : {X, Y, VY})
        for (const Bewegung b : zeichenfolge)
            if (const Reihe& r = m_diagramme[std::size_t(art)].reihen[std::size_t(Nummer(b))];
                r.kurve)
                r.kurve->replace(Kurve(k, b, groessen[art]));

    // A new run, redraw or series gets axes that fit; rows coming in one by one let them grow.
    const Messreihe mitzupassen = Mitzupassen();
    const Achsen passend = AchsenFuer(zeilen, k, m_tabelle.Auswahl(), mitzupassen);
    if (neuAufgebaut || m_reiheNeu || !m_achsenGesetzt) {
        SetzeAchsen(passend);
    } else {
        SetzeAchsen(AchsenFuer(zeilen, k, m_tabelle.Auswahl(), mitzupassen, &m_achsen));
        if (!(m_achsen == passend))
            m_straffen.start();
    }
    m_reiheNeu = false;
}

void Diagrammfenster::SetzeAchsen(const Achsen& achsen)
{
    const Achsen* alt = m_achsenGesetzt ? &m_achsen : nullptr;
    for (const Diagramm& d : m_diagramme)
        Setze(*d.t, achsen.t, alt ? &alt->t : nullptr);
    Setze(*m_diagramme[X].wert, achsen.x, alt ? &alt->x : nullptr);
    Setze(*m_diagramme[Y].wert, achsen.y, alt ? &alt->y : nullptr);
    Setze(*m_diagramme[VY].wert, achsen.vy, alt ? &alt->vy : nullptr);
    m_achsen = achsen;
    m_achsenGesetzt = true;
    for (const Diagramm& d : m_diagramme)
        LinienAlsBild(*d.chart);
}

void Diagrammfenster::AchsenStraffen()
{
    m_straffen.stop();
    // Charts behind another tab fit their axes when they catch up.
    if (m_reiter->currentIndex() != m_diagrammseite) {
        m_nachholen = true;
        return;
    }
    SetzeAchsen(AchsenFuer(m_tabelle.Zeilen(), KurvenBisZurLetztenMarke(), m_tabelle.Auswahl(),
                           Mitzupassen()));
}

Kurven Diagrammfenster::KurvenBisZurLetztenMarke() const
{
    const std::vector<Messzeile>& zeilen = m_tabelle.Zeilen();
    const auto letzte =
        std::find_if(zeilen.rbegin(), zeilen.rend(), [](const Messzeile& z) { return z.ideal; });
    const float tEnde = letzte == zeilen.rend() ? 0.0f : letzte->t;
    return BerechneKurven(m_tabelle.vx(), m_tabelle.vy(), tEnde, kurvenstuecke, m_tabelle.g());
}

void Diagrammfenster::ZeigeMenue(QChartView* ansicht, const QPoint& ort)
{
    QMenu kontextmenue(this);
    connect(kontextmenue.addAction(tr("Diagramm &kopieren")), &QAction::triggered, ansicht,
            [this, ansicht] { m_dienste.BildKopieren(ansicht->grab().toImage()); });
    connect(kontextmenue.addAction(tr("Diagramm &speichern …")), &QAction::triggered, ansicht,
            [this, ansicht] { m_dienste.BildSpeichern(ansicht, ansicht->grab().toImage()); });
    kontextmenue.exec(ansicht->mapToGlobal(ort));
}
