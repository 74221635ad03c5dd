// SPDX-License-Identifier: GPL-3.0-or-later
// The throw's characteristic values: apex, time of flight to the ground line, range and how it
// lands. Exact, in double, from the parameters as the user set them.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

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
    QString luft; // the value with air resistance, while the air is on
    bool operator==(const Kennwertzeile&) const = default;
};
// The column headers: quantity, value, the value with air resistance with `mitLuft`, unit.
QStringList Kennwertkoepfe(bool mitLuft = false);
// The seven rows in their order, the values with their decimals in the locale's notation; with
// `luft`, the values with air resistance beside them.
QList<Kennwertzeile> Kennwertzeilen(const Kennwerte& werte, const QLocale& ort = QLocale(),
                                    const std::optional<Kennwerte>& luft = std::nullopt);

// Header and rows, cells separated by tabs: pastes into a spreadsheet's cells.
QString KennwerteText(const Kennwerte& werte, const QLocale& ort = QLocale(),
                      const std::optional<Kennwerte>& luft = std::nullopt);

// The values with air resistance of the throw, none without air.
std::optional<Kennwerte> LuftKennwerteVon(const Parameter& parameter);

// Which throw the values belong to: its speed, angle and start height.
QString Wurfzeile(const Parameter& parameter, const QLocale& ort = QLocale());

// What "Kennwerte" copies: the line naming the throw `wurf`, then header and rows of its
// values, so that a pasted table still says whose values they are.
QString KennwerteKopie(const Parameter& wurf, const Kennwerte& werte,
                       const QLocale& ort = QLocale(),
                       const std::optional<Kennwerte>& luft = std::nullopt);
