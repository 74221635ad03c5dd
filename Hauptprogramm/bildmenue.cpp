// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/bildmenue.h"

#include "Hauptprogramm/animation.h"
#include "Hauptprogramm/arbeitsblatt.h"
#include "Hauptprogramm/ausgabe.h"
#include "Hauptprogramm/diagramme.h"
#include "Hauptprogramm/einstellungen.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/kennwertfenster.h"
#include "Hauptprogramm/laufaufnahme.h"
#include "Hauptprogramm/vektorbild.h"
#include "Hauptprogramm/vorhersageuebung.h"
#include "hilfsmittel/bildfeld.h"
#include "modell/messwerte.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

// Builds the picture's context menu and ties each entry to the function that does the work. The
// entries belong to the window as well, so their shortcuts act while the menu is closed; those
// that depend on the measured values are therefore switched by the table's signals, not when the
// menu opens. A right click and the keyboard both end in Zeige, which brings the restoring entry
// up to date first.
Bildmenue::Bildmenue(TForm1& fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_menue(new QMenu(&fenster))
{
    Baue();
    // The labels on the picture let the mouse through, so this covers them too.
    fenster.Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fenster.Image1, &QWidget::customContextMenuRequested, this, &Bildmenue::Zeige);
}

void Bildmenue::Baue()
{
    TForm1& f = m_fenster;
    Eintrag(tr("Bild &kopieren"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            [&f] { BildKopieren(f); });
    Eintrag(tr("Bild &speichern …"), QKeySequence(Qt::CTRL | Qt::Key_S),
            [&f] { BildSpeichern(f); });
    QAction* vektorbild = Eintrag(tr("Bild als &Vektorgrafik speichern …"), QKeySequence(),
                                  [&f] { VektorbildSpeichern(f); });
    Eintrag(tr("Bild &drucken …"), QKeySequence(Qt::CTRL | Qt::Key_P), [&f] { BildDrucken(f); });
    QAction* arbeitsblatt =
        Eintrag(tr("&Arbeitsblatt drucken …"), QKeySequence(), [&f] { ArbeitsblattDrucken(f); });
    m_wiederherstellen = Eintrag(tr("Bild wieder&herstellen"), QKeySequence(),
                                 [&f] { f.wiederherstellung.Zurueck(f); });
    // It has no shortcut and can be reached only through the menu, so it is enough that Zeige sets
    // its state at each opening.
    m_wiederherstellen->setEnabled(false);
    connect(&Messwerte(), &TMesswerte::begonnen, this, [&f] { f.wiederherstellung.Vergiss(); });
    // There is no run to save until one has started.
    QAction* animation =
        Eintrag(tr("An&imation speichern …"), QKeySequence(), [&f] { AnimationSpeichern(f); });
    animation->setEnabled(false);
    // Asks for the recorded run instead of simply enabling, so the entry stays grey if there is
    // none to save.
    connect(&Messwerte(), &TMesswerte::begonnen, animation,
            [&f, animation] { animation->setEnabled(LetzterLauf(f) != nullptr); });
    m_menue->addSeparator();
    QAction* kopieren = Eintrag(tr("&Messwerte kopieren"), QKeySequence(Qt::CTRL | Qt::Key_M),
                                [] { MesswerteKopieren(); });
    QAction* speichern =
        Eintrag(tr("Mess&werte speichern …"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                [&f] { MesswerteSpeichern(f); });
    // An empty table would give a header alone, and a picture without marks an empty page.
    const auto folgen = [kopieren, speichern, vektorbild, arbeitsblatt] {
        // Rows alone are enough for the two table entries. With rows but none of the three motions
        // ticked, the vector picture and the worksheet stay off.
        const bool werte = !Messwerte().zeilen().empty();
        kopieren->setEnabled(werte);
        speichern->setEnabled(werte);
        const Zeichenauswahl& a = Messwerte().auswahl();
        const bool marken = werte && (a.ueberl || a.fall || a.gleichf);
        vektorbild->setEnabled(marken);
        arbeitsblatt->setEnabled(marken);
    };
    // Called once by hand, because actions start enabled and would stay so until the table's first
    // signal.
    folgen();
    connect(&Messwerte(), &TMesswerte::geleert, this, folgen);
    connect(&Messwerte(), &TMesswerte::angefuegt, this, folgen);
    Eintrag(tr("Dia&gramme …"), QKeySequence(Qt::CTRL | Qt::Key_G), [&f] { ZeigeDiagramme(&f); });
    Eintrag(tr("Ke&nnwerte …"), QKeySequence(Qt::CTRL | Qt::Key_N), [&f] { ZeigeKennwerte(f); });
    m_menue->addSeparator();
    Eintrag(tr("Einstellungen sp&eichern …"), QKeySequence(), [&f] { EinstellungenSpeichern(f); });
    Eintrag(tr("Einstellungen &laden …"), QKeySequence(Qt::CTRL | Qt::Key_O),
            [&f] { EinstellungenLaden(f); });
    QAction* vorhersage = Eintrag(tr("Vo&rhersage"), QKeySequence());
    vorhersage->setCheckable(true);
    // toggled also reports a change made by the program, where triggered would report only the
    // user's.
    connect(vorhersage, &QAction::toggled, f.vorhersage, &Vorhersageuebung::Schalte);
    // The form keeps this action; the menu itself does nothing when it is ticked.
    f.AmBoden = Eintrag(tr("Am &Boden anhalten"), QKeySequence());
    f.AmBoden->setCheckable(true);
}

QAction* Bildmenue::Eintrag(const QString& text, const QKeySequence& taste,
                            const std::function<void()>& tun)
{
    QAction* eintrag = m_menue->addAction(text);
    eintrag->setShortcut(taste);
    // On the window as well, so the shortcut works wherever the focus is in it.
    m_fenster.addAction(eintrag);
    // An entry without tun is wired by the caller or only read for its tick; calling an empty
    // function would throw.
    if (tun)
        connect(eintrag, &QAction::triggered, this, tun);
    return eintrag;
}

void Bildmenue::Zeige(const QPoint& stelle)
{
    // A right click during a drag of the origin would take the mouse from the drag.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        return;
    m_wiederherstellen->setEnabled(m_fenster.wiederherstellung.Moeglich(m_fenster));
    // popup returns at once, so a run goes on behind the open menu.
    m_menue->popup(m_fenster.Image1->mapToGlobal(stelle));
}

void Bildmenue::ZeigeInBildmitte()
{
    // For a picture of 400 by 300 this is (199, 149). Going through Zeige keeps the check for a
    // drag and the update of the restoring entry.
    Zeige(m_fenster.Image1->rect().center());
}
