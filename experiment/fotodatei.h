// SPDX-License-Identifier: GPL-3.0-or-later
// A photo read from a file: PNG or JPEG, a JPEG turned as its EXIF data says, at most 100
// megapixels as its header states.
#pragma once

#include <QImage>
#include <QString>

struct Fotolesung {
    QImage foto;
    QString grund; // why there is none, in the user's words
};

Fotolesung LiesFoto(const QString& name);

// The most a photo file may hold, read before it is decoded.
inline constexpr qint64 FotodateiHoechstens = qint64(64) << 20;
