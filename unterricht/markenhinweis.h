// SPDX-License-Identifier: GPL-3.0-or-later
// The tooltip over a stroboscope mark of the latest run: its motion, time, position and
// velocity.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class Hauptfenster;

class Markenhinweis : public QObject
{
    Q_OBJECT
public:
    explicit Markenhinweis(Hauptfenster& fenster);

    struct Treffer {
        QString text; // empty: no mark of the latest run there
        QRect marke;  // the mark's box on the picture
    };
    Treffer An(QPoint punkt) const;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Hauptfenster& m_fenster;
};
