// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's submenu "Würfe vergleichen": the range over the angle and hitting a target.
#pragma once

class Hauptfenster;
class Messreihenstand;
class QMenu;
class QWidget;

// Its entries act on `fenster`; the diagrams show `reihe` as "Diagramme …" does.
QMenu* Wurfvergleichmenue(Hauptfenster& fenster, const Messreihenstand* reihe, QWidget* eltern);
