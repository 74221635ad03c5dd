// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu from the keyboard: Shift+F10 and the Menu key open the picture's menu from
// any control of the window except an edit field, where they open its own editing menu.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class Menuetaste : public QObject
{
    Q_OBJECT
public:
    Menuetaste(QWidget& fenster, std::function<void()> oeffnen);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::function<void()> m_oeffnen;
};
