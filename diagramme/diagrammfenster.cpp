// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/diagrammfenster.h"

#include "modell/bewegung.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <array>

namespace {

enum Bewegung { Wurf, Fall, Gleichf };

// One colour and one mark shape per motion, told apart also without colour vision.
struct Aussehen {
    QColor farbe;
    QScatterSeries::MarkerShape form;
    qreal groesse;
};
const std::array<Aussehen, 3> aussehen{{
    {QColor(0x00, 0x72, 0xb2), QScatterSeries::MarkerShapeCircle, 11},
    {QColor(0xd5, 0x5e, 0x00), QScatterSeries::MarkerShapeRectangle, 9},
    {QColor(0x00, 0x9e, 0x73), QScatterSeries::MarkerShapeTriangle, 9},
}};

constexpr int kurvenstuecke = 40;

QString Name(int bewegung)
{
    switch (bewegung) {
    case Wurf:
        return Diagrammfenster::tr("Wurf");
    case Fall:
        return Diagrammfenster::tr("Fall");
    default:
        return Diagrammfenster::tr("gleichförmige Bewegung");
    }
}

// Each change lays the axis' labels out anew, so only what changed is set.
void Setze(QValueAxis& achse, const Achsteilung& neu, const Achsteilung* alt)
{
    if (alt && *alt == neu)
        return;
    if (!alt || alt->stellen != neu.stellen)
        achse.setLabelFormat(QStringLiteral("%.%1f").arg(neu.stellen));
    if (!alt || alt->striche != neu.striche)
        achse.setTickCount(neu.striche);
    achse.setRange(neu.von, neu.bis);
}

} // namespace

Diagrammfenster::Diagrammfenster(const Messtabelle& tabelle, Diagrammdienste& dienste,
                                 QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
    , m_tabelle(tabelle)
    , m_dienste(dienste)
{
    setWindowTitle(tr("Diagramme"));
    setObjectName(QStringLiteral("Diagramme"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(4, 4, 4, 4);
    spalte->setSpacing(4);
    m_xAnsicht = BaueAnsicht(m_x, tr("x über t"), tr("x in cm"));
    m_yAnsicht = BaueAnsicht(m_y, tr("y über t"), tr("y in cm"));
    spalte->addWidget(m_xAnsicht);
    spalte->addWidget(m_yAnsicht);

    // x of the throw and of the uniform motion are one; the uniform motion's dashed line and
    // small marks lie on the throw's. The fall's x is 0 and not drawn.
    m_xWurf = NeueReihe(m_x, Wurf);
    m_xGleichf = NeueReihe(m_x, Gleichf);
    m_yWurf = NeueReihe(m_y, Wurf);
    m_yFall = NeueReihe(m_y, Fall);
    m_yGleichf = NeueReihe(m_y, Gleichf);
    QPen breit = m_xWurf.kurve->pen();
    breit.setWidthF(4);
    m_xWurf.kurve->setPen(breit);
    QPen gestrichelt = m_xGleichf.kurve->pen();
    gestrichelt.setStyle(Qt::DashLine);
    m_xGleichf.kurve->setPen(gestrichelt);
    m_xGleichf.marken->setMarkerSize(7);

    m_warten.setSingleShot(true);
    connect(&m_warten, &QTimer::timeout, this, &Diagrammfenster::Nachfuehren);
    m_straffen.setSingleShot(true);
    m_straffen.setInterval(500);
    connect(&m_straffen, &QTimer::timeout, this, &Diagrammfenster::AchsenStraffen);
    resize(560, 720);
    Nachfuehren();
}

QChartView* Diagrammfenster::BaueAnsicht(Diagramm& d, const QString& titel,
                                         const QString& wertachse)
{
    d.chart = new QChart;
    d.chart->setTitle(titel);
    QFont schrift = d.chart->titleFont();
    schrift.setBold(true);
    d.chart->setTitleFont(schrift);
    QLocale ort; // the program's language, without thousands separators as in its fields
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    d.chart->setLocale(ort);
    d.chart->setLocalizeNumbers(true);
    d.chart->legend()->setAlignment(Qt::AlignBottom);
    d.chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    d.chart->setMargins(QMargins(4, 4, 4, 4));
    // A plain background: the theme's gradient with round corners costs a fifth of each paint.
    d.chart->setBackgroundBrush(Qt::white);
    d.chart->setBackgroundRoundness(0);

    d.t = new QValueAxis;
    d.t->setTitleText(tr("t in s"));
    d.wert = new QValueAxis;
    d.wert->setTitleText(wertachse);
    d.chart->addAxis(d.t, Qt::AlignBottom);
    d.chart->addAxis(d.wert, Qt::AlignLeft);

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

    auto* ansicht = new QChartView(d.chart, this);
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setAccessibleName(titel);
    ansicht->setContextMenuPolicy(Qt::CustomContextMenu);
    ansicht->setFocusPolicy(Qt::StrongFocus);
    connect(ansicht, &QWidget::customContextMenuRequested, this,
            [this, ansicht](const QPoint& ort) { ZeigeMenue(ansicht, ort); });
    return ansicht;
}

Diagrammfenster::Reihe Diagrammfenster::NeueReihe(Diagramm& d, int bewegung)
{
    const Aussehen& a = aussehen[std::size_t(bewegung)];
    Reihe r;
    r.kurve = new QLineSeries(d.chart);
    r.kurve->setName(Name(bewegung));
    QPen stift(a.farbe, 2);
    r.kurve->setPen(stift);
    r.marken = new QScatterSeries(d.chart);
    r.marken->setName(Name(bewegung));
    r.marken->setColor(a.farbe);
    r.marken->setBorderColor(a.farbe.darker(130));
    r.marken->setMarkerShape(a.form);
    r.marken->setMarkerSize(a.groesse);
    for (QXYSeries* reihe : {static_cast<QXYSeries*>(r.kurve), static_cast<QXYSeries*>(r.marken)}) {
        d.chart->addSeries(reihe);
        reihe->attachAxis(d.t);
        reihe->attachAxis(d.wert);
    }
    // The legend names each motion once, by its marks.
    for (QLegendMarker* eintrag : d.chart->legend()->markers(r.kurve))
        eintrag->setVisible(false);
    return r;
}

void Diagrammfenster::TabelleGeleert()
{
    m_geleert = true;
    Vormerken();
}

void Diagrammfenster::ZeileAngefuegt()
{
    Vormerken();
}

// A redraw adds 21 rows at once; the charts follow them in one go. Painting both charts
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

void Diagrammfenster::Nachfuehren()
{
    m_vorgemerkt = false;
    m_warten.stop();
    m_seitLetztem.start();
    // A hidden window follows when it is shown again.
    if (!isVisible() && m_achsenGesetzt)
        return;
    const std::vector<Messzeile>& zeilen = m_tabelle.Zeilen();
    const bool neuAufgebaut = m_geleert || m_gezeigt > zeilen.size();
    if (neuAufgebaut) {
        for (const Reihe* r : {&m_xWurf, &m_xGleichf, &m_yWurf, &m_yFall, &m_yGleichf})
            r->marken->clear();
        m_gezeigt = 0;
        m_geleert = false;
    }
    if (m_gezeigt < zeilen.size()) {
        const auto neu = [&](auto wert) {
            QList<QPointF> punkte;
            punkte.reserve(qsizetype(zeilen.size() - m_gezeigt));
            for (std::size_t i = m_gezeigt; i < zeilen.size(); ++i)
                punkte.append({zeilen[i].t, wert(zeilen[i])});
            return punkte;
        };
        const QList<QPointF> x = neu([](const Messzeile& z) { return z.x; });
        m_xWurf.marken->append(x);
        m_xGleichf.marken->append(x);
        m_yWurf.marken->append(neu([](const Messzeile& z) { return z.yWurf; }));
        m_yFall.marken->append(neu([](const Messzeile& z) { return z.yFall; }));
        m_yGleichf.marken->append(neu([](const Messzeile& z) { return z.yGleichf; }));
        m_gezeigt = zeilen.size();
    }

    const Kurven k = KurvenBisZurLetztenMarke();
    m_xWurf.kurve->replace(k.x);
    m_xGleichf.kurve->replace(k.x);
    m_yWurf.kurve->replace(k.yWurf);
    m_yFall.kurve->replace(k.yFall);
    m_yGleichf.kurve->replace(k.yGleichf);

    // A new run or redraw gets axes that fit; rows coming in one by one let them grow.
    const Achsen passend = AchsenFuer(zeilen, k);
    if (neuAufgebaut || !m_achsenGesetzt) {
        SetzeAchsen(passend);
    } else {
        SetzeAchsen(AchsenFuer(zeilen, k, &m_achsen));
        if (!(m_achsen == passend))
            m_straffen.start();
    }
    m_x.hinweis->setVisible(zeilen.empty());
    m_y.hinweis->setVisible(zeilen.empty());
}

void Diagrammfenster::SetzeAchsen(const Achsen& achsen)
{
    const Achsen* alt = m_achsenGesetzt ? &m_achsen : nullptr;
    Setze(*m_x.t, achsen.t, alt ? &alt->t : nullptr);
    Setze(*m_y.t, achsen.t, alt ? &alt->t : nullptr);
    Setze(*m_x.wert, achsen.x, alt ? &alt->x : nullptr);
    Setze(*m_y.wert, achsen.y, alt ? &alt->y : nullptr);
    m_achsen = achsen;
    m_achsenGesetzt = true;
}

void Diagrammfenster::AchsenStraffen()
{
    m_straffen.stop();
    SetzeAchsen(AchsenFuer(m_tabelle.Zeilen(), KurvenBisZurLetztenMarke()));
}

Kurven Diagrammfenster::KurvenBisZurLetztenMarke() const
{
    const std::vector<Messzeile>& zeilen = m_tabelle.Zeilen();
    const float tEnde = zeilen.empty() ? 0.0f : zeilen.back().t;
    return BerechneKurven(m_tabelle.vx(), m_tabelle.vy(), tEnde, kurvenstuecke);
}

void Diagrammfenster::ZeigeMenue(QChartView* ansicht, const QPoint& ort)
{
    QMenu menue(this);
    connect(menue.addAction(tr("Diagramm &kopieren")), &QAction::triggered, ansicht,
            [this, ansicht] { m_dienste.BildKopieren(ansicht->grab().toImage()); });
    connect(menue.addAction(tr("Diagramm &speichern …")), &QAction::triggered, ansicht,
            [this, ansicht] { m_dienste.BildSpeichern(ansicht, ansicht->grab().toImage()); });
    menue.exec(ansicht->mapToGlobal(ort));
}
