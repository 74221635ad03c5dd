// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/ueber.h"

#include "hilfsmittel/bibliotheken.h"
#include "modell/version.h"
#include "schnittstelle/hauptfenster.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Builds the "Über" dialog: program name and version, purpose, licence and the libraries in use,
// one below the other. Zeile makes each label and Text translates the fixed wording. Literals are
// wrapped in QT_TRANSLATE_NOOP because Qt's translation tools cannot see them through Text; the
// context there must match the one in Text. The dialog deletes itself when closed, so the returned
// pointer is valid only until then.
QString Text(const char* text)
{
    return QCoreApplication::translate("Ueber", text);
}

// Plain text keeps characters such as "<" in a name or version from being read as markup. The text
// can be selected by mouse and keyboard, for copying.
QLabel* Zeile(const QString& text, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return l;
}

} // namespace

QDialog* ZeigeUeber(Hauptfenster& fenster)
{
    auto* dialog = new QDialog(&fenster.Fenster());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("Ueber"));
    dialog->setWindowTitle(Text(QT_TRANSLATE_NOOP("Ueber", "Über Parabolix")));
    auto* spalte = new QVBoxLayout(dialog);

    QLabel* kopf =
        Zeile(Text(QT_TRANSLATE_NOOP("Ueber", "Parabolix %1")).arg(Programmversion()), dialog);
    QFont fett = kopf->font();
    fett.setBold(true);
    // Relative to the label's own font: 10 pt becomes 14 pt.
    fett.setPointSizeF(fett.pointSizeF() * 1.4);
    kopf->setFont(fett);
    spalte->addWidget(kopf);
    spalte->addWidget(Zeile(
        Text(QT_TRANSLATE_NOOP("Ueber",
                               "Ein Unterrichtsprogramm: Es zeigt einen Wurf als Überlagerung "
                               "einer gleichförmigen Bewegung in Abwurfrichtung und eines "
                               "freien Falls.")),
        dialog));
    spalte->addWidget(Zeile(
        Text(QT_TRANSLATE_NOOP("Ueber", "Lizenz: GNU General Public License, Version 3 oder später "
                                        "(GPL-3.0-or-later).")),
        dialog));
    spalte->addWidget(Zeile(Text(QT_TRANSLATE_NOOP("Ueber", "Verwendete Bibliotheken:")), dialog));
    auto* tafel = new QFormLayout;
    for (const Bibliothek& b : Bibliotheken()) {
        QLabel* name = Zeile(b.name, dialog);
        tafel->addRow(name, Zeile(b.version, dialog));
    }
    // The form layout was made without a parent; the column takes ownership here.
    spalte->addLayout(tafel);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so it arrives as rejected().
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    spalte->addWidget(knoepfe);
    // open() returns at once and blocks only the main window, so the caller gets the dialog while
    // it is showing.
    dialog->open();
    return dialog;
}
