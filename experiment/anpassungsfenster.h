// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Anpassung": the model fitted to the measured series, its values with their
// uncertainties, to read, to copy and to take over into the main window's fields.
#pragma once

#include "modell/anpassung.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class Hauptfenster;
class Messreihenstand;

class Anpassungsfenster : public QWidget
{
    Q_OBJECT
public:
    Anpassungsfenster(Hauptfenster& hauptfenster, Messreihenstand& stand);

    QTableWidget* tabelle() const { return m_tabelle; }
    QCheckBox* gMitbestimmen() const { return m_gMitbestimmen; }
    // Always offered; it can be ticked while the world has air.
    QCheckBox* luftMitbestimmen() const { return m_luftMitbestimmen; }
    QPushButton* uebernehmen() const { return m_uebernehmen; }
    // Says why there are no numbers, in place of the table.
    QLabel* meldung() const { return m_meldung; }
    // Under the table: what the numbers alone do not say, such as a fit that does not fit.
    QLabel* hinweis() const { return m_hinweis; }
    const Anpassung& anpassung() const { return m_anpassung; }

    // Header and rows as tab-separated text onto the clipboard.
    void Kopieren() const;
    // Speed and angle into their fields, as if typed and confirmed, and the strobe interval
    // where the series' times step evenly by one the field takes.
    void Uebernehmen();

private:
    void Passe();

    Hauptfenster& m_hauptfenster;
    Messreihenstand& m_stand;
    QTableWidget* m_tabelle = nullptr;
    QLabel* m_meldung = nullptr;
    QLabel* m_hinweis = nullptr;
    QCheckBox* m_gMitbestimmen = nullptr;
    QCheckBox* m_luftMitbestimmen = nullptr;
    QPushButton* m_uebernehmen = nullptr;
    Anpassung m_anpassung;
    std::optional<int> m_blitzabstand; // 1/100 s, of the series behind the latest fit
    int m_g = 0;                       // cm/s², the gravity of the latest fit
    double m_k = 0;                    // 1/m, the world's drag at the latest fit
};

// Opens the window beside the main window, or raises it when it is open.
void ZeigeAnpassung(Hauptfenster& hauptfenster, Messreihenstand& stand);
