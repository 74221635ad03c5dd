// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any failed check aborts with the offending input kept; run with a memory
// limit, which a film whose frames or index cost too much exceeds.
#include "filmpruefung.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string fehler = PruefeFilm(daten, groesse);
    if (!fehler.empty()) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        std::abort();
    }
    return 0;
}
