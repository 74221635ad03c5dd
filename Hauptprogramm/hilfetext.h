// SPDX-License-Identifier: GPL-3.0-or-later
// The help text, and the field that shows it over the picture.
#pragma once

#include <QFont>
#include <QPlainTextEdit>
#include <QStringList>

class QAction;
class QMenu;

// The help text shown over the picture, one entry per line: in German the stored lines and
// then the closing paragraph, in a translation one entry per paragraph.
QStringList Hilfetext();

// A heading and one line per entry of the menu: its text, a tab and its shortcut as the menu
// shows it.
QStringList Menuetabelle(const QList<QAction*>& eintraege);

// Read-only, grey like the panel. It takes its font and the text when it is first shown, so a
// start without the help text does not lay the text out.
class Hinweisfeld : public QPlainTextEdit
{
    Q_OBJECT
public:
    Hinweisfeld(const QFont& schrift, QWidget* eltern);

    // The picture's menu, whose entries the text lists after its closing paragraph.
    void SetzeMenue(const QMenu* menue) { m_menue = menue; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QFont m_schrift;
    const QMenu* m_menue = nullptr; // the window's, as long-lived as this field
};
