// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG photo decoded by libpng itself, so that what it costs is ours to bound: its text,
// colour profile and other chunks that do not change the pixels are skipped unread, and every
// photo comes out at 8 bits per channel, 4 bytes a pixel, whatever its depth in the file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

struct Pngfoto {
    QImage foto;   // null when the photo is not taken
    QSize groesse; // as the header states it; invalid when there is no readable header
};

// Decodes `daten` unless its header claims more than `hoechstensPixel` pixels; then only the
// header's size is given.
Pngfoto LiesPng(const QByteArray& daten, qint64 hoechstensPixel);
