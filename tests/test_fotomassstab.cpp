// SPDX-License-Identifier: GPL-3.0-or-later
// A photo's pixels and the picture's centimetres: the photo fitted in, a scale from a known
// length and the picture height it sets, and a clicked point measured again after the origin
// or the picture height changed.
#include "modell/fotomassstab.h"

#include <QTest>

namespace {

// The picture's world as the window frames it: the origin at fractions of its width and
// height, the picture height in cm, the width after the picture's aspect.
Bildausschnitt Rahmen(QSize bild, int hoehe, QPointF ursprung)
{
    const double breite = double(bild.width()) * hoehe / bild.height();
    return {-ursprung.x() * breite, (1 - ursprung.x()) * breite, hoehe * ursprung.y(),
            -(1 - ursprung.y()) * hoehe, bild};
}

} // namespace

class TestFotomassstab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void umrechnung_data()
    {
        QTest::addColumn<QSize>("foto");
        QTest::addColumn<QSize>("bild");
        QTest::addColumn<int>("hoehe");        // picture height in cm when the photo is opened
        QTest::addColumn<double>("strecke");   // photo pixels between the ends; 0: no scale
        QTest::addColumn<double>("laenge");    // their distance in cm
        QTest::addColumn<int>("geeicht");      // the picture height the scale sets
        QTest::addColumn<QPoint>("klick");     // clicked then, the origin at the bottom left
        QTest::addColumn<QPointF>("ursprung"); // afterwards
        QTest::addColumn<int>("hoeheDanach");  // afterwards; 0: as set
        QTest::addColumn<double>("faktor");    // picture pixels per photo pixel in the end
        QTest::addColumn<QPointF>("welt");     // the click in cm in the end

        // A square picture keeps both directions at 4 pixels per cm (400 steps for 100 cm).
        const QSize bild(401, 401);
        const QPointF unten(0, 1);
        QTest::newRow("eingepasst, breit")
            << QSize(800, 400) << bild << 150 << 0.0 << 0.0 << 150 << QPoint(200, 100) << unten << 0
            << 401.0 / 800 << QPointF(75, 112.5);
        QTest::newRow("eingepasst, hoch") << QSize(300, 802) << bild << 150 << 0.0 << 0.0 << 150
                                          << QPoint(0, 400) << unten << 0 << 0.5 << QPointF(0, 0);
        // 0.25 cm per photo pixel: 0.25 * 400 / 0.50125 = 199.5 cm keeps the size; whole cm.
        QTest::newRow("geeicht") << QSize(800, 400) << bild << 150 << 200.0 << 50.0 << 200
                                 << QPoint(100, 300) << unten << 0 << 0.5 << QPointF(50, 50);
        QTest::newRow("Ursprung danach verschoben")
            << QSize(800, 400) << bild << 150 << 200.0 << 50.0 << 200 << QPoint(100, 300)
            << QPointF(0.5, 0.5) << 0 << 0.5 << QPointF(-50, -50);
        // The photo is bound to the picture's top-left corner, half a pixel left of and above
        // column and row 0: at 1 pixel per cm that is half a cm.
        QTest::newRow("Bildhöhe danach geändert")
            << QSize(800, 400) << bild << 150 << 200.0 << 50.0 << 200 << QPoint(100, 300) << unten
            << 400 << 0.25 << QPointF(49.75, 250.25);
        QTest::newRow("Bildhöhe am unteren Rand")
            << QSize(4000, 3000) << bild << 150 << 2000.0 << 1.0 << 10 << QPoint(0, 0) << unten << 0
            << 0.02 << QPointF(0, 10);
        QTest::newRow("Bildhöhe am oberen Rand")
            << QSize(40, 30) << bild << 150 << 2.0 << 100000.0 << 100000 << QPoint(0, 0) << unten
            << 0 << 50000 * 400.0 / 100000 << QPointF(0, 100000);
    }
    void umrechnung()
    {
        QFETCH(QSize, foto);
        QFETCH(QSize, bild);
        QFETCH(int, hoehe);
        QFETCH(double, strecke);
        QFETCH(double, laenge);
        QFETCH(int, geeicht);
        QFETCH(QPoint, klick);
        QFETCH(QPointF, ursprung);
        QFETCH(int, hoeheDanach);
        QFETCH(double, faktor);
        QFETCH(QPointF, welt);

        std::optional<double> cm;
        if (strecke > 0) {
            cm = laenge / strecke;
            hoehe = BildhoeheFuerMassstab(*cm, Fotofaktor(foto, bild, std::nullopt, hoehe), bild);
        }
        QCOMPARE(hoehe, geeicht);
        const QPointF punkt = BildZuFoto(klick, Fotofaktor(foto, bild, cm, hoehe));
        // Measured where it was clicked, the point is the click's pixel.
        const QPointF dort = FotoZuWelt(punkt, Fotofaktor(foto, bild, cm, hoehe),
                                        Rahmen(bild, hoehe, QPointF(0, 1)));
        QCOMPARE(dort.x(), klick.x() * double(bild.width()) * hoehe / bild.height() / 400);
        QCOMPARE(dort.y(), hoehe - klick.y() * double(hoehe) / 400);

        if (hoeheDanach > 0)
            hoehe = hoeheDanach;
        const double k = Fotofaktor(foto, bild, cm, hoehe);
        QCOMPARE(k, faktor);
        const QPointF jetzt = FotoZuWelt(punkt, k, Rahmen(bild, hoehe, ursprung));
        QVERIFY2(std::abs(jetzt.x() - welt.x()) < 1e-9 && std::abs(jetzt.y() - welt.y()) < 1e-9,
                 qPrintable(QStringLiteral("(%1, %2)").arg(jetzt.x()).arg(jetzt.y())));
    }

    void zahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("zahl"); // 0: refused
        QTest::newRow("Komma") << QStringLiteral("0,05") << 0.05;
        QTest::newRow("Punkt") << QStringLiteral("12.5") << 12.5;
        QTest::newRow("Leerzeichen") << QStringLiteral(" 30 ") << 30.0;
        QTest::newRow("null") << QStringLiteral("0") << 0.0;
        QTest::newRow("negativ") << QStringLiteral("-2") << 0.0;
        QTest::newRow("leer") << QString() << 0.0;
        QTest::newRow("Wort") << QStringLiteral("zehn") << 0.0;
        QTest::newRow("zwei Kommas") << QStringLiteral("1,2,3") << 0.0;
        QTest::newRow("unendlich") << QStringLiteral("1e999") << 0.0;
        QTest::newRow("nan") << QStringLiteral("nan") << 0.0;
    }
    void zahl()
    {
        QFETCH(QString, text);
        QFETCH(double, zahl);
        QCOMPARE(PositiveZahl(text).value_or(0), zahl);
    }
};

QTEST_GUILESS_MAIN(TestFotomassstab)
#include "test_fotomassstab.moc"
