// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/filmflaeche.h"

#include "hilfsmittel/lupe.h"
#include "modell/feinzeiger.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

// Paints one film frame scaled into the widget and turns mouse positions back into frame pixels.
// Painting and picking share the geometry of Rechteck and Massstab, so cross and clicks agree at
// any widget size. A left press on the frame stores an anchor in m_druck, moves while held shift
// the point finely from it, and the release hands the result to `klick`; without a handler no
// press is taken.
Filmflaeche::Filmflaeche(QWidget* eltern)
    : QWidget(eltern)
    , m_lupe(new Lupe(this))
{
    setObjectName(QStringLiteral("filmbild"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QCoreApplication::translate("Video", "Bild des Films"));
    // Without tracking, moves would arrive only with a button held and the magnifier could not
    // follow a hovering pointer.
    setMouseTracking(true);
}

void Filmflaeche::Setze(QImage bild, std::optional<QPointF> kreuz)
{
    m_bild = std::move(bild);
    m_kreuz = kreuz;
    update();
    // The magnifier shows the frame now shown, or none.
    if (m_lupe->isVisible()) {
        if (m_bild.isNull())
            m_lupe->hide();
        else
            ZeigeLupe(m_zeiger);
    }
}

QRectF Filmflaeche::Rechteck() const
{
    if (m_bild.isNull())
        return {};
    // A frame of 1920 × 1080 in a widget of 800 × 600 becomes 800 × 450, with a strip of 75 above
    // and below.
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

// With no press held the position converts directly: in the 800 × 450 example (400, 300) gives the
// frame's (960, 540). While held, only the way since the press counts, in frame pixels, from the
// point taken then.
QPointF Filmflaeche::Punkt(QPointF stelle) const
{
    const QRectF ziel = Rechteck();
    if (!m_druck)
        return (stelle - ziel.topLeft()) / Massstab();
    return Feinpunkt(m_druck->second, (stelle - m_druck->first) / Massstab(), m_bild.size());
}

void Filmflaeche::ZeigeLupe(QPointF stelle)
{
    m_zeiger = stelle;
    m_lupe->Zeige(m_bild, Punkt(stelle), stelle.toPoint(), rect());
}

void Filmflaeche::mousePressEvent(QMouseEvent* ereignis)
{
    setFocus(Qt::MouseFocusReason);
    const QRectF ziel = Rechteck();
    if (ereignis->button() != Qt::LeftButton || !ziel.contains(ereignis->position()) || !klick)
        return;
    // An old anchor must go first, or Punkt would measure from it instead of converting the press
    // directly.
    m_druck.reset();
    const QPointF gedrueckt = Punkt(ereignis->position());
    m_druck.emplace(ereignis->position(), gedrueckt);
    ZeigeLupe(ereignis->position());
}

void Filmflaeche::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Shown only while a click is awaited and the pointer is on the frame, or placing one.
    if (klick && (m_druck || Rechteck().contains(ereignis->position())))
        ZeigeLupe(ereignis->position());
    else
        m_lupe->hide();
}

void Filmflaeche::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton || !m_druck)
        return;
    // Read before the anchor is dropped; afterwards Punkt would return the spot under the pointer
    // and lose the fine placement.
    const QPointF punkt = Punkt(ereignis->position());
    m_druck.reset();
    if (!Rechteck().contains(ereignis->position()))
        m_lupe->hide();
    // A copy: the handler may set another.
    if (const std::function<void(QPointF)> nehmen = klick)
        nehmen(punkt);
}

void Filmflaeche::leaveEvent(QEvent* ereignis)
{
    if (!m_druck)
        m_lupe->hide();
    QWidget::leaveEvent(ereignis);
}
