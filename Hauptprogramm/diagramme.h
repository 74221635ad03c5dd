// SPDX-License-Identifier: GPL-3.0-or-later
// The diagrams of the motions over time, in a window of their own. Qt Charts lives in a module
// that is loaded on first use, so the program's start does not pay for it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Opens the window "Diagramme" beside the main window, or raises it when it is open. When the
// module cannot be loaded, says so in a message box.
void ZeigeDiagramme(QWidget* hauptfenster);

// The module's possible files, best first: beside the program (the build folder), then where
// the package installs it relative to the program.
QStringList Modulpfade(const QString& programmverzeichnis);

// Looks only in this folder from now on; for tests and benchmarks, whose programs do not lie
// beside the module. Empty: the usual places again.
void SetzeModulverzeichnis(const QString& verzeichnis);
