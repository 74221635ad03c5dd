// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/wiederherstellen.h"

#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "modell/messwerte.h"

#include <QFrame>

// Takes a snapshot of the picture, its labels, the value table and the frame's state, and puts all
// of it back on request. Merke has to run before the clearing and Geloescht after the new frame is
// drawn, because the picture stored then is what Moeglich compares with later. Zurueck uses the
// snapshot up, and one without table rows is dropped at once.
void Wiederherstellung::Merke(const TForm1& f)
{
    m_bild = f.Image1->leinwand().bild();
    m_beschriftungen.clear();
    for (QObject* kind : f.Panel1->children()) {
        // The mouse's read-out is not the clearing's; it keeps following the mouse.
        auto* b = qobject_cast<Beschriftung*>(kind);
        if (b && b != f.L_Koordinaten)
            m_beschriftungen.push_back({b, b->text(), b->pos(), !b->isHidden()});
    }
    m_zeilen = Messwerte().zeilen();
    m_vx = Messwerte().vx();
    m_vy = Messwerte().vy();
    m_auswahl = Messwerte().auswahl();
    m_winkelAlt = Szene.WinkelAlt;
    m_bahnGezeigt = Szene.BahnGezeigt;
    m_xUrsprung = Szene.xUrsprung;
    m_yUrsprung = Szene.yUrsprung;
    m_xLinks = Szene.xLinks;
    m_xRechts = Szene.xRechts;
    m_yOben = Szene.yOben;
    m_yUnten = Szene.yUnten;
    m_welt = Weltfenster;
}

void Wiederherstellung::Geloescht(const TForm1& f)
{
    // Without marks there is nothing worth bringing back.
    if (m_zeilen.empty()) {
        *this = {};
        return;
    }
    m_geloescht = f.Image1->leinwand().bild();
}

bool Wiederherstellung::Moeglich(const TForm1& f) const
{
    // Any drawing since, a run's flash as a new frame, changed the picture.
    return !m_geloescht.isNull() && f.Image1->leinwand().bild() == m_geloescht;
}

void Wiederherstellung::Zurueck(TForm1& f)
{
    if (!Moeglich(f))
        return;
    f.Image1->leinwand().Zurueck(m_bild);
    for (const Beschriftungsstand& stand : m_beschriftungen) {
        // The QPointer is null once its label has been destroyed.
        if (!stand.beschriftung)
            continue;
        stand.beschriftung->setzeText(stand.text);
        stand.beschriftung->move(stand.ort);
        stand.beschriftung->setVisible(stand.gezeigt);
    }
    Messwerte().Zurueck(m_zeilen, m_vx, m_vy, m_auswahl);
    // Has to match the pointer in the restored picture, because Rahmen erases by inverting at this
    // angle.
    Szene.WinkelAlt = m_winkelAlt;
    Szene.BahnGezeigt = m_bahnGezeigt;
    Szene.xUrsprung = m_xUrsprung;
    Szene.yUrsprung = m_yUrsprung;
    Szene.xLinks = m_xLinks;
    Szene.xRechts = m_xRechts;
    Szene.yOben = m_yOben;
    Szene.yUnten = m_yUnten;
    // Goes back together with the bounds, so that positions on the picture convert to the
    // centimetres its frame was drawn for.
    Weltfenster = m_welt;
    *this = {};
}

bool Wiederherstellung::VerschiebtUrsprung() const
{
    // Only meaningful while Moeglich holds: an empty snapshot has its origin at 0, 0 and would
    // compare as moved.
    return m_xUrsprung != Szene.xUrsprung || m_yUrsprung != Szene.yUrsprung;
}
