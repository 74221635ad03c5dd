// SPDX-License-Identifier: GPL-3.0-or-later
// The model of a throw fitted to a measured series by least squares:
//   x(t) = x0 + vx t,   y(t) = y0 + vy t - g t²/2,
// x and y as two independent regressions, g given or fitted too. Each value carries its
// standard error; the window's table and its copy are made from them here.
#pragma once

#include "modell/messreihe.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <limits>
#include <optional>

struct Anpassungswahl {
    double g = 981;             // cm/s², used unless fitted
    bool gMitbestimmen = false; // g fitted with the rest
};

// A fitted value and its standard error. The error is NaN where it cannot be determined: with
// as many points as the regression has parameters nothing is left to estimate the scatter.
struct Schaetzwert {
    double wert = 0;
    double fehler = std::numeric_limits<double>::quiet_NaN();
};

enum class Anpassungsfehler {
    keiner,
    zuWenigePunkte,  // fewer than three
    ungueltigerWert, // a value that is not a finite number
    eineZeit,        // all points at one time
    singulaer,       // the points do not determine the model
};

struct Anpassung {
    Anpassungsfehler fehler = Anpassungsfehler::keiner;
    Schaetzwert x0, vx; // cm, cm/s
    Schaetzwert y0, vy; // cm, cm/s
    Schaetzwert g;      // cm/s²; the given value without an error unless fitted
    Schaetzwert v;      // cm/s, the speed at t = 0
    Schaetzwert winkel; // degrees above the horizontal at t = 0, -180 to 180
    bool gMitbestimmt = false;
    std::optional<Schaetzwert> k;  // 1/m, when the drag of the air was fitted too
    QList<double> abstaende;       // cm, each point's distance from the model, in the series' order
    double mittlereAbweichung = 0; // cm, root mean square of the distances
};

Anpassung PasseModellAn(const Messreihe& reihe, const Anpassungswahl& wahl = {});

// Where the fitted model is at time t, from its values at t = 0; for the fitted path over a
// series placed to start there.
Messpunkt Modellort(const Anpassung& anpassung, double t);

// What stands instead of the numbers when the fit failed; empty when it did not.
QString Anpassungsmeldung(Anpassungsfehler fehler);

// One row of the table "Anpassung". The uncertainty is empty where none belongs to the value
// (a given g, the mean deviation, the count) and "–" where it cannot be determined.
struct Anpassungszeile {
    QString groesse;
    QString wert;
    QString unsicherheit;
    QString einheit;
    bool operator==(const Anpassungszeile&) const = default;
};
// The four column headers: quantity, value, uncertainty, unit.
QStringList Anpassungskoepfe();
// The nine rows in their order, and k after g when it was fitted, in the locale's notation;
// none for a failed fit.
QList<Anpassungszeile> Anpassungszeilen(const Anpassung& anpassung, const QLocale& ort = QLocale());
// Header and rows, cells separated by tabs: pastes into a spreadsheet's cells.
QString AnpassungText(const Anpassung& anpassung, const QLocale& ort = QLocale());

// Speed and angle as "Werte übernehmen" types them into their fields: rounded to whole cm/s and
// whole degrees. Kept as double, since a wild fit may lie far beyond any integer.
struct Uebernahmewerte {
    double geschwindigkeit = 0;
    double winkel = 0;
    // The fitted gravity in whole cm/s², for the world; none where g was given.
    std::optional<double> g{};
};
Uebernahmewerte Uebernahme(const Anpassung& anpassung);
// The strobe interval in hundredths of a second, when the series' times are evenly spaced at
// a step the field takes; none otherwise.
std::optional<int> GleicherAbstand(const Messreihe& reihe);
// Whether the points follow the model badly: their mean deviation is more than 5 % of the
// series' extent, the diagonal of the box around its points.
bool FolgtSchlecht(const Anpassung& anpassung, const Messreihe& reihe);
// Empty when the values lie in their fields' ranges, and g in the world's; otherwise a sentence
// for each that does not, one per line.
QString Uebernahmehindernis(const Uebernahmewerte& werte, const QLocale& ort = QLocale());
