// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does for the diagram module: a chart onto the clipboard or into a PNG file.
#pragma once

#include <QString>
#include <functional>

class Diagrammdienste;
class QWidget;

// The one object the module is handed; it lives as long as the program.
Diagrammdienste& ProgrammDiagrammdienste();

// Asks for the file to save into; empty when the user cancels. Tests put their own in place.
using Dateiwahl = std::function<QString(QWidget* eltern, const QString& titel)>;
// An empty function puts the real file dialog back.
void SetzeDateiwahl(Dateiwahl wahl);
