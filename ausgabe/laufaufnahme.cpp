// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausgabe/laufaufnahme.h"

#include "hilfsmittel/leinwandzeichner.h"
#include "modell/bewegung.h"
#include "modell/laufzeilen.h"
#include "zeichnung/szenenzeichnung.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>

namespace {

// There is one record for the whole program, so a run started in another recorded window replaces
// it. The guarded pointer turns null when its window is destroyed, and a new window at the same
// address is not mistaken for the old one.
struct Gemerkt {
    QPointer<const Hauptfenster> fenster;
    std::unique_ptr<Laufaufnahme> lauf;
    float letzterSchritt = 0; // the motion time of the run's latest tick
};
Gemerkt gemerkt;

// Builds the recording completely before it replaces the previous one, which is destroyed then.
void MerkeLauf(const Hauptfenster& f)
{
    const Fensterstand stand = f.Stand();
    auto lauf = std::make_unique<Laufaufnahme>();
    lauf->start = stand.leinwand;
    lauf->groesse = stand.bildgroesse;
    lauf->welt = stand.welt;
    lauf->werte = stand.lauf;
    lauf->auswahl = stand.auswahl;
    lauf->kraeftig = stand.kraeftig;
    // The entry at time 0 keeps the list from being empty, which `MerkeSchichten` and the replay's
    // search both rely on.
    lauf->schichten = {{0, stand.schichten, f.Auflagen()}};
    gemerkt = {&f, std::move(lauf), 0};
}

// The layers changed in `f`: while its run goes on, its later frames show them.
void MerkeSchichten(const Hauptfenster& f)
{
    // Changes in another window or after the run's end do not belong to the recording.
    if (gemerkt.fenster.data() != &f || !gemerkt.lauf || !f.Laeuft())
        return;
    std::vector<Schichtstand>& folge = gemerkt.lauf->schichten;
    // Several changes between two ticks are one.
    if (folge.back().ab == gemerkt.letzterSchritt)
        folge.pop_back();
    // Stamped with the latest tick: changes after the ticks at 0.4 and 1.2 leave entries for 0,
    // 0.4 and 1.2. A change before the first tick replaces the start's entry, again with time 0.
    folge.push_back({gemerkt.letzterSchritt, f.Stand().schichten, f.Auflagen()});
}

// The run in `f` was stopped at motion time t with `blitze` flashes drawn: it ends there.
void MerkeHalt(const Hauptfenster& f, float t, int blitze)
{
    if (gemerkt.fenster.data() == &f && gemerkt.lauf) {
        gemerkt.lauf->werte.halt = t;
        gemerkt.lauf->werte.blitzeBisHalt = blitze;
    }
}

} // namespace

// Call it once per window, as another call would connect all handlers a second time. The window is
// also the connections' context, so they end with it and the captured reference does not outlive
// it.
void NimmLaeufeAuf(Hauptfenster& fenster)
{
    QObject::connect(&fenster, &Hauptfenster::laufBegonnen, &fenster,
                     [&fenster] { MerkeLauf(fenster); });
    QObject::connect(&fenster, &Hauptfenster::schritt, &fenster, [&fenster](double t) {
        if (gemerkt.fenster.data() == &fenster)
            gemerkt.letzterSchritt = float(t);
    });
    QObject::connect(&fenster, &Hauptfenster::schichtenGeaendert, &fenster,
                     [&fenster] { MerkeSchichten(fenster); });
    QObject::connect(&fenster, &Hauptfenster::laufAngehalten, &fenster,
                     [&fenster](double t, int blitze) { MerkeHalt(fenster, float(t), blitze); });
}

// The pointer stays owned by the record here and dangles once the next recorded run starts.
const Laufaufnahme* LetzterLauf(const Hauptfenster& fenster)
{
    return gemerkt.fenster.data() == &fenster ? gemerkt.lauf.get() : nullptr;
}

// Keeps the recording by value, so a new run or a later halt in the window does not change a
// replay under way.
Nachspiel::Nachspiel(const Laufaufnahme& lauf)
    : m_lauf(lauf)
    , m_folge(BildfolgeZu(lauf.werte))
    , m_plan(lauf.werte, Laufplan::Art::Lauf)
    , m_bild(lauf.start)
{
}

Nachspiel::~Nachspiel() = default;

QImage Nachspiel::NaechstesBild()
{
    // Flashes and landings are drawn on `m_bild` and stay there for later frames, whereas layers
    // and labels go onto a copy that is made anew for each frame.
    const Laufwerte& w = m_lauf.werte;
    const float t = Bildzeit(m_naechstes++, w.faktZeit);
    std::array<std::optional<QPoint>, scheibenarten> scheiben;
    {
        Leinwandzeichner zeichner(m_bild, m_lauf.welt, m_lauf.groesse, m_lauf.kraeftig);
        for (const Laufereignis& ereignis : m_plan.Bis(t)) {
            if (ereignis.art == Laufereignis::Art::Blitz)
                ZeichneBlitz(zeichner, Blitzzeile(w, ereignis.t), m_lauf.auswahl, w.dt);
            else if (ereignis.art == Laufereignis::Art::Landung)
                ZeichneBlitz(zeichner, Landezeile(w, ereignis.aufschlag), m_lauf.auswahl, w.dt);
        }
        // Placed by the same drawing rule as the run's.
        if (!m_plan.stand().beendet) {
            // The plan's state is read after it was walked up to t. Once the run has ended, the
            // corners stay empty and the disc images below are left out.
            ZeichneScheiben(zeichner, Scheibenzeile(w, t), m_lauf.auswahl);
            scheiben = zeichner.Scheibenecken();
        }
    }
    QImage bild = m_bild.bild();
    QPainter maler(&bild);
    Pixelschicht schichtzeichner(maler, m_lauf.welt, m_lauf.groesse);
    // The latest layers the run had shown by this frame's time.
    const auto stand = std::find_if(m_lauf.schichten.rbegin(), std::prev(m_lauf.schichten.rend()),
                                    [t](const Schichtstand& s) { return s.ab <= t; });
    // The search goes from the newest entry back and stops at the first one at the latest, so
    // `stand` is valid in any case. With entries at 0, 0.4 and 1.2, a frame at 1.0 takes the one
    // from 0.4.
    for (const Bildschicht& schicht : stand->schichten)
        schicht(schichtzeichner);
    // An image without a disc has a fixed corner; for a disc's image the corner is an offset from
    // where the disc was placed in this frame.
    for (const Auflage& auflage : stand->auflagen) {
        if (!auflage.scheibe)
            maler.drawImage(auflage.ecke, auflage.bild);
        else if (const auto& ecke = scheiben[size_t(Nummer(*auflage.scheibe))])
            maler.drawImage(*ecke + auflage.ecke, auflage.bild);
    }
    return bild;
}
