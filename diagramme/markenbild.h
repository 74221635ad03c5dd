// SPDX-License-Identifier: GPL-3.0-or-later
// A scatter series' mark as one picture, which the chart stamps at each point: drawing every
// mark as a shape of its own cost each update of a long run more than the one before.
#pragma once

#include <QImage>
#include <QScatterSeries>

// Sets the picture of the series' mark from its shape, size, pen and brush, and makes the size
// the picture's, which takes in the outline's width as a drawn shape does.
void StempleMarken(QScatterSeries& reihe, qreal pixelverhaeltnis);

// The mark of that shape, `groesse` wide without its outline, drawn with `stift` and `pinsel`
// centred in a square picture that holds the outline, at `pixelverhaeltnis` pixels per point.
QImage Markenbild(QScatterSeries::MarkerShape form, qreal groesse, const QPen& stift,
                  const QBrush& pinsel, qreal pixelverhaeltnis);
