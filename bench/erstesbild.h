// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up measurement shared by the program and the reference window, so both are timed
// the same way: from the launch the caller stamped to the end of the window's first painted
// frame, with the peak resident memory at that moment.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace erstesbild {

// Microseconds on the clock that bash's EPOCHREALTIME reads.
inline double JetztUs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// The launch as stamped by the caller (seconds, as EPOCHREALTIME gives them, in the C
// locale); without a stamp the kernel's process start, which only has clock-tick resolution.
inline double StartUs(int argc, char** argv)
{
    if (argc > 1)
        return std::strtod(argv[1], nullptr) * 1e6;
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return JetztUs();
    // The command name may hold spaces; the fields after it are plain.
    const QByteArray zeile = stat.readAll();
    const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
    const double startTicks = felder.value(19).toDouble(); // field 22 of the whole line
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double seitStartUs = double(boot.tv_sec) * 1e6 + double(boot.tv_nsec) / 1e3 -
                               startTicks * 1e6 / double(sysconf(_SC_CLK_TCK));
    return JetztUs() - seitStartUs;
}

inline long SpitzenspeicherKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Watches the window for its first paint event. The whole frame (the window and all its
// children) is painted and flushed within that one pass of the event loop, so a call queued
// from there runs when the frame is done; it prints the figures and ends the program.
class Erstbild : public QObject
{
public:
    Erstbild(QWidget& fenster, double startUs)
        : m_startUs(startUs)
    {
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !m_gemalt) {
            m_gemalt = true;
            QTimer::singleShot(0, this, [this] { Melde(); });
        }
        return false;
    }

private:
    void Melde()
    {
        const double ende = JetztUs();
        std::printf("start_us=%.0f vmhwm_kib=%ld\n", ende - m_startUs, SpitzenspeicherKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    double m_startUs;
    bool m_gemalt = false;
};

} // namespace erstesbild
