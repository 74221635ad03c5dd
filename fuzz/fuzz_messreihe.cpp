// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any failed check aborts with the offending input kept.
#include "messreihenpruefung.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string fehler = PruefeMessreihe(daten, groesse);
    if (!fehler.empty()) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        std::abort();
    }
    return 0;
}
