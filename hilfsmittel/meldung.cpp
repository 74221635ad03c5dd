// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/meldung.h"

#include "modell/meldungstext.h"

#include <QMessageBox>

namespace {

// Shows a message box and waits until it is closed. The three public functions differ only in the
// icon they pass to Zeige, which has Meldungsaufteilung divide the text and the details between
// the box and its details area.
void Zeige(QMessageBox::Icon symbol, const QString& ueberschrift, const QString& text,
           const QString& einzelheiten)
{
    const Meldungsteile teile = Meldungsaufteilung(text, einzelheiten);
    QMessageBox box(symbol, Gekuerzt(Sichtbar(ueberschrift, false), ZitatHoechstens), teile.text,
                    QMessageBox::Ok);
    // Qt's automatic format would take a tag in a file's name for markup.
    box.setTextFormat(Qt::PlainText);
    if (!teile.einzelheiten.isEmpty())
        box.setDetailedText(teile.einzelheiten);
    // The box has no parent window to block, so the modality has to cover the whole application.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void ZeigeFehler(const QString& ueberschrift, const QString& text, const QString& einzelheiten)
{
    Zeige(QMessageBox::Critical, ueberschrift, text, einzelheiten);
}

void ZeigeWarnung(const QString& ueberschrift, const QString& text, const QString& einzelheiten)
{
    Zeige(QMessageBox::Warning, ueberschrift, text, einzelheiten);
}

void ZeigeHinweis(const QString& ueberschrift, const QString& text, const QString& einzelheiten)
{
    Zeige(QMessageBox::Information, ueberschrift, text, einzelheiten);
}
