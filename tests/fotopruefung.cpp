// SPDX-License-Identifier: GPL-3.0-or-later
#include "fotopruefung.h"

#include "experiment/pngfoto.h"

namespace {

// Below the program's 100 megapixels, so that a header claiming many costs the fuzzer little
// time; the bound is the same code either way.
constexpr qint64 hoechstensPixel = qint64(1) << 22;

} // namespace

std::string PruefeFoto(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const Pngfoto png = LiesPng(bytes, hoechstensPixel);
    if (png.foto.isNull())
        return {};
    if (!png.groesse.isValid() || png.foto.size() != png.groesse)
        return "the photo's size is not the header's";
    if (qint64(png.groesse.width()) * png.groesse.height() > hoechstensPixel)
        return "a photo beyond the pixel bound was taken";
    if (png.foto.format() != QImage::Format_RGB32 && png.foto.format() != QImage::Format_ARGB32)
        return "the photo is not at 8 bits per channel";
    return {};
}
