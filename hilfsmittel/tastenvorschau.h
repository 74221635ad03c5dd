// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard rules of a window: its own key handler sees every typed character before the
// focused control's handler and the control itself, either may change or discard it (text
// committed by an input method or a dead key passes them the same way); Esc clicks the first
// cancel button that could take the focus; releasing Enter reaches a control's key-up handler.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QInputMethodEvent;
class QKeyEvent;
class QWidget;

class Tastenvorschau : public QObject
{
    Q_OBJECT
public:
    // Sets `zeichen` to QChar(0) to discard the character, or to another character.
    using Zeichenbehandlung = std::function<void(QWidget* ziel, QChar& zeichen)>;
    using Loslassbehandlung = std::function<void(QWidget* ziel, int taste)>;

    Tastenvorschau(QWidget* fenster, Zeichenbehandlung fensterZeichen);
    ~Tastenvorschau() override;

    void setzeZeichenbehandlung(QWidget* steuerelement, Zeichenbehandlung behandlung);
    void setzeLoslassbehandlung(QWidget* steuerelement, Loslassbehandlung behandlung);
    // Asked first with each key pressed anywhere in the window, before the window's and the
    // controls' handlers and the cancel buttons; true when it took the key. Empty: none.
    using Vorrang = std::function<bool(const QKeyEvent& taste)>;
    void setzeVorrang(Vorrang vorrang) { m_vorrang = std::move(vorrang); }
    // Cancel buttons in their order; Esc is not theirs while `ausgenommen` has the focus.
    void setzeAbbrechknoepfe(std::vector<QAbstractButton*> knoepfe, QWidget* ausgenommen);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // The typed characters of a key press, or an empty text for keys that type nothing
    // (cursor keys, Delete, Tab, Esc, shortcuts with Ctrl).
    static QString GetippteZeichen(const QKeyEvent& ereignis);

private:
    static QString OhneSteuerzeichen(const QString& text);
    QString Bleibt(QWidget* ziel, const QString& getippt) const;
    bool Abbrechen(QWidget* ziel);
    bool Gefiltert(QWidget* ziel, QKeyEvent& ereignis);
    bool EingabemethodeGefiltert(QWidget* ziel, QInputMethodEvent& ereignis);

    QWidget* m_fenster;
    Zeichenbehandlung m_fensterZeichen;
    std::map<QWidget*, Zeichenbehandlung> m_zeichen;
    std::map<QWidget*, Loslassbehandlung> m_loslassen;
    Vorrang m_vorrang;
    std::vector<QPointer<QAbstractButton>> m_abbrechknoepfe;
    QPointer<QWidget> m_ausgenommen;
    const QEvent* m_ersatz = nullptr;
};
