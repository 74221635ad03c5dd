// SPDX-License-Identifier: GPL-3.0-or-later
// The measured series on the picture: a red cross for every point, over the marks, and after a
// fit the model's path through them as a thin red line.
#pragma once

class Hauptfenster;
class Messreihenstand;

void ZeigeMesskreuze(Hauptfenster& fenster, const Messreihenstand& stand);
