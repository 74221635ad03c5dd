// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the fuzzer's committed corpus through the same check, on every test run.
#include "umwandlungspruefung.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestFuzzkorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void korpus_data()
    {
        QTest::addColumn<QByteArray>("daten");
        const QDir ordner(QStringLiteral(PARABOLIX_KORPUS));
        const auto dateien = ordner.entryList(QDir::Files, QDir::Name);
        QVERIFY(!dateien.isEmpty());
        for (const QString& name : dateien) {
            QFile datei(ordner.filePath(name));
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(name)) << datei.readAll();
        }
    }
    void korpus()
    {
        QFETCH(QByteArray, daten);
        const std::string fehler = PruefeUmwandlung(
            reinterpret_cast<const std::uint8_t*>(daten.constData()), std::size_t(daten.size()));
        QVERIFY2(fehler.empty(), fehler.c_str());
    }
};

QTEST_GUILESS_MAIN(TestFuzzkorpus)
#include "test_fuzzkorpus.moc"
