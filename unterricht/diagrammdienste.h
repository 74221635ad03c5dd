// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does for the diagram module: a chart onto the clipboard or into a PNG file.
#pragma once

class Diagrammdienste;

// The one object the module is handed; it lives as long as the program.
Diagrammdienste& ProgrammDiagrammdienste();
