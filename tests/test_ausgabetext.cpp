// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the value table for the clipboard and for CSV files, the tooltip over a mark
// and the line under the printed picture.
#include "modell/ausgabetext.h"
#include "modell/parameter.h"

#include <QDate>
#include <QTest>

namespace {

const QLocale deutsch(QLocale::German, QLocale::Germany);
const QLocale englisch(QLocale::English, QLocale::UnitedStates);

using Zeilen = std::vector<Messzeile>;

} // namespace

class TestAusgabetext : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(deutsch); }

    // The same rows as tab-separated text and as CSV, in the German interface and in an
    // English one: the header always with all five columns, t with two decimals, positions
    // with one, no thousands separators, no sign on a value that rounds to zero.
    void tabellen_data()
    {
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<Zeilen>("zeilen");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QString>("csv");

        const QString kopf =
            QStringLiteral("t in s\tx in cm\ty Wurf in cm\ty Fall in cm\ty gleichförmig in cm\n");
        const QString csvKopf =
            QStringLiteral("t in s;x in cm;y Wurf in cm;y Fall in cm;y gleichförmig in cm\r\n");
        QTest::newRow("empty table: the header alone") << deutsch << Zeilen{} << kopf << csvKopf;
        QTest::newRow("default throw, first two flashes")
            << deutsch << Zeilen{{0, 0, 0, -0.0f, 0}, {0.1f, 20, -4.905f, -4.905f, 0}}
            << kopf + QStringLiteral("0,00\t0,0\t0,0\t0,0\t0,0\n"
                                     "0,10\t20,0\t-4,9\t-4,9\t0,0\n")
            << csvKopf + QStringLiteral("0,00;0,0;0,0;0,0;0,0\r\n"
                                        "0,10;20,0;-4,9;-4,9;0,0\r\n");
        QTest::newRow("large values and tiny negatives")
            << deutsch << Zeilen{{12.345f, 123456.7f, -0.04f, -74747.3f, 1000}}
            << kopf + QStringLiteral("12,35\t123456,7\t0,0\t-74747,3\t1000,0\n")
            << csvKopf + QStringLiteral("12,35;123456,7;0,0;-74747,3;1000,0\r\n");
        QTest::newRow("English interface")
            << englisch << Zeilen{{0.7f, 140, -240.345f, -240.345f, 0}}
            << kopf + QStringLiteral("0.70\t140.0\t-240.3\t-240.3\t0.0\n")
            << QStringLiteral("t in s,x in cm,y Wurf in cm,y Fall in cm,y gleichförmig in cm\r\n"
                              "0.70,140.0,-240.3,-240.3,0.0\r\n");
    }
    void tabellen()
    {
        QFETCH(QLocale, ort);
        QFETCH(Zeilen, zeilen);
        QTEST(Tabellentext(zeilen, ort), "tabs");
        QTEST(CsvText(zeilen, ort), "csv");
    }

    void tabellenNehmenDieVorgabe()
    {
        const Zeilen zeilen{{0.3f, 60, -44.145f, -44.145f, 0}};
        QCOMPARE(
            Tabellentext(zeilen),
            QStringLiteral("t in s\tx in cm\ty Wurf in cm\ty Fall in cm\ty gleichförmig in cm\n"
                           "0,30\t60,0\t-44,1\t-44,1\t0,0\n"));
        QCOMPARE(CsvText(zeilen),
                 QStringLiteral("t in s;x in cm;y Wurf in cm;y Fall in cm;y gleichförmig in cm\r\n"
                                "0,30;60,0;-44,1;-44,1;0,0\r\n"));
    }

    void markentext_data()
    {
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<float>("t");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("text");
        QTest::newRow("throw at 0.3 s") << deutsch << 0.3f << 60.0f << -44.145f
                                        << QStringLiteral("t = 0,30 s; x = 60,0 cm; y = −44,1 cm");
        QTest::newRow("origin") << deutsch << 0.0f << 0.0f << -0.0f
                                << QStringLiteral("t = 0,00 s; x = 0,0 cm; y = 0,0 cm");
        QTest::newRow("English") << englisch << 1.25f << 1250.04f << 62.5f
                                 << QStringLiteral("t = 1.25 s; x = 1250.0 cm; y = 62.5 cm");
    }
    void markentext()
    {
        QFETCH(QLocale, ort);
        QFETCH(float, t);
        QFETCH(float, x);
        QFETCH(float, y);
        QTEST(Markentext(t, x, y, ort), "text");
    }

    void parameterzeile()
    {
        const Parameter parameter{100000, 30, 50, 150, 0.05f, 10};
        QCOMPARE(Parameterzeile(parameter, QDate(2026, 12, 15), deutsch),
                 QStringLiteral("Geschwindigkeit 100000 cm/s, Startwinkel 30°, Starthöhe 50 cm, "
                                "Bildhöhe 150 cm, Stroboskopblitz alle 0,05 s, Zeitlupe Faktor "
                                "10 – 15.12.26"));
    }
};

QTEST_GUILESS_MAIN(TestAusgabetext)
#include "test_ausgabetext.moc"
