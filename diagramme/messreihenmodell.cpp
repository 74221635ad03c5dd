// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/messreihenmodell.h"

#include "modell/messreihenzellen.h"
#include "schnittstelle/diagrammschnittstelle.h"

// Hands a view the cells of a measured series straight from its source, keeping for itself just
// the row count and the headers. The number of headers is the number of columns, so both change
// together. The model does not watch the source: whoever changes the series must call Neu, which
// takes both in again and resets the view.
Messreihenmodell::Messreihenmodell(const Messreihenquelle& quelle, QObject* eltern)
    : QAbstractTableModel(eltern)
    , m_quelle(quelle)
{
    Neu();
}

int Messreihenmodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : m_zeilen;
}

int Messreihenmodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : int(m_koepfe.size());
}

QVariant Messreihenmodell::data(const QModelIndex& index, int rolle) const
{
    // The series may have changed a moment before the view hears of it.
    if (!index.isValid() || index.row() >= m_quelle.Punkte().size())
        return {};
    switch (rolle) {
    case Qt::DisplayRole:
        return Messreihenzelle(m_quelle.Punkte(), m_quelle.Abstaende(), index.row(),
                               index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant Messreihenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole)
        return {};
    if (richtung == Qt::Vertical)
        return abschnitt + 1;
    return m_koepfe.value(abschnitt);
}

void Messreihenmodell::Neu()
{
    beginResetModel();
    // Changed only between begin and end of the reset, so the view never meets a count it was not
    // told of.
    m_zeilen = int(m_quelle.Punkte().size());
    // The distances decide here whether their column has a header, and so whether it exists.
    m_koepfe = Messreihenkoepfe(MitAbstaenden(m_quelle.Punkte(), m_quelle.Abstaende()));
    endResetModel();
}
