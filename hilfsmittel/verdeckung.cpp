// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/verdeckung.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <map>

namespace {

// Each covered button's covering, for as long as the covering lives.
std::map<const QObject*, const Verdeckung*>& Verdeckungen()
{
    static std::map<const QObject*, const Verdeckung*> verdeckungen;
    return verdeckungen;
}

// A push button to screen readers, with its press, that is off the screen while covered.
class VerdeckterKnopf : public QAccessibleWidget
{
public:
    explicit VerdeckterKnopf(QAbstractButton* knopf)
        : QAccessibleWidget(knopf, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const Verdeckung* v = Verdeckung::Von(object());
        // Both, as bridges read one or the other for "showing".
        if (v && v->verdeckt()) {
            s.offscreen = true;
            s.invisible = true;
        }
        return s;
    }

    QString text(QAccessible::Text art) const override
    {
        QString t = QAccessibleWidget::text(art);
        if (art == QAccessible::Name && t.isEmpty())
            t = static_cast<QAbstractButton*>(widget())->text().remove(QLatin1Char('&'));
        return t;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& aktion) override
    {
        if (aktion == pressAction() && widget()->isEnabled())
            static_cast<QAbstractButton*>(widget())->animateClick();
        else
            QAccessibleWidget::doAction(aktion);
    }
};

QAccessibleInterface* Verdeckbar(const QString&, QObject* objekt)
{
    if (auto* knopf = qobject_cast<QAbstractButton*>(objekt); knopf && Verdeckung::Von(knopf))
        return new VerdeckterKnopf(knopf);
    return nullptr;
}

} // namespace

Verdeckung::Verdeckung(QAbstractButton& knopf, QWidget& decke)
    : QObject(&knopf)
    , m_knopf(&knopf)
    , m_decke(&decke)
    , m_knopfSelbst(&knopf)
    , m_fokus(knopf.focusPolicy())
{
    // Before anything asks for the button's interface, which is then kept.
    static const bool angemeldet = [] {
        QAccessible::installFactory(Verdeckbar);
        return true;
    }();
    Q_UNUSED(angemeldet);
    Verdeckungen()[&knopf] = this;
    // One made before, as the button was given its text, goes: the next is ours.
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(&knopf);
        alt && !dynamic_cast<VerdeckterKnopf*>(alt))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
    knopf.installEventFilter(this);
    decke.installEventFilter(this);
    Folge();
}

Verdeckung::~Verdeckung()
{
    Verdeckungen().erase(m_knopfSelbst);
}

const Verdeckung* Verdeckung::Von(const QObject* knopf)
{
    const auto v = Verdeckungen().find(knopf);
    return v == Verdeckungen().end() ? nullptr : v->second;
}

bool Verdeckung::verdeckt() const
{
    // Shown within their parent, whether the window is on the screen yet or not.
    return m_knopf && m_decke && m_knopf->isVisibleTo(m_knopf->parentWidget()) &&
           m_decke->isVisibleTo(m_decke->parentWidget());
}

bool Verdeckung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Show:
    case QEvent::Hide:
        Folge();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Verdeckung::Folge()
{
    const bool verdeckt = this->verdeckt();
    if (!m_knopf || verdeckt == m_verdeckt)
        return;
    m_verdeckt = verdeckt;
    m_knopf->setFocusPolicy(verdeckt ? Qt::NoFocus : m_fokus);
    QAccessible::State geaendert;
    geaendert.offscreen = true;
    geaendert.invisible = true;
    QAccessibleStateChangeEvent ereignis(m_knopf, geaendert);
    QAccessible::updateAccessibility(&ereignis);
}
