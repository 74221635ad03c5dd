// SPDX-License-Identifier: GPL-3.0-or-later
// What a file is to the program, told by its name's suffix alone: a file dropped on the window
// is opened as the menu's entry for its kind would open it.
#pragma once

#include <QString>

enum class Dateiart { Einstellungen, Messreihe, Foto, Film, Unbekannt };

// The suffix in any case; a name without one, or a hidden file's bare name, is unknown.
Dateiart DateiartVon(const QString& name);
