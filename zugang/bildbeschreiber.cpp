// SPDX-License-Identifier: GPL-3.0-or-later
#include "zugang/bildbeschreiber.h"

#include "modell/messwerte.h"
#include "schnittstelle/hauptfenster.h"

#include <QAccessible>
#include <QWidget>

Bildbeschreiber::Bildbeschreiber(Hauptfenster& fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
{
    m_spaeter.setSingleShot(true);
    m_spaeter.setInterval(0);
    connect(&m_spaeter, &QTimer::timeout, this, &Bildbeschreiber::Beschreibe);
    // Each new row is one flash, drawn for the motions ticked when its run began.
    const TMesswerte& messwerte = fenster.Messtabelle();
    connect(&messwerte, &TMesswerte::angefuegt, this, [this, &messwerte] {
        const Zeichenauswahl& a = messwerte.auswahl();
        m_marken.wurf += a.ueberl;
        m_marken.fall += a.fall;
        m_marken.gleichf += a.gleichf;
        Vormerken();
    });
    connect(&messwerte, &TMesswerte::geleert, this, &Bildbeschreiber::Vormerken);
    connect(&fenster, &Hauptfenster::bildGeleert, this, &Bildbeschreiber::Geloescht);
    // The description names the parameters, and the marks once a run is over.
    for (const auto signal : {&Hauptfenster::werteGeaendert, &Hauptfenster::laufBeendet,
                              &Hauptfenster::bildWiederhergestellt})
        connect(&fenster, signal, this, &Bildbeschreiber::Vormerken);
    connect(&fenster, &Hauptfenster::laufAngehalten, this, &Bildbeschreiber::Vormerken);
    Beschreibe();
}

void Bildbeschreiber::SetzeVergleich(std::function<Wurfvergleichsstand()> stand)
{
    m_vergleich = std::move(stand);
    Vormerken();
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
    if (m_fenster.Laeuft())
        return;
    const Fensterstand stand = m_fenster.Stand();
    // The arrows as the marks on the picture were drawn.
    const Zeichenauswahl& gezeichnet = m_fenster.Messtabelle().auswahl();
    QString text = Bildbeschreibung(stand.werte, m_marken, stand.auswahl.raster, QLocale(),
                                    gezeichnet.pfeile, gezeichnet.zerlegen);
    if (m_vergleich) {
        if (const QString vergleich = Vergleichsbeschreibung(m_vergleich()); !vergleich.isEmpty())
            text += QLatin1Char(' ') + vergleich;
    }
    QWidget* bild = &m_fenster.Bildflaeche();
    if (text == bild->accessibleDescription())
        return;
    bild->setAccessibleDescription(text);
    QAccessibleEvent ereignis(bild, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&ereignis);
    Q_EMIT angesagt();
}
