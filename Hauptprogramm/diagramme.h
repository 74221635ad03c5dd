// SPDX-License-Identifier: GPL-3.0-or-later
// The diagrams of the motions over time, in a window of their own. Qt Charts lives in a module
// that is loaded on first use, so the program's start does not pay for it.
#pragma once

class QWidget;

// Opens the window "Diagramme" beside the main window, or raises it when it is open. When the
// module cannot be loaded, says so in a message box.
void ZeigeDiagramme(QWidget* hauptfenster);
