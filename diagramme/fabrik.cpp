// SPDX-License-Identifier: GPL-3.0-or-later
// The module's one entry, found by name when the program loads the module.
#include "Hauptprogramm/diagrammodul.h"
#include "diagramme/diagrammfenster.h"

extern "C" Q_DECL_EXPORT Diagrammanzeige* parabolix_diagrammfenster(const Messtabelle& tabelle,
                                                                    QWidget* hauptfenster)
{
    return new Diagrammfenster(tabelle, hauptfenster);
}
