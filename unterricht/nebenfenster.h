// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows beside the main window: where they open, that they close with it, and
// that opening one again brings it to the front rather than making a second.
#pragma once

class QWidget;

// Beside the main window on its screen: to the right when there is room, else to the left.
void StelleDaneben(QWidget& fenster, const QWidget& hauptfenster);
// Closes `fenster` when the main window closes.
void SchliesseMit(QWidget& fenster, QWidget& hauptfenster);
// Shows it, restored if it was minimised, raised and active.
void HoleNachVorn(QWidget& fenster);
