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
    lauf->kraeftig = stand.kraeftig;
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
    , m_plan(lauf.werte, Laufplan::Art::Lauf)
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
        Leinwandzeichner zeichner(m_bild, m_lauf.welt, m_lauf.groesse, m_lauf.kraeftig);
        for (const Laufereignis& ereignis : m_plan.Bis(t)) {
            if (ereignis.art == Laufereignis::Art::Blitz)
                ZeichneBlitz(zeichner, Blitzzeile(w, ereignis.t), m_lauf.auswahl, w.dt);
            else if (ereignis.art == Laufereignis::Art::Landung)
                ZeichneBlitz(zeichner, Landezeile(w, ereignis.aufschlag), m_lauf.auswahl, w.dt);
        }
        // Placed by the same drawing rule as the run's.
        if (!m_plan.stand().beendet) {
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
