// SPDX-License-Identifier: GPL-3.0-or-later
// The one way to a message box: modal, no owner window, a single OK button. Its text is
// always plain text, whatever a file's name or contents hold, and the box stays smaller than
// the screen: what does not fit, and the details given, go into the box's details.
#pragma once

#include <QString>

// Returns when the user has closed the box.
void ZeigeFehler(const QString& ueberschrift, const QString& text,
                 const QString& einzelheiten = {});
// The same with the warning icon, for what was done only in part.
void ZeigeWarnung(const QString& ueberschrift, const QString& text,
                  const QString& einzelheiten = {});
// The same with the information icon, for what is no error.
void ZeigeHinweis(const QString& ueberschrift, const QString& text,
                  const QString& einzelheiten = {});
