// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/spaltenkopf.h"

#include <QFontMetrics>
#include <algorithm>

Spaltenkopf::Spaltenkopf(QWidget* eltern)
    : QHeaderView(Qt::Horizontal, eltern)
{
    // The style breaks the text where the section, made narrow below, ends.
    setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    setTextElideMode(Qt::ElideNone);
    // A bold header would no longer fit the width its two lines were measured for.
    setHighlightSections(false);
}

QSize Spaltenkopf::sectionSizeFromContents(int spalte) const
{
    const QSize eineZeile = QHeaderView::sectionSizeFromContents(spalte);
    const QString text =
        model() ? model()->headerData(spalte, orientation()).toString() : QString();
    const qsizetype einheit = text.lastIndexOf(QLatin1String(" in "));
    // "t in s" stays whole: two lines would make it no narrower.
    if (einheit < 0 || !text.left(einheit).contains(QLatin1Char(' ')))
        return eineZeile;
    // Each line as wide as the longer of the two, so the style breaks it right before "in".
    QFont fett = font();
    fett.setBold(true); // as the header measures a section, whatever its state
    const int rand = std::max(0, eineZeile.width() - QFontMetrics(fett).horizontalAdvance(text));
    const QFontMetrics mass = fontMetrics();
    const int zeile = std::max(mass.horizontalAdvance(text.left(einheit)),
                               mass.horizontalAdvance(text.mid(einheit + 1)));
    // A little room, as the style's own measure of a line may round up.
    return {rand + zeile + mass.averageCharWidth() / 2, eineZeile.height() + mass.lineSpacing()};
}
