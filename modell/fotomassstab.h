// SPDX-License-Identifier: GPL-3.0-or-later
// Where a photo stands behind the picture and how its pixels map to centimetres. The photo's
// top-left corner is the picture's; its points are kept in photo pixels and measured from the
// origin whenever they are used, so the origin and the picture height may change afterwards.
#pragma once

#include <QPointF>
#include <QSize>
#include <QString>
#include <optional>

// The centimetres the picture's outermost columns and rows show, and its size in pixels.
struct Bildausschnitt {
    double links = 0;  // x of column 0
    double rechts = 0; // x of column W - 1
    double oben = 0;   // y of row 0
    double unten = 0;  // y of row H - 1
    QSize bild;
};

// Picture pixels per photo pixel. Without a scale the photo fits inside the picture, its
// aspect kept; with one, in cm per photo pixel, a centimetre of the photo is one of the
// picture, whose vertical scale the picture height in cm gives.
double Fotofaktor(QSize foto, QSize bild, std::optional<double> cmJeFotopixel, int bildhoeheCm);

// The whole picture height, within its field's range, at which a photo with that scale keeps
// about the size `faktor` gives it now.
int BildhoeheFuerMassstab(double cmJeFotopixel, double faktor, QSize bild);

// Photo coordinates run from the photo's top-left corner, one unit per photo pixel, a pixel's
// centre at +0.5; picture pixels are whole, as the mouse gives them.
QPointF BildZuFoto(QPoint bildpunkt, double faktor);
// Centimetres from the origin, y upward, where the picture now shows a photo point.
QPointF FotoZuWelt(QPointF fotopunkt, double faktor, const Bildausschnitt& ausschnitt);

// The length of the line that sets the scale, in cm: a scale from beyond it would lose the
// photo's points to rounding, or show them far outside any picture.
inline constexpr double StreckeMinCm = 0.1;
inline constexpr double StreckeMaxCm = 100'000;

// A positive length or time as typed, with a decimal comma or point; empty if it is none.
std::optional<double> PositiveZahl(const QString& text);
