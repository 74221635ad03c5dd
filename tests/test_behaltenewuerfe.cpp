// SPDX-License-Identifier: GPL-3.0-or-later
// The throws kept to compare with: five places with their colours, the oldest replaced by a
// sixth, and the legend's line of each.
#include "modell/behaltenewuerfe.h"

#include <QTest>

Q_DECLARE_METATYPE(Parameter)

namespace {

BehaltenerWurf Wurf(int v)
{
    BehaltenerWurf w;
    w.werte.vgleichf = v;
    return w;
}

} // namespace

class TestBehalteneWuerfe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // A throw keeps its place and colour; a sixth takes the oldest's, and a place freed by
    // removing all is taken from the first again.
    void plaetze()
    {
        BehalteneWuerfe wuerfe;
        QVERIFY(wuerfe.Leer());
        for (int i = 1; i <= behaltbar; ++i)
            QCOMPARE(wuerfe.Behalte(Wurf(100 * i)), i);
        QCOMPARE(wuerfe.Behalte(Wurf(600)), 1);
        QCOMPARE(wuerfe.Behalte(Wurf(700)), 2);
        QCOMPARE(wuerfe.Plaetze()[0]->werte.vgleichf, 600);
        QCOMPARE(wuerfe.Plaetze()[2]->werte.vgleichf, 300);
        QCOMPARE(wuerfe.Behalte(Wurf(800)), 3);
        wuerfe.Leeren();
        QVERIFY(wuerfe.Leer());
        QCOMPARE(wuerfe.Behalte(Wurf(900)), 1);
    }

    void farben()
    {
        QCOMPARE(wurffarben, (std::array<std::uint32_t, 5>{0xff0072b2, 0xffd55e00, 0xff009e73,
                                                           0xffcc79a7, 0xff56b4e9}));
    }

    void legende_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<Parameter>("werte");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << 1 << Parameter{300, 30, 0, 100, 0.1f, 1, 981, 0}
                               << QStringLiteral("1  300 cm/s, 30°");
        QTest::newRow("high") << 2 << Parameter{300, 30, 50, 100, 0.1f, 1, 981, 0}
                              << QStringLiteral("2  300 cm/s, 30°, 50 cm hoch");
        QTest::newRow("Moon") << 3 << Parameter{300, 30, 0, 100, 0.1f, 1, 162, 0}
                              << QStringLiteral("3  300 cm/s, 30°, g = 162 cm/s²");
        QTest::newRow("everything") << 5 << Parameter{1200, 45, 50, 100, 0.1f, 1, 162, 0.126}
                                    << QStringLiteral("5  1200 cm/s, 45°, 50 cm hoch, g = 162 "
                                                      "cm/s², Luft");
    }
    void legende()
    {
        QFETCH(int, nummer);
        QFETCH(Parameter, werte);
        QFETCH(QString, text);
        QCOMPARE(Wurflegende(nummer, werte), text);
    }
};

QTEST_APPLESS_MAIN(TestBehalteneWuerfe)
#include "test_behaltenewuerfe.moc"
