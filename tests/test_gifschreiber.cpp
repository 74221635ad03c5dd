// SPDX-License-Identifier: GPL-3.0-or-later
// The GIF writer, read back with Qt's own GIF reader: size, frames, display times, looping,
// and every frame's pixels, exact while the colours fit a table.
#include "hilfsmittel/gifschreiber.h"
#include "testhilfe.h"

#include <QPainter>
#include <QTest>
#include <cstdlib>

namespace {

const QSize groesse(40, 30);

QImage Weiss()
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

// `zahl` different colours, none of them white, row by row in a block `breite` wide at the top
// left corner.
QImage Farbig(int zahl, int breite = groesse.width())
{
    QImage bild = Weiss();
    for (int i = 0; i < zahl; ++i)
        bild.setPixel(i % breite, i / breite, qRgb(i % 256, i / 256 * 40, 7));
    return bild;
}

QImage MitQuadrat(QImage bild, QPoint ecke, QColor farbe)
{
    QPainter(&bild).fillRect(QRect(ecke, QSize(5, 5)), farbe);
    return bild;
}

// Mean difference of the colour channels, 0 for equal pictures.
double Abweichung(const QImage& a, const QImage& b)
{
    double summe = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            summe += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    }
    return summe / (3.0 * a.width() * a.height());
}

} // namespace

class TestGifschreiber : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zurueckgelesen_data()
    {
        QTest::addColumn<QList<QImage>>("bilder");
        QTest::addColumn<bool>("genau");
        const QImage quadrat = MitQuadrat(Weiss(), {2, 2}, Qt::red);
        QTest::newRow("a square moves, then nothing changes")
            << QList<QImage>{Weiss(), quadrat, MitQuadrat(Weiss(), {30, 20}, Qt::red),
                             MitQuadrat(Weiss(), {30, 20}, Qt::red)}
            << true;
        QTest::newRow("a square appears over what stays")
            << QList<QImage>{quadrat, MitQuadrat(quadrat, {20, 10}, Qt::blue)} << true;
        QTest::newRow("256 colours from the start, white among them")
            << QList<QImage>{Farbig(255), MitQuadrat(Farbig(255), {20, 20}, Qt::green)} << true;
        // Too many for a table with the entry for "unchanged", not for one without.
        QTest::newRow("256 new colours later") << QList<QImage>{Weiss(), Farbig(256, 16)} << true;
        QTest::newRow("more than 256 colours")
            << QList<QImage>{Farbig(600), MitQuadrat(Farbig(600), {20, 20}, Qt::green),
                             Farbig(1000)}
            << false;
    }
    void zurueckgelesen()
    {
        QFETCH(QList<QImage>, bilder);
        QFETCH(bool, genau);
        Gifschreiber gif(groesse);
        for (qsizetype i = 0; i < bilder.size(); ++i)
            QVERIFY(gif.Anfuegen(bilder[i], i == bilder.size() - 1 ? 200 : 4));

        const GifInhalt g = LiesGif(gif.Abschliessen());
        QCOMPARE(g.groesse, groesse);
        QCOMPARE(g.schleifen, -1); // forever
        QCOMPARE(g.bilder.size(), bilder.size());
        for (qsizetype i = 0; i < bilder.size(); ++i) {
            QCOMPARE(g.dauern[i], i == bilder.size() - 1 ? 2000 : 40);
            if (genau)
                QCOMPARE(g.bilder[i], bilder[i]);
            else
                QVERIFY2(Abweichung(g.bilder[i], bilder[i]) < 2,
                         qPrintable(QString::number(Abweichung(g.bilder[i], bilder[i]))));
        }
    }

    void falscheGroesse()
    {
        Gifschreiber gif(groesse);
        QVERIFY(gif.Anfuegen(Weiss(), 4));
        QVERIFY(!gif.Anfuegen(Weiss().scaled(20, 20), 4));
        QVERIFY(!gif.Anfuegen(Weiss(), 4));
        QVERIFY(gif.Abschliessen().isEmpty());
    }
};

QTEST_MAIN(TestGifschreiber)
#include "test_gifschreiber.moc"
