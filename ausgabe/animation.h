// SPDX-License-Identifier: GPL-3.0-or-later
// The latest run saved as an animated GIF of the picture.
#pragma once

class QString;
class Hauptfenster;

// Asks for the file, then makes the frames one at a time under a progress dialog that the user
// may cancel; a cancel leaves no file. Does nothing before the first run.
void AnimationSpeichern(Hauptfenster& f);

// What the progress dialog says; it tells when the run is longer than the animation.
QString Fortschrittstext(bool gekuerzt);
