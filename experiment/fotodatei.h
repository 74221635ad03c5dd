// SPDX-License-Identifier: GPL-3.0-or-later
// A photo read from a file: PNG or JPEG, turned as its EXIF data says, at most about 100
// megapixels.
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
