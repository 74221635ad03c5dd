// SPDX-License-Identifier: GPL-3.0-or-later
// Throws compared on the picture: throws kept in colours of their own with a legend, and a
// family of throws at the current speed with its envelope. Both are layers over the marks, so
// they are in every picture that leaves the program; neither is drawn until asked for.
#pragma once

#include "modell/behaltenewuerfe.h"
#include "modell/wurfbahn.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <array>

class Beschriftung;
class Hauptfenster;
class QAction;
class QMenu;

class Wurfvergleich : public QObject
{
    Q_OBJECT
public:
    explicit Wurfvergleich(Hauptfenster& fenster);

    // "Wurf behalten", "Behaltene Würfe entfernen" and "Wurfschar", in this order.
    void FuegeEintraegeHinzu(QMenu& menue);

    const BehalteneWuerfe& behalten() const { return m_wuerfe; }
    // The legend's lines, in the order of the places.
    QStringList Legendenzeilen() const;
    bool ScharGezeigt() const { return m_schar; }

    void Behalte();
    void Entferne();
    void SchalteSchar(bool an);

Q_SIGNALS:
    // A throw was kept or the kept ones removed.
    void geaendert();

private:
    bool MarkenDa() const;
    void Folge();
    void ZeichneBehaltene();
    void ZeichneSchar();
    void Beschrifte();

    Hauptfenster& m_fenster;
    BehalteneWuerfe m_wuerfe;
    bool m_schar = false;
    // Whether each layer is set on the window.
    bool m_behaltenGezeigt = false;
    bool m_scharGezeigt = false;
    std::array<Beschriftung*, behaltbar> m_legende{};
    QAction* m_behalten = nullptr;
    QAction* m_entfernen = nullptr;
    QAction* m_scharEintrag = nullptr;
};

// The layers' names.
inline constexpr char behalteneSchicht[] = "behaltene Würfe";
inline constexpr char scharSchicht[] = "Wurfschar";
// The family's lines and the envelope's.
inline constexpr unsigned scharfarbe = 0xff404040;
inline constexpr unsigned huellfarbe = 0xff8b0000;
