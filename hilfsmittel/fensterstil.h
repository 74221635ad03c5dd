// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style for the controls that need it, with two changes the fixed layout
// relies on: a click in a scroll bar's trough always moves by the large step (some styles and
// desktop themes make it jump to the clicked place instead), and a check box's caption starts
// close enough to its box to fit the box's fixed width.
#pragma once

#include <QProxyStyle>

class Fensterstil : public QProxyStyle
{
    Q_OBJECT
public:
    explicit Fensterstil(QObject* eltern);

    int styleHint(StyleHint hinweis, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* antwort = nullptr) const override;
    int pixelMetric(PixelMetric mass, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
