// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what the user asked for, or why it cannot be done. Needs no application
// object, so it runs before the scale factor is fixed.
#pragma once

#include "modell/umgebung.h"
#include "modell/ursprungsangabe.h"
#include "modell/wertebereiche.h"
#include "modell/zeichenwahl.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct Befehlszeile {
    enum class Art { Starten, Hilfe, Version, Fehler };
    Art art = Art::Starten;
    double zoom = 1;
    // The help, the version line or the error message, each ending with a line break.
    QString text;
    // The parameters given, by Einstellung, as typed into their fields (dt in 1/100 s).
    std::array<std::optional<std::int32_t>, einstellungen> werte{};
    std::optional<Zeichenwahl> zeichnen{};
    // A settings file to open, the one argument that is no option.
    QString datei{};
    // "--gravity", "--air" and "--drag".
    Umgebungsangabe umgebung{};
    std::optional<Ursprungsangabe> ursprung{};
};

// `argumente` as the program received them, its own name first.
Befehlszeile LiesBefehlszeile(const QStringList& argumente);

// The largest scale factor up to `gewuenscht` at which a window of `fenster` pixels (at factor
// 1) fits into `frei` pixels of the screen; never below 1 unless `gewuenscht` is.
double PassenderZoom(double gewuenscht, double freiBreite, double freiHoehe, double fensterBreite,
                     double fensterHoehe);

// What QT_SCALE_FACTOR is to be, from its value as the environment holds it (empty when unset)
// and the zoom asked for: the two multiplied. A value Qt would not take as a factor (not a
// number, not above 0) counts as 1; the value is held between 0.1 and a million, which the
// screen's size caps further.
double Skalierung(const QByteArray& umgebung, double zoom);
