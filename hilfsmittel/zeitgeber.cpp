// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/zeitgeber.h"

Zeitgeber::Zeitgeber(QObject* eltern)
    : QObject(eltern)
{
    // A coarse timer may stretch 3 ms to 5 or more; the motion is computed from the clock,
    // but the discs move more smoothly with precise ticks.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Zeitgeber::tick);
}

bool Zeitgeber::setzeIntervall(int ms)
{
    if (ms <= 0) {
        m_timer.stop();
        m_intervall = 0;
        return true;
    }
    if (ms == m_intervall && m_timer.isActive())
        return true;
    if (!starten(m_timer, ms)) {
        m_timer.stop();
        m_intervall = 0;
        return false;
    }
    m_intervall = ms;
    return true;
}
