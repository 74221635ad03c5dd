// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the window "Video", fitted into its widget with its aspect kept, its point as a
// red cross; a click in the frame names the frame's pixel.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>

class Filmflaeche final : public QWidget
{
public:
    explicit Filmflaeche(QWidget* eltern);

    void Setze(QImage bild, std::optional<QPointF> kreuz);
    // Where the frame lies on the widget, and widget pixels per frame pixel.
    QRectF Rechteck() const;
    double Massstab() const;

    // Called with the frame's point (a pixel's centre at +0.5) of a left click in it.
    std::function<void(QPointF)> klick;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    QImage m_bild;
    std::optional<QPointF> m_kreuz;
};
