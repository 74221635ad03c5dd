// SPDX-License-Identifier: GPL-3.0-or-later
// The module's entries, found by name when the program loads the module.
#include "diagramme/diagrammfenster.h"
#include "schnittstelle/diagrammschnittstelle.h"

extern "C" Q_DECL_EXPORT int parabolix_diagramm_version()
{
    return DiagrammSchnittstellenVersion;
}

extern "C" Q_DECL_EXPORT Diagrammanzeige* parabolix_diagrammfenster(const Messtabelle& tabelle,
                                                                    Diagrammdienste& dienste,
                                                                    QWidget* hauptfenster)
{
    return new Diagrammfenster(tabelle, dienste, hauptfenster);
}
