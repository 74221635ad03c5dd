// SPDX-License-Identifier: GPL-3.0-or-later
// The diagrams of the motions over time, in a window of their own. Qt Charts lives in a module
// that is loaded on first use, so the program's start does not pay for it.
#pragma once

#include <QString>

class Hauptfenster;
class Messreihenstand;
class QWidget;
class Wurfvergleich;

// Which tab the window comes up on: the one it shows, or the range over the angle.
enum class Diagrammseite { gezeigte, winkel };

// Opens the window "Diagramme" beside the main window, or raises it when it is open. When the
// module cannot be loaded, says so in a message box. The window shows `reihe` from when it
// opens, none when it is null, and the throws `vergleich` keeps in x and y over t; on the tab
// `seite`.
void ZeigeDiagramme(Hauptfenster& fenster, const Messreihenstand* reihe = nullptr,
                    const Wurfvergleich* vergleich = nullptr,
                    Diagrammseite seite = Diagrammseite::gezeigte);

// The module's file for the program at `programmdatei`: an installed program only ever loads
// the installed module, in the library folder fixed when it was built. A program in its build
// tree takes the module beside it, but only when it really is in its build tree: the build
// writes a marker beside both, which a copy of the program elsewhere lacks. Otherwise never a
// path relative to the program: whoever may write beside a copy of it would choose the code
// it runs.
QString Modulpfad(const QString& programmdatei);

// Looks only in this folder from now on; for tests and benchmarks, which are not the build's
// program. Empty: the usual place again.
void SetzeModulverzeichnis(const QString& verzeichnis);
