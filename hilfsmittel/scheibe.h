// SPDX-License-Identifier: GPL-3.0-or-later
// A small filled circle with a black outline one pixel wide, drawn over its parent.
#pragma once

#include <QColor>
#include <QWidget>

class Scheibe : public QWidget
{
    Q_OBJECT
public:
    Scheibe(QColor fuellung, QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor m_fuellung;
};
