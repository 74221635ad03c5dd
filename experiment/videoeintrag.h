// SPDX-License-Identifier: GPL-3.0-or-later
// The entry "Video öffnen …" of the submenu "Experiment": a film opened through the reading
// seam and the film module, shown in the window "Video".
#pragma once

#include <QtGlobal>

class QMenu;
class QString;
class Fotomessung;
class Hauptfenster;
class Messreihenstand;
class Videofenster;

// The most a film file may hold, checked before it is read.
inline constexpr qint64 FilmdateiHoechstens = qint64(4) << 30;

void FuegeVideoeintragHinzu(QMenu& experiment, Hauptfenster& fenster, Fotomessung& messung,
                            Messreihenstand& stand);

// Opens the film in the window "Video", or says why not; then nothing has changed.
bool OeffneVideo(Hauptfenster& fenster, Fotomessung& messung, Messreihenstand& stand,
                 const QString& datei);
// The window while it is open; for tests.
Videofenster* OffenesVideofenster();
