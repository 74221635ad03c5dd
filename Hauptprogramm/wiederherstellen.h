// SPDX-License-Identifier: GPL-3.0-or-later
// One level of undo for "löschen" and for a drag of the origin that cleared the marks: the
// picture with its labels, the value table and with it the diagrams, and the origin as they
// were, as long as nothing was drawn since.
#pragma once

#include "hilfsmittel/weltfenster.h"
#include "modell/messzeile.h"
#include "modell/zeichenauswahl.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <vector>

class Beschriftung;
class TForm1;

class Wiederherstellung
{
public:
    // Before the picture is cleared.
    void Merke(const TForm1& f);
    // After the clearing and the new frame: what the picture must still show to go back.
    void Geloescht(const TForm1& f);
    // A clearing removed marks and nothing was drawn since.
    bool Moeglich(const TForm1& f) const;
    void Zurueck(TForm1& f);
    // Whether going back moves the origin.
    bool VerschiebtUrsprung() const;
    // A run or redraw began.
    void Vergiss() { *this = {}; }

private:
    // A label on the picture: the clearing's new frame may show, move or change it.
    struct Beschriftungsstand {
        QPointer<Beschriftung> beschriftung;
        QString text;
        QPoint ort;
        bool gezeigt = false;
    };

    QImage m_bild;
    std::vector<Beschriftungsstand> m_beschriftungen;
    QImage m_geloescht;
    std::vector<Messzeile> m_zeilen;
    float m_vx = 0;
    float m_vy = 0;
    Zeichenauswahl m_auswahl;
    int m_winkelAlt = -1;
    bool m_bahnGezeigt = false;
    // The origin and the bounds its frame was drawn for.
    float m_xUrsprung = 0;
    float m_yUrsprung = 0;
    float m_xLinks = 0;
    float m_xRechts = 0;
    float m_yOben = 0;
    float m_yUnten = 0;
    TWeltfenster m_welt{};
};
