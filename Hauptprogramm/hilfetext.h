// SPDX-License-Identifier: GPL-3.0-or-later
// The help text, and the field that shows it over the picture.
#pragma once

#include <QFont>
#include <QPlainTextEdit>
#include <QStringList>

// The help text shown over the picture, one entry per line: in German the stored lines, in a
// translation one per paragraph.
QStringList Hilfetext();

// Read-only, grey like the panel. It takes its font and the text when it is first shown, so a
// start without the help text does not lay the text out.
class Hinweisfeld : public QPlainTextEdit
{
    Q_OBJECT
public:
    Hinweisfeld(const QFont& schrift, QWidget* eltern);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QFont m_schrift;
};
