// SPDX-License-Identifier: GPL-3.0-or-later
// A timer whose interval 0 means stopped; a positive interval makes it tick at about that
// period. (A QTimer with interval 0 would fire at every turn of the event loop instead.)
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class Zeitgeber : public QObject
{
    Q_OBJECT
public:
    explicit Zeitgeber(QObject* eltern);

    int intervall() const { return m_intervall; }
    // False when the system could not give a timer; the interval is then 0 again.
    bool setzeIntervall(int ms);

    // How a timer is started; replaceable so a test can play an exhausted system.
    std::function<bool(QTimer&, int)> starten = [](QTimer& t, int ms) {
        t.start(ms);
        return t.isActive();
    };

Q_SIGNALS:
    void tick();

private:
    QTimer m_timer;
    int m_intervall = 0;
};
