// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/benutzeraktion.h"

#include "Hauptprogramm/form1.h"
#include "schnittstelle/hauptfenster.h"

Benutzeraktion::~Benutzeraktion()
{
    if (--s_tiefe > 0 || !s_geaendert)
        return;
    // Cleared first: what an addition does in answer is an action of its own.
    s_geaendert = false;
    if (Form1)
        Q_EMIT Form1->anschluss->werteGeaendert();
}

void Benutzeraktion::WerteGeaendert()
{
    if (s_tiefe > 0) {
        s_geaendert = true;
        return;
    }
    if (Form1)
        Q_EMIT Form1->anschluss->werteGeaendert();
}
