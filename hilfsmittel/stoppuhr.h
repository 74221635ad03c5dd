// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch of a run, on a steady high-resolution counter.
#pragma once

#include <cstdint>
#include <functional>

extern std::int64_t UhrFrequenz; // counts per second, taken at the start
extern std::int64_t UhrStart;    // the counter at the start
extern std::int64_t UhrJetzt;    // the counter at the latest reading

void StarteUhr();
// Seconds since the latest StarteUhr; 0 before the first one.
float Laufzeit();

// The counter the stopwatch reads and its frequency. The program keeps the steady clock;
// tests give their own counter so that time moves only when they say so. An empty
// function restores the steady clock.
void SetzeUhrZaehler(std::function<std::int64_t()> zaehler, std::int64_t frequenz);
