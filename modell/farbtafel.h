// SPDX-License-Identifier: GPL-3.0-or-later
// The colour table of an indexed picture such as a GIF frame: at most 256 entries, one of them
// kept for "unchanged" when the frame lets the one before show through.
#pragma once

#include <QtGlobal>

inline constexpr int hoechstfarben = 256;

enum class Farbtafelart {
    Genau,      // every colour of the picture has its own entry
    Quantisiert // too many colours: the table approximates them
};

Farbtafelart Farbtafelwahl(qsizetype farben, bool durchsichtig);

// Bits per entry of a table holding `eintraege` entries: the table has 2^bits of them, at
// least 2.
int Farbbits(qsizetype eintraege);
