// SPDX-License-Identifier: GPL-3.0-or-later
// All that the program and the film module share. FFmpeg lives in the module alone: the
// program hands it a file it has opened itself and gets frames back as pictures.
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

class QIODevice;

// Raised with every change to this file: a module built against another number is not loaded.
// The build writes it into the module's plug-in data, where the program reads it first.
inline constexpr int VideoSchnittstellenVersion = 2;
// The key of that number in the plug-in data.
inline constexpr char VideoversionSchluessel[] = "Schnittstelle";

// The most a film may be: its frames' width and height in pixels, its length in seconds.
inline constexpr int FilmpixelHoechstens = 8192;
inline constexpr double FilmsekundenHoechstens = 20 * 60;

// An opened film: its frames in the order they are shown, each decoded when asked for.
class Film
{
public:
    virtual ~Film() = default;
    virtual int Bilder() const = 0;
    // Frame i's own presentation time in s, counted from the first frame's.
    virtual double Zeit(int i) const = 0;
    // Frame i as it is meant to be seen, the mirror and rotation of its display matrix applied
    // and its pixels made square; null when it cannot be decoded.
    virtual QImage Bild(int i) = 0;
    // The first frame (0-based) the film should have but does not, where it breaks off part-way;
    // -1 for a whole film.
    virtual int FehltAb() const = 0;
    // The film's clockwise rotation in degrees, as applied to its frames after any mirror.
    virtual int Drehung() const = 0;
};

struct Filmoeffnung {
    std::unique_ptr<Film> film;
    QString grund; // why there is none, in the user's words
};

// Why following the ball ended.
enum class Verfolgungsende {
    strecke,   // the last frame asked for was reached
    verlassen, // the ball left the frame
    verloren,  // the ball was not found again
    gestoppt,  // the caller said stop
    zuGross,   // the frames are too large to follow the ball in the memory allowed
};

// Told of each frame followed, in order: the frame and the ball's centre in its pixels (a
// pixel's centre at +0.5). Answers false to stop; it runs on the thread that follows.
using Verfolgungsmeldung = std::function<bool(int bild, QPointF ball)>;

// What the module's plug-in object offers.
class Videomodul
{
public:
    // Reads the film from `datei`, an opened device, which the film keeps and reads from as
    // long as it lives; nothing else is ever opened.
    virtual Filmoeffnung Oeffne(std::unique_ptr<QIODevice> datei) = 0;
    // Follows the ball clicked at `ball` in frame `anfang` through the frames after it up to
    // `ende`, reporting each frame it is found in; decodes through `film`, which nothing else
    // may use meanwhile. May run on any one thread.
    virtual Verfolgungsende Verfolge(Film& film, int anfang, int ende, QPointF ball,
                                     const Verfolgungsmeldung& melde) = 0;

protected:
    ~Videomodul() = default;
};

#define PARABOLIX_VIDEOMODUL_IID "de.parabolix.Videomodul"
Q_DECLARE_INTERFACE(Videomodul, PARABOLIX_VIDEOMODUL_IID)
