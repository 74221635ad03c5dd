// SPDX-License-Identifier: GPL-3.0-or-later
// Throws kept on the picture to compare with: up to five, each in a colour of its own that it
// keeps while it is kept; a sixth takes the place and colour of the oldest.
#pragma once

#include "modell/parameter.h"

#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// Okabe and Ito's colours, told apart with colour blindness too, in the order they are given.
inline constexpr std::array<std::uint32_t, 5> wurffarben{0xff0072b2, 0xffd55e00, 0xff009e73,
                                                         0xffcc79a7, 0xff56b4e9};
inline constexpr int behaltbar = int(wurffarben.size());

// One throw as it was drawn: its parameters, the marks of its flashes and the times of them.
struct BehaltenerWurf {
    Parameter werte;
    QList<QPointF> marken; // the ideal throw's, in world cm
    QList<QPointF> ringe;  // the throw in air's
    QList<double> zeiten;  // s, of each mark
    QList<double> luftzeiten;
    bool operator==(const BehaltenerWurf&) const = default;
};

class BehalteneWuerfe
{
public:
    // Its number, from 1: the place it took.
    int Behalte(BehaltenerWurf wurf);
    void Leeren();
    bool Leer() const;
    // By place; none where nothing is kept.
    const std::array<std::optional<BehaltenerWurf>, behaltbar>& Plaetze() const
    {
        return m_plaetze;
    }

private:
    std::array<std::optional<BehaltenerWurf>, behaltbar> m_plaetze;
    std::array<int, behaltbar> m_alter{}; // when each place was filled, for the oldest
    int m_zaehler = 0;
};

// The legend's line for a kept throw, e.g. "1  300 cm/s, 30°", with the start height when not
// 0, g away from the Earth, and the air when on.
QString Wurflegende(int nummer, const Parameter& werte, const QLocale& ort = QLocale());
