// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's context menu, whose entries are also the window's shortcuts.
#pragma once

#include <QObject>
#include <functional>

class QAction;
class QKeySequence;
class QMenu;
class QPoint;
class TForm1;

class Bildmenue : public QObject
{
    Q_OBJECT
public:
    explicit Bildmenue(TForm1& fenster);

    QMenu* menue() const { return m_menue; }
    // From the keyboard, where no mouse position says where.
    void ZeigeInBildmitte();

private:
    void Baue();
    QAction* Eintrag(const QString& text, const QKeySequence& taste,
                     const std::function<void()>& tun = {});
    void Zeige(const QPoint& stelle);

    TForm1& m_fenster;
    QMenu* m_menue = nullptr;
    QAction* m_wiederherstellen = nullptr;
};
