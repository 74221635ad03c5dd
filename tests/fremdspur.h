// SPDX-License-Identifier: GPL-3.0-or-later
// What of a module in a test ran: a line each in the file PARABOLIX_FREMDSPUR names.
#pragma once

#include <cstdlib>
#include <fstream>

inline bool Spur(const char* was)
{
    if (const char* datei = std::getenv("PARABOLIX_FREMDSPUR"))
        std::ofstream(datei, std::ios::app) << was << '\n';
    return true;
}
