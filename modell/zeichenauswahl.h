// SPDX-License-Identifier: GPL-3.0-or-later
// What the user ticked under "Zeichnen" and in the picture menu, as one plain value: read from the
// check boxes once for each thing drawn, so one drawing never sees two different states.
#pragma once

struct Zeichenauswahl {
    bool gleichf = false;    // the uniform motion
    bool fall = false;       // the free fall
    bool ueberl = true;      // the throw, their superposition
    bool verbGleich = false; // lines from each throw mark to the uniform motion's
    bool verbFall = false;   // lines from each throw mark to the fall's
    bool raster = false;     // the grid and the mouse read-out
    // The picture menu's velocity arrows at every mark, and the throw's in its two parts.
    bool pfeile = false;
    bool zerlegen = false;

    bool operator==(const Zeichenauswahl&) const = default;
};
