// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/bilddatei.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <cstring>

namespace {

// Loads images by their suffix: raw RGBA data is checked and wrapped in RohesBild, anything else
// goes to Qt's reader, and both answer a failure with a null image.
constexpr qsizetype kopflaenge = 8;

QImage RohesBild(const QString& pfad)
{
    const QResource quelle(pfad);
    // A compressed resource's data() would give the packed bytes, so such a resource goes through
    // QFile, which unpacks it.
    const bool direkt =
        quelle.isValid() && quelle.compressionAlgorithm() == QResource::NoCompression;
    QByteArray gelesen;
    if (!direkt) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return {};
        gelesen = datei.readAll();
    }
    const auto* daten =
        direkt ? quelle.data() : reinterpret_cast<const uchar*>(gelesen.constData());
    const qsizetype laenge = direkt ? quelle.size() : gelesen.size();
    // The length is tested first, so the header bytes read from here on exist.
    if (laenge < kopflaenge || std::memcmp(daten, "RGBA", 4) != 0)
        return {};
    const int breite = daten[4] | daten[5] << 8;
    const int hoehe = daten[6] | daten[7] << 8;
    // A 2 x 3 picture needs exactly 8 + 24 = 32 bytes. The product is formed in qsizetype because
    // 65535 x 65535 x 4 overflows an int.
    if (breite == 0 || hoehe == 0 || laenge != kopflaenge + qsizetype(breite) * hoehe * 4)
        return {};
    const uchar* pixel = daten + kopflaenge;
    const QImage bild(pixel, breite, hoehe, breite * 4, QImage::Format_RGBA8888);
    // Resource data lives as long as the program; a file's bytes, or rows not on a 32-bit
    // boundary (which QImage needs), are copied.
    if (direkt && reinterpret_cast<quintptr>(pixel) % 4 == 0)
        return bild;
    return bild.copy();
}

} // namespace

QImage LiesBild(const QString& pfad)
{
    const QString endung = QFileInfo(pfad).suffix();
    if (endung == QLatin1String("rgba"))
        return RohesBild(pfad);
    QImageReader leser(pfad, endung.toLatin1());
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}
