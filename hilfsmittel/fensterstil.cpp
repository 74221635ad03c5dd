// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/fensterstil.h"

#include "hilfsmittel/bilddatei.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyleOption>
#include <algorithm>
#include <qdrawutil.h>

namespace {

// The name of the application's style, beneath any proxy laid over it.
QString Stilname()
{
    const QStyle* stil = QApplication::style();
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(stil))
        stil = proxy->baseStyle();
    return stil->name();
}

} // namespace

// A fresh instance of the application's style by its name: a proxy owns its base, and the
// application's own style is not ours to own.
Fensterstil::Fensterstil(QObject* eltern)
    : QProxyStyle(Stilname())
{
    setParent(eltern);
    m_fusion = baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

int Fensterstil::styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* antwort) const
{
    if (hinweis == SH_ScrollBar_LeftClickAbsolutePosition)
        return 0;
    return QProxyStyle::styleHint(hinweis, option, widget, antwort);
}

int Fensterstil::pixelMetric(PixelMetric mass, const QStyleOption* option,
                             const QWidget* widget) const
{
    const int wert = QProxyStyle::pixelMetric(mass, option, widget);
    if (mass == PM_CheckBoxLabelSpacing)
        return std::min(wert, 4);
    return wert;
}

void Fensterstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* maler, const QWidget* widget) const
{
    // Fusion's placement for a box with a title: below the title's line.
    const auto* kasten = qobject_cast<const QGroupBox*>(widget);
    if (element == PE_FrameGroupBox && m_fusion && kasten && !kasten->isCheckable() &&
        !kasten->title().isEmpty()) {
        if (m_gruppenrahmen.isNull())
            m_gruppenrahmen =
                QPixmap::fromImage(LiesBild(QStringLiteral(":/bilder/fusion_groupbox.rgba")));
        constexpr int titelabstand = 3;
        const int oben = std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                  option->fontMetrics.height()) +
                         titelabstand;
        qDrawBorderPixmap(maler, option->rect.adjusted(0, oben, 0, 0), QMargins(6, 6, 6, 6),
                          m_gruppenrahmen);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, maler, widget);
}
