// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/spaltenbreiten.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace {

// Widens the columns to hold the rows `von` to `bis`; with `neu`, first as narrow as their
// headers.
void Miss(QTableView& ansicht, int von, int bis, bool neu)
{
    const QAbstractItemModel* modell = ansicht.model();
    QHeaderView* kopf = ansicht.horizontalHeader();
    const int gitter = ansicht.showGrid() ? 1 : 0; // the view's measure takes in the grid line
    for (int spalte = 0; spalte < modell->columnCount(); ++spalte) {
        int breite = neu ? kopf->sectionSizeHint(spalte) : kopf->sectionSize(spalte);
        for (int zeile = von; zeile <= bis; ++zeile)
            breite = std::max(
                breite, ansicht.sizeHintForIndex(modell->index(zeile, spalte)).width() + gitter);
        if (breite != kopf->sectionSize(spalte))
            kopf->resizeSection(spalte, breite);
    }
}

} // namespace

void FolgeDenZeilen(QTableView& ansicht)
{
    ansicht.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const QAbstractItemModel* modell = ansicht.model();
    const auto alle = [&ansicht, modell] { Miss(ansicht, 0, modell->rowCount() - 1, true); };
    alle();
    // Rows gone or columns new: measured anew, as seldom as that happens.
    QObject::connect(modell, &QAbstractItemModel::modelReset, &ansicht, alle);
    QObject::connect(modell, &QAbstractItemModel::rowsRemoved, &ansicht, alle);
    QObject::connect(modell, &QAbstractItemModel::columnsInserted, &ansicht, alle);
    QObject::connect(
        modell, &QAbstractItemModel::rowsInserted, &ansicht,
        [&ansicht](const QModelIndex&, int von, int bis) { Miss(ansicht, von, bis, false); });
    QObject::connect(modell, &QAbstractItemModel::dataChanged, &ansicht,
                     [&ansicht](const QModelIndex& von, const QModelIndex& bis) {
                         Miss(ansicht, von.row(), bis.row(), false);
                     });
}
