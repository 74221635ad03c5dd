// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that carry the values out of the program: the value table for the clipboard and
// for CSV files, the tooltip over a mark and the line under the printed picture. Plain
// functions of their values and a locale.
#pragma once

#include "modell/bewegungen.h"
#include "modell/messwerte.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QDate;
struct Parameter;

// Fixed decimals without thousands separators, which spreadsheets would misread; halves
// rounded away from zero as the exact decimal value would be; a value that rounds to zero
// carries no sign.
QString Zahltext(double wert, int stellen, const QLocale& ort = QLocale());

// The nine column headers, and the four of the throw in air after them with `mitLuft`.
QStringList Spaltenkoepfe(bool mitLuft = false);
// Whether any row holds the throw in air: the table then has its four columns.
bool MitLuft(const std::vector<Messzeile>& zeilen);

// One cell of a row, `spalte` 0 to 12 as in the headers; empty for a throw the row does not
// hold.
QString Zelle(const Messzeile& zeile, int spalte, const QLocale& ort = QLocale());

// The chosen cells (row, column) as tab-separated lines: the rows and the columns that hold
// a chosen cell, in order, with the cells not chosen between them empty.
QString Zellentext(const std::vector<Messzeile>& zeilen,
                   const std::vector<std::pair<int, int>>& zellen, const QLocale& ort = QLocale());

// Header and rows, cells separated by tabs, one line each: pastes into a spreadsheet's cells.
QString Tabellentext(const std::vector<Messzeile>& zeilen, const QLocale& ort = QLocale());

// CSV as the locale's spreadsheets read it: ";" between cells where the decimal separator is
// a comma, "," otherwise; a header row; lines end in CR LF (RFC 4180).
QString CsvText(const std::vector<Messzeile>& zeilen, const QLocale& ort = QLocale());

// The tooltip over a mark: the motion, its time, position and velocity; zeros for a motion the
// row does not hold.
QString Markentext(Bewegung bewegung, const Messzeile& zeile, const QLocale& ort = QLocale());

// The six parameters with their units, and the date.
QString Parameterzeile(const Parameter& parameter, const QDate& datum,
                       const QLocale& ort = QLocale());
