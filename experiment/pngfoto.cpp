// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/pngfoto.h"

#include <csetjmp>
#include <cstring>
#include <png.h>
#include <vector>

namespace {

// What libpng may hold of one chunk beside the image data, and how many such chunks it keeps;
// the palette and the transparency, the largest that change the pixels, need a few KiB.
constexpr png_alloc_size_t teilHoechstens = png_alloc_size_t(1) << 20;
constexpr png_uint_32 teileHoechstens = 64;
// Skipped unread: each may inflate to many MiB, and none changes a pixel. Five bytes each.
constexpr png_byte ohneBelang[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";

struct Quelle {
    const png_byte* daten;
    std::size_t rest;
};

void Lies(png_structp png, png_bytep ziel, std::size_t anzahl)
{
    auto* quelle = static_cast<Quelle*>(png_get_io_ptr(png));
    if (anzahl > quelle->rest)
        png_error(png, "truncated");
    std::memcpy(ziel, quelle->daten, anzahl);
    quelle->daten += anzahl;
    quelle->rest -= anzahl;
}

[[noreturn]] void Fehler(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// A photo's flaws are not the terminal's business.
void Warnung(png_structp, png_const_charp) {}

struct Lesestruktur {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fehler, Warnung);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Lesestruktur() = default;
    Lesestruktur(const Lesestruktur&) = delete;
    Lesestruktur& operator=(const Lesestruktur&) = delete;
    ~Lesestruktur() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Runs calls into libpng; false when libpng gave up. It leaves by longjmp, so `schritt` holds
// nothing that would need destroying.
template <typename Schritt> bool Versuche(png_structp png, const Schritt& schritt)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    schritt();
    return true;
}

quint32 Zahl(const QByteArray& daten, qsizetype stelle)
{
    quint32 wert = 0;
    for (qsizetype i = stelle; i < stelle + 4; ++i)
        wert = wert << 8 | quint8(daten[i]);
    return wert;
}

// The size the first chunk, which must be the header, states; invalid without one. Read here,
// before libpng reads on to the image data, so that a file of a header alone is judged by it.
QSize Kopfgroesse(const QByteArray& daten)
{
    if (daten.size() < 24 || Zahl(daten, 8) != 13 || daten.mid(12, 4) != "IHDR")
        return {};
    const quint32 breite = Zahl(daten, 16);
    const quint32 hoehe = Zahl(daten, 20);
    if (breite == 0 || hoehe == 0 || breite > PNG_UINT_31_MAX || hoehe > PNG_UINT_31_MAX)
        return {};
    return {int(breite), int(hoehe)};
}

} // namespace

Pngfoto LiesPng(const QByteArray& daten, qint64 hoechstensPixel)
{
    Pngfoto ergebnis{{}, Kopfgroesse(daten)};
    const QSize g = ergebnis.groesse;
    if (!g.isValid() || qint64(g.width()) * g.height() > hoechstensPixel)
        return ergebnis;
    const Lesestruktur lesen;
    if (!lesen.info)
        return ergebnis;
    png_structp png = lesen.png;
    png_infop info = lesen.info;
    Quelle quelle{reinterpret_cast<const png_byte*>(daten.constData()), std::size_t(daten.size())};
    bool alpha = false;
    std::size_t zeilenbytes = 0;
    const bool kopf = Versuche(png, [&] {
        png_set_read_fn(png, &quelle, Lies);
        // The bound is on the pixels, checked above; libpng's own would refuse a tall photo.
        png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        png_set_chunk_malloc_max(png, teilHoechstens);
        png_set_chunk_cache_max(png, teileHoechstens);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, ohneBelang,
                                    int(sizeof ohneBelang / 5));
        png_read_info(png, info);
        alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        // Whatever the file holds becomes 8 bits of blue, green, red and alpha or filler: the
        // memory order of QImage's 32-bit formats.
        png_set_scale_16(png);
        png_set_expand(png);
        png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        png_set_bgr(png);
        if (!alpha)
            png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
        if (alpha)
            png_set_swap_alpha(png);
        else
            png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
#endif
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        zeilenbytes = png_get_rowbytes(png, info);
    });
    if (!kopf || png_get_image_width(png, info) != quint32(g.width()) ||
        png_get_image_height(png, info) != quint32(g.height()) ||
        zeilenbytes != std::size_t(g.width()) * 4)
        return ergebnis;
    QImage foto(g, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (foto.isNull())
        return ergebnis;
    std::vector<png_bytep> zeilen(std::size_t(g.height()));
    for (int y = 0; y < g.height(); ++y)
        zeilen[std::size_t(y)] = foto.scanLine(y);
    // What follows the image data is not read: the pixels are complete.
    if (Versuche(png, [&] { png_read_image(png, zeilen.data()); }))
        ergebnis.foto = std::move(foto);
    return ergebnis;
}
