// SPDX-License-Identifier: GPL-3.0-or-later
// The latest run saved as an animated GIF of the picture.
#pragma once

class QString;
class TForm1;

// Asks for the file, then makes the frames one at a time under a progress dialog that the user
// may cancel; a cancel leaves no file. Does nothing before the first run.
void AnimationSpeichern(TForm1& f);

// What the progress dialog says; it tells when the run is longer than the animation.
QString Fortschrittstext(bool gekuerzt);
