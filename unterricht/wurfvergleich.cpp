// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/wurfvergleich.h"

#include "hilfsmittel/beschriftung.h"
#include "modell/bewegung.h"
#include "modell/bewegungen.h"
#include "modell/messwerte.h"
#include "modell/wurfschar.h"
#include "schnittstelle/hauptfenster.h"

#include <QAction>
#include <QMenu>
#include <QPalette>
#include <QWidget>

namespace {

// Keeps measured throws for comparison and draws them, and on request a family of throws at the
// current speed, as two named layers of the main window's picture. Keeping copies the values and
// marks out of the measurement table into `m_wuerfe`, from which both the legend labels and the
// layer are built. The marks stay as stored, while the paths are computed against the picture's
// present bounds and so again whenever the values change or the origin moves. The menu entries
// exist only after `FuegeEintraegeHinzu`, so methods that may run earlier test them for null.
Bildgrenzen Grenzen(const Fensterstand& stand)
{
    return {stand.welt.Links, stand.welt.Rechts, stand.welt.Oben, stand.welt.Unten};
}

// A kept throw as drawn: its marks, and its paths through the world the picture shows now.
struct Behaltenbild {
    std::uint32_t farbe;
    // `marken` and `bahn` belong to the throw without air, `ringe` and `luftbahn` to the one with
    // it. A path stays empty when its marks are.
    QList<QPointF> marken, ringe, bahn, luftbahn;
};

} // namespace

Wurfvergleich::Wurfvergleich(Hauptfenster& fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
{
    // One hidden label for each place, made in advance. The same index selects the label, the
    // place in `m_wuerfe` and the colour in `wurffarben`.
    for (std::size_t i = 0; i < m_legende.size(); ++i) {
        Beschriftung*& zeile = m_legende[i];
        // Laid on the picture before it is given a text, so it measures it in the picture's font.
        zeile = new Beschriftung(QString(), nullptr);
        zeile->hide();
        fenster.LegeTextAufBild(*zeile, true);
        zeile->setAttribute(Qt::WA_TransparentForMouseEvents);
        zeile->setzeZugang(tr("Behaltener Wurf %1").arg(i + 1), tr("Behaltener Wurf %1"));
    }
    const TMesswerte& messwerte = fenster.Messtabelle();
    // A change of the table affects just which entries can be used. Throws already kept survive
    // its clearing, as they are copies.
    connect(&messwerte, &TMesswerte::geleert, this, &Wurfvergleich::Folge);
    connect(&messwerte, &TMesswerte::angefuegt, this, &Wurfvergleich::Folge);
    // The paths end where the picture does; the family follows the values and the world.
    connect(&fenster, &Hauptfenster::werteGeaendert, this, [this] {
        ZeichneBehaltene();
        ZeichneSchar();
    });
    connect(&fenster, &Hauptfenster::ursprungVerschoben, this, [this] {
        ZeichneBehaltene();
        ZeichneSchar();
    });
}

void Wurfvergleich::FuegeEintraegeHinzu(QMenu& menue)
{
    m_behalten = menue.addAction(tr("Wurf &behalten"));
    connect(m_behalten, &QAction::triggered, this, &Wurfvergleich::Behalte);
    m_entfernen = menue.addAction(tr("Behaltene Würfe &entfernen"));
    connect(m_entfernen, &QAction::triggered, this, &Wurfvergleich::Entferne);
    m_scharEintrag = menue.addAction(tr("Wurf&schar"));
    m_scharEintrag->setCheckable(true);
    // `toggled` also fires when code sets the check mark, which `SchalteSchar` relies on.
    connect(m_scharEintrag, &QAction::toggled, this, &Wurfvergleich::SchalteSchar);
    Folge();
}

bool Wurfvergleich::MarkenDa() const
{
    const TMesswerte& messwerte = m_fenster.Messtabelle();
    for (const Messzeile& z : messwerte.zeilen()) {
        // The throw without air counts if it is among the motions drawn; the one with air counts
        // as soon as a row has a place for it. `Behalte` collects by the same rule.
        if ((Gezeichnet(Bewegung::Wurf, messwerte.auswahl()) && OrtIn(Bewegung::Wurf, z)) ||
            OrtIn(Bewegung::Luft, z))
            return true;
    }
    return false;
}

void Wurfvergleich::Folge()
{
    if (m_behalten)
        m_behalten->setEnabled(MarkenDa());
    if (m_entfernen)
        m_entfernen->setEnabled(!m_wuerfe.Leer());
}

void Wurfvergleich::Behalte()
{
    const TMesswerte& messwerte = m_fenster.Messtabelle();
    // The method is public and can be called while the menu entry is disabled, so it checks again.
    // It also needs the throw's values, which are dereferenced below.
    if (!MarkenDa() || !messwerte.wurf())
        return;
    BehaltenerWurf wurf;
    wurf.werte = *messwerte.wurf();
    const bool ideal = Gezeichnet(Bewegung::Wurf, messwerte.auswahl());
    for (const Messzeile& z : messwerte.zeilen()) {
        // Each place is appended together with its time, so equal indices in `marken` and `zeiten`
        // belong together, as in `ringe` and `luftzeiten`. The two pairs can differ in length: if
        // the throw without air isn't drawn, a row holding both places adds just a ring.
        if (const auto ort = OrtIn(Bewegung::Wurf, z); ort && ideal) {
            wurf.marken.append(QPointF(ort->first, ort->second));
            wurf.zeiten.append(z.genau.t);
        }
        if (const auto ort = OrtIn(Bewegung::Luft, z)) {
            wurf.ringe.append(QPointF(ort->first, ort->second));
            wurf.luftzeiten.append(z.genau.t);
        }
    }
    m_wuerfe.Behalte(std::move(wurf));
    // The legend first: the layer's change tells a recording run to take both.
    Beschrifte();
    ZeichneBehaltene();
    Folge();
    // Sent last, when labels, layer and menu entries already agree with the new store.
    Q_EMIT geaendert();
}

void Wurfvergleich::Entferne()
{
    if (m_wuerfe.Leer())
        return;
    m_wuerfe.Leeren();
    // The legend first: the layer's change tells a recording run to take both.
    Beschrifte();
    ZeichneBehaltene();
    Folge();
    Q_EMIT geaendert();
}

void Wurfvergleich::SchalteSchar(bool an)
{
    // `setChecked` emits `toggled` and so calls this method again before it returns. With the
    // entry off and `an` true, the inner call sets `m_schar`, draws and emits; the outer one then
    // finds `m_schar == an` and stops, so `geaendert` goes out once.
    if (m_scharEintrag && m_scharEintrag->isChecked() != an)
        m_scharEintrag->setChecked(an);
    if (m_schar == an)
        return;
    m_schar = an;
    ZeichneSchar();
    Q_EMIT geaendert();
}

void Wurfvergleich::ZeichneBehaltene()
{
    const QString name = QString::fromUtf8(behalteneSchicht);
    if (m_wuerfe.Leer()) {
        // Set only when it was there: a changed layer draws the sheet anew.
        if (m_behaltenGezeigt)
            m_fenster.SetzeBildschicht(name, {});
        m_behaltenGezeigt = false;
        return;
    }
    m_behaltenGezeigt = true;
    const Bildgrenzen grenzen = Grenzen(m_fenster.Stand());
    QList<Behaltenbild> wuerfe;
    for (std::size_t i = 0; i < m_wuerfe.Plaetze().size(); ++i) {
        const auto& wurf = m_wuerfe.Plaetze()[i];
        // Empty places are skipped without closing the gap: with the first and third filled, the
        // colours are `wurffarben[0]` and `wurffarben[2]`, the same as in the legend.
        if (!wurf)
            continue;
        const Parameter& p = wurf->werte;
        const Geschwindigkeit v = GenaueStartgeschwindigkeit(p.vgleichf, p.Winkel);
        Behaltenbild z{wurffarben[i], wurf->marken, wurf->ringe, {}, {}};
        // The drag value 0 gives the path without air, the throw's own `p.k` the one with it. Both
        // use the stored speed, angle, gravity and height, not the current settings.
        if (!z.marken.isEmpty())
            z.bahn = Wurfbahn(v.vx, v.vy, p.g, 0, p.Hoehe, grenzen);
        if (!z.ringe.isEmpty())
            z.luftbahn = Wurfbahn(v.vx, v.vy, p.g, p.k, p.Hoehe, grenzen);
        wuerfe.append(std::move(z));
    }
    // The lambda holds its own copy of the list, so it can draw after this method has returned.
    // Within a throw the lines come first, which leaves the marks on top.
    m_fenster.SetzeBildschicht(name, [wuerfe](Schichtzeichner& zeichner) {
        for (const Behaltenbild& w : wuerfe) {
            zeichner.Linienzug(w.bahn, w.farbe, false);
            zeichner.Linienzug(w.luftbahn, w.farbe, false);
            for (const QPointF& p : w.ringe)
                zeichner.Farbring(p.x(), p.y(), w.farbe);
            for (const QPointF& p : w.marken)
                zeichner.Farbmarke(p.x(), p.y(), w.farbe);
        }
    });
}

void Wurfvergleich::ZeichneSchar()
{
    const QString name = QString::fromUtf8(scharSchicht);
    if (!m_schar) {
        // `m_schar` says what is wanted, `m_scharGezeigt` what the window has. With the family
        // off, a change of the values therefore doesn't touch the picture.
        if (m_scharGezeigt)
            m_fenster.SetzeBildschicht(name, {});
        m_scharGezeigt = false;
        return;
    }
    m_scharGezeigt = true;
    const Fensterstand stand = m_fenster.Stand();
    const Parameter& p = stand.werte;
    const Bildgrenzen grenzen = Grenzen(stand);
    // The current angle isn't passed on: family and envelope depend on speed, gravity, drag,
    // height and the visible bounds.
    const QList<Scharbahn> schar = Wurfschar(p.vgleichf, p.g, p.k, p.Hoehe, grenzen);
    const QList<QPointF> huelle = Einhuellende(p.vgleichf, p.g, p.k, p.Hoehe, grenzen);
    m_fenster.SetzeBildschicht(name, [schar, huelle](Schichtzeichner& zeichner) {
        for (const Scharbahn& bahn : schar) {
            zeichner.Linienzug(bahn.punkte, scharfarbe, false);
            zeichner.Aufschrift(QStringLiteral("%1°").arg(bahn.winkel), bahn.scheitel.x(),
                                bahn.scheitel.y(), scharfarbe);
        }
        zeichner.Linienzug(huelle, huellfarbe, true);
    });
}

QStringList Wurfvergleich::Legendenzeilen() const
{
    QStringList zeilen;
    for (std::size_t i = 0; i < m_wuerfe.Plaetze().size(); ++i) {
        // The number is that of the place, not a running count, so with the second place empty the
        // lines are numbered 1 and 3.
        if (const auto& wurf = m_wuerfe.Plaetze()[i])
            zeilen.append(Wurflegende(int(i) + 1, wurf->werte));
    }
    return zeilen;
}

// Under the upper bound's row, at the picture's right edge, one label per kept throw in its
// colour.
void Wurfvergleich::Beschrifte()
{
    const QRect bild = m_fenster.Bildflaeche().geometry();
    int oben = bild.top() + 4;
    bool erste = true;
    for (std::size_t i = 0; i < m_legende.size(); ++i) {
        Beschriftung& zeile = *m_legende[i];
        const auto& wurf = m_wuerfe.Plaetze()[i];
        if (!wurf) {
            zeile.hide();
            continue;
        }
        QPalette farben = zeile.palette();
        farben.setColor(QPalette::WindowText, QColor::fromRgba(wurffarben[i]));
        zeile.setPalette(farben);
        // The text must be set before the label is placed, since height and width are read from it
        // below.
        zeile.setzeText(Wurflegende(int(i) + 1, wurf->werte));
        // The first label shown, whichever place it has, leaves a row free above it. With the
        // picture's top at 0 and labels 20 high, `oben` goes from 4 to 30, and the next label
        // stands at 51.
        if (erste)
            oben += zeile.height() + 6;
        erste = false;
        zeile.move(bild.right() - 3 - zeile.width(), oben);
        oben += zeile.height() + 1;
        zeile.show();
    }
}
