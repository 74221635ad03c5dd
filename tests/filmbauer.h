// SPDX-License-Identifier: GPL-3.0-or-later
// Films the tests make themselves, encoded with libavcodec: each frame at its own time, with a
// rotation or a mirror in the display matrix, with pixels not square, cut off part-way, or in a
// codec the program refuses.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

enum class Filmcodec { h264, png, mjpeg };

struct Filmauftrag {
    int breite = 64;
    int hoehe = 48;
    QList<double> zeiten;              // each frame's presentation time in s
    std::function<QImage(int i)> bild; // frame i, of the film's size
    Filmcodec codec = Filmcodec::h264;
    int qp = 0;                 // H.264's quantiser: 0 is lossless, a phone's is near 23
    const char* format = "mp4"; // FFmpeg's muxer
    int drehung = 0;            // clockwise, as a phone held upright writes it
    bool gespiegelt = false;    // the matrix mirrored left to right after the turn
    QSize pixelform{1, 1};      // a pixel's width to its height, the sample aspect ratio
};

// Writes the film to `datei`; empty when it worked, otherwise why not.
QString BaueFilm(const QString& datei, const Filmauftrag& auftrag);
