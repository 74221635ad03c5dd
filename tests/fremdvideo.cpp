// SPDX-License-Identifier: GPL-3.0-or-later
// A film module of another interface version in the module's place, which the program must
// refuse from its plug-in data alone. It notes in the file named by PARABOLIX_FREMDSPUR what of
// it ran: "geladen" once loaded, "oeffne" when asked for a film.
#include "fremdspur.h"
#include "schnittstelle/videoschnittstelle.h"

#include <QObject>

namespace {

// Loading a library runs its code: this is how a test sees that it was loaded at all.
[[maybe_unused]] const bool geladen = Spur("geladen");

} // namespace

class Fremdvideo final : public QObject, public Videomodul
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PARABOLIX_VIDEOMODUL_IID FILE "fremd.json")
    Q_INTERFACES(Videomodul)

public:
    Filmoeffnung Oeffne(std::unique_ptr<QIODevice>) override
    {
        Spur("oeffne");
        return {};
    }
    Verfolgungsende Verfolge(Film&, int, int, QPointF, const Verfolgungsmeldung&) override
    {
        Spur("verfolge");
        return Verfolgungsende::verloren;
    }
};

#include "fremdvideo.moc"
