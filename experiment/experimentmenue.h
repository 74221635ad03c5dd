// SPDX-License-Identifier: GPL-3.0-or-later
// The submenu "Experiment": a measured series brought in from a file or the clipboard, saved,
// fitted by the model and removed.
#pragma once

#include "modell/messreihenleser.h"

#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QWidget;
class Hauptfenster;
class Messreihenstand;

// Asks in what unit x and y of a series without units are; empty when cancelled. The real
// dialog unless a test put its own answer in place.
using Einheitswahl = std::function<std::optional<Laengeneinheit>(QWidget* eltern)>;
Einheitswahl& Einheitsfrage();

QMenu* Experimentmenue(Hauptfenster& fenster, Messreihenstand& stand, QWidget* eltern);

// Reads a series from `text` and shows it, or says why not; `titel` heads the messages.
bool NimmMessreiheAuf(Hauptfenster& fenster, Messreihenstand& stand, const QString& text,
                      const QString& titel);
bool OeffneMessreihe(Hauptfenster& fenster, Messreihenstand& stand, const QString& datei);
