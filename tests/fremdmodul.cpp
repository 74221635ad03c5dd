// SPDX-License-Identifier: GPL-3.0-or-later
// Libraries in the diagram module's place that the program must refuse, one kind per set of
// definitions (tests/CMakeLists.txt): FREMD_VERSION is the interface version it reports, none
// when undefined; FREMD_FABRIK gives it a factory, which makes no window; FREMD_CHARTS makes it
// need a Qt Charts that is not there, FREMD_ATTRAPPE is that stand-in. Each notes what of it ran
// in the file named by PARABOLIX_FREMDSPUR: "geladen" once loaded, "fabrik" when its factory
// was called.
#include "schnittstelle/diagrammschnittstelle.h"

#include <cstdlib>
#include <fstream>

namespace {

bool Spur(const char* was)
{
    if (const char* datei = std::getenv("PARABOLIX_FREMDSPUR"))
        std::ofstream(datei, std::ios::app) << was << '\n';
    return true;
}

// Loading a library runs its code: this is how a test sees that it was loaded at all.
[[maybe_unused]] const bool geladen = Spur("geladen");

} // namespace

#ifdef FREMD_VERSION
extern "C" [[gnu::visibility("default")]] int parabolix_diagramm_version()
{
    return FREMD_VERSION;
}
#endif

#ifdef FREMD_FABRIK
extern "C" [[gnu::visibility("default")]] Diagrammanzeige*
parabolix_diagrammfenster(const Messtabelle&, Diagrammdienste&, QWidget*)
{
    Spur("fabrik");
    return nullptr;
}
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
