// SPDX-License-Identifier: GPL-3.0-or-later
// "Ziel treffen": a click on the picture sets a target, and a small window says at which
// angles the throw hits it at the current speed, or which speed it needs, takes an answer into
// its field, and after a run says how close the throw came. The target, a red ring with a
// cross, stays on the picture while the window is open.
#pragma once

#include "modell/zielwinkel.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <optional>

class Hauptfenster;
class QLabel;
class QPushButton;
class QWidget;

class Zielwurf : public QObject
{
    Q_OBJECT
public:
    Zielwurf(Hauptfenster& fenster, QObject* eltern);

    // The picture waits for the click that sets the target; Esc cancels.
    void Beginne();

    static QString Anweisungstext();

    // For the tests: the window "Ziel" while it is open, and the target in world cm.
    QWidget* zielfenster() const { return m_fenster; }
    QLabel* antwort() const { return m_antwort; }
    QLabel* urteil() const { return m_urteil; }
    std::optional<QPointF> ziel() const { return m_ziel; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Setze(QPoint pixel);
    void Rechne();
    void Urteile();
    void Zeichne();
    QWidget& Fenster();
    void Uebernimm(int einstellung, int wert);

    Hauptfenster& m_haupt;
    QPointer<QWidget> m_fenster;
    QLabel* m_antwort = nullptr;
    QLabel* m_urteil = nullptr;
    QPushButton* m_knoepfe[2] = {nullptr, nullptr};
    std::optional<QPointF> m_ziel; // whole cm from the launch point, y upward
    Zielloesung m_loesung;
};
