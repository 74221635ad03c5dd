// SPDX-License-Identifier: GPL-3.0-or-later
// All that the program and the diagram module share. The module sees the program only through
// these classes, and the program the module only through its plug-in's one interface.
#pragma once

#include <QList>
#include <QPointF>
#include <QtPlugin>
#include <cstdint>
#include <vector>

class QImage;
class QWidget;
struct Messpunkt;
struct Messzeile;
struct Zeichenauswahl;

// Raised with every change to this file, and to the model's types it names: a module built
// against another number is not loaded. The build writes it into the module's plug-in data,
// where the program reads it before it loads the module.
inline constexpr int DiagrammSchnittstellenVersion = 8;
// The key of that number in the plug-in data.
inline constexpr char DiagrammversionSchluessel[] = "Schnittstelle";

// A throw kept on the picture to compare with: its number in the picture's legend, its colour
// (0xAARRGGBB), and its marks' x and y over t, in s and cm.
struct Vergleichswurf {
    int nummer = 0;
    std::uint32_t farbe = 0;
    QList<QPointF> xt;
    QList<QPointF> yt;
};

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
    // The gravity they fall with, in cm/s^2.
    virtual int g() const = 0;
    // How far the start lies above the ground line, in cm: where the potential energy is 0.
    virtual int Hoehe() const = 0;
    // The drag of the air in 1/m, 0 without: with it the rows hold the throw in air too.
    virtual double k() const = 0;
    // The motions ticked for the run or redraw: the ones the charts draw.
    virtual const Zeichenauswahl& Auswahl() const = 0;
    // The throws kept on the picture, by number; x and y over t show their marks.
    virtual std::vector<Vergleichswurf> Vergleichswuerfe() const = 0;

protected:
    ~Messtabelle() = default;
};

// The measured series as the module reads it, for the same reason.
class Messreihenquelle
{
public:
    // t in s, x and y in cm, y upward; empty while there is no series.
    virtual const QList<Messpunkt>& Punkte() const = 0;
    // Each point's distance from the fitted model in cm; empty before a fit.
    virtual const QList<double>& Abstaende() const = 0;

protected:
    ~Messreihenquelle() = default;
};

// What the program does for the module: a chart's picture onto the clipboard or into a file,
// through the program's own dialogs and messages.
class Diagrammdienste
{
public:
    virtual void BildKopieren(const QImage& bild) = 0;
    // Asks for the file; a failure is shown in a message box over `eltern`'s window.
    virtual void BildSpeichern(QWidget* eltern, const QImage& bild) = 0;

protected:
    ~Diagrammdienste() = default;
};

// The throw the curves over the launch angle are drawn for: the values as set and the world.
struct Winkelwurf {
    int v = 0;      // cm/s
    int winkel = 0; // degrees, the one marked
    int hoehe = 0;  // cm above the ground line
    int g = 0;      // cm/s^2
    double k = 0;   // 1/m, 0 without air

    bool operator==(const Winkelwurf&) const = default;
};

class Diagrammanzeige
{
public:
    virtual QWidget* Fenster() = 0;
    // The table was emptied, or got a row; the charts follow it once the event loop turns.
    virtual void TabelleGeleert() = 0;
    virtual void ZeileAngefuegt() = 0;
    // The series was replaced, removed or fitted; the window follows it at once.
    virtual void MessreiheGeaendert() = 0;
    // The values or the world changed, and once as the window opens.
    virtual void WurfGeaendert(const Winkelwurf& wurf) = 0;
    // Brings the tab of the range over the angle to the front.
    virtual void ZeigeWinkel() = 0;
    // A throw was kept or the kept ones removed; the window follows at once.
    virtual void VergleichGeaendert() = 0;

protected:
    ~Diagrammanzeige() = default;
};

// What the module's plug-in object offers. The table, the series and the services outlive the
// window, which is a child of the main window, so Qt's parent tree owns it. Null when it failed.
class Diagrammmodul
{
public:
    virtual Diagrammanzeige* NeueAnzeige(const Messtabelle& tabelle, const Messreihenquelle& reihe,
                                         Diagrammdienste& dienste, QWidget* hauptfenster) = 0;

protected:
    ~Diagrammmodul() = default;
};

#define PARABOLIX_DIAGRAMMMODUL_IID "de.parabolix.Diagrammmodul"
Q_DECLARE_INTERFACE(Diagrammmodul, PARABOLIX_DIAGRAMMMODUL_IID)
