// SPDX-License-Identifier: GPL-3.0-or-later
// The throw's characteristic values: apex, time of flight to the ground line, range and how it
// lands. Exact, in double, from the parameters as the user set them.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

struct Parameter;

struct Kennwerte {
    double steigzeit = 0;               // s, to the apex; 0 when the throw does not rise
    double scheitelhoehe = 0;           // cm above the start
    double scheitelX = 0;               // cm, x at the apex
    double flugzeit = 0;                // s, until the throw reaches the ground line
    double wurfweite = 0;               // cm, x at that time
    double auftreffgeschwindigkeit = 0; // cm/s, the speed at that time
    double auftreffwinkel = 0;          // degrees below the horizontal at that time
};

Kennwerte BerechneKennwerte(const Parameter& parameter);

// One row of the table "Kennwerte": name, value as text, unit.
struct Kennwertzeile {
    QString groesse;
    QString wert;
    QString einheit;
    bool operator==(const Kennwertzeile&) const = default;
};
// The three column headers: quantity, value, unit.
QStringList Kennwertkoepfe();
// The seven rows in their order, the values with their decimals in the locale's notation.
QList<Kennwertzeile> Kennwertzeilen(const Kennwerte& werte, const QLocale& ort = QLocale());

// Header and rows, cells separated by tabs: pastes into a spreadsheet's cells.
QString KennwerteText(const Kennwerte& werte, const QLocale& ort = QLocale());

// Which throw the values belong to: its speed, angle and start height.
QString Wurfzeile(const Parameter& parameter, const QLocale& ort = QLocale());
