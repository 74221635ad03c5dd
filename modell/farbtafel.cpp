// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/farbtafel.h"

// Decides whether a picture's colours fit the table exactly and how many bits index it;
// transparency takes one entry, so 256 colours then quantise.
Farbtafelart Farbtafelwahl(qsizetype farben, bool durchsichtig)
{
    return farben + (durchsichtig ? 1 : 0) <= hoechstfarben ? Farbtafelart::Genau
                                                            : Farbtafelart::Quantisiert;
}

int Farbbits(qsizetype eintraege)
{
    int bits = 1;
    // 5 entries give 3 bits; beyond 256 the result stays at 8.
    while (bits < 8 && (qsizetype(1) << bits) < eintraege)
        ++bits;
    return bits;
}
