// SPDX-License-Identifier: GPL-3.0-or-later
// A run replayed as a sequence of frames: when each frame stands in the motion, how many
// there are, how long each is shown, and which flashes each one shows.
#pragma once

#include "modell/fallbeschleunigung.h"
#include "modell/luftwurf.h"

#include <limits>

// Hundredths of a second between frames of screen time: 25 frames per second.
inline constexpr int bildabstand = 4;
// Hundredths of a second the last frame is held.
inline constexpr int schlussdauer = 200;
// Seconds of screen time at most; a longer run is cut there.
inline constexpr int hoechstdauer = 60;
inline constexpr int hoechstbilder = hoechstdauer * 100 / bildabstand;

// What a run's motion and its end depend on, as its start set them.
struct Laufwerte {
    float vx = 0; // cm/s
    float vy = 0;
    float dt = 0;      // s, stroboscope interval
    int faktZeit = 1;  // slow motion
    float xRechts = 0; // cm, the bounds the end test reads
    float yUnten = 0;
    // A run that stops at the ground ends at this motion time with a flash of its own; the
    // ground line lies `hoehe` cm below the start.
    float landung = std::numeric_limits<float>::infinity();
    int hoehe = 0;
    // A run stopped by the user ends there: its motion time then, and the flashes drawn by
    // then, for the ticks may have lagged behind.
    float halt = std::numeric_limits<float>::infinity();
    int blitzeBisHalt = std::numeric_limits<int>::max();
    int g = erdG; // cm/s^2
    // The throw with air resistance beside the ideal one, while the air is on; in a run that
    // stops at the ground it lands at luftLandung.
    std::optional<Luftbahn> luft{};
    float luftLandung = std::numeric_limits<float>::infinity();
    // The same landings exact, where the 32-bit times only come near: the throws are taken
    // there. NaN stands for the 32-bit time itself.
    double landungGenau = std::numeric_limits<double>::quiet_NaN();
    double luftLandungGenau = std::numeric_limits<double>::quiet_NaN();
};

// The run's end test at a moment of the motion.
bool LaufEndet(float x, float yWurf, float xRechts, float yUnten);
// The same with the run's values: the run ends when each throw, the ideal one and the one in
// air, has landed in a run that stops at the ground, or else met the end test; a stop by the
// user ends it too.
bool LaufEndet(const Laufwerte& lauf, float t);

// Motion time of frame `bild`: its screen time divided by the slow-motion factor, both in the
// stopwatch's precision.
float Bildzeit(int bild, int faktZeit);

// The frames of a run: `bewegt` frames while the discs move, then one after the run, held
// longer. When the run outlasts the cap, the frame at the cap stands in for the last.
struct Bildfolge {
    int bewegt = 0;
    bool gekuerzt = false;
    int bilder() const { return bewegt + 1; }
    bool operator==(const Bildfolge&) const = default;
};
Bildfolge BildfolgeZu(const Laufwerte& lauf);

// How many flashes the picture shows at motion time t: each one once it has fallen due, as
// long as the run had not ended at its own time, and no more than were drawn before a stop.
// Counting goes on from `bisher`.
int FaelligeBlitze(const Laufwerte& lauf, float t, int bisher = 0);

// Hundredths of a second that frame `bild` of `bilder` is shown.
int Anzeigedauer(int bild, int bilder);
