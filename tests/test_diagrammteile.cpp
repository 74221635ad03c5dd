// SPDX-License-Identifier: GPL-3.0-or-later
// Parts of the diagram window on their own: the value table's columns measured only where rows
// come; the marks painted from a picture kept between updates.
#include "diagramme/markenschicht.h"
#include "diagramme/spaltenbreiten.h"
#include "diagramme/zeilenkopf.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// A chart of one scatter series on fixed axes, as the diagram window sets one up.
struct Streudiagramm {
    QChartView ansicht;
    QChart* chart = new QChart;
    QValueAxis* t = new QValueAxis;
    QValueAxis* wert = new QValueAxis;
    QScatterSeries* reihe = new QScatterSeries;
    Markenschicht* schicht = nullptr;

    Streudiagramm(QScatterSeries::MarkerShape form, qreal groesse, const QBrush& pinsel,
                  const QPen& stift, bool eigeneSchicht)
    {
        chart->legend()->hide();
        chart->setBackgroundBrush(Qt::white);
        chart->setBackgroundRoundness(0);
        chart->addAxis(t, Qt::AlignBottom);
        chart->addAxis(wert, Qt::AlignLeft);
        reihe->setMarkerShape(form);
        reihe->setMarkerSize(groesse);
        reihe->setBrush(pinsel);
        reihe->setPen(stift);
        chart->addSeries(reihe);
        reihe->attachAxis(t);
        reihe->attachAxis(wert);
        if (eigeneSchicht)
            schicht = new Markenschicht(*chart, *reihe, *t, *wert);
        Achsen(1, 10);
        ansicht.setChart(chart);
        ansicht.setRenderHint(QPainter::Antialiasing);
        ansicht.resize(400, 300);
        ansicht.show();
    }
    void Achsen(double tBis, double wertBis)
    {
        t->setRange(0, tBis);
        wert->setRange(-wertBis, wertBis);
    }
    QImage Bild() { return ansicht.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The largest difference of a colour channel between two pictures of one size.
int Abweichung(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int groesste = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            groesste = std::max({groesste, std::abs(qRed(p) - qRed(q)),
                                 std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return groesste;
}

QImage Kreuz()
{
    QImage bild(11, 11, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setPen(QPen(Qt::red, 2));
    maler.drawLine(1, 1, 10, 10);
    maler.drawLine(1, 10, 10, 1);
    return bild;
}

} // namespace

class TestDiagrammteile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void spaltenWieNachInhalt();
    void zeilenkopfWieQtsEigener();
    void markenWieVonQtCharts_data();
    void markenWieVonQtCharts();
    void schichtZwischenDenKurven();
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

// The row numbers' header, measured once per count of digits, is as large as Qt's own at every
// count, also after its font changed.
void TestDiagrammteile::zeilenkopfWieQtsEigener()
{
    QStandardItemModel modell(0, 1);
    Zeilenkopf kopf;
    kopf.setModel(&modell);
    QHeaderView vergleich(Qt::Vertical);
    vergleich.setModel(&modell);
    for (int zeilen : {1, 9, 10, 99, 100, 250, 1000, 3}) {
        modell.setRowCount(zeilen);
        QCOMPARE(kopf.sizeHint(), vergleich.sizeHint());
        for (int i = 0; i < 3; ++i) {
            modell.appendRow(new QStandardItem);
            QCOMPARE(kopf.sizeHint(), vergleich.sizeHint());
        }
    }
    QFont gross = kopf.font();
    gross.setPointSize(gross.pointSize() * 2);
    kopf.setFont(gross);
    vergleich.setFont(gross);
    QCOMPARE(kopf.sizeHint(), vergleich.sizeHint());
}

void TestDiagrammteile::markenWieVonQtCharts_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<qreal>("groesse");
    QTest::addColumn<QBrush>("pinsel");
    QTest::addColumn<QPen>("stift");
    const QColor blau(0x00, 0x72, 0xb2);
    QTest::newRow("ring") << int(QScatterSeries::MarkerShapeCircle) << 16.0
                          << QBrush(blau, Qt::NoBrush) << QPen(blau.darker(120), 2);
    QTest::newRow("hollow square") << int(QScatterSeries::MarkerShapeRectangle) << 10.0
                                   << QBrush(Qt::NoBrush) << QPen(QColor(0xd5, 0x5e, 0x00), 2);
    QTest::newRow("filled triangle")
        << int(QScatterSeries::MarkerShapeTriangle) << 8.0 << QBrush(QColor(0x00, 0x9e, 0x73))
        << QPen(QColor(0x00, 0x9e, 0x73).darker(130));
    QTest::newRow("cross picture") << int(QScatterSeries::MarkerShapeRectangle) << 11.0
                                   << QBrush(Kreuz()) << QPen(Qt::transparent);
}

// The marks painted from the kept picture are those Qt Charts paints itself, one by one as
// they come, after the axes changed and after all were replaced; the series' own items add
// nothing to them.
void TestDiagrammteile::markenWieVonQtCharts()
{
    QFETCH(int, form);
    QFETCH(qreal, groesse);
    QFETCH(QBrush, pinsel);
    QFETCH(QPen, stift);
    const auto gestalt = QScatterSeries::MarkerShape(form);
    Streudiagramm eigen(gestalt, groesse, pinsel, stift, true);
    Streudiagramm qt(gestalt, groesse, pinsel, stift, false);
    // Clear of the plot area's edges, where Qt Charts cuts its marks.
    QList<QPointF> punkte;
    for (int i = 4; i < 20; ++i)
        punkte.append({i * 0.05, 9 * std::sin(i * 0.4)});
    // Off the axes: left out, as Qt Charts leaves it out.
    punkte.append({0.5, 12});
    QCOMPARE(Abweichung(eigen.Bild(), qt.Bild()), 0);

    eigen.schicht->Setze(punkte.mid(0, 3));
    for (qsizetype i = 3; i < punkte.size(); i += 4) {
        eigen.schicht->Haenge(punkte.mid(i, 4));
        eigen.Bild();
    }
    QCOMPARE(eigen.reihe->points(), punkte);
    qt.reihe->replace(punkte);
    // Painted once through a picture rather than straight onto the view, the edges of a mark
    // may round differently by a step or two.
    QVERIFY(Abweichung(qt.Bild(), QImage(qt.Bild().size(), QImage::Format_RGB32)) > 100);
    QVERIFY(Abweichung(eigen.Bild(), qt.Bild()) <= 3);

    eigen.Achsen(2, 20);
    qt.Achsen(2, 20);
    QVERIFY(Abweichung(eigen.Bild(), qt.Bild()) <= 3);

    eigen.schicht->Setze(punkte.mid(5, 2));
    qt.reihe->replace(punkte.mid(5, 2));
    QVERIFY(Abweichung(eigen.Bild(), qt.Bild()) <= 3);
    eigen.schicht->Setze({});
    qt.reihe->clear();
    QCOMPARE(Abweichung(eigen.Bild(), qt.Bild()), 0);
}

// The layer stands where the series' own item stands: above a curve added before the series,
// below one added after it.
void TestDiagrammteile::schichtZwischenDenKurven()
{
    QChartView ansicht;
    auto* chart = new QChart;
    chart->legend()->hide();
    auto* t = new QValueAxis;
    auto* wert = new QValueAxis;
    chart->addAxis(t, Qt::AlignBottom);
    chart->addAxis(wert, Qt::AlignLeft);
    t->setRange(0, 4);
    wert->setRange(0, 4);
    const auto kurve = [&](const QColor& farbe, double hoehe) {
        auto* reihe = new QLineSeries;
        reihe->setPen(QPen(farbe, 6));
        reihe->append({{0, hoehe}, {4, hoehe}});
        chart->addSeries(reihe);
        reihe->attachAxis(t);
        reihe->attachAxis(wert);
    };
    const QColor vorher(0xd5, 0x5e, 0x00), marke(0x00, 0x72, 0xb2), nachher(0x00, 0x9e, 0x73);
    kurve(vorher, 1);
    auto* marken = new QScatterSeries;
    marken->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marken->setMarkerSize(20);
    marken->setBrush(marke);
    marken->setPen(QPen(marke));
    chart->addSeries(marken);
    marken->attachAxis(t);
    marken->attachAxis(wert);
    auto* schicht = new Markenschicht(*chart, *marken, *t, *wert);
    kurve(nachher, 3);
    const QList<QPointF> punkte{{1, 1}, {3, 3}};
    schicht->Setze(punkte);
    ansicht.setChart(chart);
    ansicht.resize(400, 300);
    ansicht.show();
    const QImage bild = ansicht.grab().toImage();
    const auto farbeBei = [&](const QPointF& p) {
        const QPointF ort = ansicht.mapFromScene(chart->mapToScene(chart->mapToPosition(p)));
        return bild.pixelColor(ort.toPoint());
    };
    QCOMPARE(farbeBei(punkte[0]), marke);
    QCOMPARE(farbeBei(punkte[1]), nachher);
}

QTEST_MAIN(TestDiagrammteile)
#include "test_diagrammteile.moc"
