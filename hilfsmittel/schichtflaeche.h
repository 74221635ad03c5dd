// SPDX-License-Identifier: GPL-3.0-or-later
// A clear sheet over a picture that shows the layers of additions, so they stand above every
// mark the picture gains and stay when it is cleared. The mouse passes through to the picture.
#pragma once

#include "hilfsmittel/schichtzeichner.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

class Schichtflaeche : public QWidget
{
    Q_OBJECT
public:
    // Covers `bild`, whose world window `welt` gives at each paint.
    Schichtflaeche(QWidget& bild, std::function<TWeltfenster()> welt);

    void SetzeSchichten(std::vector<Bildschicht> schichten);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::function<TWeltfenster()> m_welt;
    std::vector<Bildschicht> m_schichten;
    // The layers drawn once for this world window and size: a run repaints small parts of
    // the picture many times a second.
    QImage m_bild;
    TWeltfenster m_gemalt{};
    // The tiles of m_bild that show anything, in the sheet's coordinates: a tick's small
    // repaint away from them paints nothing.
    QRegion m_inhalt;
};
