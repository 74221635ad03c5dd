// SPDX-License-Identifier: GPL-3.0-or-later
// Parts of the diagram window on their own: the picture each mark is stamped with, and the
// value table's columns measured only where rows come.
#include "diagramme/markenbild.h"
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
    void markenbild_data();
    void markenbild();
    void spaltenWieNachInhalt();
};

void TestDiagrammteile::markenbild_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("hohl");
    QTest::addColumn<qreal>("verhaeltnis");
    QTest::newRow("ring") << int(QScatterSeries::MarkerShapeCircle) << true << 1.0;
    QTest::newRow("ring, scaled by 2") << int(QScatterSeries::MarkerShapeCircle) << true << 2.0;
    QTest::newRow("square") << int(QScatterSeries::MarkerShapeRectangle) << true << 1.0;
    QTest::newRow("triangle") << int(QScatterSeries::MarkerShapeTriangle) << false << 1.0;
}

// The picture holds the outline as a drawn shape shows it, centred on the point: a hollow
// mark is see-through in its middle and coloured on its rim at mid-height, left and right
// alike; a filled one is coloured in its middle.
void TestDiagrammteile::markenbild()
{
    QFETCH(int, form);
    QFETCH(bool, hohl);
    QFETCH(qreal, verhaeltnis);
    const QColor farbe(0x00, 0x72, 0xb2);
    const QImage bild = Markenbild(QScatterSeries::MarkerShape(form), 16, QPen(farbe, 2),
                                   hohl ? QBrush(Qt::NoBrush) : QBrush(farbe), verhaeltnis);
    const int seite = qRound(18 * verhaeltnis);
    QCOMPARE(bild.size(), QSize(seite, seite));
    QCOMPARE(bild.devicePixelRatio(), verhaeltnis);
    const int mitte = seite / 2;
    QCOMPARE(qAlpha(bild.pixel(mitte, mitte)) == 0, hohl);
    if (form != QScatterSeries::MarkerShapeTriangle) {
        const QRgb links = bild.pixel(qRound(verhaeltnis), mitte);
        QCOMPARE(qAlpha(links), 255);
        QCOMPARE(links, bild.pixel(seite - 1 - qRound(verhaeltnis), mitte));
        QCOMPARE(qAlpha(bild.pixel(0, 0)) > 0, form == QScatterSeries::MarkerShapeRectangle);
    }
}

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
