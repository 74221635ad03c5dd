// SPDX-License-Identifier: GPL-3.0-or-later
// An animated GIF built in memory, frame by frame, that loops forever. After the first frame
// each one stores only the box of pixels that differ from what stays, transparent elsewhere:
// what moves is drawn over it and taken away with the frame (GIF's "restore to previous"), so
// a photo behind the motion is stored once, quantised and dithered in the first frame, and a
// few moving spots cost a few bytes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <memory>

struct GifFileType;
struct Indexbild;

class Gifschreiber
{
public:
    explicit Gifschreiber(QSize groesse);
    ~Gifschreiber();
    Gifschreiber(const Gifschreiber&) = delete;
    Gifschreiber& operator=(const Gifschreiber&) = delete;

    // Appends a frame of the size given, shown for `hundertstel` of a second. Its colours are
    // kept exactly while a frame's table holds them, otherwise approximated. A frame is written
    // when the next one comes, or at the end. False once anything failed.
    bool Anfuegen(const QImage& bild, int hundertstel);
    // The whole file; empty when anything failed. Nothing can be appended afterwards.
    QByteArray Abschliessen();

private:
    // Ends giflib's work; true when the file's end was written.
    bool Schliessen();

    // A frame waits for the next to know whether what it draws stays.
    struct Wartend {
        QImage quelle;
        QRect kasten;
        int hundertstel = 0;
        std::unique_ptr<Indexbild> index;
    };
    bool Schreibe(const Wartend& bild, bool bleibend);
    // The frame waiting, if any, written as `naechstes` (none at the end) makes it cheapest.
    bool SchreibeWartendes(const QImage* naechstes);
    // The pixels a frame draws, into m_ziel: the colour to show where `bild` differs from what
    // stays, 0 elsewhere; the box that holds them.
    QRect Zielbild(const QImage& bild);

    QSize m_groesse;
    GifFileType* m_gif = nullptr;
    QByteArray m_daten;
    // The first frame given and as it is shown; what stays and as it is shown.
    QImage m_grundQuelle, m_grundBild;
    QImage m_basisQuelle, m_basisBild;
    QImage m_ziel;
    Wartend m_wartend;
};
