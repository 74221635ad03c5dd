// SPDX-License-Identifier: GPL-3.0-or-later
// The GIF writer, read back with Qt's own GIF reader: size, frames, display times, looping,
// and every frame's pixels, exact while the colours fit a table.
#include "hilfsmittel/gifschreiber.h"
#include "testhilfe.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <array>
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

// A photo-like background: a gradient with fine noise, far more colours than a table holds.
QImage Foto(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    QRandomGenerator zufall(7);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const int rauschen = int(zufall.bounded(48));
            zeile[x] = qRgb((x + rauschen) % 256, (y * 2 + rauschen) % 256, (x + y) / 3 % 256);
        }
    }
    return bild;
}

// Frame `i` of three discs far apart moving over the photo, outlined as the picture draws them,
// a mark left every fourth frame where the first disc was.
QImage Wurfbild(const QImage& foto, int i)
{
    QImage bild = foto;
    QPainter maler(&bild);
    maler.setPen(Qt::black);
    maler.setBrush(Qt::black);
    for (int j = 0; j <= i; j += 4)
        maler.drawEllipse(QPointF(20 + 4 * j, 20), 2, 2);
    const std::array<std::pair<QPointF, QColor>, 3> scheiben{
        std::pair{QPointF(20 + 4 * i, 20), QColor(Qt::yellow)},
        std::pair{QPointF(300, 20 + 3 * i), QColor(Qt::red)},
        std::pair{QPointF(20 + 4 * i, 220), QColor(Qt::blue)}};
    for (const auto& [mitte, farbe] : scheiben) {
        maler.setBrush(farbe);
        maler.drawEllipse(mitte, 12, 12);
    }
    return bild;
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

    // A photo behind the motion costs its first frame and little more: the frames after it
    // store what moves, not the photo again.
    void fotoImHintergrund()
    {
        const QSize gross(320, 240);
        constexpr int bilder = 30;
        const auto gifGroessen = [&](const QImage& hintergrund, QList<QImage>* folge) {
            Gifschreiber erstes(gross);
            erstes.Anfuegen(Wurfbild(hintergrund, 0), 4);
            Gifschreiber gif(gross);
            for (int i = 0; i < bilder; ++i) {
                const QImage bild = Wurfbild(hintergrund, i);
                gif.Anfuegen(bild, 4);
                if (folge)
                    folge->append(bild);
            }
            return std::pair{erstes.Abschliessen().size(), gif.Abschliessen()};
        };
        QImage weiss(gross, QImage::Format_RGB32);
        weiss.fill(Qt::white);
        const auto [ersterOhne, ohne] = gifGroessen(weiss, nullptr);
        const QImage foto = Foto(gross);
        QList<QImage> folge;
        const auto [ersterMit, mit] = gifGroessen(foto, &folge);
        // The photo costs its first frame and what the discs uncover of it, not a frame each.
        QVERIFY2(mit.size() - ohne.size() < ersterMit * 3 / 2,
                 qPrintable(QStringLiteral("with the photo %1 bytes, its first frame %2; without "
                                           "it %3 and %4")
                                .arg(mit.size())
                                .arg(ersterMit)
                                .arg(ohne.size())
                                .arg(ersterOhne)));

        // Every frame looks like its picture, and the photo where nothing moved is the first
        // frame's, dithered once.
        const GifInhalt g = LiesGif(mit);
        QCOMPARE(g.bilder.size(), bilder);
        for (int i = 0; i < bilder; ++i)
            QVERIFY2(Abweichung(g.bilder[i], folge[i]) < 12,
                     qPrintable(QString::number(Abweichung(g.bilder[i], folge[i]))));
        const QRect ruhig(150, 100, 100, 60);
        QCOMPARE(g.bilder.back().copy(ruhig), g.bilder.front().copy(ruhig));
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
