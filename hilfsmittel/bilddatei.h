// SPDX-License-Identifier: GPL-3.0-or-later
// Loads an image whose format its file name tells: the program's own and the style's.
#pragma once

#include <QImage>
#include <QString>

// A file ending in ".rgba" is the program's raw image: "RGBA", width and height as 16-bit
// little-endian numbers, then the rows top to bottom with the bytes R, G, B, A of each pixel,
// not premultiplied. Inside the program's resources it is used where it lies, without a copy;
// the images shown at start are kept so. Any other file is read in the format its suffix
// names: left open, the format makes Qt ask every image plugin on the system first.
// A missing or malformed file gives a null image.
QImage LiesBild(const QString& pfad);
