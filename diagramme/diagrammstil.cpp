// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/diagrammstil.h"

#include <QChart>
#include <QFont>
#include <QLegend>
#include <QLocale>
#include <QValueAxis>

// Gives each chart the same look and brings an axis to a new division, skipping what already
// holds. The caller keeps one `alt` per axis and hands it to each call, since the comparison rests
// on it.
void RichteDiagrammEin(QChart& chart, const QString& titel)
{
    chart.setTitle(titel);
    QFont schrift = chart.titleFont();
    schrift.setBold(true);
    chart.setTitleFont(schrift);
    QLocale ort; // the program's language, without thousands separators as in its fields
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    chart.setLocale(ort);
    chart.setLocalizeNumbers(true);
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart.setMargins(QMargins(4, 4, 4, 4));
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundRoundness(0);
}

void SetzeAchse(QValueAxis& achse, const Achsteilung& neu, std::optional<Achsteilung>& alt)
{
    if (alt && *alt == neu)
        return;
    // An empty `alt` sets everything, as on an axis' first call. For 2 decimals the format becomes
    // "%.2f"; unchanged decimals leave it alone.
    if (!alt || alt->stellen != neu.stellen)
        achse.setLabelFormat(QStringLiteral("%.%1f").arg(neu.stellen));
    if (!alt || alt->striche != neu.striche)
        achse.setTickCount(neu.striche);
    achse.setRange(neu.von, neu.bis);
    alt = neu;
}
