// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/ballverfolgung.h"

#include "schnittstelle/videoschnittstelle.h"

#include <QThread>

Ballverfolgung::Ballverfolgung(QObject* eltern)
    : QObject(eltern)
{
}

Ballverfolgung::~Ballverfolgung()
{
    // The thread uses this object, so it must have ended before the members go.
    Stoppe();
}

void Ballverfolgung::Starte(Videomodul& modul, Film& film, int anfang, int ende, QPointF ball)
{
    // Also raises m_lauf, so the number is read only afterwards.
    Stoppe();
    const int lauf = m_lauf;
    // The thread holds its own share of the flag, which therefore outlives the reset of m_halt.
    auto halt = std::make_shared<std::atomic<bool>>(false);
    m_halt = halt;
    m_arbeit.reset(QThread::create([this, &modul, &film, anfang, ende, ball, halt, lauf] {
        bool keiner = true;
        const Verfolgungsende grund =
            modul.Verfolge(film, anfang, ende, ball, [&](int i, QPointF punkt) {
                if (*halt)
                    return false;
                keiner = false;
                QMetaObject::invokeMethod(
                    this, [this, lauf, i, punkt] { Gefunden(lauf, i, punkt); },
                    Qt::QueuedConnection);
                return true;
            });
        const bool zuGross = grund == Verfolgungsende::zuGross;
        // Queued behind the finds, so it arrives after the last of them.
        QMetaObject::invokeMethod(
            this, [this, lauf, keiner, zuGross] { Verfolgt(lauf, keiner, zuGross); },
            Qt::QueuedConnection);
    }));
    m_arbeit->start();
}

void Ballverfolgung::Abbrechen()
{
    if (m_halt)
        *m_halt = true;
}

void Ballverfolgung::Stoppe()
{
    Abbrechen();
    if (m_arbeit)
        m_arbeit->wait();
    // Only after the wait, as a QThread must not be destroyed while running.
    m_arbeit.reset();
    m_halt.reset();
    ++m_lauf;
}

void Ballverfolgung::Gefunden(int lauf, int bild, QPointF ball)
{
    if (lauf == m_lauf)
        Q_EMIT gefunden(bild, ball);
}

void Ballverfolgung::Verfolgt(int lauf, bool keiner, bool zuGross)
{
    if (lauf != m_lauf)
        return;
    // Read before Stoppe, which drops the flag.
    const bool abgebrochen = m_halt && *m_halt;
    // Before the signal, so a receiver sees laeuft() false and may start the next run at once.
    Stoppe();
    Q_EMIT beendet(keiner, zuGross, abgebrochen);
}
