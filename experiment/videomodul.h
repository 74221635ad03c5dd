// SPDX-License-Identifier: GPL-3.0-or-later
// The film module: FFmpeg is loaded only when a film is first opened, from the fixed folder,
// as the diagram module is.
#pragma once

#include <QString>

class Videomodul;

// The module's file for the program at `programmdatei`: the build's own module for the very
// program the build made, for any other only the one in the library folder.
QString Videomodulpfad(const QString& programmdatei);
// Looks only in this folder from now on; for tests. Empty: the usual place again.
void SetzeVideomodulverzeichnis(const QString& verzeichnis);

// The module's plug-in object, loaded the first time; null with `grund` saying why not. A
// loaded module stays: the films' code must outlive them.
Videomodul* LadeVideomodul(QString& grund);
