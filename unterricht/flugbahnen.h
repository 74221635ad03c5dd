// SPDX-License-Identifier: GPL-3.0-or-later
// "Flugbahn": over the marks, the exact path of each drawn motion as a thin dark grey line from
// its start to where it leaves the picture, or lands where the run stops at the ground, and the
// throws' apex and landing as small open squares with their names. Drawn from the values as they
// stand, before any run; they follow each change as the frame does, stay through "löschen" and
// leave the program with every picture.
#pragma once

#include <QObject>
#include <array>

class Beschriftung;
class Hauptfenster;

class Flugbahnen : public QObject
{
    Q_OBJECT
public:
    explicit Flugbahnen(Hauptfenster& fenster);

    // The names, in this order: the ideal throw's apex and landing, then the throw's in air.
    const std::array<Beschriftung*, 4>& namen() const { return m_namen; }

private:
    void Folge();

    Hauptfenster& m_fenster;
    std::array<Beschriftung*, 4> m_namen{};
    bool m_gezeigt = false;
};
