// SPDX-License-Identifier: GPL-3.0-or-later
// All an addition sees of the main window and may ask of it: a snapshot of what the window
// shows, notifications when that changes, and the few commands a user could give by hand.
// Additions get it handed in; the window's controls stay its own.
#pragma once

#include "hilfsmittel/schichtzeichner.h"
#include "modell/befehlszeile.h"
#include "modell/bewegungen.h"
#include "modell/umgebung.h"
#include "modell/zeichenauswahl.h"
#include "zeichnung/fensterstand.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QWidget;
class TMesswerte;

// Picture pixels per photo pixel, at the picture height in cm and for the picture's size.
using Fotolage = std::function<double(int bildhoeheCm, QSize bild)>;

// What stands on the picture as the screen shows it.
struct Auflage {
    QImage bild; // at the canvas's device pixels, carrying their ratio
    QPoint ecke; // a label's top-left corner on the picture; for a disc, what to add to the
                 // corner at (x - 4, y - 4) of its centre
    std::optional<Bewegung> scheibe; // the motion whose disc it is; none for a label
};

class Hauptfenster : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual Fensterstand Stand() const = 0;
    virtual bool Laeuft() const = 0;
    // The picture with its labels as the screen shows it.
    virtual QImage Bildschirmbild() const = 0;
    // The labels with text and the discs, in stacking order.
    virtual std::vector<Auflage> Auflagen() const = 0;
    // The latest run's value table, with its own notifications row by row.
    virtual const TMesswerte& Messtabelle() const = 0;

    // The window, as the parent of an addition's dialogs and the owner of its shortcuts.
    virtual QWidget& Fenster() = 0;
    // The picture, where an addition may lay its own things, menus and tooltips.
    virtual QWidget& Bildflaeche() = 0;
    // Lays `w` over the picture, in the coordinates the picture's geometry has, under the help
    // text that covers it.
    virtual void LegeAufBild(QWidget& w) = 0;

    // As if "Los!" were pressed.
    virtual void Starte() = 0;
    // As if "Stop" were pressed.
    virtual void Anhalten() = 0;
    // As if "Hinweis" were pressed: the help text shown or hidden.
    virtual void SchalteHinweis() = 0;
    // Values and ticks taken as if typed and confirmed with Enter; what is not given stays.
    virtual void SetzeWerte(const std::array<std::optional<std::int32_t>, einstellungen>& werte,
                            const std::optional<Zeichenwahl>& zeichnen) = 0;
    // The gravity and the air the motions meet, taken as a changed field is.
    virtual void SetzeUmgebung(const Umgebung& umgebung) = 0;
    // Whether a run ends where the throw lands.
    virtual void SetzeAmBoden(bool an) = 0;
    // The mouse pointer over the picture where the window has no other of its own.
    virtual void SetzeBildzeiger(Qt::CursorShape zeiger) = 0;
    // Brings back what the last "löschen" removed, while nothing was drawn since.
    virtual bool KannWiederherstellen() const = 0;
    virtual void Wiederherstellen() = 0;
    // Shows `schicht` over the picture's marks, on the screen and in every picture that leaves
    // the program, in place of what `name` showed before; an empty one takes it away.
    virtual void SetzeBildschicht(const QString& name, Bildschicht schicht) = 0;
    // The picture's menu, also on the help text that covers the picture.
    virtual void SetzeBildmenue(const QMenu* menue) = 0;
    // Shows `foto` behind the picture in place of its silver, its top-left corner at the
    // picture's, scaled as `lage` says whenever the picture is drawn; a null one brings the
    // silver back. The picture is drawn anew, as after a drag of the origin.
    virtual void SetzeFoto(QImage foto, Fotolage lage) = 0;
    virtual void ZeigeMeldung(const QString& titel, const QString& text) = 0;

    // Asked as "Los!" begins; a run waits while it returns true.
    void SetzeStartsperre(std::function<bool()> sperre) { m_sperre = std::move(sperre); }
    bool Gesperrt() const { return m_sperre && m_sperre(); }

Q_SIGNALS:
    // The run's frame is drawn and its first tick is due.
    void laufBegonnen();
    // The motion time of a tick.
    void schritt(double t);
    // A run ended on its own, or was stopped at motion time t after `blitze` flashes.
    void laufBeendet();
    void laufAngehalten(double t, int blitze);
    // The picture was cleared, by "löschen" or to be drawn anew.
    void bildGeleert();
    // "löschen" cleared the picture.
    void bildGeloescht();
    void bildWiederhergestellt();
    // A parameter or a tick changed, or the picture was set up anew: once per user action,
    // when it is over.
    void werteGeaendert();
    // The origin was dragged to a new place.
    void ursprungVerschoben();

private:
    std::function<bool()> m_sperre;
};
