// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what the user asked for, or why it cannot be done. Needs no application
// object, so it runs before the scale factor is fixed.
#pragma once

#include <QString>
#include <QStringList>

struct Befehlszeile {
    enum class Art { Starten, Hilfe, Version, Fehler };
    Art art = Art::Starten;
    double zoom = 1;
    // The help, the version line or the error message, each ending with a line break.
    QString text;
};

// `argumente` as the program received them, its own name first.
Befehlszeile LiesBefehlszeile(const QStringList& argumente);

// The largest scale factor up to `gewuenscht` at which a window of `fenster` pixels (at factor
// 1) fits into `frei` pixels of the screen; never below 1 unless `gewuenscht` is.
double PassenderZoom(double gewuenscht, double freiBreite, double freiHoehe, double fensterBreite,
                     double fensterHoehe);
