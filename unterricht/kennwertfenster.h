// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Kennwerte": the characteristic values of the throw the picture shows, that of the
// latest run or redraw (before any, of the parameters as set), to read and to copy into a
// spreadsheet.
#pragma once

#include "modell/kennwerte.h"
#include "modell/parameter.h"

#include <QWidget>

class QLabel;
class QTableWidget;
class Hauptfenster;

class Kennwertfenster : public QWidget
{
    Q_OBJECT
public:
    explicit Kennwertfenster(Hauptfenster& hauptfenster);

    QTableWidget* tabelle() const { return m_tabelle; }
    // Which throw the values belong to.
    QLabel* wurfzeile() const { return m_wurfzeile; }
    // The line naming the throw, then header and rows as tab-separated text, onto the
    // clipboard.
    void Kopieren() const;

private:
    void Zeige(const Parameter& wurf);

    QLabel* m_wurfzeile = nullptr;
    QTableWidget* m_tabelle = nullptr;
    Parameter m_wurf{};
    Kennwerte m_werte;
    std::optional<Kennwerte> m_luft;
};

// Opens the window beside the main window, or raises it when it is open.
void ZeigeKennwerte(Hauptfenster& hauptfenster);
