// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Diagramme": x over t and y over t of the value table's marks, each on the exact
// curve of its motion.
#pragma once

#include "modell/kurven.h"
#include "schnittstelle/diagrammschnittstelle.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstddef>

class QChart;
class QChartView;
class QGraphicsRectItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class Diagrammfenster : public QWidget, public Diagrammanzeige
{
    Q_OBJECT
public:
    Diagrammfenster(const Messtabelle& tabelle, Diagrammdienste& dienste, QWidget* hauptfenster);

    QWidget* Fenster() override { return this; }
    void TabelleGeleert() override;
    void ZeileAngefuegt() override;

    // Brings the charts up to the table now rather than once the event loop turns.
    void Nachfuehren();
    // Fits the axes to the rows again, which a run lets grow in steps; done by itself half a
    // second after the last row came.
    void AchsenStraffen();
    // The least time between two updates of the charts while rows keep coming.
    void SetzeMindestabstand(int ms);

    QChartView* xAnsicht() const { return m_xAnsicht; }
    QChartView* yAnsicht() const { return m_yAnsicht; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    struct Reihe {
        QLineSeries* kurve = nullptr;
        QScatterSeries* marken = nullptr;
    };
    struct Diagramm {
        QChart* chart = nullptr;
        QValueAxis* t = nullptr;
        QValueAxis* wert = nullptr;
        QGraphicsRectItem* hinweis = nullptr; // with the text on it
    };

    QChartView* BaueAnsicht(Diagramm& d, const QString& titel, const QString& wertachse);
    Reihe NeueReihe(Diagramm& d, int bewegung);
    void Vormerken();
    void SetzeAchsen(const Achsen& achsen);
    // The exact curves from t = 0 to the last mark of the table.
    Kurven KurvenBisZurLetztenMarke() const;
    void ZeigeMenue(QChartView* ansicht, const QPoint& ort);

    const Messtabelle& m_tabelle;
    Diagrammdienste& m_dienste;
    Diagramm m_x, m_y;
    QChartView* m_xAnsicht = nullptr;
    QChartView* m_yAnsicht = nullptr;
    Reihe m_xWurf, m_xGleichf, m_yWurf, m_yFall, m_yGleichf;
    std::size_t m_gezeigt = 0; // rows of the table that the marks show
    bool m_geleert = true;     // the marks must be rebuilt from the first row
    bool m_vorgemerkt = false; // a queued Nachfuehren is on its way
    int m_mindestabstand = 200;
    QElapsedTimer m_seitLetztem;
    QTimer m_warten;
    QTimer m_straffen;
    Achsen m_achsen;
    bool m_achsenGesetzt = false;
};
