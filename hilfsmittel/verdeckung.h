// SPDX-License-Identifier: GPL-3.0-or-later
// A button that another one covers wholly while both are shown: as long as it is covered, Tab
// passes it by and screen readers are told it is not showing. It stays visible and enabled,
// so a key that clicks it, such as Esc for a cancel button, still reaches it.
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

class Verdeckung : public QObject
{
    Q_OBJECT
public:
    // `decke` lies over `knopf` wherever both are shown.
    Verdeckung(QAbstractButton& knopf, QWidget& decke);
    ~Verdeckung() override;

    bool verdeckt() const;
    // The covering of `knopf`, if one was made for it.
    static const Verdeckung* Von(const QObject* knopf);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Folge();

    QPointer<QAbstractButton> m_knopf;
    QPointer<QWidget> m_decke;
    const QObject* m_knopfSelbst; // the key it is known by, also while the button goes
    Qt::FocusPolicy m_fokus;
    bool m_verdeckt = false;
};
