// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/gifschreiber.h"

#include "modell/farbtafel.h"

#include <QHash>
#include <QRect>
#include <algorithm>
#include <cstring>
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

template <auto frei> struct Freigabe {
    template <typename T> void operator()(T* p) const { frei(p); }
};

} // namespace

// One frame's pixels as indices into its own colour table.
struct Indexbild {
    // Row by row over the box; left empty, it tells Anfuegen that the attempt failed.
    std::vector<GifPixelType> punkte;
    std::vector<QRgb> farben;
    int durchsichtig = NO_TRANSPARENT_COLOR;
};

namespace {

// A pixel of the frame's target left as it is shown: RGB32 always has an opaque alpha.
constexpr QRgb Bleibt = 0;

// Each target pixel of the box its own entry, with entry 0 for "as shown" when `offen`; empty
// when the colours do not fit.
Indexbild Genau(const QImage& ziel, const QImage& gezeigt, const QRect& kasten, bool offen)
{
    Indexbild ergebnis;
    QHash<QRgb, int> index;
    const int erste = offen ? 1 : 0;
    ergebnis.punkte.reserve(size_t(kasten.width()) * size_t(kasten.height()));
    for (int y = kasten.top(); y <= kasten.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(ziel.constScanLine(y));
        const auto* alt = reinterpret_cast<const QRgb*>(gezeigt.constScanLine(y));
        for (int x = kasten.left(); x <= kasten.right(); ++x) {
            if (zeile[x] == Bleibt && offen) {
                ergebnis.punkte.push_back(0);
                continue;
            }
            const QRgb farbe = zeile[x] == Bleibt ? alt[x] : zeile[x];
            auto eintrag = index.find(farbe);
            if (eintrag == index.end()) {
                if (Farbtafelwahl(index.size() + 1, offen) != Farbtafelart::Genau)
                    return {};
                eintrag = index.insert(farbe, int(index.size()));
                ergebnis.farben.push_back(farbe);
            }
            ergebnis.punkte.push_back(GifPixelType(eintrag.value() + erste));
        }
    }
    if (offen) {
        // Shows what is there; its colour is never used.
        ergebnis.farben.insert(ergebnis.farben.begin(), qRgb(0, 0, 0));
        ergebnis.durchsichtig = 0;
    }
    if (ergebnis.farben.empty())
        ergebnis.farben.push_back(qRgb(0, 0, 0));
    return ergebnis;
}

// libimagequant's table for `farben` of at most `hoechstens` entries, and each colour's entry:
// dithered as the rows of `breite` pixels they form, or mapped to the nearest entry.
bool Quantisiere(const std::vector<QRgb>& farben, int breite, int hoechstens, bool zittern,
                 std::vector<GifPixelType>& punkte, std::vector<QRgb>& tafel)
{
    const int hoehe = int((farben.size() + size_t(breite) - 1) / size_t(breite));
    std::vector<unsigned char> rgba(size_t(breite) * size_t(hoehe) * 4);
    for (size_t i = 0; i < size_t(breite) * size_t(hoehe); ++i) {
        // The last row is filled up with the last colour.
        const QRgb c = farben[std::min(i, farben.size() - 1)];
        rgba[4 * i] = uchar(qRed(c));
        rgba[4 * i + 1] = uchar(qGreen(c));
        rgba[4 * i + 2] = uchar(qBlue(c));
        rgba[4 * i + 3] = 255;
    }
    const std::unique_ptr<liq_attr, Freigabe<liq_attr_destroy>> art(liq_attr_create());
    // The default speed spends half a minute on a photo at zoom 4 when the cores are busy,
    // for a table barely better.
    if (!art || liq_set_max_colors(art.get(), hoechstens) != LIQ_OK ||
        liq_set_speed(art.get(), 8) != LIQ_OK)
        return false;
    const std::unique_ptr<liq_image, Freigabe<liq_image_destroy>> quelle(
        liq_image_create_rgba(art.get(), rgba.data(), breite, hoehe, 0));
    liq_result* roh = nullptr;
    if (!quelle || liq_image_quantize(quelle.get(), art.get(), &roh) != LIQ_OK)
        return false;
    const std::unique_ptr<liq_result, Freigabe<liq_result_destroy>> ergebnis(roh);
    if (!zittern)
        liq_set_dithering_level(ergebnis.get(), 0);
    std::vector<GifPixelType> alle(rgba.size() / 4);
    if (liq_write_remapped_image(ergebnis.get(), quelle.get(), alle.data(), alle.size()) != LIQ_OK)
        return false;
    alle.resize(farben.size());
    punkte = std::move(alle);
    const liq_palette* p = liq_get_palette(ergebnis.get());
    tafel.clear();
    for (unsigned i = 0; i < p->count; ++i)
        tafel.push_back(qRgb(p->entries[i].r, p->entries[i].g, p->entries[i].b));
    return true;
}

// Too many colours: the target pixels quantised, with one more entry for "as shown" when
// `offen`. A whole first picture is dithered; the few pixels of a later frame are not, they lie
// scattered.
Indexbild Quantisiert(const QImage& ziel, const QRect& kasten, bool offen)
{
    std::vector<QRgb> farben;
    for (int y = kasten.top(); y <= kasten.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(ziel.constScanLine(y));
        for (int x = kasten.left(); x <= kasten.right(); ++x)
            if (zeile[x] != Bleibt || !offen)
                farben.push_back(zeile[x]);
    }
    Indexbild index;
    std::vector<GifPixelType> punkte;
    const int breite = offen ? std::min<int>(int(farben.size()), 4096) : kasten.width();
    if (!Quantisiere(farben, breite, offen ? hoechstfarben - 1 : hoechstfarben, !offen, punkte,
                     index.farben))
        return {};
    if (!offen) {
        index.punkte = std::move(punkte);
        return index;
    }
    index.durchsichtig = int(index.farben.size());
    index.farben.push_back(qRgb(0, 0, 0));
    index.punkte.reserve(size_t(kasten.width()) * size_t(kasten.height()));
    size_t naechster = 0;
    for (int y = kasten.top(); y <= kasten.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(ziel.constScanLine(y));
        for (int x = kasten.left(); x <= kasten.right(); ++x)
            index.punkte.push_back(zeile[x] == Bleibt ? GifPixelType(index.durchsichtig)
                                                      : punkte[naechster++]);
    }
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

QRect Gifschreiber::Zielbild(const QImage& bild)
{
    if (m_ziel.size() != bild.size())
        m_ziel = QImage(bild.size(), QImage::Format_RGB32);
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    const auto zeilenbytes = size_t(bild.width()) * sizeof(QRgb);
    for (int y = 0; y < bild.height(); ++y) {
        auto* ziel = reinterpret_cast<QRgb*>(m_ziel.scanLine(y));
        const auto* jetzt = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        const auto* basis = reinterpret_cast<const QRgb*>(m_basisQuelle.constScanLine(y));
        if (std::memcmp(jetzt, basis, zeilenbytes) == 0) {
            std::fill(ziel, ziel + bild.width(), Bleibt);
            continue;
        }
        const auto* gezeigt = reinterpret_cast<const QRgb*>(m_basisBild.constScanLine(y));
        const auto* grund = reinterpret_cast<const QRgb*>(m_grundQuelle.constScanLine(y));
        const auto* grundBild = reinterpret_cast<const QRgb*>(m_grundBild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            ziel[x] = Bleibt;
            if (jetzt[x] == basis[x])
                continue;
            // What the first picture showed comes back as it was dithered there.
            const QRgb farbe = jetzt[x] == grund[x] ? grundBild[x] : jetzt[x];
            if (farbe == gezeigt[x])
                continue;
            ziel[x] = farbe;
            links = std::min(links, x);
            rechts = std::max(rechts, x);
            oben = std::min(oben, y);
            unten = y;
        }
    }
    return rechts < 0 ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

bool Gifschreiber::Schreibe(const Wartend& bild, bool bleibend)
{
    const Indexbild& index = *bild.index;
    const int bits = Farbbits(qsizetype(index.farben.size()));
    std::vector<GifColorType> farben(size_t(1) << bits, GifColorType{0, 0, 0});
    for (size_t i = 0; i < index.farben.size(); ++i)
        farben[i] = {GifByteType(qRed(index.farben[i])), GifByteType(qGreen(index.farben[i])),
                     GifByteType(qBlue(index.farben[i]))};
    const std::unique_ptr<ColorMapObject, Freigabe<GifFreeMapObject>> tafel(
        GifMakeMapObject(int(farben.size()), farben.data()));

    GraphicsControlBlock steuerung{};
    steuerung.DisposalMode = bleibend ? DISPOSE_DO_NOT : DISPOSE_PREVIOUS;
    steuerung.UserInputFlag = false;
    steuerung.DelayTime = bild.hundertstel;
    steuerung.TransparentColor = index.durchsichtig;
    GifByteType erweiterung[4];
    const auto laenge = int(EGifGCBToExtension(&steuerung, erweiterung));
    const QRect& k = bild.kasten;
    if (!tafel || EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, laenge, erweiterung) != GIF_OK ||
        EGifPutImageDesc(m_gif, k.left(), k.top(), k.width(), k.height(), false, tafel.get()) !=
            GIF_OK ||
        EGifPutLine(m_gif, const_cast<GifPixelType*>(index.punkte.data()),
                    int(index.punkte.size())) != GIF_OK)
        return false;
    if (!bleibend)
        return true;
    // The frame stays: it is what the next one is drawn over.
    if (m_basisBild.isNull())
        m_basisBild = QImage(bild.quelle.size(), QImage::Format_RGB32);
    m_basisQuelle = bild.quelle;
    const GifPixelType* punkt = index.punkte.data();
    for (int y = k.top(); y <= k.bottom(); ++y) {
        auto* gezeigt = reinterpret_cast<QRgb*>(m_basisBild.scanLine(y));
        for (int x = k.left(); x <= k.right(); ++x, ++punkt)
            if (*punkt != index.durchsichtig)
                gezeigt[x] = index.farben[*punkt];
    }
    if (m_grundQuelle.isNull()) {
        m_grundQuelle = bild.quelle;
        m_grundBild = m_basisBild.copy();
    }
    return true;
}

bool Gifschreiber::SchreibeWartendes(const QImage* naechstes)
{
    if (!m_wartend.index)
        return true;
    // What the frame draws either stays, and the next frame draws back what it leaves, or is
    // taken away again, and the next frame draws anew what it keeps: whichever is less.
    qsizetype bleibt = 0, geht = 0;
    if (naechstes) {
        const Indexbild& index = *m_wartend.index;
        const GifPixelType* punkt = index.punkte.data();
        const QRect& k = m_wartend.kasten;
        for (int y = k.top(); y <= k.bottom(); ++y) {
            const auto* jetzt = reinterpret_cast<const QRgb*>(m_wartend.quelle.constScanLine(y));
            const auto* dann = reinterpret_cast<const QRgb*>(naechstes->constScanLine(y));
            for (int x = k.left(); x <= k.right(); ++x, ++punkt)
                if (*punkt != index.durchsichtig)
                    ++(jetzt[x] == dann[x] ? bleibt : geht);
        }
    }
    const bool gut = Schreibe(m_wartend, bleibt >= geht);
    m_wartend = {};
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
    if (!SchreibeWartendes(&bild)) {
        Schliessen();
        return false;
    }
    Wartend wartend{bild, bild.rect(), hundertstel, std::make_unique<Indexbild>()};
    Indexbild& index = *wartend.index;
    if (m_basisQuelle.isNull()) {
        index = Genau(bild, bild, wartend.kasten, false);
        if (index.punkte.empty())
            index = Quantisiert(bild, wartend.kasten, false);
    } else {
        // A frame with nothing new still takes its time: one pixel as it is.
        wartend.kasten = Zielbild(bild);
        if (wartend.kasten.isEmpty())
            wartend.kasten = QRect(0, 0, 1, 1);
        index = Genau(m_ziel, m_basisBild, wartend.kasten, true);
        // Without the entry for "as shown" one more colour fits: the whole box is stored.
        if (index.punkte.empty())
            index = Genau(m_ziel, m_basisBild, wartend.kasten, false);
        if (index.punkte.empty())
            index = Quantisiert(m_ziel, wartend.kasten, true);
    }
    if (index.punkte.empty()) {
        Schliessen();
        return false;
    }
    // The first frame stays: there is nothing under it.
    if (m_basisQuelle.isNull()) {
        if (!Schreibe(wartend, true)) {
            Schliessen();
            return false;
        }
        return true;
    }
    m_wartend = std::move(wartend);
    return true;
}

QByteArray Gifschreiber::Abschliessen()
{
    if (!m_gif)
        return {};
    const bool gut = SchreibeWartendes(nullptr);
    return Schliessen() && gut ? m_daten : QByteArray();
}
