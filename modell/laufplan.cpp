// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/laufplan.h"

#include <cmath>

namespace {

// The flashes a redraw shows when it does not stop at the ground.
constexpr int nachzeichnungsblitze = 21;

} // namespace

// Turns a run's values into a time-ordered list of flashes, landings and one end. Takt and Bis
// take different paths through the same `m_stand`, whose counters name the next flash and the next
// landing, so each call returns only what earlier calls have not yet given. A `stand` passed in
// must therefore come from a schedule of the same run. The cap on flashes binds a redraw alone.
Laufplan::Laufplan(const Laufwerte& lauf, Art art, Laufstand stand)
    : m_lauf(lauf)
    , m_art(art)
    , m_hoechst(art == Art::Nachzeichnung ? hoechstblitze : std::numeric_limits<int>::max())
    , m_aufschlaege(Aufschlaege(lauf))
    , m_stand(stand)
{
}

float Laufplan::Taktzeit(float t) const
{
    // Infinity unless the run stops at the ground, so other runs keep t unchanged.
    const float ende = Landeende(m_lauf);
    return t >= ende ? ende : t;
}

std::vector<Laufereignis> Laufplan::Takt(float t)
{
    std::vector<Laufereignis> ereignisse;
    const float ende = Landeende(m_lauf);
    t = Taktzeit(t);
    while (m_stand.landungen < int(m_aufschlaege.size()) &&
           m_aufschlaege[std::size_t(m_stand.landungen)].t <= t)
        Landung(ereignisse);
    // Tested after the landings, so that a last landing due in this tick still precedes the end.
    if (LaufEndet(m_lauf, t)) {
        Ende(ereignisse, t);
        return ereignisse;
    }
    // With dt 0.25, t 1.0 and two flashes given, 2 <= 4 gives flash 2 at 0.5; flashes 3 and 4 wait
    // for later ticks.
    if (m_stand.blitze <= double(t) / m_lauf.dt && m_stand.blitze * double(m_lauf.dt) < ende)
        Blitz(ereignisse);
    return ereignisse;
}

std::vector<Laufereignis> Laufplan::Bis(float t)
{
    if (m_art == Art::Nachzeichnung)
        return Nachzeichnung();
    std::vector<Laufereignis> ereignisse;
    const int faellig = FaelligeBlitze(m_lauf, t, m_stand.blitze);
    for (; m_stand.landungen < int(m_aufschlaege.size()); ++m_stand.landungen) {
        const Aufschlag& aufschlag = m_aufschlaege[std::size_t(m_stand.landungen)];
        // Landings are in time order, so the first one not reached rules out the rest.
        if (t < aufschlag.t || aufschlag.t > m_lauf.halt)
            break;
        // Strictly before: a flash at the landing's own time follows it.
        while (m_stand.blitze < faellig && Blitzzeit(m_stand.blitze) < aufschlag.t)
            Blitz(ereignisse);
        ereignisse.push_back({Laufereignis::Art::Landung, aufschlag.t, 0, aufschlag});
    }
    while (m_stand.blitze < faellig)
        Blitz(ereignisse);
    if (!m_stand.beendet && LaufEndet(m_lauf, t))
        Ende(ereignisse, t);
    return ereignisse;
}

std::vector<Laufereignis> Laufplan::Nachzeichnung()
{
    std::vector<Laufereignis> ereignisse;
    if (m_stand.beendet)
        return ereignisse;
    if (std::isfinite(m_lauf.landung)) {
        while (m_stand.landungen < int(m_aufschlaege.size()))
            Landung(ereignisse);
        // A throw in air that never lands ends the run by the end test.
        while (m_stand.blitze < m_hoechst && m_lauf.dt > 0 &&
               !LaufEndet(m_lauf, Blitzzeit(m_stand.blitze)))
            Blitz(ereignisse);
    } else {
        while (m_stand.blitze < nachzeichnungsblitze)
            Blitz(ereignisse);
    }
    // A redraw has no clock of its own, so its end takes the last event's time.
    Ende(ereignisse, ereignisse.empty() ? 0.0f : ereignisse.back().t);
    return ereignisse;
}

void Laufplan::Blitz(std::vector<Laufereignis>& ereignisse)
{
    ereignisse.push_back({Laufereignis::Art::Blitz, Blitzzeit(m_stand.blitze), m_stand.blitze});
    ++m_stand.blitze;
}

void Laufplan::Landung(std::vector<Laufereignis>& ereignisse)
{
    const Aufschlag& aufschlag = m_aufschlaege[std::size_t(m_stand.landungen)];
    // Without dt > 0 the flash time would never advance to the landing.
    while (m_stand.blitze < m_hoechst && m_lauf.dt > 0 && Blitzzeit(m_stand.blitze) < aufschlag.t)
        Blitz(ereignisse);
    ereignisse.push_back({Laufereignis::Art::Landung, aufschlag.t, 0, aufschlag});
    ++m_stand.landungen;
}

void Laufplan::Ende(std::vector<Laufereignis>& ereignisse, float t)
{
    ereignisse.push_back({Laufereignis::Art::Ende, t});
    m_stand.beendet = true;
}
