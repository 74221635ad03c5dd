// SPDX-License-Identifier: GPL-3.0-or-later
// All an addition sees of the main window and may ask of it: a snapshot of what the window
// shows, notifications when that changes, and the few commands a user could give by hand.
// Additions get it handed in; the window's controls stay its own.
#pragma once

#include "hilfsmittel/schichtzeichner.h"
#include "modell/befehlszeile.h"
#include "modell/bewegungen.h"
#include "modell/umgebung.h"
#include "modell/ursprungsangabe.h"
#include "modell/zeichenauswahl.h"
#include "zeichnung/fensterstand.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class Beschriftung;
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

// What the mouse did on the picture, for a mode that places its clicks itself.
enum class Zeigerschritt {
    ueber, // moved over the picture, no button held
    druck, // the left button went down
    zug,   // moved while it is held, also outside the picture
    los,   // it was released
    weg,   // the pointer left the picture
};

// A way the picture takes clicks and keys for an addition, such as the prediction's click or the
// photo's scale. The window keeps one at a time and shows its instruction over the picture.
struct Bildmodus {
    // As the user knows it: the title of the word when the picture is busy with another.
    QString name;
    QString anweisung;
    // A row of the picture the instruction keeps clear of, such as the ground line.
    std::optional<int> freieZeile;
    // Presses, moves and releases go on to the window too, so the origin can still be
    // dragged; a click is then a press and release of the left button on one pixel.
    bool ziehenErlaubt = false;
    // A left click on the picture, at its pixel; with ziehenErlaubt false every press is one.
    std::function<void(QPoint)> klick;
    // The mouse moved over the picture. May be empty.
    std::function<void(QPoint)> bewegung;
    // Where set, and ziehenErlaubt false, in place of `klick` and `bewegung`: each step of the
    // mouse at its spot on the picture, in picture pixels to a fraction of one (the centre of
    // the device pixel under the pointer); for `weg` none.
    std::function<void(Zeigerschritt, QPointF)> zeiger;
    // A key pressed without Shift, Ctrl or Alt in the window, before the window sees it; true
    // when taken. Esc, when not taken, ends the mode. May be empty.
    std::function<bool(int taste)> taste;
    // Why another mode must wait, said to the user; empty when this one may be ended for it.
    // May be empty.
    std::function<QString()> belegt;
    // Once, as the mode ends: by Esc, by another mode or by BeendeModus().
    std::function<void()> beendet;
};

class Hauptfenster : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual Fensterstand Stand() const = 0;
    virtual bool Laeuft() const = 0;
    // The picture with its labels as the screen shows it: the window's own and those that
    // leave the program (LegeTextAufBild).
    virtual QImage Bildschirmbild() const = 0;
    // Those labels with text and the discs, in stacking order.
    virtual std::vector<Auflage> Auflagen() const = 0;
    // The latest run's value table, with its own notifications row by row.
    virtual const TMesswerte& Messtabelle() const = 0;

    // The window, as the parent of an addition's dialogs and the owner of its shortcuts.
    virtual QWidget& Fenster() = 0;
    // The picture, where an addition may lay its own things, menus and tooltips.
    virtual QWidget& Bildflaeche() = 0;
    // Lays `w` over the picture, in the coordinates the picture's geometry has, under the help
    // text that covers it.
    // Nothing laid there this way is in a picture that leaves the program.
    virtual void LegeAufBild(QWidget& w) = 0;
    // Lays `text` over the picture as LegeAufBild does, as one of the picture's labels: while
    // shown, in every picture that leaves the program when `inAusgaben`, on the screen only
    // otherwise.
    virtual void LegeTextAufBild(Beschriftung& text, bool inAusgaben) = 0;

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
    // The origin at these fractions of the picture, as a drag of it puts it there.
    virtual void SetzeUrsprung(const Ursprungsangabe& ursprung) = 0;
    // Whether a run ends where the throw lands.
    virtual void SetzeAmBoden(bool an) = 0;
    // Whether the marks carry velocity arrows from the next run or redraw on, and the throw's
    // its two parts too; parts without arrows are none.
    virtual void SetzePfeile(bool an, bool zerlegen) = 0;
    // Whether the paths of the drawn motions show, with the throws' apex and landing; an
    // addition draws them.
    virtual void SetzeFlugbahn(bool an) = 0;
    // Whether the connecting lines and the grid are drawn in the strong colours; the picture
    // follows as after a changed field.
    virtual void SetzeKraeftig(bool an) = 0;
    // The mouse pointer over the picture where the window has no other of its own.
    virtual void SetzeBildzeiger(Qt::CursorShape zeiger) = 0;
    // Brings back what the last "löschen", or a drag of the origin that cleared the marks,
    // removed, the origin with it, while nothing was drawn since.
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

    // Makes `modus` the picture's mode, ending the one before; refused, with that one's word
    // to the user, while it is busy. Whether it began.
    virtual bool BeginneModus(Bildmodus modus) = 0;
    // Ends the picture's mode, if there is one.
    virtual void BeendeModus() = 0;
    // The name of the picture's mode; empty while there is none.
    virtual QString Modusname() const = 0;
    // The one instruction over the picture, shown while a mode lasts.
    virtual const Beschriftung& Anweisung() const = 0;

    // Asked as "Los!" begins, in the order they were first set; a run waits while one returns
    // true, and those after it are not asked. Each `name` holds one: set again, it is replaced
    // in its place; an empty one takes it away.
    void SetzeStartsperre(const QString& name, std::function<bool()> sperre)
    {
        const auto stelle = std::find_if(m_sperren.begin(), m_sperren.end(),
                                         [&name](const auto& s) { return s.first == name; });
        if (!sperre) {
            if (stelle != m_sperren.end())
                m_sperren.erase(stelle);
        } else if (stelle != m_sperren.end()) {
            stelle->second = std::move(sperre);
        } else {
            m_sperren.emplace_back(name, std::move(sperre));
        }
    }
    bool Gesperrt() const
    {
        // A veto may set or take away vetoes while it is asked.
        const auto sperren = m_sperren;
        return std::any_of(sperren.begin(), sperren.end(),
                           [](const auto& s) { return s.second(); });
    }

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
    // A mode of the picture began or ended.
    void modusGeaendert();
    // A layer over the picture was set or taken away (SetzeBildschicht).
    void schichtenGeaendert();

private:
    std::vector<std::pair<QString, std::function<bool()>>> m_sperren;
};
