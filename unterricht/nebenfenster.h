// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows beside the main window: where they open, that they close with it, and
// that opening one again brings it to the front rather than making a second.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class Hauptfenster;
class QString;
class QTableWidget;

// Beside the main window on its screen where there is room, else over the panel left of its
// picture, as Nebenplatz says; the one rule every window of the program follows.
void StelleDaneben(QWidget& fenster, Hauptfenster& hauptfenster);
// The main window's shortcuts, the picture menu's, work in `fenster` too, but for the keys it
// has its own use for.
void TeileKuerzel(QWidget& fenster, QWidget& hauptfenster);
// All of it for a window of the program: it closes with the main window, opens beside it and
// takes its shortcuts.
void RichteEin(QWidget& fenster, Hauptfenster& hauptfenster);
// Closes `fenster` when the main window closes.
void SchliesseMit(QWidget& fenster, QWidget& hauptfenster);
// Shows it, restored if it was minimised, raised and active.
void HoleNachVorn(QWidget& fenster);

// Ctrl+C on `tabelle`, and the entry `text` of its context menu, run `kopieren`: the table by
// itself would copy only its current cell.
void KopiereGanz(QTableWidget& tabelle, const QString& text, std::function<void()> kopieren);

// The one window in `offen`, made by `mache` the first time: it closes with the main window,
// opens beside it, takes its shortcuts, and comes to the front whenever it is asked for again.
template <class Fenster, class Mache>
void ZeigeEinmal(QPointer<Fenster>& offen, Hauptfenster& hauptfenster, Mache mache)
{
    if (!offen) {
        offen = mache();
        RichteEin(*offen, hauptfenster);
    }
    HoleNachVorn(*offen);
}
