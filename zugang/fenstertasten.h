// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys beside its buttons, wherever the focus is in it: Ctrl+Return presses
// "Los!" or, while a run goes on, "Stop"; F1 shows or hides the help text as "Hinweis" does;
// Ctrl+Q closes the window as "Ende" does.
#pragma once

#include <QObject>
#include <QPointer>

class Hauptfenster;
class QWidget;

class Fenstertasten : public QObject
{
    Q_OBJECT
public:
    explicit Fenstertasten(Hauptfenster& fenster);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void LosOderStop();

    Hauptfenster& m_fenster;
    // Where the focus goes back once Return is let go.
    QPointer<QWidget> m_zurueck;
};
