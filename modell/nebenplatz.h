// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window of the program opens beside the main window: clear of the main window where
// the screen has room, else clear of its picture, over the panel left of it.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

struct Nebenlage {
    QRect haupt;         // the main window's frame, in screen coordinates
    QRect bild;          // its picture
    QRect frei;          // the screen's free area; invalid when unknown
    QList<QRect> belegt; // the program's other windows open beside it
};

// The window's frame for `groesse`: in this order, beside the main window or one of the others
// at its own size; over the panel left of the picture; beside the main window or over that
// panel, given up to a third of its width or height; all that over the others; and only where
// nothing of that fits on the screen as little over the picture as can be. Over another one
// never exactly, so that its title stays in sight.
QRect Nebenplatz(QSize groesse, const Nebenlage& lage);
