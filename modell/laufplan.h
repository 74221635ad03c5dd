// SPDX-License-Identifier: GPL-3.0-or-later
// A run's schedule: which flash or landing comes when, and where the run ends. The tick, the
// redraw and the replay all walk it, each by its own rule of what is due.
#pragma once

#include "modell/bildfolge.h"
#include "modell/laufzeilen.h"

#include <limits>
#include <vector>

// A redraw that stops at the ground gives at most this many flashes, then its landings: a long
// flight stays quick to draw and its table short.
inline constexpr int hoechstblitze = 1000;

struct Laufereignis {
    enum class Art { Blitz, Landung, Ende };
    Art art = Art::Blitz;
    float t = 0;           // motion time
    int blitz = 0;         // a flash's number: it falls due at blitz * dt
    Aufschlag aufschlag{}; // a landing's
    bool operator==(const Laufereignis&) const = default;
};

// How far a schedule has been walked.
struct Laufstand {
    int blitze = 0;    // flashes given, also the number of the next one
    int landungen = 0; // landings given
    bool beendet = false;
    bool operator==(const Laufstand&) const = default;
};

class Laufplan
{
public:
    // A run ends when each throw has landed or, when it does not stop at the ground, met the
    // end test, or by a stop by the user; a redraw shows 21 flashes or, when it stops at the
    // ground, the run's flashes, up to `hoechstblitze`, and its landings.
    enum class Art { Lauf, Nachzeichnung };

    Laufplan(const Laufwerte& lauf, Art art, Laufstand stand = {});

    const Laufwerte& werte() const { return m_lauf; }
    const Laufstand& stand() const { return m_stand; }
    // Motion time of flash k, in the precision the rows carry.
    float Blitzzeit(int k) const { return static_cast<float>(k * double(m_lauf.dt)); }

    // The motion time a tick at t shows: a run that stops at the ground stops at its last
    // landing.
    float Taktzeit(float t) const;
    // A tick at motion time t: each landing passed with the flashes still due before it, then
    // the end, or else one flash at most, so that late ticks catch up one by one.
    std::vector<Laufereignis> Takt(float t);
    // Everything due by motion time t, as a replay's frame shows it: each flash once it has
    // fallen due, as long as the run had not ended at its own time, and no more than were
    // drawn before a stop; each landing the run reached; the end once the run has ended. A
    // redraw is due whole at once.
    std::vector<Laufereignis> Bis(float t = std::numeric_limits<float>::infinity());

private:
    void Blitz(std::vector<Laufereignis>& ereignisse);
    // The flashes before the next landing, then the landing.
    void Landung(std::vector<Laufereignis>& ereignisse);
    void Ende(std::vector<Laufereignis>& ereignisse, float t);
    std::vector<Laufereignis> Nachzeichnung();

    Laufwerte m_lauf;
    Art m_art;
    int m_hoechst; // flashes given before the landings
    std::vector<Aufschlag> m_aufschlaege;
    Laufstand m_stand;
};
