// SPDX-License-Identifier: GPL-3.0-or-later
// The photo's entries of the submenu "Experiment": open it, set its scale, click the ball's
// places, remove it.
#pragma once

class QMenu;
class QString;
class Fotomessung;
class Hauptfenster;
class Messreihenstand;

// The entries at the end of `experiment`; the measurement they work on lives with the window.
Fotomessung& FuegeFotoeintraegeHinzu(QMenu& experiment, Hauptfenster& fenster,
                                     Messreihenstand& stand);

// Asks for a photo and shows it, or says why not; the program stays as it was then.
void OeffneFoto(Hauptfenster& fenster, Fotomessung& messung);
// Shows the photo in `datei`, or says why not; true when it is shown.
bool OeffneFotodatei(Fotomessung& messung, const QString& datei);
