// SPDX-License-Identifier: GPL-3.0-or-later
// The slider over all frames of the window "Video", the marked stretch a band along its groove.
#pragma once

#include "modell/filmstrecke.h"

#include <QSlider>

class Streckenregler final : public QSlider
{
public:
    explicit Streckenregler(QWidget* eltern);
    void Setze(Filmstrecke strecke);
    Filmstrecke strecke() const { return m_strecke; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Filmstrecke m_strecke;
};
