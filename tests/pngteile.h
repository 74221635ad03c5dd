// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files put together by hand, chunk by chunk, for the photo tests.
#pragma once

#include <QByteArray>
#include <QtGlobal>

// Big-endian, as PNG writes its numbers.
inline QByteArray Zahl(quint32 wert)
{
    QByteArray b;
    for (int s = 24; s >= 0; s -= 8)
        b.append(char((wert >> s) & 0xff));
    return b;
}

// A PNG chunk with its length and checksum.
inline QByteArray PngTeil(const char* art, const QByteArray& daten)
{
    const QByteArray teil = QByteArray(art) + daten;
    quint32 crc = 0xffffffffu;
    for (char c : teil) {
        crc ^= quint8(c);
        for (int b = 0; b < 8; ++b)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return Zahl(quint32(daten.size())) + teil + Zahl(crc ^ 0xffffffffu);
}
