// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's context menu, whose entries are also the window's shortcuts.
#pragma once

#include <QObject>
#include <functional>

class QAction;
class QKeySequence;
class QMenu;
class QPoint;
class Hauptfenster;
class Messreihenstand;
class Vorhersageuebung;
class Wurfvergleich;

class Bildmenue : public QObject
{
    Q_OBJECT
public:
    // The saved animation replays the latest run, which `laufDa` says is kept.
    struct Animation {
        std::function<void()> speichern;
        std::function<bool()> laufDa;
    };
    // The diagrams show `reihe` beside the value table.
    Bildmenue(Hauptfenster& fenster, Vorhersageuebung& vorhersage, const Messreihenstand& reihe,
              Animation animation);

    QMenu* menue() const { return m_menue; }
    // The throws kept and the family of throws, under "Würfe vergleichen".
    Wurfvergleich& vergleich() const { return *m_vergleich; }
    // From the keyboard, where no mouse position says where.
    void ZeigeInBildmitte();
    // After a long press at `stelle` on the picture, while the button may still be down.
    void ZeigeAn(const QPoint& stelle);
    // The last entry, after what the other additions put into the menu.
    void FuegeUeberHinzu();

private:
    void Baue();
    // "Geschwindigkeitspfeile" and "Pfeile zerlegen", the second only with the first.
    void BauePfeile();
    QAction* Eintrag(const QString& text, const QKeySequence& taste,
                     const std::function<void()>& tun = {});
    void Zeige(const QPoint& stelle);

    Hauptfenster& m_fenster;
    Vorhersageuebung& m_vorhersage;
    const Messreihenstand& m_reihe;
    Animation m_animation;
    QMenu* m_menue = nullptr;
    Wurfvergleich* m_vergleich = nullptr;
    QAction* m_wiederherstellen = nullptr;
    // The latest marks stand on the picture: no clearing since their last flash.
    bool m_markenGezeigt = true;
};
