// SPDX-License-Identifier: GPL-3.0-or-later
// Every scale of the window together, held where the window of 800 x 580 pixels at factor 1
// still fits the screen's free device pixels.
#include "modell/zoomgrenze.h"

#include <QTest>

class TestZoomgrenze : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void grenze_data()
    {
        QTest::addColumn<double>("gewuenscht"); // the environment's factor times the zoom
        QTest::addColumn<double>("bildschirm"); // the screen's own ratio
        QTest::addColumn<QSizeF>("frei");       // device pixels
        QTest::addColumn<double>("gesamt");
        QTest::addColumn<double>("faktor");
        const QSizeF klein(1366, 740);
        // 740 / 580 device pixels per window pixel.
        const double passt = 740.0 / 580;
        QTest::newRow("desktop at 192 dpi, zoom 1.5") << 1.5 << 2.0 << klein << passt << passt / 2;
        QTest::newRow("desktop at 192 dpi alone") << 1.0 << 2.0 << klein << passt << passt / 2;
        QTest::newRow("screen factor 30") << 1.0 << 30.0 << klein << passt << passt / 30;
        QTest::newRow("screen factor 30, zoom 0.5") << 0.5 << 30.0 << klein << passt << passt / 30;
        QTest::newRow("desktop at 192 dpi on a large screen")
            << 1.5 << 2.0 << QSizeF(3840, 2100) << 3.0 << 1.5;
        QTest::newRow("fits exactly") << 2.0 << 1.0 << QSizeF(1600, 1160) << 2.0 << 2.0;
        QTest::newRow("environment 3, zoom 4, screen of 800 x 600")
            << 12.0 << 1.0 << QSizeF(800, 600) << 1.0 << 1.0;
        // Never below one device pixel per window pixel, unless asked.
        QTest::newRow("screen smaller than the window at 2")
            << 1.0 << 2.0 << QSizeF(640, 480) << 1.0 << 0.5;
        QTest::newRow("below 1 asked") << 0.5 << 1.0 << QSizeF(640, 480) << 0.5 << 0.5;
        QTest::newRow("no screen ratio") << 1.5 << 0.0 << QSizeF(3840, 2100) << 1.5 << 1.5;
        QTest::newRow("screen ratio not a number")
            << 1.5 << qQNaN() << QSizeF(3840, 2100) << 1.5 << 1.5;
        QTest::newRow("no free area") << 1.5 << 2.0 << QSizeF() << 3.0 << 1.5;
    }
    void grenze()
    {
        QFETCH(double, gewuenscht);
        QFETCH(double, bildschirm);
        QFETCH(QSizeF, frei);
        QFETCH(double, gesamt);
        QFETCH(double, faktor);
        const Zoomgrenze g = BegrenzterZoom(gewuenscht, bildschirm, frei, QSizeF(800, 580));
        QCOMPARE(g.gesamt, gesamt);
        QCOMPARE(g.faktor, faktor);
        const double eigen = bildschirm > 0 ? bildschirm : 1;
        QCOMPARE(g.gewuenscht, gewuenscht * eigen);
        QCOMPARE(g.begrenzt, gesamt < gewuenscht * eigen);
    }
};

QTEST_GUILESS_MAIN(TestZoomgrenze)
#include "test_zoomgrenze.moc"
