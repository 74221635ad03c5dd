// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson prepared ahead: the window's values and ticks saved as a settings file, and such a
// file opened from the picture's menu or given on the command line.
#pragma once

#include <QString>

class Hauptfenster;
struct Befehlszeile;

// Asks for the file and writes the settings as they stand.
void EinstellungenSpeichern(Hauptfenster& f);
// Asks for a file and opens it.
void EinstellungenLaden(Hauptfenster& f);
// Takes the file's values and ticks as if typed, except those `vorrang` gives; a file that
// cannot be taken changes nothing and says why in a message box, and keys it does not know
// are named in one. True when it was taken.
bool OeffneEinstellungen(Hauptfenster& f, const QString& datei,
                         const Befehlszeile* vorrang = nullptr);
// The program's start: the command line's values, the window shown, then the file it names,
// whose values give way to the command line's.
void Beginne(Hauptfenster& f, const Befehlszeile& befehl);
