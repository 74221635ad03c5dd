// SPDX-License-Identifier: GPL-3.0-or-later
// What the program and the diagram module share: the window's interface, the name of the
// factory the module exports and where the module is looked for.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;
struct Messzeile;

// The value table as the module reads it. The module is handed this rather than the table's
// QObject, whose type information only the program has: a module built with the undefined-
// behaviour sanitizer would otherwise not load.
class Messtabelle
{
public:
    virtual const std::vector<Messzeile>& Zeilen() const = 0;
    // Start velocity of the motion the rows belong to, for its exact curves.
    virtual float vx() const = 0;
    virtual float vy() const = 0;

protected:
    ~Messtabelle() = default;
};

class Diagrammanzeige
{
public:
    virtual QWidget* Fenster() = 0;
    // The table was emptied, or got a row; the charts follow it once the event loop turns.
    virtual void TabelleGeleert() = 0;
    virtual void ZeileAngefuegt() = 0;

protected:
    ~Diagrammanzeige() = default;
};

// The window is a child of the main window, so Qt's parent tree owns it.
using Diagrammfabrik = Diagrammanzeige* (*)(const Messtabelle& tabelle, QWidget* hauptfenster);
inline constexpr char DiagrammfabrikName[] = "parabolix_diagrammfenster";

// The module's possible files, best first: beside the program (the build folder), then where
// the package installs it relative to the program.
QStringList Modulpfade(const QString& programmverzeichnis);

// Looks only in this folder from now on; for tests and benchmarks, whose programs do not lie
// beside the module. Empty: the usual places again.
void SetzeModulverzeichnis(const QString& verzeichnis);
