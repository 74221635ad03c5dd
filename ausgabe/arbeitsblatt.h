// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet: the picture at its true scale with numbered marks and a table for the
// students' measurements, shown in a print preview.
#pragma once

#include "modell/nummernlage.h"

#include <functional>
#include <vector>

class QDate;
class QPainter;
class QPrintPreviewDialog;
class QRectF;
class Hauptfenster;
struct Fensterstand;

// Shows the preview until the user closes it. Replaceable, so a test looks at the dialog
// instead of waiting for a user.
using Vorschauanzeige = std::function<void(QPrintPreviewDialog& vorschau)>;
Vorschauanzeige& Arbeitsblattanzeige();

// The page inside `seite`, in device units of which `proMm` make a millimetre; `messwerte`
// fills the table with the program's values, as for the teacher's answer sheet. Returns the
// numbered marks with where their numbers stand.
std::vector<Blattnummer> MaleArbeitsblatt(QPainter& maler, const QRectF& seite, double proMm,
                                          const Fensterstand& stand, bool messwerte,
                                          const QDate& datum);

void ArbeitsblattDrucken(Hauptfenster& f);
