// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/filmflaeche.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

Filmflaeche::Filmflaeche(QWidget* eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("filmbild"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QCoreApplication::translate("Video", "Bild des Films"));
}

void Filmflaeche::Setze(QImage bild, std::optional<QPointF> kreuz)
{
    m_bild = std::move(bild);
    m_kreuz = kreuz;
    update();
}

QRectF Filmflaeche::Rechteck() const
{
    if (m_bild.isNull())
        return {};
    const QSizeF groesse = QSizeF(m_bild.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {QPointF((width() - groesse.width()) / 2, (height() - groesse.height()) / 2), groesse};
}

double Filmflaeche::Massstab() const
{
    return m_bild.isNull() ? 1.0 : Rechteck().width() / m_bild.width();
}

void Filmflaeche::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), palette().color(QPalette::Dark));
    if (m_bild.isNull()) {
        maler.drawText(
            rect(), Qt::AlignCenter,
            QCoreApplication::translate("Video", "Dieses Bild lässt sich nicht dekodieren."));
        return;
    }
    const QRectF ziel = Rechteck();
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(ziel, m_bild);
    if (m_kreuz) {
        const QPointF mitte = ziel.topLeft() + *m_kreuz * Massstab();
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(QPen(Qt::red, 2));
        maler.drawLine(mitte - QPointF(7, 7), mitte + QPointF(7, 7));
        maler.drawLine(mitte - QPointF(7, -7), mitte + QPointF(7, -7));
    }
}

void Filmflaeche::mousePressEvent(QMouseEvent* ereignis)
{
    setFocus(Qt::MouseFocusReason);
    const QRectF ziel = Rechteck();
    if (ereignis->button() != Qt::LeftButton || !ziel.contains(ereignis->position()) || !klick)
        return;
    klick((ereignis->position() - ziel.topLeft()) / Massstab());
}
