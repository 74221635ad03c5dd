// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausgabe/laufaufnahme.h"

#include "hilfsmittel/leinwandzeichner.h"
#include "modell/bewegung.h"
#include "modell/laufzeilen.h"
#include "zeichnung/szenenzeichnung.h"

#include <QPainter>
#include <QPointer>
#include <array>
#include <limits>
#include <optional>

namespace {

struct Gemerkt {
    QPointer<const Hauptfenster> fenster;
    std::unique_ptr<Laufaufnahme> lauf;
};
Gemerkt gemerkt;

void MerkeLauf(const Hauptfenster& f)
{
    const Fensterstand stand = f.Stand();
    auto lauf = std::make_unique<Laufaufnahme>();
    lauf->start = stand.leinwand;
    lauf->groesse = stand.bildgroesse;
    lauf->welt = stand.welt;
    lauf->werte = stand.lauf;
    lauf->auswahl = stand.auswahl;
    lauf->auflagen = f.Auflagen();
    lauf->schichten = stand.schichten;
    gemerkt = {&f, std::move(lauf)};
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

void NimmLaeufeAuf(Hauptfenster& fenster)
{
    QObject::connect(&fenster, &Hauptfenster::laufBegonnen, &fenster,
                     [&fenster] { MerkeLauf(fenster); });
    QObject::connect(&fenster, &Hauptfenster::laufAngehalten, &fenster,
                     [&fenster](double t, int blitze) { MerkeHalt(fenster, float(t), blitze); });
}

const Laufaufnahme* LetzterLauf(const Hauptfenster& fenster)
{
    return gemerkt.fenster.data() == &fenster ? gemerkt.lauf.get() : nullptr;
}

Nachspiel::Nachspiel(const Laufaufnahme& lauf)
    : m_lauf(lauf)
    , m_folge(BildfolgeZu(lauf.werte))
    , m_bild(lauf.start)
{
}

Nachspiel::~Nachspiel() = default;

QImage Nachspiel::NaechstesBild()
{
    const Laufwerte& w = m_lauf.werte;
    const float t = Bildzeit(m_naechstes++, w.faktZeit);
    std::array<std::optional<QPoint>, scheibenarten> scheiben;
    {
        Leinwandzeichner zeichner(m_bild, m_lauf.welt, m_lauf.groesse);
        const int blitze = FaelligeBlitze(w, t, m_blitze);
        const auto blitzeBis = [&](float bis) {
            for (; m_blitze < blitze && m_blitze * double(w.dt) < bis; ++m_blitze) {
                const auto zeit = static_cast<float>(m_blitze * double(w.dt));
                ZeichneBlitz(zeichner, Blitzzeile(w, zeit), m_lauf.auswahl, w.dt);
            }
        };
        // In the run's order: each landing passed after the flashes before it.
        const std::vector<Aufschlag> aufschlaege = Aufschlaege(w);
        for (; m_landungen < int(aufschlaege.size()); ++m_landungen) {
            const Aufschlag& aufschlag = aufschlaege[std::size_t(m_landungen)];
            if (t < aufschlag.t || aufschlag.t > w.halt)
                break;
            blitzeBis(aufschlag.t);
            ZeichneBlitz(zeichner, Landezeile(w, aufschlag), m_lauf.auswahl, w.dt);
        }
        blitzeBis(std::numeric_limits<float>::infinity());
        // Placed by the same drawing rule as the run's.
        if (!LaufEndet(w, t)) {
            ZeichneScheiben(zeichner, Scheibenzeile(w, t), m_lauf.auswahl);
            scheiben = zeichner.Scheibenecken();
        }
    }
    QImage bild = m_bild.bild();
    QPainter maler(&bild);
    Pixelschicht schichtzeichner(maler, m_lauf.welt, m_lauf.groesse);
    for (const Bildschicht& schicht : m_lauf.schichten)
        schicht(schichtzeichner);
    for (const Auflage& auflage : m_lauf.auflagen) {
        if (!auflage.scheibe)
            maler.drawImage(auflage.ecke, auflage.bild);
        else if (const auto& ecke = scheiben[size_t(Nummer(*auflage.scheibe))])
            maler.drawImage(*ecke + auflage.ecke, auflage.bild);
    }
    return bild;
}
