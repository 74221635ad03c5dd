// SPDX-License-Identifier: GPL-3.0-or-later
// Which translation the interface speaks, from the system's languages and the translations at
// hand: a new language is a new translation file and nothing else.
#include "modell/sprache.h"

#include <QTest>

class TestSprachwahl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wahl_data()
    {
        // What Qt makes of LANG and LANGUAGE: the locale's name and the interface languages.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("sprachen");
        QTest::addColumn<QString>("gewaehlt");
        QTest::newRow("LANG=C") << "C" << QStringList{"C"} << "";
        QTest::newRow("LANG=C LANGUAGE=fr") << "C" << QStringList{"fr", "fr-Latn-FR"} << "";
        QTest::newRow("keine") << "fr_FR" << QStringList{} << "";
        QTest::newRow("de_DE") << "de_DE" << QStringList{"de-DE", "de-Latn-DE", "de"} << "";
        QTest::newRow("de_CH") << "de_CH" << QStringList{"de-CH", "de-Latn-CH", "de"} << "";
        QTest::newRow("en_GB") << "en_GB" << QStringList{"en-GB", "en-Latn-GB", "en"} << "en";
        QTest::newRow("fr_FR") << "fr_FR" << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << "fr";
        QTest::newRow("fr_CA") << "fr_CA" << QStringList{"fr-CA", "fr-Latn-CA", "fr"} << "fr";
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
        QTest::newRow("pt_PT: the language's other form")
            << "pt_PT" << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "pt_BR";
        QTest::newRow("LANGUAGE=fr:en") << "fr_FR" << QStringList{"fr", "fr-Latn-FR", "en"} << "fr";
        QTest::newRow("LANGUAGE=de:fr") << "de_DE" << QStringList{"de", "de-Latn-DE", "fr"} << "";
        QTest::newRow("nl before en: the first decides")
            << "nl_NL" << QStringList{"nl-NL", "nl", "en"} << "";
        QTest::newRow("a made-up language") << "xx_XX" << QStringList{"xx-XX"} << "";
    }
    void wahl()
    {
        // English is built in; French and Brazilian Portuguese stand for translations to come.
        const QStringList verfuegbar{"en", "fr", "pt_BR"};
        QFETCH(QString, name);
        QFETCH(QStringList, sprachen);
        QTEST(WaehleUebersetzung(name, sprachen, verfuegbar), "gewaehlt");
    }

    // The most specific form wins, whatever the order of the files.
    void genaueFormZuerst()
    {
        const QStringList brasilianisch{"pt-BR", "pt-Latn-BR", "pt"};
        QCOMPARE(WaehleUebersetzung("pt_BR", brasilianisch, {"pt", "pt_BR"}), "pt_BR");
        QCOMPARE(WaehleUebersetzung("pt_PT", {"pt-PT", "pt-Latn-PT", "pt"}, {"pt_BR", "pt"}), "pt");
    }

    // The translations are found among the resources; a language without one stays German.
    void eingebaut()
    {
        QVERIFY(EingebauteUebersetzungen().contains("en"));
        const Sprache englisch("en_GB", {"en-GB", "en-Latn-GB", "en"});
        QCOMPARE(englisch.uebersetzung(), "en");
        QCOMPARE(englisch.gebietsschema().territory(), QLocale::UnitedKingdom);
        // One language that has no translation yet, whatever comes.
        QString ohne;
        for (const char* code : {"fr", "it", "nl", "sv", "pl", "cs"})
            if (!EingebauteUebersetzungen().contains(QLatin1String(code)) && ohne.isEmpty())
                ohne = QLatin1String(code);
        QVERIFY(!ohne.isEmpty());
        const Sprache andere(ohne, {ohne});
        QCOMPARE(andere.uebersetzung(), "");
        QCOMPARE(andere.gebietsschema().language(), QLocale::German);
    }
};

QTEST_GUILESS_MAIN(TestSprachwahl)
#include "test_sprachwahl.moc"
