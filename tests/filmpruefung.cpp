// SPDX-License-Identifier: GPL-3.0-or-later
#include "filmpruefung.h"

#include "video/film.h"

#include <QBuffer>

// A refusal with a reason passes, since most bytes are no film; only a film that was taken has to
// keep the rules below, checked from its count of frames to its pictures.
std::string PruefeFilm(const std::uint8_t* daten, std::size_t groesse)
{
    auto puffer = std::make_unique<QBuffer>();
    puffer->setData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    if (!puffer->open(QIODevice::ReadOnly))
        return "the buffer does not open";
    const Filmoeffnung o = OeffneFilm(std::move(puffer));
    if (!o.film)
        return o.grund.isEmpty() ? "refused without a reason" : std::string();
    Film& film = *o.film;
    const int bilder = film.Bilder();
    if (bilder <= 0)
        return "a film without frames was taken";
    // A film of 10 frames may give -1 or 10 here, but not 4.
    if (film.FehltAb() != -1 && film.FehltAb() != bilder)
        return "the break is not after the last frame";
    if (film.Zeit(0) != 0)
        return "the first frame is not at 0";
    // The negated comparison also catches a time that is not a number.
    for (int i = 1; i < bilder; ++i)
        if (!(film.Zeit(i) > film.Zeit(i - 1)) || film.Zeit(i) > FilmsekundenHoechstens)
            return "the frames' times are not in order, or beyond the longest film";
    if (film.Drehung() % 90 != 0 || film.Drehung() < 0 || film.Drehung() >= 360)
        return "a rotation that is no quarter turn";
    // A few frames, the last and the first again, as the window asks for them.
    for (int i : {0, bilder - 1, bilder / 2, 0}) {
        // The last 0 makes the film go back after later frames were read. With a single frame all
        // four requests are for frame 0.
        const QImage bild = film.Bild(i);
        if (bild.width() > FilmpixelHoechstens || bild.height() > FilmpixelHoechstens)
            return "a frame beyond the bound was taken";
    }
    return {};
}
