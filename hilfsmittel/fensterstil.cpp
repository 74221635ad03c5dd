// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/fensterstil.h"

#include <QApplication>
#include <algorithm>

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
