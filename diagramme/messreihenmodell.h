// SPDX-License-Identifier: GPL-3.0-or-later
// The measured series as a table model: t, x, y and, after a fit, each point's distance from
// the model. A series may have 100,000 points, so the view asks for the cells it shows.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class Messreihenquelle;

class Messreihenmodell : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit Messreihenmodell(const Messreihenquelle& quelle, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;

    // The series was replaced, removed or fitted: the view takes it in anew.
    void Neu();

private:
    const Messreihenquelle& m_quelle;
    QStringList m_koepfe;
    int m_zeilen = 0; // what the view was told of
};
