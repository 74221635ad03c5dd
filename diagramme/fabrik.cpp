// SPDX-License-Identifier: GPL-3.0-or-later
// The module's plug-in object. The program reads its data, the interface's id and version,
// before it loads the module; the build writes the version into diagramme.json.
#include "diagramme/diagrammfenster.h"
#include "schnittstelle/diagrammschnittstelle.h"

#include <QObject>

class Diagrammplugin final : public QObject, public Diagrammmodul
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PARABOLIX_DIAGRAMMMODUL_IID FILE "diagramme.json")
    Q_INTERFACES(Diagrammmodul)

public:
    Diagrammanzeige* NeueAnzeige(const Messtabelle& tabelle, const Messreihenquelle& reihe,
                                 Diagrammdienste& dienste, QWidget* hauptfenster) override
    {
        return new Diagrammfenster(tabelle, reihe, dienste, hauptfenster);
    }
};

#include "fabrik.moc"
