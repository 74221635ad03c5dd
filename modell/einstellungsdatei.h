// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's settings as a small text file: the six values as typed into their fields, what is
// ticked and the world the throw is made in, written and read back, with the reason when a
// file cannot be taken.
#pragma once

#include "modell/befehlszeile.h"
#include "modell/parameter.h"
#include "modell/umgebung.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The version this program writes and reads.
inline constexpr int Einstellungsversion = 1;
// Larger files are refused unread: a settings file has a few hundred bytes.
inline constexpr qsizetype EinstellungsdateiHoechstens = 64 * 1024;

// The six values, what is ticked and the world; the file holds the values as their fields show
// them.
struct Einstellungen {
    Parameter parameter;
    Zeichenwahl zeichnen;
    Umgebung umgebung;
    Ursprungsangabe ursprung;
    bool operator==(const Einstellungen&) const = default;
};

// UTF-8 text: a group [Parabolix] with version, the six values and draw as on the command
// line; origin only where it is not where the program starts it, and gravity, and air or drag,
// only where the world is not the Earth's without air, so such a file reads as before.
QByteArray Einstellungstext(const Einstellungen& e);

struct Einstellungslesung {
    // Only the keys the file holds.
    std::array<std::optional<std::int32_t>, einstellungen> werte{};
    std::optional<Zeichenwahl> zeichnen{};
    Umgebungsangabe umgebung{};
    std::optional<Ursprungsangabe> ursprung{};
    // Keys of the group that this program does not know, each with its line ("Zeile 5:
    // „Speed“"); the others are taken all the same, so a newer file still opens.
    QStringList unbekannt{};
    // Empty when the file can be taken; otherwise why not, naming the line and the key.
    QString fehler;
};
Einstellungslesung LiesEinstellungen(const QByteArray& daten);
