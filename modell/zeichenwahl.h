// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modell/zeichenauswahl.h"

// What "--draw" ticks: the check boxes under "Zeichnen", "anpassen bei Änderungen" and the
// picture menu's "Am Boden anhalten", "Geschwindigkeitspfeile", "Pfeile zerlegen", "Flugbahn" and
// "Kräftige Farben".
struct Zeichenwahl {
    Zeichenauswahl auswahl;
    bool anpassen = false;
    bool amBoden = false;
    bool flugbahn = false;
    bool kraeftig = false;
    bool operator==(const Zeichenwahl&) const = default;
};
