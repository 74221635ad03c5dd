// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/zielwurf.h"

#include "modell/abbildung.h"
#include "modell/ausgabetext.h"
#include "modell/umgebung.h"
#include "schnittstelle/hauptfenster.h"
#include "unterricht/nebenfenster.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Lets the user click a target on the picture, states the angles that reach it and, when a run
// ends, says whether the throw hit. `Beginne` waits for the click, `Setze` stores the target and
// opens a small window, `Rechne` fills it and `Zeichne` puts the ring on the picture. They share
// `m_ziel` and `m_fenster`: without both, `Rechne`, `Zeichne` and `Urteile` do nothing. Closing
// the window drops the target and its layer.
const QString schichtname = QStringLiteral("ziel");

// Ring and cross, 11 pixels across on the screen.
constexpr double halbmesserPixel = 5;

// Between n rows of pixels lie n - 1 steps: a world 400 cm high on 401 pixels gives 1 cm per
// pixel. The lower limit of 1 prevents a division by zero.
double CmJePixel(const Fensterstand& s)
{
    return (double(s.welt.Oben) - s.welt.Unten) / std::max(1, s.bildgroesse.height() - 1);
}

} // namespace

Zielwurf::Zielwurf(Hauptfenster& fenster, QObject* eltern)
    : QObject(eltern)
    , m_haupt(fenster)
{
    // The answer follows the speed and the world; the ring keeps its size in pixels.
    connect(&fenster, &Hauptfenster::werteGeaendert, this, [this] {
        if (m_fenster) {
            Rechne();
            Zeichne();
        }
    });
    // Moving the origin changes neither angles nor verdict, so drawing is enough here.
    connect(&fenster, &Hauptfenster::ursprungVerschoben, this, &Zielwurf::Zeichne);
    connect(&fenster, &Hauptfenster::laufBeendet, this, &Zielwurf::Urteile);
}

QString Zielwurf::Anweisungstext()
{
    return tr("Klicken Sie auf das Ziel.");
}

void Zielwurf::Beginne()
{
    Bildmodus modus;
    modus.name = tr("Ziel treffen");
    modus.anweisung = Anweisungstext();
    // A click without movement sets the target; a drag stays a drag of the origin.
    modus.ziehenErlaubt = true;
    modus.klick = [this](QPoint stelle) {
        // The mode ends with the first click, so another target needs `Beginne` again.
        m_haupt.BeendeModus();
        Setze(stelle);
    };
    m_haupt.BeginneModus(std::move(modus));
}

void Zielwurf::Setze(QPoint pixel)
{
    const Fensterstand s = m_haupt.Stand();
    const double x = s.xWelt(pixel.x());
    const double y = BildZuWelt(pixel.y(), s.welt.Oben, s.welt.Unten, s.bildgroesse.height());
    // Rounded to whole centimetres, so the place named in the answer, shown without decimals, is
    // the very one calculated with.
    m_ziel = QPointF(std::round(x), std::round(y));
    // The window must exist before the next two calls, which return at once without it. If it is
    // already open it is used again and the target just moves.
    Fenster();
    Rechne();
    Zeichne();
    HoleNachVorn(*m_fenster);
}

QWidget& Zielwurf::Fenster()
{
    if (m_fenster)
        return *m_fenster;
    auto* w = new QWidget(&m_haupt.Fenster(), Qt::Window);
    w->setWindowTitle(tr("Ziel"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_antwort = new QLabel(w);
    m_urteil = new QLabel(w);
    m_antwort->setAccessibleName(tr("Winkel zum Ziel"));
    m_urteil->setAccessibleName(tr("Ergebnis des Wurfs"));
    for (QLabel* l : {m_antwort, m_urteil}) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
    }
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton*& k : m_knoepfe) {
        k = new QPushButton(w);
        knoepfe->addWidget(k);
    }
    knoepfe->addStretch();
    auto* ordnung = new QVBoxLayout(w);
    ordnung->addWidget(m_antwort);
    ordnung->addLayout(knoepfe);
    ordnung->addWidget(m_urteil);
    // Closed by the user or with the main window, the target goes; a window destroyed with the
    // main window's objects leaves the picture alone.
    w->installEventFilter(this);
    // The labels and buttons are children of the window and go with it, so the pointers to them
    // are cleared. With `this` as context, the lambda isn't called after this object is gone.
    connect(w, &QObject::destroyed, this, [this] {
        m_ziel.reset();
        m_antwort = m_urteil = nullptr;
        m_knoepfe[0] = m_knoepfe[1] = nullptr;
    });
    m_fenster = w;
    w->resize(420, w->sizeHint().height());
    RichteEin(*w, m_haupt);
    return *w;
}

void Zielwurf::Rechne()
{
    if (!m_ziel || !m_fenster)
        return;
    const Fensterstand s = m_haupt.Stand();
    const double x = m_ziel->x(), y = m_ziel->y();
    const int v = s.werte.vgleichf;
    m_loesung = Zielwinkel(v, x, y, s.umgebung.g, Widerstand(s.umgebung));
    // A verdict on an earlier throw no longer fits the new values or target.
    m_urteil->clear();
    for (QPushButton* k : m_knoepfe) {
        k->hide();
        // The buttons are used again for each answer. Without this, a click would also apply the
        // angles or speeds of earlier answers.
        k->disconnect();
    }
    const QString ort = tr("Ziel bei x = %1 cm, y = %2 cm").arg(Zahltext(x, 0), Zahltext(y, 0));
    const auto winkelKnopf = [this](QPushButton* k, const QString& text, double winkel) {
        k->setText(text);
        // The text shows a tenth of a degree, but the setting takes whole ones: 34.6° is shown and
        // 35 is applied.
        const int wert = int(std::lround(winkel));
        connect(k, &QPushButton::clicked, this,
                [this, wert] { Uebernimm(int(Einstellung::Winkel), wert); });
        k->show();
    };
    const std::vector<double>& w = m_loesung.winkel;
    // The first angle is taken as the flat one and the second as the steep one, so `Zielwinkel`
    // must deliver them in ascending order.
    if (w.size() == 2) {
        m_antwort->setText(
            tr("%1: flach %2°, steil %3°").arg(ort, Zahltext(w[0], 1), Zahltext(w[1], 1)));
        winkelKnopf(m_knoepfe[0], tr("&Flach übernehmen"), w[0]);
        winkelKnopf(m_knoepfe[1], tr("&Steil übernehmen"), w[1]);
    } else if (w.size() == 1) {
        m_antwort->setText(tr("%1: %2°").arg(ort, Zahltext(w[0], 1)));
        winkelKnopf(m_knoepfe[0], tr("&Winkel übernehmen"), w[0]);
    } else if (x < 0) {
        m_antwort->setText(
            tr("%1: Ein Ziel hinter dem Start ist mit Winkeln von 0° bis 90° nicht zu erreichen.")
                .arg(ort));
    } else {
        // Rounded up, since the speed is set in whole cm/s: 500.2 becomes 501. The small deduction
        // keeps a rounding error such as 500.0000000001 from turning into 501.
        const double noetig = std::ceil(m_loesung.vMin - 1e-9);
        const int hoechste = BereichVon(Einstellung::vgleichf).max;
        // Written as a negation so that a value that is not a number also counts as out of reach.
        // Past this point `noetig` is within the range and can be converted to `int`.
        if (!(noetig <= hoechste)) {
            m_antwort->setText(tr("%1: Mit höchstens %2 cm/s ist das Ziel nicht zu erreichen.")
                                   .arg(ort, Zahltext(hoechste, 0)));
        } else {
            m_antwort->setText(
                tr("Mit %1 cm/s ist das Ziel nicht zu erreichen; nötig sind mindestens %2 cm/s.")
                    .arg(Zahltext(v, 0), Zahltext(noetig, 0)));
            QPushButton* k = m_knoepfe[0];
            k->setText(tr("&Geschwindigkeit übernehmen"));
            connect(k, &QPushButton::clicked, this,
                    [this, noetig] { Uebernimm(int(Einstellung::vgleichf), int(noetig)); });
            k->show();
        }
    }
}

void Zielwurf::Uebernimm(int einstellung, int wert)
{
    std::array<std::optional<std::int32_t>, einstellungen> werte{};
    // One slot is filled, chosen by the setting's number; the others remain without a value.
    werte[std::size_t(einstellung)] = wert;
    m_haupt.SetzeWerte(werte, std::nullopt);
}

void Zielwurf::Urteile()
{
    if (!m_ziel || !m_fenster)
        return;
    const Fensterstand s = m_haupt.Stand();
    const Parameter& p = s.werte;
    const double x = m_ziel->x(), y = m_ziel->y();
    // Calculated from the settings at the end of the run, not from the measured points.
    const double abstand =
        Zielabstand(p.vgleichf, p.Winkel, x, y, s.umgebung.g, Widerstand(s.umgebung), p.Hoehe);
    // As the prediction judges: 2 % of the distance, or two pixels, whichever is more.
    const double toleranz = std::max(0.02 * std::hypot(x, y), 2 * CmJePixel(s));
    // For a target at (300, 400) and 1 cm per pixel, 2 % of 500 cm gives 10 cm; at (30, 40) the
    // two pixels prevail with 2 cm. A distance equal to the tolerance is a hit.
    m_urteil->setText(abstand <= toleranz
                          ? tr("Treffer!")
                          : tr("Das Ziel wurde um %1 cm verfehlt.").arg(Zahltext(abstand, 1)));
}

void Zielwurf::Zeichne()
{
    if (!m_ziel || !m_fenster)
        return;
    // Converted to centimetres of the current world: at 2 cm per pixel the radius is 10 cm, which
    // is again 5 pixels.
    const double r = halbmesserPixel * CmJePixel(m_haupt.Stand());
    const QPointF m = *m_ziel;
    m_haupt.SetzeBildschicht(schichtname, [m, r](Schichtzeichner& z) {
        QList<QPointF> ring;
        constexpr int ecken = 32;
        // The end is included, so the last of the 33 points falls on the first and closes the
        // ring.
        for (int i = 0; i <= ecken; ++i) {
            const double a = 2 * std::numbers::pi * i / ecken;
            ring << m + QPointF(r * std::cos(a), r * std::sin(a));
        }
        z.Bahn(ring);
        z.Bahn({m + QPointF(-r, 0), m + QPointF(r, 0)});
        z.Bahn({m + QPointF(0, -r), m + QPointF(0, r)});
    });
}

bool Zielwurf::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_fenster && ereignis->type() == QEvent::Close) {
        // Dropped at once, because the window itself is deleted later; a run ending in between
        // then finds no target.
        m_ziel.reset();
        m_haupt.SetzeBildschicht(schichtname, {});
    }
    // The event is passed on, so the window really closes.
    return QObject::eventFilter(objekt, ereignis);
}
