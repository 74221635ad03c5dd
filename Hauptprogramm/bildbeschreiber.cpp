// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/bildbeschreiber.h"

#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/messwerte.h"

#include <QAccessible>

Bildbeschreiber::Bildbeschreiber(TForm1& fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
{
    m_spaeter.setSingleShot(true);
    m_spaeter.setInterval(0);
    connect(&m_spaeter, &QTimer::timeout, this, &Bildbeschreiber::Beschreibe);
    // Each new row is one flash, drawn for the motions ticked when its run began.
    connect(&Messwerte(), &TMesswerte::angefuegt, this, [this] {
        const Zeichenauswahl& a = Messwerte().auswahl();
        m_marken.wurf += a.ueberl;
        m_marken.fall += a.fall;
        m_marken.gleichf += a.gleichf;
        Vormerken();
    });
    connect(&Messwerte(), &TMesswerte::geleert, this, &Bildbeschreiber::Vormerken);
}

void Bildbeschreiber::Geloescht()
{
    m_marken = {};
    Vormerken();
}

void Bildbeschreiber::Vormerken()
{
    m_spaeter.start();
}

void Bildbeschreiber::Beschreibe()
{
    // A flash every few ticks would make a screen reader talk all through the run.
    if (m_fenster.T_Uhr->intervall() != 0)
        return;
    const QString text =
        Bildbeschreibung(Parameterwerte(Szene), m_marken, m_fenster.Auswahl().raster);
    Bildfeld* bild = m_fenster.Image1;
    if (text == bild->accessibleDescription())
        return;
    bild->setAccessibleDescription(text);
    QAccessibleEvent ereignis(bild, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&ereignis);
    Q_EMIT angesagt();
}
