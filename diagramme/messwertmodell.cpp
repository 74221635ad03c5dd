// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/messwertmodell.h"

#include "modell/ausgabetext.h"
#include "schnittstelle/diagrammschnittstelle.h"

// Shows the rows of the value table to a view, reading each cell from the table when asked. It
// remembers what the view was last told: the counts of rows and columns and the last row.
// Nachfuehren compares this with the table to announce what came since, and Geleert starts over
// with a reset. Neither runs by itself when the table changes, so they must be called from
// outside.
Messwertmodell::Messwertmodell(const Messtabelle& tabelle, QObject* eltern)
    : QAbstractTableModel(eltern)
    , m_tabelle(tabelle)
    , m_koepfe(Spaltenkoepfe(true))
{
    Geleert();
}

int Messwertmodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : m_zeilen;
}

int Messwertmodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : m_spalten;
}

QVariant Messwertmodell::data(const QModelIndex& index, int rolle) const
{
    const std::vector<Messzeile>& zeilen = m_tabelle.Zeilen();
    // The table may have been emptied a moment before the view hears of it.
    if (!index.isValid() || std::size_t(index.row()) >= zeilen.size())
        return {};
    switch (rolle) {
    case Qt::DisplayRole:
        return Zelle(zeilen[std::size_t(index.row())], index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant Messwertmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole)
        return {};
    if (richtung == Qt::Vertical)
        return abschnitt + 1;
    return m_koepfe.value(abschnitt);
}

void Messwertmodell::Geleert()
{
    beginResetModel();
    const std::vector<Messzeile>& zeilen = m_tabelle.Zeilen();
    m_zeilen = int(zeilen.size());
    // The columns of the throw in air come and go with a new run.
    m_spalten = int(Spaltenkoepfe(m_tabelle.k() > 0).size());
    // An empty vector has no last row to read, so a blank one takes its place.
    m_letzte = zeilen.empty() ? Messzeile{} : zeilen.back();
    endResetModel();
}

void Messwertmodell::Nachfuehren()
{
    const std::vector<Messzeile>& zeilen = m_tabelle.Zeilen();
    const int jetzt = int(zeilen.size());
    if (jetzt < m_zeilen) { // emptied and filled again before the view heard of it
        Geleert();
        return;
    }
    // With 5 rows before and now, the range below would run from 5 to 4, which Qt does not accept.
    if (jetzt == m_zeilen)
        return;
    const int vorher = m_zeilen;
    // A row sorted in earlier pushes the last known row off its place. With times 1, 2, 4 known
    // and 3 arriving, index 2 holds 3 instead of 4. With no row known there is nothing to compare.
    const bool dazwischen = vorher > 0 && !(zeilen[std::size_t(vorher - 1)] == m_letzte);
    // The view is told of growth at the end wherever the new rows went; the signal below then has
    // it read the old places again.
    beginInsertRows({}, vorher, jetzt - 1);
    m_zeilen = jetzt;
    m_letzte = zeilen.back();
    endInsertRows();
    if (dazwischen)
        Q_EMIT dataChanged(index(0, 0), index(vorher - 1, m_spalten - 1), {Qt::DisplayRole});
}
