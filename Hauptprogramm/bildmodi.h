// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's one mode at a time: its instruction over the picture, and its clicks and keys,
// which the picture and the window's key preview hand it before their own handling.
#pragma once

#include "schnittstelle/hauptfenster.h"

#include <QObject>
#include <QPoint>
#include <optional>

class Beschriftung;
class Bildfeld;
class QKeyEvent;
class QMouseEvent;
class Tastenvorschau;

class Bildmodi : public QObject
{
    Q_OBJECT
public:
    // The instruction is laid on the picture at once, so it measures its text in the picture's
    // font.
    Bildmodi(Hauptfenster& fenster, Bildfeld& bild, Tastenvorschau& tasten);

    bool Beginne(Bildmodus modus);
    void Beende();
    QString Name() const { return m_modus ? m_modus->name : QString(); }
    const Beschriftung& Anweisung() const { return *m_anweisung; }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool Taste(const QKeyEvent& taste);
    bool Maus(const QMouseEvent& maus);
    bool Zeiger(const QMouseEvent& maus);
    void ZeigeAnweisung();

    Hauptfenster& m_fenster;
    Bildfeld& m_bild;
    Beschriftung* m_anweisung = nullptr;
    std::optional<Bildmodus> m_modus;
    QPoint m_druck{-1, -1}; // where the left button went down on the picture; -1: not there
};
