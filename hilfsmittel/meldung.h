// SPDX-License-Identifier: GPL-3.0-or-later
// The error message box: modal, no owner window, the error icon and a single OK button.
#pragma once

#include <QString>

// Returns when the user has closed the box.
void ZeigeFehler(const QString& ueberschrift, const QString& text);
// The same with the information icon, for what is no error.
void ZeigeHinweis(const QString& ueberschrift, const QString& text);
