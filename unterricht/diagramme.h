// SPDX-License-Identifier: GPL-3.0-or-later
// The diagrams of the motions over time, in a window of their own. Qt Charts lives in a module
// that is loaded on first use, so the program's start does not pay for it.
#pragma once

#include <QString>

class Hauptfenster;
class Messreihenstand;
class QWidget;
class Wurfvergleich;

// Opens the window "Diagramme" beside the main window, or raises it when it is open. When the
// module cannot be loaded, says so in a message box. The window shows `reihe` from when it
// opens, none when it is null, and the throws `vergleich` keeps in x and y over t.
void ZeigeDiagramme(Hauptfenster& fenster, const Messreihenstand* reihe = nullptr,
                    const Wurfvergleich* vergleich = nullptr);

// The module's file for the program at `programmdatei`: the build's own module for the very
// program the build made, for any other only the one in the library folder fixed when the
// program was built. Never a path relative to the program: whoever may write beside a copy of
// it would choose the code it runs.
QString Modulpfad(const QString& programmdatei);

// Looks only in this folder from now on; for tests and benchmarks, which are not the build's
// program. Empty: the usual place again.
void SetzeModulverzeichnis(const QString& verzeichnis);
