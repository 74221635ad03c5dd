// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/rollbalkenstil.h"

#include <QApplication>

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
Rollbalkenstil::Rollbalkenstil(QObject* eltern)
    : QProxyStyle(Stilname())
{
    setParent(eltern);
}

int Rollbalkenstil::styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* antwort) const
{
    if (hinweis == SH_ScrollBar_LeftClickAbsolutePosition)
        return 0;
    return QProxyStyle::styleHint(hinweis, option, widget, antwort);
}
