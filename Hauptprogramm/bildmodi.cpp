// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/bildmodi.h"

#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/tastenvorschau.h"

#include <QKeyEvent>
#include <QMouseEvent>

Bildmodi::Bildmodi(Hauptfenster& fenster, Bildfeld& bild, Tastenvorschau& tasten)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_bild(bild)
    , m_anweisung(new Beschriftung(QString(), nullptr))
{
    m_anweisung->hide();
    fenster.LegeAufBild(*m_anweisung);
    m_anweisung->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A screen reader reads what it says, and a name of its own before the first mode.
    m_anweisung->setzeZugang(tr("Anweisung zum Bild"), QStringLiteral("%1"));
    // The picture and the window's key preview ask the active mode first, so its clicks come
    // before the origin's drag and its keys, Esc among them, before the cancel buttons.
    bild.setzeMausvorrang([this](const QMouseEvent& maus) { return m_modus && Maus(maus); });
    tasten.setzeVorrang([this](const QKeyEvent& taste) { return m_modus && Taste(taste); });
    // A mode that follows the pointer hears that it left.
    bild.installEventFilter(this);
}

bool Bildmodi::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &m_bild && ereignis->type() == QEvent::Leave && m_modus) {
        if (const std::function<void(Zeigerschritt, QPointF)> zeiger = m_modus->zeiger)
            zeiger(Zeigerschritt::weg, QPointF());
    }
    return QObject::eventFilter(objekt, ereignis);
}

bool Bildmodi::Beginne(Bildmodus modus)
{
    if (m_modus && m_modus->belegt) {
        const QString grund = m_modus->belegt();
        if (!grund.isEmpty()) {
            m_fenster.ZeigeMeldung(modus.name, grund);
            return false;
        }
    }
    Beende();
    m_modus = std::move(modus);
    m_druck = {-1, -1};
    m_fenster.SetzeBildzeiger(Qt::CrossCursor);
    ZeigeAnweisung();
    Q_EMIT m_fenster.modusGeaendert();
    return true;
}

void Bildmodi::Beende()
{
    if (!m_modus)
        return;
    const std::function<void()> beendet = std::move(m_modus->beendet);
    m_modus.reset();
    m_anweisung->hide();
    m_fenster.SetzeBildzeiger(Qt::ArrowCursor);
    if (beendet)
        beendet();
    Q_EMIT m_fenster.modusGeaendert();
}

void Bildmodi::ZeigeAnweisung()
{
    m_anweisung->setzeText(m_modus->anweisung);
    // At the top, unless the row to keep clear runs there: then just below it.
    const QRect rahmen = m_fenster.Bildflaeche().geometry();
    QPoint ecke(rahmen.left() + (rahmen.width() - m_anweisung->width()) / 2, rahmen.top() + 20);
    if (m_modus->freieZeile) {
        const int zeile = rahmen.top() + *m_modus->freieZeile;
        if (zeile >= ecke.y() - 2 && zeile <= ecke.y() + m_anweisung->height() + 2)
            ecke.setY(zeile + 6);
    }
    m_anweisung->move(ecke);
    m_anweisung->show();
}

bool Bildmodi::Taste(const QKeyEvent& taste)
{
    if ((taste.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A copy: the mode may end while its handler runs.
    if (const std::function<bool(int)> eigen = m_modus->taste; eigen && eigen(taste.key()))
        return true;
    if (taste.key() != Qt::Key_Escape)
        return false;
    Beende();
    return true;
}

bool Bildmodi::Zeiger(const QMouseEvent& maus)
{
    // Qt gives the device pixel's top-left corner; its centre is half a device pixel on, which
    // at a ratio of 1 is where a click always took its spot.
    const QPointF stelle = maus.position() + QPointF(0.5, 0.5) / m_bild.devicePixelRatioF();
    // A copy: the mode may end while its handler runs.
    const std::function<void(Zeigerschritt, QPointF)> zeiger = m_modus->zeiger;
    const bool links = maus.button() == Qt::LeftButton;
    switch (maus.type()) {
    case QEvent::MouseMove: {
        const bool gehalten = maus.buttons() & Qt::LeftButton;
        zeiger(gehalten ? Zeigerschritt::zug : Zeigerschritt::ueber, stelle);
        return gehalten;
    }
    case QEvent::MouseButtonPress:
        if (links)
            zeiger(Zeigerschritt::druck, stelle);
        return links;
    case QEvent::MouseButtonRelease:
        if (links)
            zeiger(Zeigerschritt::los, stelle);
        return links;
    default:
        // A double click's second press takes no second spot, as with `klick`.
        return links;
    }
}

bool Bildmodi::Maus(const QMouseEvent& maus)
{
    if (m_modus->zeiger && !m_modus->ziehenErlaubt)
        return Zeiger(maus);
    const QPoint stelle = Bildpixel(maus.position());
    // Copies: the mode may end while its handler runs.
    const std::function<void(QPoint)> klick = m_modus->klick;
    if (maus.type() == QEvent::MouseMove) {
        if (stelle != m_druck)
            m_druck = {-1, -1};
        if (const std::function<void(QPoint)> bewegung = m_modus->bewegung)
            bewegung(stelle);
        if (!m_modus)
            return false;
        // Without the drag, the moves with the button held are the mode's: the origin stays.
        return !m_modus->ziehenErlaubt && (maus.buttons() & Qt::LeftButton);
    }
    if (m_modus->ziehenErlaubt) {
        // A click without movement is the mode's; a drag stays a drag of the origin.
        if (maus.type() == QEvent::MouseButtonPress) {
            m_druck = maus.button() == Qt::LeftButton ? stelle : QPoint(-1, -1);
        } else if (maus.type() == QEvent::MouseButtonRelease && maus.button() == Qt::LeftButton &&
                   stelle == m_druck) {
            m_druck = {-1, -1};
            if (klick)
                klick(stelle);
        }
        return false;
    }
    if (maus.button() != Qt::LeftButton)
        return false;
    if (maus.type() == QEvent::MouseButtonPress && klick)
        klick(stelle);
    return true;
}
