// SPDX-License-Identifier: GPL-3.0-or-later
// A film decoded by FFmpeg through an I/O context of our own on a device the program opened:
// no name, URL or list is ever opened, only the demuxers and decoders allowed here are used.
#pragma once

#include "schnittstelle/videoschnittstelle.h"

#include <QIODevice>
#include <memory>

Filmoeffnung OeffneFilm(std::unique_ptr<QIODevice> datei);
