// SPDX-License-Identifier: GPL-3.0-or-later
// The picture at a true scale as vector graphics for paper, so a ruler on the page reads true
// distances: saved as PDF or SVG, and the worksheet's picture.
#pragma once

#include "modell/blattmarken.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class QDate;
class QPainter;
class QPointF;
class QRectF;
class TForm1;

// Size of the picture's world rectangle in centimetres.
double WeltbreiteCm();
double WelthoeheCm();

// Height in millimetres of the text under a picture, set `breiteMm` wide.
double UnterschriftHoeheMm(double breiteMm, const QString& zeile);

// The picture as it stands at 1 : n, its top-left corner at `linksOben`, in device units of
// which `proMm` make a millimetre; the marks in `nummern` carry their numbers. Returns the
// rectangle it fills.
QRectF MaleVektorbild(QPainter& maler, const QPointF& linksOben, double proMm, std::int64_t n,
                      const TForm1& f, const std::vector<Blattmarke>& nummern = {});

// Under the picture, inside `bereich`: the parameter line, and the scale as text and as a bar
// of 10 cm in the world.
void MaleUnterschrift(QPainter& maler, const QRectF& bereich, double proMm, std::int64_t n,
                      const QString& zeile);

enum class Vektorformat { Pdf, Svg };

// The document: the picture at its true scale with the text under it, page or canvas just
// that large.
QByteArray Vektorbild(const TForm1& f, Vektorformat format, const QDate& datum);

void VektorbildSpeichern(TForm1& f);
