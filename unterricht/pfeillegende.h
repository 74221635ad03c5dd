// SPDX-License-Identifier: GPL-3.0-or-later
// What the velocity arrows mean, said on the picture while they are on: a label in its
// bottom-left corner above the lower bound's, which leaves the program with the picture.
#pragma once

#include <QObject>

class Beschriftung;
class Hauptfenster;

class Pfeillegende : public QObject
{
    Q_OBJECT
public:
    explicit Pfeillegende(Hauptfenster& fenster);

    const Beschriftung& text() const { return *m_text; }

private:
    void Folge();

    Hauptfenster& m_fenster;
    Beschriftung* m_text = nullptr;
};
