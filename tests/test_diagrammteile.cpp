// SPDX-License-Identifier: GPL-3.0-or-later
// Parts of the diagram window on their own: the value table's columns measured only where rows
// come.
#include "diagramme/spaltenbreiten.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

class TestDiagrammteile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void spaltenWieNachInhalt();
};

// Rows coming one by one, one changed and the model reset: the columns are as wide as a
// header resizing to the contents makes them.
void TestDiagrammteile::spaltenWieNachInhalt()
{
    QStandardItemModel modell(0, 3);
    modell.setHorizontalHeaderLabels(
        {QStringLiteral("t in s"), QStringLiteral("x in cm"), QStringLiteral("y in cm")});
    QTableView gemessen;
    gemessen.setModel(&modell);
    FolgeDenZeilen(gemessen);
    QTableView vergleich;
    vergleich.setModel(&modell);
    vergleich.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const auto gleich = [&] {
        vergleich.horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
        for (int s = 0; s < modell.columnCount(); ++s)
            if (gemessen.columnWidth(s) != vergleich.columnWidth(s))
                return false;
        return true;
    };
    QVERIFY(gleich());
    QCOMPARE(gemessen.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    for (int i = 0; i < 30; ++i) {
        const double t = i * 0.5;
        modell.appendRow({new QStandardItem(QString::number(t, 'f', 2)),
                          new QStandardItem(QString::number(150 * t, 'f', 1)),
                          new QStandardItem(QString::number(-490.5 * t * t, 'f', 1))});
        QVERIFY2(gleich(), qPrintable(QStringLiteral("after row %1").arg(i)));
    }
    modell.item(3, 1)->setText(QStringLiteral("123456789,0"));
    QVERIFY(gleich());
    modell.setRowCount(2);
    QVERIFY(gleich());
    modell.clear();
    modell.setHorizontalHeaderLabels({QStringLiteral("t")});
    QVERIFY(gleich());
}

QTEST_MAIN(TestDiagrammteile)
#include "test_diagrammteile.moc"
