// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/version.h"

// Returns the text of the macro PARABOLIX_VERSION, fixed at compile time.
QString Programmversion()
{
    return QStringLiteral(PARABOLIX_VERSION);
}
