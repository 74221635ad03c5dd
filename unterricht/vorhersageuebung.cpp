// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/vorhersageuebung.h"

#include "hilfsmittel/beschriftung.h"
#include "modell/kennwerte.h"
#include "modell/vorhersage.h"
#include "schnittstelle/hauptfenster.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A red triangle whose tip touches the ground line from below, pointing at the predicted spot.
class Dreieck : public QWidget
{
public:
    explicit Dreieck(QWidget* eltern)
        : QWidget(eltern)
    {
        setFixedSize(11, 9);
        // Clicks on the triangle go through to the picture below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        maler.setBrush(Qt::red);
        // The tip is at the top in the middle, x = 5.5 of 11, which is why the mark is later
        // placed half its width to the left of the spot.
        maler.drawPolygon(QPolygonF({QPointF(5.5, 0), QPointF(11, 9), QPointF(0, 9)}));
    }
};

// The mark stays on the screen, as its verdict does.
QWidget* Marke(Hauptfenster& fenster)
{
    auto* w = new Dreieck(nullptr);
    w->hide();
    fenster.LegeAufBild(*w);
    return w;
}

// Laid on the picture before it is given a text, so it measures the text in the picture's font.
Beschriftung* Urteilstext(Hauptfenster& fenster)
{
    auto* l = new Beschriftung(QString(), nullptr);
    l->hide();
    fenster.LegeTextAufBild(*l, false);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

Vorhersageuebung::Vorhersageuebung(Hauptfenster& fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_urteil(Urteilstext(fenster))
    , m_marke(Marke(fenster))
{
    // A screen reader reads what the verdict says; its label, empty before a verdict, has a
    // name of its own until then.
    m_urteil->setzeZugang(tr("Ergebnis der Vorhersage"), QStringLiteral("%1"));
    fenster.SetzeStartsperre(QStringLiteral("vorhersage"), [this] { return VorDemStart(); });
    connect(&fenster, &Hauptfenster::schritt, this, &Vorhersageuebung::Schritt);
    connect(&fenster, &Hauptfenster::laufBeendet, this, &Vorhersageuebung::Urteile);
    connect(&fenster, &Hauptfenster::bildGeloescht, this, &Vorhersageuebung::Vergiss);
}

QString Vorhersageuebung::Anweisungstext()
{
    return tr("Wo trifft der Wurf die Bodenlinie? Klicken Sie auf die Stelle.");
}

const Beschriftung& Vorhersageuebung::anweisung() const
{
    return m_fenster.Anweisung();
}

void Vorhersageuebung::Schalte(bool an)
{
    m_an = an;
    // Switching on shows nothing yet: the exercise begins with the next start.
    if (!an)
        Vergiss();
}

bool Vorhersageuebung::VorDemStart()
{
    // Set only while Vorhersagen starts the run. Without it that start would be held back again to
    // ask for a prediction.
    if (m_startFrei)
        return false;
    // A new start clears the old mark and verdict, even with the exercise switched off.
    Vergiss();
    if (!m_an)
        return false;
    // A click can only name a spot on the picture.
    if (!LandetImBild()) {
        m_fenster.ZeigeMeldung(
            tr("Vorhersage"),
            tr("Der Wurf landet außerhalb des Bildes. Mit einer größeren Bildhöhe oder "
               "einem verschobenen Ursprung passt er hinein."));
        return true;
    }
    Warte(true);
    return true;
}

bool Vorhersageuebung::LandetImBild() const
{
    const Fensterstand s = m_fenster.Stand();
    const Kennwerte wurf = BerechneKennwerte(s.werte);
    // The origin is at the point of release, so the ground line lies below it: a height of 150
    // gives y = -150.
    const double y = -double(s.werte.Hoehe);
    return wurf.wurfweite >= s.welt.Links && wurf.wurfweite <= s.welt.Rechts && y >= s.welt.Unten &&
           y <= s.welt.Oben;
}

void Vorhersageuebung::Schritt(double t)
{
    // The open verdict is checked first, since m_flugzeit may still belong to an earlier throw.
    if (m_urteilOffen && t >= m_flugzeit)
        Urteile();
}

void Vorhersageuebung::Urteile()
{
    // Both the run's steps and its end lead here. The first to come shows the verdict and the
    // other finds nothing open.
    if (!m_urteilOffen)
        return;
    m_urteilOffen = false;
    // The text goes in before the label is placed, since the placement reads its width and height.
    m_urteil->setzeText(Vorhersageurteil(m_vorhersage, m_wurfweite, m_cmJePixel));
    // Beside the mark, below the ground line; turned to the other side where the picture ends.
    const QRect bild = m_fenster.Bildflaeche().geometry();
    const QRect marke = m_marke->geometry();
    QPoint ecke(marke.right() + 4, marke.top() + 1);
    // With the mark from 190 to 200 and a label 120 wide, x = 204 would reach 324. If the picture
    // ends at 300, the label goes to 190 - 4 - 120 = 66 instead.
    if (ecke.x() + m_urteil->width() > bild.right())
        ecke.setX(std::max(bild.left(), marke.left() - 4 - m_urteil->width()));
    if (ecke.y() + m_urteil->height() > bild.bottom())
        ecke.setY(marke.top() - 2 - m_urteil->height());
    m_urteil->move(ecke);
    m_urteil->show();
}

void Vorhersageuebung::Vergiss()
{
    Warte(false);
    m_urteilOffen = false;
    m_marke->hide();
    m_urteil->hide();
}

void Vorhersageuebung::Warte(bool warten)
{
    if (warten == m_wartet)
        return;
    // While waiting, the picture's mode is ours: it tells us when it ends.
    if (!warten) {
        m_fenster.BeendeModus();
        return;
    }
    const Fensterstand s = m_fenster.Stand();
    Bildmodus modus;
    modus.name = tr("Vorhersage");
    modus.anweisung = Anweisungstext();
    modus.freieZeile = s.yBild(-float(s.werte.Hoehe));
    // A click without movement is the prediction; a drag stays a drag of the origin.
    modus.ziehenErlaubt = true;
    modus.klick = [this](QPoint stelle) { Vorhersagen(stelle.x()); };
    modus.beendet = [this] { m_wartet = false; };
    m_wartet = m_fenster.BeginneModus(std::move(modus));
}

// Turns a click at pixel column x into a prediction and starts the run. The waiting ends first, so
// the filter and the cross cursor are gone when the run begins.
void Vorhersageuebung::Vorhersagen(int x)
{
    m_vorhersage = std::lround(double(m_fenster.Stand().xWelt(x)));
    Warte(false);
    m_startFrei = true;
    m_fenster.Starte();
    m_startFrei = false;
    // The start can still fail; then no mark appears and no verdict is left open.
    if (!m_fenster.Laeuft())
        return;
    const Fensterstand s = m_fenster.Stand();
    const Kennwerte wurf = BerechneKennwerte(s.werte);
    m_flugzeit = wurf.flugzeit;
    m_wurfweite = wurf.wurfweite;
    const QRect rahmen = m_fenster.Bildflaeche().geometry();
    // A picture of h rows has h - 1 steps between its first and last row: from -100 to 300 cm over
    // 401 rows gives 1 cm per pixel. The max avoids dividing by zero.
    m_cmJePixel = (double(s.welt.Oben) - s.welt.Unten) / std::max(1, rahmen.height() - 1);
    // Comes after flight time, range and scale are filled in, since from here on a step may give
    // the verdict.
    m_urteilOffen = true;
    // Keeps the whole triangle in the picture: with the bottom at 400 and a height of 9 its top is
    // at 391 at most, even if the ground line runs lower.
    const int boden = std::clamp(rahmen.top() + s.yBild(-float(s.werte.Hoehe)), rahmen.top(),
                                 rahmen.bottom() - m_marke->height());
    m_marke->move(rahmen.left() + s.xBild(float(m_vorhersage)) - m_marke->width() / 2, boden);
    m_marke->show();
}
