// SPDX-License-Identifier: GPL-3.0-or-later
// A file dropped on the window is opened as the menu would open it: a settings file, a
// measured series or a photo, told by its suffix; anything else is refused with a message.
// A file dropped on an edit field is opened the same way, not typed into it.
#pragma once

#include "modell/dateiart.h"

#include <QList>
#include <QObject>
#include <functional>
#include <map>

class Hauptfenster;
class QUrl;

class Dateiablage : public QObject
{
    Q_OBJECT
public:
    // Each opens the file it is given, with its messages, as the menu's entry does.
    using Oeffner = std::function<void(const QString& datei)>;
    Dateiablage(Hauptfenster& fenster, std::map<Dateiart, Oeffner> oeffner);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // Opens what was dropped, or says why not.
    void Oeffne(const QList<QUrl>& adressen);

private:
    std::map<Dateiart, Oeffner> m_oeffner;
};
