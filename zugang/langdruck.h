// SPDX-License-Identifier: GPL-3.0-or-later
// A long press on the picture opens its menu there, for interactive boards without a right
// mouse button: Qt's tap-and-hold gesture, or the left button (or a finger, which Qt turns
// into it) held still for 0.8 s. Moving first is a drag of the origin and opens nothing.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;
class Zeitgeber;

class Langdruck : public QObject
{
    Q_OBJECT
public:
    static constexpr int haltezeit = 800; // ms

    // `oeffnen` gets the point in the picture's coordinates.
    Langdruck(QWidget& bild, std::function<void(QPoint)> oeffnen);

    // The timer of the held button; a test ticks it itself.
    Zeitgeber& uhr() const { return *m_uhr; }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Oeffne(QPoint stelle);
    void Halte(bool an);

    QWidget& m_bild;
    std::function<void(QPoint)> m_oeffnen;
    Zeitgeber* m_uhr;
    QPoint m_stelle;
    // Nothing more opens for this press: it opened, moved, ended or is no left one.
    bool m_geoeffnet = true;
};
