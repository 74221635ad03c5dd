// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "Energie": the kinetic and the potential energy per unit of mass and their sum over
// t, of the throw and of the throw in air, as marks at the value table's rows on their exact
// curves; Ctrl+C copies the values at the marks.
#pragma once

#include "modell/kurven.h"

#include <QWidget>
#include <array>
#include <cstddef>
#include <optional>

class QChart;
class QChartView;
class QGraphicsRectItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class Markenschicht;
class Messtabelle;
class Diagrammdienste;
enum class Bewegung;
enum class Energieart;

class Energieseite : public QWidget
{
public:
    Energieseite(const Messtabelle& tabelle, Diagrammdienste& dienste, QWidget* eltern = nullptr);

    // The table was emptied: the marks are built anew from its first row.
    void Geleert();
    // Brings the chart up to the table.
    void Nachfuehren();
    // The values at the marks onto the clipboard, as tab-separated lines with a header.
    void KopiereWerte() const;

    QChartView* ansicht() const { return m_ansicht; }

private:
    struct Reihe {
        QLineSeries* kurve = nullptr;
        QScatterSeries* marken = nullptr;
        Markenschicht* schicht = nullptr;
    };
    Reihe NeueReihe(Bewegung b, Energieart art);
    Reihe& ReiheVon(std::size_t bewegung, Energieart art);
    void ZeigeMenue(const QPoint& ort);
    void SetzeAchsen(double tMax, double eMin, double eMax);

    const Messtabelle& m_tabelle;
    Diagrammdienste& m_dienste;
    QChart* m_chart = nullptr;
    QChartView* m_ansicht = nullptr;
    QValueAxis* m_t = nullptr;
    QValueAxis* m_e = nullptr;
    QGraphicsRectItem* m_hinweis = nullptr;
    std::array<std::array<Reihe, 3>, 2> m_reihen; // by energiebewegungen, then energiearten
    std::size_t m_gezeigt = 0;                    // rows of the table that the marks show
    bool m_geleert = true;
    std::optional<Achsteilung> m_tAchse, m_eAchse;
};
