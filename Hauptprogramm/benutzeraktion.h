// SPDX-License-Identifier: GPL-3.0-or-later
// One user action, however deep its handlers nest: Enter in a field, leaving it, a scroll
// bar's change, a command of the additions. The additions hear of changed values once, when
// the outermost action ends, and a redraw that a later one would clear is left out.
#pragma once

class Benutzeraktion
{
public:
    Benutzeraktion() { ++s_tiefe; }
    ~Benutzeraktion();
    Benutzeraktion(const Benutzeraktion&) = delete;
    Benutzeraktion& operator=(const Benutzeraktion&) = delete;

    // The values changed: told when the outermost action ends, at once outside any.
    static void WerteGeaendert();

private:
    static inline int s_tiefe = 0;
    static inline bool s_geaendert = false;
};

// While one lives, Nachzeichnen is sure to be called again in the same action, with the
// same answer to whether it draws. Drawing, it clears the picture and draws it from the
// values alone, so a redraw before it would leave nothing that stays.
class NachzeichnenFolgt
{
public:
    NachzeichnenFolgt() { ++s_tiefe; }
    ~NachzeichnenFolgt() { --s_tiefe; }
    NachzeichnenFolgt(const NachzeichnenFolgt&) = delete;
    NachzeichnenFolgt& operator=(const NachzeichnenFolgt&) = delete;

    static bool Ueberfluessig() { return s_tiefe > 0 && zusammenfassen; }
    // Off, every level redraws; for comparing the pictures.
    static inline bool zusammenfassen = true;

private:
    static inline int s_tiefe = 0;
};
