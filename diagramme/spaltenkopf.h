// SPDX-License-Identifier: GPL-3.0-or-later
// Column headers that put a quantity of several words over its unit ("vy gleichförmig" over
// "in cm/s"), so the value table's nine columns fit a window of ordinary width.
#pragma once

#include <QHeaderView>

class Spaltenkopf : public QHeaderView
{
    Q_OBJECT
public:
    explicit Spaltenkopf(QWidget* eltern = nullptr);

protected:
    QSize sectionSizeFromContents(int spalte) const override;
};
