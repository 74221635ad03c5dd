// SPDX-License-Identifier: GPL-3.0-or-later
// A measured value with its standard error, written as measurement practice has it: the error
// to two significant digits, the value rounded to the same decimal place.
#pragma once

#include <QLocale>
#include <QString>

struct Messangabe {
    QString wert;
    QString unsicherheit;
    bool operator==(const Messangabe&) const = default;
};

// The decimal place of the error's second significant digit, after rounding: 0,147 gives 2,
// 5,8 gives 1, 1234 gives -2 (hundreds). At most `hoechstensStellen`.
int Unsicherheitsstellen(double fehler, int hoechstensStellen = 12);

// `wert` ± `fehler`. An error that is no number, or zero as far as a double can tell (a
// billionth of the value), carries no digits of its own: the value then has `stellen`
// decimals, and the error is written in them, or "–" where it cannot be determined.
Messangabe Messangabetext(double wert, double fehler, int stellen, const QLocale& ort = QLocale());
