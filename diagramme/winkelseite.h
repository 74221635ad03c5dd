// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "Winkel": the range to the ground line, and the apex height and the time of flight,
// over the launch angle from 0° to 90°, for the throw's speed, start height and world, with air
// a second curve each; the largest range and the current angle marked. Ctrl+C copies the table.
#pragma once

#include "modell/kurven.h"
#include "modell/winkelweite.h"
#include "schnittstelle/diagrammschnittstelle.h"

#include <QWidget>
#include <optional>
#include <vector>

class QChart;
class QLabel;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class Diagrammdienste;

class Winkelseite : public QWidget
{
public:
    explicit Winkelseite(Diagrammdienste& dienste, QWidget* eltern = nullptr);

    // The curves follow the throw, once the tab is shown; a change of the angle alone only
    // moves its line.
    void Setze(const Winkelwurf& wurf);
    // The table onto the clipboard, as tab-separated lines with a header.
    void KopiereWerte() const;

    QChartView* weitenansicht() const { return m_weite.ansicht; }
    QChartView* scheitelansicht() const { return m_scheitel.ansicht; }
    // The labels of the largest range, the one in air empty without air.
    QString groesstweite() const { return m_groesstweite; }
    QString groesstweiteLuft() const { return m_groesstweiteLuft; }
    QLabel* spitzen() const { return m_spitzen; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    struct Diagramm {
        QChart* chart = nullptr;
        QChartView* ansicht = nullptr;
        QValueAxis* winkel = nullptr;
        QValueAxis* wert = nullptr;
        QLineSeries* jetzt = nullptr; // the current angle
        std::optional<Achsteilung> achse;
    };
    Diagramm NeuesDiagramm(const QString& titel, const QString& achse);
    QLineSeries* NeueKurve(Diagramm& d, QValueAxis* achse, const QString& name, bool luft,
                           Qt::PenStyle strich = Qt::SolidLine);
    QScatterSeries* NeueSpitze(Diagramm& d, bool luft);
    void Rechne();
    void SetzeWinkel(int winkel);
    void ZeigeMenue(QChartView* ansicht, const QPoint& ort);

    Diagrammdienste& m_dienste;
    Diagramm m_weite, m_scheitel;
    QValueAxis* m_zeit = nullptr;
    std::optional<Achsteilung> m_zeitachse;
    QLineSeries *m_weiteOhne = nullptr, *m_weiteLuft = nullptr;
    QLineSeries *m_hoeheOhne = nullptr, *m_hoeheLuft = nullptr;
    QLineSeries *m_zeitOhne = nullptr, *m_zeitLuft = nullptr;
    QScatterSeries *m_spitzeOhne = nullptr, *m_spitzeLuft = nullptr;
    QLabel* m_spitzen = nullptr; // the lines of the largest ranges
    QString m_groesstweite, m_groesstweiteLuft;
    std::optional<Winkelwurf> m_wurf;      // the throw set
    std::optional<Winkelwurf> m_gerechnet; // the throw the curves are for
    std::vector<Winkelwerte> m_ohne, m_luft;
};
