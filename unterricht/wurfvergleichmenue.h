// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's submenu "Würfe vergleichen": kept throws and the family of throws, the range
// over the angle and hitting a target.
#pragma once

class Hauptfenster;
class Messreihenstand;
class QMenu;
class QWidget;
class Wurfvergleich;

// Its entries act on `fenster`; the diagrams show `reihe` and the throws `vergleich` keeps, as
// "Diagramme …" does; `vergleich`'s own entries come first.
QMenu* Wurfvergleichmenue(Hauptfenster& fenster, const Messreihenstand* reihe,
                          Wurfvergleich& vergleich, QWidget* eltern);
