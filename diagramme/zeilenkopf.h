// SPDX-License-Identifier: GPL-3.0-or-later
// Row headers numbering the rows, measured once per count of digits: Qt's own header measures
// up to two hundred of its sections each time a row comes, which a run does at every flash.
#pragma once

#include <QHeaderView>

class Zeilenkopf : public QHeaderView
{
    Q_OBJECT
public:
    explicit Zeilenkopf(QWidget* eltern = nullptr);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    mutable QSize m_hinweis;
    mutable int m_stellen = -1; // digits of the row count the hint was measured for
};
