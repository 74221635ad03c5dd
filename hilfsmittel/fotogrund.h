// SPDX-License-Identifier: GPL-3.0-or-later
// A photo behind a picture: its top-left corner at the picture's, `faktor` picture pixels per
// photo pixel, silver beyond it.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

// The cleared picture with the photo, as RGB32.
QImage Fotogrund(const QImage& foto, double faktor, QSize bild);

// The same photo on paper, where `flaeche` shows the picture's pixel columns 0 to W - 1 and rows
// 0 to H - 1 of a picture of size `bild`; only what the picture shows of it is embedded.
void MaleFoto(QPainter& maler, const QImage& foto, double faktor, QSize bild,
              const QRectF& flaeche);
