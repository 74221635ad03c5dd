// SPDX-License-Identifier: GPL-3.0-or-later
// The picture at a true scale as vector graphics for paper, so a ruler on the page reads true
// distances: saved as PDF or SVG, and the worksheet's picture.
#pragma once

#include "modell/nummernlage.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class QDate;
class QPainter;
class QPointF;
class QRectF;
class Hauptfenster;
struct Fensterstand;
struct TWeltfenster;

// Size of the picture's world rectangle in centimetres.
double WeltbreiteCm(const TWeltfenster& welt);
double WelthoeheCm(const TWeltfenster& welt);

// Height in millimetres of the text under a picture at 1 : n, set `breiteMm` wide.
double UnterschriftHoeheMm(double breiteMm, const QString& zeile, std::int64_t n);

// The rectangle the picture of `welt` at 1 : n fills, its top-left corner at `linksOben`, in
// device units of which `proMm` make a millimetre.
QRectF Vektorbildflaeche(const TWeltfenster& welt, const QPointF& linksOben, double proMm,
                         std::int64_t n);

// The picture as it stands at 1 : n in that rectangle, with the numbers of `nummern`. Returns
// the rectangle.
QRectF MaleVektorbild(QPainter& maler, const QPointF& linksOben, double proMm, std::int64_t n,
                      const Fensterstand& stand, const std::vector<Blattnummer>& nummern = {});

// The worksheet's numbers for the picture of `stand` in `bild`: every k-th mark of `innen`, k
// from `mindestschritt` on, each beside its mark and clear of every number and mark.
std::vector<Blattnummer> Blattnummern(QPainter& maler, const Fensterstand& stand,
                                      const QRectF& bild, double proMm,
                                      const std::vector<Blattmarke>& innen, int mindestschritt);

// Under the picture, inside `bereich`: the parameter line, and the scale as text and as a bar
// of a round length in the world, 20 to 50 mm long.
void MaleUnterschrift(QPainter& maler, const QRectF& bereich, double proMm, std::int64_t n,
                      const QString& zeile);

enum class Vektorformat { Pdf, Svg };

// The document: the picture at its true scale with the text under it, and a white margin of
// 10 mm around both.
QByteArray Vektorbild(const Fensterstand& stand, Vektorformat format, const QDate& datum);

void VektorbildSpeichern(Hauptfenster& f);
