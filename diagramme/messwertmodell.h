// SPDX-License-Identifier: GPL-3.0-or-later
// The value table as a table model, for a view that is read rather than looked at: nine
// columns, thirteen while the run met air, with the headers and the decimals of the copied
// values.
#pragma once

#include "modell/messzeile.h"

#include <QAbstractTableModel>
#include <QStringList>

class Messtabelle;

class Messwertmodell : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit Messwertmodell(const Messtabelle& tabelle, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;

    // The table was emptied: the view forgets its rows at once.
    void Geleert();
    // The rows that came since: appended for the view. The table keeps its rows in time
    // order, so a row may have come between others; the rows after it are then told changed.
    void Nachfuehren();

private:
    const Messtabelle& m_tabelle;
    const QStringList m_koepfe;
    int m_spalten = 0;  // columns the view was told of
    int m_zeilen = 0;   // rows the view was told of
    Messzeile m_letzte; // the last of them
};
