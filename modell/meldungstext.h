// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (names, a file's values, the command line) inside a message: its control
// characters made visible and its length bounded, so it can neither steer a terminal nor
// stretch a box past the screen.
#pragma once

#include <QString>

// A value quoted from a file or the command line is cut to this many characters.
inline constexpr qsizetype ZitatHoechstens = 60;
// No message built from outside text is longer than this.
inline constexpr qsizetype MeldungHoechstens = 600;
// What a message box shows in its text at most; the rest goes into its details.
inline constexpr qsizetype SichtbarHoechstens = 500;
inline constexpr qsizetype SichtbarZeilenHoechstens = 12;

// Control characters as \xHH; direction-changing and other invisible characters (a byte-order
// mark, a zero-width space) as \uHHHH, or \UHHHHHHHH outside the BMP; line breaks stay unless
// `zeilenBehalten` is false.
QString Sichtbar(const QString& text, bool zeilenBehalten = true);

// At most `hoechstens` characters, the last one "…" when it was cut; never half a character.
QString Gekuerzt(const QString& text, qsizetype hoechstens);

// A value to put between quotes: one line, visible, at most ZitatHoechstens characters.
QString Zitat(const QString& text);

// What a message box shows: a bounded text, and the rest, with any details given, as details.
struct Meldungsteile {
    QString text;
    QString einzelheiten;
};
Meldungsteile Meldungsaufteilung(const QString& text, const QString& einzelheiten);
