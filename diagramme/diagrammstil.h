// SPDX-License-Identifier: GPL-3.0-or-later
// What every chart of the diagram window shares: its look, and axes set only where they changed.
#pragma once

#include "modell/kurven.h"

#include <optional>

class QChart;
class QString;
class QValueAxis;

// A bold title, the program's language without thousands separators, the legend below, narrow
// margins and a plain white background: the theme's gradient with round corners costs a fifth
// of each paint.
void RichteDiagrammEin(QChart& chart, const QString& titel);

// Each change lays the axis' labels out anew, so only what changed is set; `alt` follows.
void SetzeAchse(QValueAxis& achse, const Achsteilung& neu, std::optional<Achsteilung>& alt);
