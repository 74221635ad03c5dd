// SPDX-License-Identifier: GPL-3.0-or-later
// The measured series as a table to read and copy: t, x and y and, after a fit, each point's
// distance from the model. Plain functions of the series and a locale, like the value table's.
#pragma once

#include "modell/messreihe.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The distances belong to the series only when there is one for each point.
bool MitAbstaenden(const Messreihe& reihe, const QList<double>& abstaende);

// "t in s", "x in cm", "y in cm" and, with the distances, "Abstand in cm".
QStringList Messreihenkoepfe(bool mitAbstand);

// One cell, `spalte` as in the headers: t with 3 decimals, a video's frames being a few
// milliseconds apart, x and y with 1, the distance with 2. Empty outside the table.
QString Messreihenzelle(const Messreihe& reihe, const QList<double>& abstaende, qsizetype zeile,
                        int spalte, const QLocale& ort = QLocale());

// The chosen cells (row, column) as tab-separated lines: the rows and the columns that hold a
// chosen cell, in order, with the cells not chosen between them empty.
QString Messreihenauswahl(const Messreihe& reihe, const QList<double>& abstaende,
                          const std::vector<std::pair<int, int>>& zellen,
                          const QLocale& ort = QLocale());
