// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/pfeillegende.h"

#include "hilfsmittel/beschriftung.h"
#include "modell/ausgabetext.h"
#include "schnittstelle/hauptfenster.h"

#include <QWidget>

namespace {

// The lower bound's label takes the picture's last rows, as the window lays it out.
constexpr int grenzzeilen = 14;
constexpr int abstand = 3;

} // namespace

Pfeillegende::Pfeillegende(Hauptfenster& fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_text(new Beschriftung(QString(), nullptr))
{
    m_text->hide();
    // Laid on the picture before it is given a text, so it measures the text in its font.
    fenster.LegeTextAufBild(*m_text, true);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_text->setzeZugang(tr("Bedeutung der Pfeile"), QStringLiteral("%1"));
    connect(&fenster, &Hauptfenster::werteGeaendert, this, &Pfeillegende::Folge);
    Folge();
}

void Pfeillegende::Folge()
{
    const Fensterstand stand = m_fenster.Stand();
    if (!stand.auswahl.pfeile) {
        m_text->hide();
        return;
    }
    m_text->setzeText(tr("Pfeile: Weg in %1 s bei gleichbleibender Geschwindigkeit")
                          .arg(Zahltext(double(stand.werte.dt), 2)));
    const QRect bild = m_fenster.Bildflaeche().geometry();
    m_text->move(bild.left() + abstand,
                 bild.bottom() + 1 - grenzzeilen - abstand - m_text->height());
    m_text->show();
}
