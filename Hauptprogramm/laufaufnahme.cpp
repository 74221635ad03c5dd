// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/laufaufnahme.h"

#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/zeichner.h"
#include "modell/bewegung.h"

#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <array>
#include <optional>

namespace {

// One slot for the whole program: a run started in another window replaces the kept one. The
// QPointer turns null when its window is destroyed, so a new window at the same address is not
// taken for the old one.
struct Gemerkt {
    QPointer<TForm1> fenster;
    std::unique_ptr<Laufaufnahme> lauf;
};
Gemerkt gemerkt;

// At the picture's own scale, whatever the screen's: one pixel per canvas pixel.
QImage Abbild(QWidget& w, QWidget::RenderFlags art)
{
    QImage bild(w.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. Without the fill, whatever the widget does not paint,
    // such as the corners around a disc, would show stray pixels.
    bild.fill(Qt::transparent);
    w.render(&bild, QPoint(), QRegion(), art);
    return bild;
}

// The drawing aids draw on the replay's canvas with the run's bounds while it lives; the
// window's picture and bounds are back afterwards.
class Umgeleitet
{
public:
    // The old values are saved in the initialisers, before the body overwrites the globals. The
    // destructor puts them back on every way out of the scope, an exception included.
    Umgeleitet(const TWeltfenster& welt, Bildfeld* bild)
        : m_welt(Weltfenster)
        , m_bild(Zeichenziel.Bild)
    {
        Weltfenster = welt;
        Zeichenziel.Bild = bild;
    }
    ~Umgeleitet()
    {
        Weltfenster = m_welt;
        Zeichenziel.Bild = m_bild;
    }
    Umgeleitet(const Umgeleitet&) = delete;
    Umgeleitet& operator=(const Umgeleitet&) = delete;

private:
    TWeltfenster m_welt;
    Bildfeld* m_bild;
};

} // namespace

// Frees the run kept before, so a pointer obtained earlier from LetzterLauf must not be used after
// this call.
void MerkeLauf(TForm1& f)
{
    auto lauf = std::make_unique<Laufaufnahme>();
    lauf->start = f.Image1->leinwand();
    lauf->start.geaendert = nullptr;
    lauf->welt = Weltfenster;
    lauf->werte = {Szene.vx, Szene.vy, Szene.dt, Szene.FaktZeit, Szene.xRechts, Szene.yUnten};
    if (f.AmBodenAnhalten()) {
        lauf->werte.landung = Landezeit();
        lauf->werte.hoehe = Szene.Hoehe;
    }
    lauf->auswahl = f.Auswahl();
    lauf->bildecke = f.Image1->pos();
    const std::array<Scheibe*, 3> scheiben{f.SH_Ueberl, f.Sh_Fall, f.SH_Gleichf};
    // For widgets children() runs from the bottom of the stack to the top. NaechstesBild draws the
    // overlays in the same order, so what covers what stays as in the panel.
    for (QObject* kind : f.Panel1->children()) {
        // A label without text, the empty read-out, would stand as a bare grey notch.
        if (auto* beschriftung = qobject_cast<Beschriftung*>(kind);
            beschriftung && !beschriftung->isHidden() &&
            !beschriftung->text().trimmed().isEmpty()) {
            lauf->auflagen.push_back(
                {Abbild(*beschriftung, QWidget::DrawWindowBackground | QWidget::DrawChildren),
                 beschriftung->pos() - lauf->bildecke, -1});
        }
        // A disc is kept without a place, because NaechstesBild works that out for each frame.
        for (int i = 0; i < 3; ++i) {
            // The corners outside the circle stay clear.
            if (kind == scheiben[size_t(i)])
                lauf->auflagen.push_back(
                    {Abbild(*scheiben[size_t(i)], QWidget::DrawChildren), {}, i});
        }
    }
    gemerkt = {&f, std::move(lauf)};
}

// A halt reported for a window other than the kept run's is ignored.
void MerkeHalt(const TForm1& f, float t, int blitze)
{
    if (gemerkt.fenster.data() == &f && gemerkt.lauf) {
        gemerkt.lauf->werte.halt = t;
        gemerkt.lauf->werte.blitzeBisHalt = blitze;
    }
}

// The run stays owned by the slot; the pointer holds until the next MerkeLauf.
const Laufaufnahme* LetzterLauf(const TForm1& f)
{
    return gemerkt.fenster.data() == &f ? gemerkt.lauf.get() : nullptr;
}

// Works on a copy of the run, so a new start in the window does not disturb a replay in progress.
Nachspiel::Nachspiel(const Laufaufnahme& lauf)
    : m_lauf(lauf)
    , m_folge(BildfolgeZu(lauf.werte))
    , m_bild(std::make_unique<Bildfeld>(lauf.start.bild().size(), nullptr))
{
    Leinwand& leinwand = m_bild->leinwand();
    leinwand.Zurueck(lauf.start.bild());
    leinwand.stiftfarbe = lauf.start.stiftfarbe;
    leinwand.stiftmodus = lauf.start.stiftmodus;
    leinwand.pinselfarbe = lauf.start.pinselfarbe;
    leinwand.pinselstil = lauf.start.pinselstil;
}

// Defined here because the header merely declares Bildfeld, and the unique_ptr needs the complete
// type to delete it.
Nachspiel::~Nachspiel() = default;

// Flashes are drawn on m_bild and stay there for the frames that follow, while labels and discs go
// onto the returned copy. A frame therefore depends on those before it and cannot be asked for out
// of order.
QImage Nachspiel::NaechstesBild()
{
    const Laufwerte& w = m_lauf.werte;
    const float t = Bildzeit(m_naechstes++, w.faktZeit);
    std::array<std::optional<QPoint>, 3> scheiben;
    {
        const Umgeleitet umgeleitet(m_lauf.welt, m_bild.get());
        const int blitze = FaelligeBlitze(w, t, m_blitze);
        // Catches up on all flashes due since the last frame. With m_blitze at 2, four flashes due
        // and dt = 0.1, flashes 2 and 3 are drawn at 0.2 and 0.3, and m_blitze ends at 4.
        for (; m_blitze < blitze; ++m_blitze) {
            const auto zeit = static_cast<float>(m_blitze * double(w.dt));
            ZeichneBlitz(Bildzeichner(), Augenblick(w.vx, w.vy, zeit), m_lauf.auswahl);
        }
        if (t >= w.landung && !m_gelandet) {
            ZeichneBlitz(Bildzeichner(), Landung(w.vx, w.vy, w.landung, w.hoehe), m_lauf.auswahl);
            m_gelandet = true;
        }
        // Once the run has ended the places stay empty, and the loop below leaves the discs out.
        if (!LaufEndet(w, t)) {
            const Messzeile jetzt = Augenblick(w.vx, w.vy, t);
            // Placed as the run places them: by the panel's coordinates.
            const auto ecke = [this](float x, float y) {
                // The disc's corner lies 4 pixels left of and above its point. A point at (100,
                // 60) with the picture's corner at (10, 20) gives (86, 36).
                return QPoint(xBild(x) - 4, yBild(y) - 4) - m_lauf.bildecke;
            };
            if (m_lauf.auswahl.ueberl)
                scheiben[0] = ecke(jetzt.x, jetzt.yWurf);
            if (m_lauf.auswahl.fall)
                scheiben[1] = ecke(0, jetzt.yFall);
            if (m_lauf.auswahl.gleichf)
                scheiben[2] = ecke(jetzt.x, jetzt.yGleichf);
        }
    }
    QImage bild = m_bild->leinwand().bild();
    QPainter maler(&bild);
    for (const Laufaufnahme::Auflage& auflage : m_lauf.auflagen) {
        if (auflage.scheibe < 0)
            maler.drawImage(auflage.ecke, auflage.bild);
        else if (const auto& ecke = scheiben[size_t(auflage.scheibe)])
            maler.drawImage(*ecke, auflage.bild);
    }
    return bild;
}
