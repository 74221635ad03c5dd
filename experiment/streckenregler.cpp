// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/streckenregler.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

// Draws a horizontal slider with a filled band that marks a stretch of its values. Setze stores
// the stretch and asks for a repaint; paintEvent maps both ends to pixels, fills the band and then
// lets QSlider draw over it.
Streckenregler::Streckenregler(QWidget* eltern)
    : QSlider(Qt::Horizontal, eltern)
{
}

void Streckenregler::Setze(Filmstrecke strecke)
{
    m_strecke = strecke;
    update();
}

void Streckenregler::paintEvent(QPaintEvent* ereignis)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect rinne =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect griff =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The handle's centre travels the groove less one handle width: with a groove 200 wide at x 0
    // and a handle of 20, the maximum lies at 10 + 180 = 190.
    const int weg = rinne.width() - griff.width();
    const auto stelle = [&](int wert) {
        return rinne.x() + griff.width() / 2 +
               QStyle::sliderPositionFromValue(minimum(), maximum(), wert, weg);
    };
    {
        // The painter must be gone before QSlider::paintEvent opens its own on this widget.
        QPainter maler(this);
        const int links = stelle(m_strecke.anfang);
        const int rechts = stelle(m_strecke.ende);
        maler.fillRect(QRect(links, rinne.center().y() - 4, std::max(2, rechts - links), 8),
                       palette().color(QPalette::Highlight));
    }
    QSlider::paintEvent(ereignis);
}
