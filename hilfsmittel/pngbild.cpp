// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/pngbild.h"

#include <QImageReader>

// Reads the file strictly as PNG; a failed read gives a null image.
QImage PngBild(const QString& pfad)
{
    QImageReader leser(pfad, "png");
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}
