// SPDX-License-Identifier: GPL-3.0-or-later
// What a dropped file is to the program, by its suffix.
#include "modell/dateiart.h"

#include <QTest>

// Makes the enum known to Qt's type system, without which the table column and QFETCH could not
// carry it.
Q_DECLARE_METATYPE(Dateiart)

class TestDateiart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dateiartVon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Dateiart>("art");
        QTest::newRow("Einstellungen") << "/home/l/wurf3.parabolix" << Dateiart::Einstellungen;
        QTest::newRow("groß geschrieben") << "WURF.PARABOLIX" << Dateiart::Einstellungen;
        QTest::newRow("csv") << "reihe.csv" << Dateiart::Messreihe;
        QTest::newRow("tsv") << "reihe.TSV" << Dateiart::Messreihe;
        // The dot in the folder's name must not be taken for the start of the suffix.
        QTest::newRow("txt") << "a.b/reihe.txt" << Dateiart::Messreihe;
        QTest::newRow("png") << "foto.png" << Dateiart::Foto;
        QTest::newRow("jpg") << "foto.JPG" << Dateiart::Foto;
        QTest::newRow("jpeg") << "foto.jpeg" << Dateiart::Foto;
        // Only what follows the last dot counts: of "csv" and "png" it is "png".
        QTest::newRow("zwei Punkte") << "wurf.csv.png" << Dateiart::Foto;
        QTest::newRow("Film") << "wurf.mp4" << Dateiart::Film;
        QTest::newRow("Film vom Handy, groß geschrieben") << "IMG_0042.MOV" << Dateiart::Film;
        QTest::newRow("WebM") << "wurf.webm" << Dateiart::Film;
        QTest::newRow("andere") << "notiz.pdf" << Dateiart::Unbekannt;
        QTest::newRow("ohne Endung") << "parabolix" << Dateiart::Unbekannt;
        // Nothing follows the last dot, and the "csv" before it does not step in.
        QTest::newRow("Punkt am Ende") << "reihe.csv." << Dateiart::Unbekannt;
        // A dot at the very start marks a hidden file and begins no suffix.
        QTest::newRow("versteckt, ohne Endung") << ".csv" << Dateiart::Unbekannt;
        // With the slash at the end the file name itself is empty, so there is no suffix to read.
        QTest::newRow("Ordner mit Endung") << "reihe.csv/" << Dateiart::Unbekannt;
        QTest::newRow("ähnlich") << "foto.pngx" << Dateiart::Unbekannt;
        QTest::newRow("leer") << "" << Dateiart::Unbekannt;
    }
    void dateiartVon()
    {
        QFETCH(QString, name);
        QFETCH(Dateiart, art);
        QCOMPARE(DateiartVon(name), art);
    }
};

// The function works on a string alone, so no QApplication and no display are needed.
QTEST_GUILESS_MAIN(TestDateiart)
#include "test_dateiart.moc"
