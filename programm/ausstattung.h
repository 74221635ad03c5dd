// SPDX-License-Identifier: GPL-3.0-or-later
// Where the additions are made and tied to the main window: the window knows none of them.
#pragma once

class Hauptfenster;

void Ausstatten(Hauptfenster& fenster);
