// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/eingabe.h"

#include "hilfsmittel/meldung.h"
#include "modell/zahltext.h"

#include <QCoreApplication>
#include <QLineEdit>

// Turns the field's text into a whole number with WandleGanzzahl, reports wrong input in message
// boxes and gives the verdict through `code`.
std::int32_t PruefeEingabe(QLineEdit* edit, std::int32_t min, std::int32_t max, std::int32_t& code)
{
    const Umwandlung u = WandleGanzzahl(edit->text());
    code = u.code;
    const QString bereich =
        QCoreApplication::translate("Eingabe", "Der Wert muß zwischen %1 und %2 liegen!")
            .arg(IntText(min, 0), IntText(max, 0));
    if (code != 0) {
        ZeigeFehler(QCoreApplication::translate("Eingabe", "fehlerhafte Eingabe"),
                    QCoreApplication::translate("Eingabe", "Fehler im Ausdruck"));
        edit->setFocus();
    }
    if (u.zahl < min || u.zahl > max) {
        ZeigeFehler(QCoreApplication::translate("Eingabe", "Falscher Wertebereich"), bereich);
        code = -1;
        edit->setFocus();
    }
    // The number comes back even when refused, so callers must look at `code` first: with 0 to 100
    // allowed, "400" returns 400 and sets -1.
    return u.zahl;
}
