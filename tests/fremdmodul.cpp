// SPDX-License-Identifier: GPL-3.0-or-later
// Libraries in the diagram module's place that the program must refuse, one kind per set of
// definitions (tests/CMakeLists.txt). Without FREMD_PLUGIN it is a plain library without plug-in
// data; with it a plug-in whose data, fremd.json, the build writes for each kind, of another
// interface with FREMD_ANDERE_IID. FREMD_SCHNITTSTELLE gives it the module's interface, whose
// factory makes no window; FREMD_CHARTS makes it need a Qt Charts that is not there,
// FREMD_ATTRAPPE is that stand-in. Each notes what of it ran in the file named by
// PARABOLIX_FREMDSPUR: "geladen" once loaded, "fabrik" when its factory was called.
#include "fremdspur.h"
#include "schnittstelle/diagrammschnittstelle.h"

namespace {

// Loading a library runs its code: this is how a test sees that it was loaded at all.
[[maybe_unused]] const bool geladen = Spur("geladen");

} // namespace

#ifdef FREMD_PLUGIN
#include <QObject>

#ifdef FREMD_SCHNITTSTELLE
class Fremdplugin final : public QObject, public Diagrammmodul
#else
class Fremdplugin final : public QObject
#endif
{
    Q_OBJECT
#ifdef FREMD_ANDERE_IID
    Q_PLUGIN_METADATA(IID "de.parabolix.Anderesmodul" FILE "fremd.json")
#else
    Q_PLUGIN_METADATA(IID PARABOLIX_DIAGRAMMMODUL_IID FILE "fremd.json")
#endif
#ifdef FREMD_SCHNITTSTELLE
    Q_INTERFACES(Diagrammmodul)

public:
    Diagrammanzeige* NeueAnzeige(const Messtabelle&, const Messreihenquelle&, Diagrammdienste&,
                                 QWidget*) override
    {
        Spur("fabrik");
        return nullptr;
    }
#endif
};

#include "fremdmodul.moc"
#endif

#ifdef FREMD_ATTRAPPE
int Attrappe()
{
    return 0;
}
#endif

#ifdef FREMD_CHARTS
int Attrappe();
extern "C" [[gnu::visibility("default")]] int parabolix_braucht_charts()
{
    return Attrappe();
}
#endif
