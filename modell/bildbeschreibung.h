// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the picture: the parameters in words, the marks drawn and
// the throw's characteristic values. A plain function of its values and a locale.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

struct Parameter;

// The stroboscope marks on the picture, counted for each motion.
struct Markenzahl {
    int wurf = 0;
    int fall = 0;
    int gleichf = 0;
    bool operator==(const Markenzahl&) const = default;
};

// The throws kept for comparison, by their legend's lines, and the family of throws.
struct Wurfvergleichsstand {
    QStringList behalten;
    bool schar = false;
};
// Their sentences for the description; empty while neither is shown.
QString Vergleichsbeschreibung(const Wurfvergleichsstand& stand);

// `pfeile` the marks carry velocity arrows, and `zerlegen` the throw's its parts too.
QString Bildbeschreibung(const Parameter& parameter, const Markenzahl& marken, bool raster,
                         const QLocale& ort = QLocale(), bool pfeile = false,
                         bool zerlegen = false);
