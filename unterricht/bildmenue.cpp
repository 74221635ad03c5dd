// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/bildmenue.h"

#include "ausgabe/arbeitsblatt.h"
#include "ausgabe/ausgabe.h"
#include "ausgabe/vektorbild.h"
#include "modell/messwerte.h"
#include "schnittstelle/hauptfenster.h"
#include "unterricht/diagramme.h"
#include "unterricht/einstellungen.h"
#include "unterricht/kennwertfenster.h"
#include "unterricht/ueber.h"
#include "unterricht/umgebungsdialog.h"
#include "unterricht/vorhersageuebung.h"
#include "unterricht/wurfvergleich.h"
#include "unterricht/wurfvergleichmenue.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

// Fills the picture's context menu once and gives its entries to the main window as well, so that
// their shortcuts work there. The constructor makes the menu and the comparison object first,
// because Baue uses both, then hooks up the picture and passes the menu to the window. Entries go
// through Eintrag, so the order of calls is the order in the menu. Signals of the value table and
// the window keep most states current, while the restore entry is refreshed just before the menu
// opens. FuegeUeberHinzu stands apart from Baue so that a caller can add other entries before it.
Bildmenue::Bildmenue(Hauptfenster& fenster, Vorhersageuebung& vorhersage,
                     const Messreihenstand& reihe, Animation animation)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_vorhersage(vorhersage)
    , m_reihe(reihe)
    , m_animation(std::move(animation))
    , m_menue(new QMenu(&fenster.Fenster()))
    , m_vergleich(new Wurfvergleich(fenster))
{
    Baue();
    // The labels on the picture let the mouse through, so this covers them too.
    QWidget& bild = fenster.Bildflaeche();
    // With this policy Qt sends a signal instead of handling the request itself. The position it
    // carries is in the picture's own coordinates, which Zeige expects.
    bild.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&bild, &QWidget::customContextMenuRequested, this, &Bildmenue::Zeige);
    fenster.SetzeBildmenue(m_menue);
}

void Bildmenue::Baue()
{
    // The lambdas below capture this reference by reference, which binds them to the window
    // itself, so they stay valid after Baue returns.
    Hauptfenster& f = m_fenster;
    const TMesswerte& messwerte = f.Messtabelle();
    Eintrag(tr("Bild &kopieren"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            [&f] { BildKopieren(f); });
    Eintrag(tr("Bild &speichern …"), QKeySequence(Qt::CTRL | Qt::Key_S),
            [&f] { BildSpeichern(f); });
    QAction* vektorbild = Eintrag(tr("Bild als &Vektorgrafik speichern …"), QKeySequence(),
                                  [&f] { VektorbildSpeichern(f); });
    Eintrag(tr("Bild &drucken …"), QKeySequence(Qt::CTRL | Qt::Key_P), [&f] { BildDrucken(f); });
    QAction* arbeitsblatt =
        Eintrag(tr("&Arbeitsblatt drucken …"), QKeySequence(), [&f] { ArbeitsblattDrucken(f); });
    // Kept in a member because Zeige and ZeigeAn ask the window for its state each time they open
    // the menu; no signal updates it.
    m_wiederherstellen =
        Eintrag(tr("Bild wieder&herstellen"), QKeySequence(), [&f] { f.Wiederherstellen(); });
    m_wiederherstellen->setEnabled(false);
    // There is no run to save until one has started.
    QAction* animation =
        Eintrag(tr("An&imation speichern …"), QKeySequence(), m_animation.speichern);
    animation->setEnabled(false);
    // Asked anew at each start of a run, and nowhere else, so the entry keeps its state until the
    // next start. laufDa must hold a function, since calling an empty one throws.
    connect(&messwerte, &TMesswerte::begonnen, animation,
            [this, animation] { animation->setEnabled(m_animation.laufDa()); });
    m_menue->addSeparator();
    QAction* kopieren = Eintrag(tr("&Messwerte kopieren"), QKeySequence(Qt::CTRL | Qt::Key_M),
                                [&f] { MesswerteKopieren(f); });
    QAction* speichern =
        Eintrag(tr("Mess&werte speichern …"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                [&f] { MesswerteSpeichern(f); });
    // An empty table would give a header alone, and a picture without marks an empty page.
    // The marks leave the screen with a cleared picture, as after a drag of the origin, while
    // the table keeps its rows; they come back with the next flash or the undo.
    const auto folgen = [this, &messwerte, kopieren, speichern, vektorbild, arbeitsblatt] {
        const bool werte = !messwerte.zeilen().empty();
        kopieren->setEnabled(werte);
        speichern->setEnabled(werte);
        const Zeichenauswahl& a = messwerte.auswahl();
        // With rows in the table but ueberl, fall and gleichf all off, this is false while the two
        // entries for the values stay enabled. After bildGeleert it is false too, whatever the
        // selection.
        const bool marken = werte && m_markenGezeigt && (a.ueberl || a.fall || a.gleichf);
        vektorbild->setEnabled(marken);
        arbeitsblatt->setEnabled(marken);
    };
    // No signal has come yet, so the first state is set by hand.
    folgen();
    connect(&messwerte, &TMesswerte::geleert, this, folgen);
    // Makes one slot for each value of the flag. The flag is set before folgen reads it, and
    // folgen is captured by copy because the local one ends with Baue.
    const auto gezeigt = [this, folgen](bool an) {
        return [this, folgen, an] {
            m_markenGezeigt = an;
            folgen();
        };
    };
    connect(&messwerte, &TMesswerte::angefuegt, this, gezeigt(true));
    connect(&f, &Hauptfenster::bildGeleert, this, gezeigt(false));
    connect(&f, &Hauptfenster::bildWiederhergestellt, this, gezeigt(true));
    Eintrag(tr("Dia&gramme …"), QKeySequence(Qt::CTRL | Qt::Key_G),
            [this, &f] { ZeigeDiagramme(f, &m_reihe, m_vergleich); });
    Eintrag(tr("Ke&nnwerte …"), QKeySequence(Qt::CTRL | Qt::Key_N), [&f] { ZeigeKennwerte(f); });
    m_menue->addSeparator();
    Eintrag(tr("Einstellungen sp&eichern …"), QKeySequence(), [&f] { EinstellungenSpeichern(f); });
    Eintrag(tr("Einstellungen &laden …"), QKeySequence(Qt::CTRL | Qt::Key_O),
            [&f] { EinstellungenLaden(f); });
    // Checkable entries pass no action to Eintrag: their work hangs on toggled, which also fires
    // when code changes the check mark, not just on a click.
    QAction* vorhersage = Eintrag(tr("Vo&rhersage"), QKeySequence());
    vorhersage->setCheckable(true);
    connect(vorhersage, &QAction::toggled, &m_vorhersage, &Vorhersageuebung::Schalte);
    QAction* amBoden = Eintrag(tr("Am &Boden anhalten"), QKeySequence());
    amBoden->setCheckable(true);
    connect(amBoden, &QAction::toggled, &f, &Hauptfenster::SetzeAmBoden);
    // A settings file or the command line may set it too.
    connect(&f, &Hauptfenster::werteGeaendert, amBoden,
            [&f, amBoden] { amBoden->setChecked(f.Stand().amBoden); });
    BauePfeile();
    QAction* flugbahn = Eintrag(tr("&Flugbahn"), QKeySequence());
    flugbahn->setCheckable(true);
    connect(flugbahn, &QAction::toggled, &f, &Hauptfenster::SetzeFlugbahn);
    QAction* kraeftig = Eintrag(tr("Kräf&tige Farben"), QKeySequence());
    kraeftig->setCheckable(true);
    connect(kraeftig, &QAction::toggled, &f, &Hauptfenster::SetzeKraeftig);
    // setChecked emits toggled only on a real change, so a value that came from the entry itself
    // does not go round in a circle. Both marks are set from one copy of the state, even if the
    // first one calls back into the window.
    connect(&f, &Hauptfenster::werteGeaendert, this, [&f, flugbahn, kraeftig] {
        const Fensterstand s = f.Stand();
        flugbahn->setChecked(s.flugbahn);
        kraeftig->setChecked(s.kraeftig);
    });
    Eintrag(tr("&Umgebung …"), QKeySequence(), [&f] { ZeigeUmgebung(f); });
    m_menue->addMenu(Wurfvergleichmenue(f, &m_reihe, *m_vergleich, m_menue));
}

void Bildmenue::BauePfeile()
{
    Hauptfenster& f = m_fenster;
    QAction* pfeile = Eintrag(tr("Geschwindigkeits&pfeile"), QKeySequence());
    pfeile->setCheckable(true);
    QAction* zerlegen = Eintrag(tr("Pfeile &zerlegen"), QKeySequence());
    zerlegen->setCheckable(true);
    zerlegen->setEnabled(false);
    // SetzePfeile takes both settings at once, so each handler sends the other's state along. With
    // zerlegen checked, switching the arrows off sends (false, false), and switching them on sends
    // (true, true).
    connect(pfeile, &QAction::toggled, &f,
            [&f, zerlegen](bool an) { f.SetzePfeile(an, an && zerlegen->isChecked()); });
    connect(zerlegen, &QAction::toggled, &f,
            [&f, pfeile](bool an) { f.SetzePfeile(pfeile->isChecked(), an); });
    // Parts need arrows; a settings file or the command line may set both.
    const auto folgen = [&f, pfeile, zerlegen] {
        // The copy and the order both matter. If both entries are off and a file sets both, the
        // first setChecked sends (true, false); the second still finds zerlegen true in the copy,
        // reads pfeile as checked and sends (true, true).
        const Zeichenauswahl a = f.Stand().auswahl;
        pfeile->setChecked(a.pfeile);
        zerlegen->setChecked(a.zerlegen);
        zerlegen->setEnabled(a.pfeile);
    };
    connect(&f, &Hauptfenster::werteGeaendert, this, folgen);
}

QAction* Bildmenue::Eintrag(const QString& text, const QKeySequence& taste,
                            const std::function<void()>& tun)
{
    QAction* eintrag = m_menue->addAction(text);
    // An empty key sequence leaves the entry without a shortcut.
    eintrag->setShortcut(taste);
    // On the window as well, so the shortcut works wherever the focus is in it.
    m_fenster.Fenster().addAction(eintrag);
    // An empty function would throw when called, so entries without an action are not connected.
    if (tun)
        connect(eintrag, &QAction::triggered, this, tun);
    return eintrag;
}

void Bildmenue::Zeige(const QPoint& stelle)
{
    // A right click during a drag of the origin would take the mouse from the drag.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        return;
    // The question is put at the last moment, so the entry matches what the window can restore
    // when the menu appears.
    m_wiederherstellen->setEnabled(m_fenster.KannWiederherstellen());
    m_menue->popup(m_fenster.Bildflaeche().mapToGlobal(stelle));
}

void Bildmenue::ZeigeInBildmitte()
{
    // Passes through Zeige and so keeps its check for a held left button. On a picture of 640 by
    // 480 the point is (319, 239).
    Zeige(m_fenster.Bildflaeche().rect().center());
}

void Bildmenue::ZeigeAn(const QPoint& stelle)
{
    // Zeige's check for the left button would refuse a long press, whose button may still be down.
    // The check here is for a menu already open, which stays where it is.
    if (m_menue->isVisible())
        return;
    m_wiederherstellen->setEnabled(m_fenster.KannWiederherstellen());
    m_menue->popup(m_fenster.Bildflaeche().mapToGlobal(stelle));
}

void Bildmenue::FuegeUeberHinzu()
{
    m_menue->addSeparator();
    Eintrag(tr("Über Parab&olix …"), QKeySequence(), [this] { ZeigeUeber(m_fenster); });
}
