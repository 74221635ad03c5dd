// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any failed check aborts with the offending input kept; run with a memory
// limit, which an input whose chunks cost too much exceeds.
#include "fotopruefung.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string fehler = PruefeFoto(daten, groesse);
    if (!fehler.empty()) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        std::abort();
    }
    return 0;
}
