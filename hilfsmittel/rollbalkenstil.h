// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style for scroll bars, except that a click in the trough always moves by
// the large step: some styles and desktop themes make it jump to the clicked place instead.
#pragma once

#include <QProxyStyle>

class Rollbalkenstil : public QProxyStyle
{
    Q_OBJECT
public:
    explicit Rollbalkenstil(QObject* eltern);

    int styleHint(StyleHint hinweis, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* antwort = nullptr) const override;
};
