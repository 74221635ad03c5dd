// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/tastenvorschau.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

Tastenvorschau::Tastenvorschau(QWidget* fenster, Zeichenbehandlung fensterZeichen)
    : QObject(fenster)
    , m_fenster(fenster)
    , m_fensterZeichen(std::move(fensterZeichen))
{
    // Application filters run before the target's own filters and handlers, which is what
    // lets the window see a key before its controls.
    qApp->installEventFilter(this);
}

Tastenvorschau::~Tastenvorschau()
{
    qApp->removeEventFilter(this);
}

void Tastenvorschau::setzeZeichenbehandlung(QWidget* steuerelement, Zeichenbehandlung behandlung)
{
    m_zeichen[steuerelement] = std::move(behandlung);
}

void Tastenvorschau::setzeLoslassbehandlung(QWidget* steuerelement, Loslassbehandlung behandlung)
{
    m_loslassen[steuerelement] = std::move(behandlung);
}

void Tastenvorschau::setzeAbbrechknoepfe(std::vector<QAbstractButton*> knoepfe,
                                         QWidget* ausgenommen)
{
    m_abbrechknoepfe.assign(knoepfe.begin(), knoepfe.end());
    m_ausgenommen = ausgenommen;
}

QString Tastenvorschau::GetippteZeichen(const QKeyEvent& ereignis)
{
    switch (ereignis.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        return {};
    default:
        break;
    }
    // Exactly the keys an edit field takes as shortcuts rather than text: Ctrl alone or with
    // Shift. Ctrl with Alt is AltGr on some platforms and types @, € or {.
    const Qt::KeyboardModifiers tasten = ereignis.modifiers();
    if (tasten == Qt::ControlModifier || tasten == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    return OhneSteuerzeichen(ereignis.text());
}

QString Tastenvorschau::OhneSteuerzeichen(const QString& text)
{
    QString zeichen;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            zeichen.append(c);
    }
    return zeichen;
}

bool Tastenvorschau::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const auto art = ereignis->type();
    if (art != QEvent::KeyPress && art != QEvent::KeyRelease && art != QEvent::InputMethod)
        return false;
    // A key event goes to the focus widget first and on to its parents when ignored; act
    // once, on the first delivery, and only inside our window. The window's own focus widget,
    // not the application's: some window systems deliver keys to a window that is not active.
    auto* ziel = qobject_cast<QWidget*>(objekt);
    if (!ziel || ziel->window() != m_fenster)
        return false;
    // Our own replacement of a changed character has been through the handlers already.
    if (ereignis == m_ersatz)
        return false;
    // What has precedence takes a key wherever in the window it arrives, as it is passed on.
    if (art == QEvent::KeyPress && m_vorrang && m_vorrang(static_cast<const QKeyEvent&>(*ereignis)))
        return true;
    if (ziel != m_fenster->focusWidget())
        return false;
    if (art == QEvent::InputMethod)
        return EingabemethodeGefiltert(ziel, static_cast<QInputMethodEvent&>(*ereignis));
    auto& taste = static_cast<QKeyEvent&>(*ereignis);

    if (art == QEvent::KeyRelease) {
        const auto it = m_loslassen.find(ziel);
        if (it != m_loslassen.end() && !taste.isAutoRepeat())
            it->second(ziel, taste.key());
        return false;
    }
    if (taste.key() == Qt::Key_Escape &&
        (taste.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && Abbrechen(ziel))
        return true;
    return Gefiltert(ziel, taste);
}

bool Tastenvorschau::Abbrechen(QWidget* ziel)
{
    if (ziel == m_ausgenommen)
        return false;
    for (const auto& knopf : m_abbrechknoepfe) {
        if (knopf && knopf->isVisibleTo(m_fenster) && knopf->isEnabled()) {
            knopf->click();
            return true;
        }
    }
    return false;
}

QString Tastenvorschau::Bleibt(QWidget* ziel, const QString& getippt) const
{
    const auto feld = m_zeichen.find(ziel);
    QString bleibt;
    for (QChar zeichen : getippt) {
        if (m_fensterZeichen)
            m_fensterZeichen(ziel, zeichen);
        if (!zeichen.isNull() && feld != m_zeichen.end())
            feld->second(ziel, zeichen);
        if (!zeichen.isNull())
            bleibt.append(zeichen);
    }
    return bleibt;
}

// Text committed by an input method or a dead-key composition comes without a key press; it
// passes the same handlers, character by character.
bool Tastenvorschau::EingabemethodeGefiltert(QWidget* ziel, QInputMethodEvent& ereignis)
{
    const QString getippt = ereignis.commitString();
    if (getippt.isEmpty())
        return false;
    const QString bleibt = Bleibt(ziel, OhneSteuerzeichen(getippt));
    if (bleibt == getippt)
        return false;
    QInputMethodEvent ersatz(ereignis.preeditString(), ereignis.attributes());
    ersatz.setCommitString(bleibt, ereignis.replacementStart(), ereignis.replacementLength());
    m_ersatz = &ersatz;
    QCoreApplication::sendEvent(ziel, &ersatz);
    m_ersatz = nullptr;
    return true;
}

bool Tastenvorschau::Gefiltert(QWidget* ziel, QKeyEvent& ereignis)
{
    const QString getippt = GetippteZeichen(ereignis);
    if (getippt.isEmpty())
        return false;
    const QString bleibt = Bleibt(ziel, getippt);
    if (bleibt == getippt)
        return false;
    // Enter and Backspace travel as keys, not as text; once changed, hand on what is left as
    // a fresh key press straight to the control.
    if (!bleibt.isEmpty()) {
        const QChar erstes = bleibt.front();
        const int schluessel = erstes == QChar(8)    ? int(Qt::Key_Backspace)
                               : erstes == QChar(13) ? int(Qt::Key_Return)
                                                     : int(erstes.toUpper().unicode());
        QKeyEvent ersatz(QEvent::KeyPress, schluessel, ereignis.modifiers(), bleibt);
        m_ersatz = &ersatz;
        QCoreApplication::sendEvent(ziel, &ersatz);
        m_ersatz = nullptr;
    }
    return true;
}
