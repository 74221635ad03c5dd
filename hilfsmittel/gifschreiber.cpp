// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/gifschreiber.h"

#include "modell/farbtafel.h"

#include <QHash>
#include <QRect>
#include <algorithm>
#include <gif_lib.h>
#include <libimagequant.h>
#include <memory>
#include <vector>

namespace {

// Turns pictures into GIF frames with giflib, whose output this callback appends to m_daten. The
// constructor writes the header and the loop block; Anfuegen then finds the box that changed,
// turns it into indices, exactly if possible and through libimagequant otherwise, and writes it
// with its own colour table. Abschliessen ends the file and hands the bytes out. A failed step
// closes the encoder and leaves m_gif null, after which Anfuegen returns false and Abschliessen an
// empty array.
int InDieDaten(GifFileType* gif, const GifByteType* bytes, int laenge)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), laenge);
    return laenge;
}

// The smallest box holding every pixel that differs; empty when none does.
QRect Geaendert(const QImage& vorher, const QImage& jetzt)
{
    // The bounds start inside out, so the first differing row sets all four. If only x 3 to 7 in
    // row 2 differ, the box runs from (3, 2) to (7, 2).
    int links = jetzt.width(), rechts = -1, oben = jetzt.height(), unten = -1;
    for (int y = 0; y < jetzt.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(vorher.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(jetzt.constScanLine(y));
        int x = 0;
        while (x < jetzt.width() && a[x] == b[x])
            ++x;
        if (x == jetzt.width())
            continue;
        // Needs no lower bound: pixel x differs, so the scan stops there at the latest.
        int x2 = jetzt.width() - 1;
        while (a[x2] == b[x2])
            --x2;
        links = std::min(links, x);
        rechts = std::max(rechts, x2);
        oben = std::min(oben, y);
        unten = y;
    }
    return rechts < 0 ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

// One frame's pixels as indices into its own colour table.
struct Indexbild {
    // Row by row over the box; left empty, it tells Anfuegen that the attempt failed.
    std::vector<GifPixelType> punkte;
    std::vector<QRgb> farben;
    int durchsichtig = NO_TRANSPARENT_COLOR;
};

// Exact when the box's colours fit, with one more entry for "unchanged" when there is a frame
// before; empty otherwise.
Indexbild Genau(const QImage& bild, const QImage* vorher, const QRect& kasten)
{
    Indexbild ergebnis;
    QHash<QRgb, int> index;
    ergebnis.punkte.reserve(size_t(kasten.width()) * size_t(kasten.height()));
    for (int y = kasten.top(); y <= kasten.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        const auto* alt =
            vorher ? reinterpret_cast<const QRgb*>(vorher->constScanLine(y)) : nullptr;
        for (int x = kasten.left(); x <= kasten.right(); ++x) {
            if (alt && alt[x] == zeile[x]) {
                ergebnis.punkte.push_back(0); // entry 0: "unchanged"
                continue;
            }
            auto eintrag = index.find(zeile[x]);
            if (eintrag == index.end()) {
                // Asked before the colour goes in, so the count includes it; the second argument
                // tells whether the entry for "unchanged" takes a place too.
                if (Farbtafelwahl(index.size() + 1, vorher != nullptr) != Farbtafelart::Genau)
                    return {};
                eintrag = index.insert(zeile[x], int(index.size()));
                ergebnis.farben.push_back(zeile[x]);
            }
            // With a frame before, the indices move up by one to leave entry 0 free: the third
            // colour found has value 2 and is stored as 3. The table gets its matching extra entry
            // after the loop.
            ergebnis.punkte.push_back(GifPixelType(eintrag.value() + (vorher ? 1 : 0)));
        }
    }
    if (vorher) {
        // Shows the frame before; its colour is never used.
        ergebnis.farben.insert(ergebnis.farben.begin(), qRgb(0, 0, 0));
        ergebnis.durchsichtig = 0;
    }
    if (ergebnis.farben.empty())
        ergebnis.farben.push_back(qRgb(0, 0, 0));
    return ergebnis;
}

template <auto frei> struct Freigabe {
    template <typename T> void operator()(T* p) const { frei(p); }
};

// Too many colours: libimagequant picks the table and maps the box onto it.
Indexbild Quantisiert(const QImage& bild, const QRect& kasten)
{
    // libimagequant reads through the row pointers without copying, so rgba and zeilen are
    // declared before quelle and outlive it.
    const QImage rgba = bild.copy(kasten).convertToFormat(QImage::Format_RGBA8888);
    std::vector<void*> zeilen;
    for (int y = 0; y < rgba.height(); ++y)
        zeilen.push_back(const_cast<uchar*>(rgba.constScanLine(y)));
    const std::unique_ptr<liq_attr, Freigabe<liq_attr_destroy>> art(liq_attr_create());
    if (!art)
        return {};
    const std::unique_ptr<liq_image, Freigabe<liq_image_destroy>> quelle(
        liq_image_create_rgba_rows(art.get(), zeilen.data(), rgba.width(), rgba.height(), 0));
    liq_result* roh = nullptr;
    if (!quelle || liq_image_quantize(quelle.get(), art.get(), &roh) != LIQ_OK)
        return {};
    const std::unique_ptr<liq_result, Freigabe<liq_result_destroy>> ergebnis(roh);
    Indexbild index;
    index.punkte.resize(size_t(rgba.width()) * size_t(rgba.height()));
    if (liq_write_remapped_image(ergebnis.get(), quelle.get(), index.punkte.data(),
                                 index.punkte.size()) != LIQ_OK)
        return {};
    // Fetched after the remapping, which may still refine the table; it belongs to the result and
    // is copied out before that is freed.
    const liq_palette* tafel = liq_get_palette(ergebnis.get());
    for (unsigned i = 0; i < tafel->count; ++i)
        index.farben.push_back(qRgb(tafel->entries[i].r, tafel->entries[i].g, tafel->entries[i].b));
    return index;
}

} // namespace

Gifschreiber::Gifschreiber(QSize groesse)
    : m_groesse(groesse)
{
    int fehler = 0;
    // giflib keeps this address and writes through it until closed, so the object must stay where
    // it is.
    m_gif = EGifOpen(&m_daten, InDieDaten, &fehler);
    if (!m_gif)
        return;
    EGifSetGifVersion(m_gif, true);
    // Every frame brings its own table; there is no table for the whole file.
    bool gut = EGifPutScreenDesc(m_gif, groesse.width(), groesse.height(), 8, 0, nullptr) == GIF_OK;
    // Looping forever: the application block browsers and viewers read, with count 0.
    static const GifByteType netscape[] = "NETSCAPE2.0";
    static const GifByteType immer[] = {1, 0, 0};
    gut = gut && EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
          EGifPutExtensionBlock(m_gif, 11, netscape) == GIF_OK &&
          EGifPutExtensionBlock(m_gif, 3, immer) == GIF_OK &&
          EGifPutExtensionTrailer(m_gif) == GIF_OK;
    if (!gut)
        Schliessen();
}

Gifschreiber::~Gifschreiber()
{
    Schliessen();
}

// Clears m_gif even when closing fails, so the encoder is closed once and a later call returns
// false.
bool Gifschreiber::Schliessen()
{
    if (!m_gif)
        return false;
    int fehler = 0;
    const bool gut = EGifCloseFile(m_gif, &fehler) == GIF_OK;
    m_gif = nullptr;
    return gut;
}

bool Gifschreiber::Anfuegen(const QImage& eingang, int hundertstel)
{
    if (!m_gif)
        return false;
    if (eingang.size() != m_groesse) {
        Schliessen();
        return false;
    }
    const QImage bild = eingang.convertToFormat(QImage::Format_RGB32);
    const QImage* vorher = m_vorher.isNull() ? nullptr : &m_vorher;
    QRect kasten = vorher ? Geaendert(*vorher, bild) : bild.rect();
    // A frame with nothing new still takes its time: one unchanged pixel.
    if (kasten.isEmpty())
        kasten = QRect(0, 0, 1, 1);
    Indexbild index = Genau(bild, vorher, kasten);
    // Without the entry for "unchanged" one more colour fits: the whole box is stored.
    if (index.punkte.empty() && vorher)
        index = Genau(bild, nullptr, kasten);
    if (index.punkte.empty())
        index = Quantisiert(bild, kasten);
    if (index.punkte.empty()) {
        Schliessen();
        return false;
    }

    const int bits = Farbbits(qsizetype(index.farben.size()));
    // A GIF colour table has a power of two entries: with 5 colours and 3 bits it has 8, the last
    // three black.
    std::vector<GifColorType> farben(size_t(1) << bits, GifColorType{0, 0, 0});
    for (size_t i = 0; i < index.farben.size(); ++i)
        farben[i] = {GifByteType(qRed(index.farben[i])), GifByteType(qGreen(index.farben[i])),
                     GifByteType(qBlue(index.farben[i]))};
    const std::unique_ptr<ColorMapObject, Freigabe<GifFreeMapObject>> tafel(
        GifMakeMapObject(int(farben.size()), farben.data()));

    GraphicsControlBlock steuerung{};
    // The frame stays on screen, which lets the next one leave out unchanged pixels.
    steuerung.DisposalMode = DISPOSE_DO_NOT;
    steuerung.UserInputFlag = false;
    steuerung.DelayTime = hundertstel;
    steuerung.TransparentColor = index.durchsichtig;
    GifByteType erweiterung[4];
    const auto laenge = int(EGifGCBToExtension(&steuerung, erweiterung));

    // The control block applies to the image that follows it, so it goes first. giflib takes the
    // box in one call: 20 by 10 pixels pass as 200 indices.
    const bool gut =
        tafel && EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, laenge, erweiterung) == GIF_OK &&
        EGifPutImageDesc(m_gif, kasten.left(), kasten.top(), kasten.width(), kasten.height(), false,
                         tafel.get()) == GIF_OK &&
        EGifPutLine(m_gif, index.punkte.data(), int(index.punkte.size())) == GIF_OK;
    if (!gut) {
        Schliessen();
        return false;
    }
    // Kept in its true colours, not the approximated ones, and only once the frame is written; the
    // next comparison runs against it.
    m_vorher = bild;
    return true;
}

// Closing writes the end of the file into m_daten, so it comes before the bytes are returned; a
// second call returns an empty array.
QByteArray Gifschreiber::Abschliessen()
{
    return Schliessen() ? m_daten : QByteArray();
}
