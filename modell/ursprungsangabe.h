// SPDX-License-Identifier: GPL-3.0-or-later
// The origin as a lesson keeps it: fractions of the picture's width and height, as the scene
// holds them, written and read as "0.10,0.75".
#pragma once

#include <QString>
#include <optional>

struct Ursprungsangabe {
    // As at the program's start: a tenth from the left and a tenth from the top.
    float x = 0.1f;
    float y = 0.1f;
    bool operator==(const Ursprungsangabe&) const = default;
};

// Two numbers from 0 to 1 with a decimal point, separated by a comma; none for anything else.
std::optional<Ursprungsangabe> LiesUrsprung(const QString& text);
// With two decimals, each held between 0 and 1 so that it reads back: a drag may take the
// origin out of the picture.
QString Ursprungstext(const Ursprungsangabe& u);
