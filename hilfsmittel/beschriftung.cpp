// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/beschriftung.h"

// A plain-text label that fits its size to each text set through setzeText and, once it has a
// pattern, also derives its accessible name from that text.
Beschriftung::Beschriftung(const QString& text, QWidget* eltern)
    : QLabel(eltern)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setzeText(text);
}

void Beschriftung::setzeText(const QString& text)
{
    setText(text);
    adjustSize();
    if (!m_muster.isEmpty())
        setAccessibleName(m_muster.arg(text.trimmed()));
}

void Beschriftung::setzeZugang(const QString& name, const QString& muster)
{
    m_muster = muster;
    setAccessibleName(name);
}
