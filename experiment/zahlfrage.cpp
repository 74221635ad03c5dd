// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/zahlfrage.h"

#include "hilfsmittel/meldung.h"
#include "modell/fotomassstab.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLocale>

// Asks for a number through a replaceable function and repeats the question until the answer fits
// or is cancelled. Zahlfrage returns a reference to one static function object, at first
// Zahldialog, so an assignment to it changes what later ZahlZwischen calls ask. Zahldialog refuses
// text without a positive number; ZahlZwischen adds the range.
Zahlabfrage& Zahlfrage()
{
    static Zahlabfrage frage = Zahldialog;
    return frage;
}

std::optional<double> ZahlZwischen(double min, double max, QWidget* eltern, const QString& titel,
                                   const QString& frage, const QString& vorschlag)
{
    QString text = vorschlag;
    for (;;) {
        const std::optional<double> zahl = Zahlfrage()(eltern, titel, frage, text);
        // Both bounds are allowed values; a cancelled question passes through as empty.
        if (!zahl || (*zahl >= min && *zahl <= max))
            return zahl;
        ZeigeFehler(
            titel, QCoreApplication::translate("Eingabe", "Der Wert muß zwischen %1 und %2 liegen!")
                       .arg(QLocale().toString(min), QLocale().toString(max, 'f', 0)));
        text = QLocale().toString(*zahl);
    }
}

std::optional<double> Zahldialog(QWidget* eltern, const QString& titel, const QString& frage,
                                 const QString& vorschlag)
{
    QString text = vorschlag;
    for (;;) {
        bool ok = false;
        // The typed text is kept, so after a refusal it stands in the field for correction.
        text = QInputDialog::getText(eltern, titel, frage, QLineEdit::Normal, text, &ok);
        if (!ok)
            return std::nullopt;
        if (const std::optional<double> zahl = PositiveZahl(text))
            return zahl;
        ZeigeFehler(titel, QCoreApplication::translate("Foto", "„%1“ ist keine Zahl größer als 0.")
                               .arg(text.left(100)));
    }
}
