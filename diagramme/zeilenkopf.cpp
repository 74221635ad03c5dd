// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/zeilenkopf.h"

#include <QEvent>

Zeilenkopf::Zeilenkopf(QWidget* eltern)
    : QHeaderView(Qt::Vertical, eltern)
{
}

QSize Zeilenkopf::sizeHint() const
{
    // The widest number has as many digits as the count; the rows are all of one height. An
    // empty header has a size of its own.
    const int stellen = count() == 0 ? 0 : int(QString::number(count()).size());
    if (stellen != m_stellen) {
        m_hinweis = QHeaderView::sizeHint();
        m_stellen = stellen;
    }
    return m_hinweis;
}

void Zeilenkopf::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange)
        m_stellen = -1;
    QHeaderView::changeEvent(ereignis);
}
