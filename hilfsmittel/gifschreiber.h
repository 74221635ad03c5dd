// SPDX-License-Identifier: GPL-3.0-or-later
// An animated GIF built in memory, frame by frame, that loops forever. After the first frame
// each one stores only the box of pixels that changed and lets the rest of the one before
// show through, so a few moving spots cost a few bytes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

struct GifFileType;

class Gifschreiber
{
public:
    explicit Gifschreiber(QSize groesse);
    ~Gifschreiber();
    Gifschreiber(const Gifschreiber&) = delete;
    Gifschreiber& operator=(const Gifschreiber&) = delete;

    // Appends a frame of the size given, shown for `hundertstel` of a second. Its colours are
    // kept exactly while a frame's table holds them, otherwise approximated. False once
    // anything failed.
    bool Anfuegen(const QImage& bild, int hundertstel);
    // The whole file; empty when anything failed. Nothing can be appended afterwards.
    QByteArray Abschliessen();

private:
    // Ends giflib's work; true when the file's end was written.
    bool Schliessen();

    QSize m_groesse;
    GifFileType* m_gif = nullptr;
    QByteArray m_daten;
    QImage m_vorher;
};
