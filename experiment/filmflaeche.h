// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the window "Video", fitted into its widget with its aspect kept, its point as a
// red cross; a click in the frame names the frame's pixel. While a click is awaited a magnifier
// shows the frame's own pixels at the pointer, and a held button places the spot finely.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class Lupe;

class Filmflaeche final : public QWidget
{
public:
    explicit Filmflaeche(QWidget* eltern);

    void Setze(QImage bild, std::optional<QPointF> kreuz);
    // Where the frame lies on the widget, and widget pixels per frame pixel.
    QRectF Rechteck() const;
    double Massstab() const;

    // Called with the frame's point (a pixel's centre at +0.5) of a left click in it: where the
    // button went down, moved by a quarter of the mouse's way while it was held.
    std::function<void(QPointF)> klick;

    // For the tests: the magnifier.
    Lupe& lupe() const { return *m_lupe; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    // The frame's point the cross marks for the mouse at `stelle` on the widget.
    QPointF Punkt(QPointF stelle) const;
    void ZeigeLupe(QPointF stelle);

    QImage m_bild;
    std::optional<QPointF> m_kreuz;
    Lupe* m_lupe;
    // Where the left button went down on the widget and the frame's point it took, while held.
    std::optional<std::pair<QPointF, QPointF>> m_druck;
    QPointF m_zeiger; // where the magnifier was last shown for
};
