// SPDX-License-Identifier: GPL-3.0-or-later
// A measured series as text: the tables of video-analysis programs, spreadsheets and hand
// measurements read into points, with the one reason when a table cannot be taken; and the
// program's own file of a series written so that it reads back.
#pragma once

#include "modell/messreihe.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <optional>

// A file of a series is refused unread above this size.
inline constexpr qint64 MessreihendateiHoechstens = 16 * 1024 * 1024;
inline constexpr qsizetype MesspunkteMindestens = 3;
inline constexpr qsizetype MesspunkteHoechstens = 100'000;

enum class Laengeneinheit { m, cm, mm };

struct Messreihenlesung {
    // Seconds and centimetres, ordered by t, where the table put them (not yet at the origin).
    Messreihe punkte;
    // Neither x nor y named a unit and none was given: ask, and read again with the answer.
    // Set only when the table is otherwise fine; `punkte` is then empty.
    bool einheitFehlt = false;
    // Rows with an empty x or y (frames where no point was marked), and the lines after the
    // data that hold none (a note, "Ende").
    int uebersprungen = 0;
    // Empty when the table was read; otherwise why not, naming line, column and the text.
    QString fehler;
};

// Cells are separated by tabs, ";", "," or runs of blanks, whichever the first data rows use; an
// optional header names t, x and y with units (s, ms; m, cm, mm) as "x in m", "x (m)",
// "x [m]" or "x/m", and one title line may stand before it. Without a header the first three
// columns are t, x and y. A unit named for only one of x and y holds for both; t without one is
// in seconds. `ohneEinheit` is the unit of x and y when the table names none.
Messreihenlesung LiesMessreihe(const QString& text,
                               std::optional<Laengeneinheit> ohneEinheit = std::nullopt);

// The series as CSV the way the locale's spreadsheets read it, as the value table is written:
// a header "t in s;x in cm;y in cm", ";" and decimal commas where the locale has them, ","
// and points otherwise, lines ending in CR LF. Each number has the fewest digits that read back
// to exactly its value, plain below 1e15 and down to 1e-6, with an exponent ("1e-10") beyond.
QString MessreiheText(const Messreihe& reihe, const QLocale& ort = QLocale());
