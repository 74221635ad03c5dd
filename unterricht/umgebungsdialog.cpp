// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/umgebungsdialog.h"

#include "schnittstelle/hauptfenster.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

namespace {

// A radio button with a field for a value of one's own beside it, which typing chooses.
QLineEdit* Eigenzeile(QVBoxLayout* spalte, QButtonGroup* gruppe, int id, const QString& text,
                      const QString& platzhalter)
{
    // The widgets made here have no parent yet. They get one through the layouts, since the column
    // already belongs to a group box when this is called.
    auto* knopf = new QRadioButton(text);
    auto* feld = new QLineEdit;
    feld->setPlaceholderText(platzhalter);
    feld->setAccessibleName(text);
    feld->setMaxLength(20);
    gruppe->addButton(knopf, id);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(knopf);
    zeile->addWidget(feld);
    spalte->addLayout(zeile);
    // `textEdited` comes from the user's typing and not from `setText`, so filling the fields in
    // the constructor leaves the chosen button as it is.
    QObject::connect(feld, &QLineEdit::textEdited, knopf, [knopf] { knopf->setChecked(true); });
    return feld;
}

// A field of the ball of one's own, which typing chooses too.
QLineEdit* Ballfeld(QFormLayout* form, QAbstractButton* knopf, const QString& text)
{
    auto* feld = new QLineEdit;
    feld->setAccessibleName(text);
    feld->setMaxLength(20);
    form->addRow(text, feld);
    // The three fields of the ball share one button, so typing in one of them selects the ball as
    // a whole.
    QObject::connect(feld, &QLineEdit::textEdited, knopf, [knopf] { knopf->setChecked(true); });
    return feld;
}

} // namespace

// Builds the controls, fills them from `umgebung` and connects them to `Folge` last. The
// half-filled states in between therefore trigger nothing, and one call at the end sets "OK" and
// the label for k.
Umgebungsdialog::Umgebungsdialog(const Umgebung& umgebung, QWidget* eltern)
    : QDialog(eltern)
    , m_schwere(new QButtonGroup(this))
    , m_luft(new QButtonGroup(this))
    , m_knoepfe(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(tr("Umgebung"));

    auto* schwere = new QGroupBox(tr("Fallbeschleunigung"));
    auto* schwereSpalte = new QVBoxLayout(schwere);
    const QString koerper[] = {tr("Erde (981 cm/s²)"), tr("Mond (162 cm/s²)"),
                               tr("Mars (371 cm/s²)"), tr("Jupiter (2479 cm/s²)")};
    // The loop's index becomes the button's id and stands for an entry of `himmelskoerper`. The
    // assertion guards the number of names, not their order, so a new body must go to the same
    // position in both lists.
    static_assert(std::size(koerper) == himmelskoerper.size());
    for (int i = 0; i < int(std::size(koerper)); ++i) {
        auto* knopf = new QRadioButton(koerper[i]);
        m_schwere->addButton(knopf, i);
        schwereSpalte->addWidget(knopf);
    }
    m_gFeld =
        Eigenzeile(schwereSpalte, m_schwere, -1, tr("eigener Wert in cm/s²:"), tr("1 bis 10000"));
    schwereSpalte->addStretch();

    auto* luft = new QGroupBox(tr("Luftwiderstand"));
    auto* luftSpalte = new QVBoxLayout(luft);
    const std::pair<Luft, QString> baelle[] = {
        {Luft::ohne, tr("ohne")},
        {Luft::tischtennis, tr("Tischtennisball (2,7 g, 40 mm)")},
        {Luft::tennis, tr("Tennisball (58 g, 67 mm)")},
        {Luft::fussball, tr("Fußball (430 g, 220 mm)")},
        {Luft::federball, tr("Federball (5 g, 66 mm)")},
    };
    for (const auto& [art, text] : baelle) {
        auto* knopf = new QRadioButton(text);
        // The id is the value of `Luft` itself, which `Auswahl` casts back. The order of this list
        // decides just the order on the screen.
        m_luft->addButton(knopf, int(art));
        luftSpalte->addWidget(knopf);
    }
    m_kFeld = Eigenzeile(luftSpalte, m_luft, int(Luft::eigen), tr("eigener Wert k in 1/m:"),
                         tr("über 0 bis 10"));
    // Made before its fields because `Ballfeld` needs the button that typing is to choose.
    auto* ballKnopf = new QRadioButton(tr("eigener Ball:"));
    m_luft->addButton(ballKnopf, int(Luft::ball));
    m_ballK = new QLabel;
    auto* ballZeile = new QHBoxLayout;
    ballZeile->addWidget(ballKnopf);
    ballZeile->addWidget(m_ballK, 1);
    luftSpalte->addLayout(ballZeile);
    auto* ballFelder = new QFormLayout;
    ballFelder->setContentsMargins(20, 0, 0, 0);
    m_masseFeld = Ballfeld(ballFelder, ballKnopf, tr("Masse in g"));
    m_durchmesserFeld = Ballfeld(ballFelder, ballKnopf, tr("Durchmesser in mm"));
    m_cwFeld = Ballfeld(ballFelder, ballKnopf, tr("c_w"));
    luftSpalte->addLayout(ballFelder);

    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(schwere);
    gruppen->addWidget(luft);
    // Installed on the dialog itself, this layout makes the dialog the parent of both group boxes
    // and of the button row.
    auto* ordnung = new QVBoxLayout(this);
    ordnung->addLayout(gruppen);
    ordnung->addWidget(m_knoepfe);
    connect(m_knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Turns the world into button ids and field texts, the reverse of what `umgebung()` does with
    // `UmgebungAus`.
    const Umgebungsauswahl a = AuswahlFuer(umgebung);
    m_schwere->button(a.koerper)->setChecked(true);
    m_gFeld->setText(a.gText);
    m_luft->button(int(a.luft))->setChecked(true);
    m_kFeld->setText(a.kText);
    m_masseFeld->setText(a.masseText);
    m_durchmesserFeld->setText(a.durchmesserText);
    // A sphere's c_w to start from.
    m_cwFeld->setText(a.cwText.isEmpty() ? QLocale().toString(Ballwerte{}.cw) : a.cwText);

    // Changing the choice switches one button off and another on, so `Folge` runs twice. The
    // fields use `textChanged` here, so text set by code is checked as well as typed text.
    connect(m_schwere, &QButtonGroup::idToggled, this, &Umgebungsdialog::Folge);
    connect(m_luft, &QButtonGroup::idToggled, this, &Umgebungsdialog::Folge);
    connect(m_gFeld, &QLineEdit::textChanged, this, &Umgebungsdialog::Folge);
    connect(m_kFeld, &QLineEdit::textChanged, this, &Umgebungsdialog::Folge);
    for (QLineEdit* feld : {m_masseFeld, m_durchmesserFeld, m_cwFeld})
        connect(feld, &QLineEdit::textChanged, this, &Umgebungsdialog::Folge);
    Folge();
}

// The values are listed in the order of the members of `Umgebungsauswahl`. They are the raw state
// of the controls; whether they make sense is decided by those who evaluate them.
Umgebungsauswahl Umgebungsdialog::Auswahl() const
{
    return {m_schwere->checkedId(), m_gFeld->text(),     Luft(m_luft->checkedId()),
            m_kFeld->text(),        m_masseFeld->text(), m_durchmesserFeld->text(),
            m_cwFeld->text()};
}

std::optional<Umgebung> Umgebungsdialog::umgebung() const
{
    return UmgebungAus(Auswahl());
}

// Runs after every change of a button or field. It writes to the "OK" button and the label alone,
// neither of which is connected back to it, so it can't set itself off again.
void Umgebungsdialog::Folge()
{
    m_knoepfe->button(QDialogButtonBox::Ok)->setEnabled(umgebung().has_value());
    const std::optional<double> k = BallKAus(Auswahl());
    // Three cases: no k can be formed, k is above `groesstesK`, or k is shown plainly, which
    // includes k equal to the limit. Three significant digits are kept, so 0.012345 is shown as
    // 0.0123 with the locale's decimal sign.
    if (!k)
        m_ballK->setText(tr("k = –"));
    else if (*k > groesstesK)
        m_ballK->setText(tr("k = %1 1/m, mehr als %2")
                             .arg(QLocale().toString(*k, 'g', 3), QLocale().toString(groesstesK)));
    else
        m_ballK->setText(tr("k = %1 1/m").arg(QLocale().toString(*k, 'g', 3)));
}

void ZeigeUmgebung(Hauptfenster& hauptfenster)
{
    // Made on the heap because `open()` returns at once, while the dialog is still on the screen.
    // `WA_DeleteOnClose` then ends its life.
    auto* dialog = new Umgebungsdialog(hauptfenster.Stand().umgebung, &hauptfenster.Fenster());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The main window is the context of the connection, so the lambda can't run once the window is
    // gone. The dialog still exists when `accepted` arrives, since closing defers its deletion.
    QObject::connect(dialog, &QDialog::accepted, &hauptfenster, [dialog, &hauptfenster] {
        if (const auto umgebung = dialog->umgebung())
            hauptfenster.SetzeUmgebung(*umgebung);
    });
    dialog->open();
}
