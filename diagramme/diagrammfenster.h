// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Diagramme": x, y and vy over t of the value table's marks, each on the exact
// curve of its motion, and the value table itself to read and copy; a measured series as
// crosses in x and y and as a table of its own.
#pragma once

#include "modell/kurven.h"
#include "schnittstelle/diagrammschnittstelle.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstddef>

class QChart;
class QAbstractItemModel;
class QChartView;
class QGraphicsRectItem;
class QLineSeries;
class QScatterSeries;
class QTabWidget;
class QTableView;
class QValueAxis;
class Markenschicht;
class Energieseite;
class Winkelseite;
class Messreihenmodell;
class Messwertmodell;
enum class Bewegung;

class Diagrammfenster : public QWidget, public Diagrammanzeige
{
    Q_OBJECT
public:
    Diagrammfenster(const Messtabelle& tabelle, const Messreihenquelle& reihe,
                    Diagrammdienste& dienste, QWidget* hauptfenster);

    QWidget* Fenster() override { return this; }
    void TabelleGeleert() override;
    void ZeileAngefuegt() override;
    void MessreiheGeaendert() override;
    void WurfGeaendert(const Winkelwurf& wurf) override;
    void ZeigeWinkel() override;
    void VergleichGeaendert() override;

    // Brings the charts and the table up to the value table now rather than once the event
    // loop turns.
    void Nachfuehren();
    // Fits the axes to the rows again, which a run lets grow in steps; done by itself half a
    // second after the last row came.
    void AchsenStraffen();
    // The least time between two updates of the charts while rows keep coming.
    void SetzeMindestabstand(int ms);
    // The table's chosen cells onto the clipboard, as tab-separated lines.
    void KopiereAuswahl() const;
    void KopiereReihenauswahl() const;

    QChartView* xAnsicht() const { return m_diagramme[X].ansicht; }
    QChartView* yAnsicht() const { return m_diagramme[Y].ansicht; }
    QChartView* vyAnsicht() const { return m_diagramme[VY].ansicht; }
    QTabWidget* reiter() const { return m_reiter; }
    QTableView* werteansicht() const { return m_werteansicht; }
    QTableView* reihenansicht() const { return m_reihenansicht; }
    Energieseite* energieseite() const { return m_energie; }
    Winkelseite* winkelseite() const { return m_winkel; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    enum Art { X, Y, VY };
    struct Reihe {
        QLineSeries* kurve = nullptr; // null where the motion has no part in the chart
        QScatterSeries* marken = nullptr;
        Markenschicht* schicht = nullptr; // paints the marks
    };
    struct Diagramm {
        QChart* chart = nullptr;
        QChartView* ansicht = nullptr;
        QValueAxis* t = nullptr;
        QValueAxis* wert = nullptr;
        QGraphicsRectItem* hinweis = nullptr; // with the text on it
        std::array<Reihe, 4> reihen;          // by motion
        QScatterSeries* kreuze = nullptr;     // the measured series; null in vy
        Markenschicht* kreuzschicht = nullptr;
        std::array<QScatterSeries*, 5> vergleich{}; // the kept throws' marks; none in vy
    };

    void BaueDiagramm(Art art, const QString& titel, const QString& wertachse);
    Reihe NeueReihe(Diagramm& d, Bewegung b);
    void NeueKreuze(Diagramm& d);
    QTableView* NeueTabelle(QAbstractItemModel* modell, const QString& name,
                            void (Diagrammfenster::*kopierer)() const);
    void ZeigeMessreihe();
    void ZeigeVergleich();
    void NeueVergleichsreihen(Diagramm& d);
    // The series and the kept throws' marks, which the axes fit too.
    Messreihe Mitzupassen() const;
    // Wide enough for the value table's columns without scrolling sideways.
    int Tabellenbreite() const;
    void Vormerken();
    void ZeigeNurGewaehlte();
    void SetzeAchsen(const Achsen& achsen);
    // The exact curves from t = 0 to the ideal throw's last mark in the table.
    Kurven KurvenBisZurLetztenMarke() const;
    void ZeigeMenue(QChartView* ansicht, const QPoint& ort);

    const Messtabelle& m_tabelle;
    const Messreihenquelle& m_reihe;
    Diagrammdienste& m_dienste;
    std::array<Diagramm, 3> m_diagramme;
    QTabWidget* m_reiter = nullptr;
    QTableView* m_werteansicht = nullptr;
    Messwertmodell* m_modell = nullptr;
    QTableView* m_reihenansicht = nullptr;
    Messreihenmodell* m_reihenmodell = nullptr;
    int m_diagrammseite = -1; // the tabs' indices
    int m_reihenseite = -1;
    Energieseite* m_energie = nullptr;
    int m_energieseite = -1;
    Winkelseite* m_winkel = nullptr;
    bool m_nachholen = false;  // the charts were left behind while another tab was shown
    std::size_t m_gezeigt = 0; // rows of the table that the marks show
    bool m_geleert = true;     // the marks must be rebuilt from the first row
    bool m_vorgemerkt = false; // a queued Nachfuehren is on its way
    bool m_reiheNeu = false;   // the axes must fit the series anew
    int m_mindestabstand = 200;
    QElapsedTimer m_seitLetztem;
    QTimer m_warten;
    QTimer m_straffen;
    Achsen m_achsen;
    bool m_achsenGesetzt = false;
};
