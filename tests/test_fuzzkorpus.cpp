// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the fuzzers' committed corpora through the same checks, on every test run.
#include "befehlszeilenpruefung.h"
#include "einstellungspruefung.h"
#include "messreihenpruefung.h"
#include "umwandlungspruefung.h"

#include <QDir>
#include <QFile>
#include <QTest>

using Pruefung = std::string (*)(const std::uint8_t*, std::size_t);
// Qt Test stores column values by meta-type, so the function pointer needs this declaration before
// addColumn and QFETCH can carry it from korpus_data to korpus.
Q_DECLARE_METATYPE(Pruefung)

class TestFuzzkorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void korpus_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<Pruefung>("pruefung");
        // The folder names are joined as adjacent string literals, so PARABOLIX_KORPUS must be
        // defined as a string literal itself.
        const std::pair<const char*, Pruefung> korpora[] = {
            {PARABOLIX_KORPUS, &PruefeUmwandlung},
            {PARABOLIX_KORPUS "_einstellungen", &PruefeEinstellungen},
            {PARABOLIX_KORPUS "_befehlszeile", &PruefeBefehlszeile},
            {PARABOLIX_KORPUS "_messreihe", &PruefeMessreihe}};
        for (const auto& [pfad, pruefung] : korpora) {
            const QDir ordner(QString::fromUtf8(pfad));
            const auto dateien = ordner.entryList(QDir::Files, QDir::Name);
            // A missing folder also lists no files, so a wrong path fails here instead of leaving
            // a check without inputs.
            QVERIFY(!dateien.isEmpty());
            for (const QString& name : dateien) {
                QFile datei(ordner.filePath(name));
                QVERIFY(datei.open(QIODevice::ReadOnly));
                QTest::addRow("%s/%s", qPrintable(ordner.dirName()), qPrintable(name))
                    << datei.readAll() << pruefung;
            }
        }
    }
    void korpus()
    {
        QFETCH(QByteArray, daten);
        QFETCH(Pruefung, pruefung);
        // The length goes along because the bytes may contain zeros. An empty result means the
        // input passed; otherwise the text becomes the failure message.
        const std::string fehler = pruefung(
            reinterpret_cast<const std::uint8_t*>(daten.constData()), std::size_t(daten.size()));
        QVERIFY2(fehler.empty(), fehler.c_str());
    }
};

QTEST_GUILESS_MAIN(TestFuzzkorpus)
#include "test_fuzzkorpus.moc"
