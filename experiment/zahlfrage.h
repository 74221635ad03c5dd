// SPDX-License-Identifier: GPL-3.0-or-later
// Asks for a number greater than 0, typed with a decimal comma or point.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Empty when the user cancels. `vorschlag` stands in the field at first.
using Zahlabfrage = std::function<std::optional<double>(
    QWidget* eltern, const QString& titel, const QString& frage, const QString& vorschlag)>;
// The real dialog unless a test put its own answer in place.
Zahlabfrage& Zahlfrage();

// Asks through Zahlfrage() until the number lies between `min` and `max`, answering one outside
// with the range as the input fields do, or until the question is cancelled.
std::optional<double> ZahlZwischen(double min, double max, QWidget* eltern, const QString& titel,
                                   const QString& frage, const QString& vorschlag);

// The dialog: asks again, with a message, until the text is such a number or is cancelled.
std::optional<double> Zahldialog(QWidget* eltern, const QString& titel, const QString& frage,
                                 const QString& vorschlag);
