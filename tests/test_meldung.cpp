// SPDX-License-Identifier: GPL-3.0-or-later
// The error message box, and hostile names and values through the real path of a message:
// always plain text, always a box smaller than the screen.
#include "Hauptprogramm/form1.h"
#include "hilfsmittel/meldung.h"
#include "testhilfe.h"
#include "unterricht/einstellungen.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

class TestMeldung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zeigeFehler()
    {
        QWidget aktivesFenster;
        aktivesFenster.show();
        Meldungsfaenger faenger;
        bool modal = false;
        faenger.beimOeffnen = [&](QMessageBox& box) { modal = box.isModal(); };
        ZeigeFehler(QStringLiteral("Fehler im Ausdruck"), QStringLiteral("Text äöü"));
        QCOMPARE(faenger.meldungen.size(), 1);
        const Meldungsfaenger::Meldung& m = faenger.meldungen.front();
        QCOMPARE(m.titel, QStringLiteral("Fehler im Ausdruck"));
        QCOMPARE(m.text, QStringLiteral("Text äöü"));
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QCOMPARE(m.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(m.format, Qt::PlainText);
        QVERIFY(m.einzelheiten.isEmpty());
        QVERIFY(!m.hatEigentuemer);
        QVERIFY(modal);
    }

    // A settings file that cannot be loaded, named and filled by someone else. The message
    // quotes the name whole and the value cut, both as the characters they are.
    void feindlicheNamenUndWerte_data()
    {
        QTest::addColumn<QString>("name");    // inside a fresh folder; "/" makes a subfolder
        QTest::addColumn<QByteArray>("wert"); // of "angle"
        QTest::addColumn<QString>("imText");  // shown exactly so
        const QByteArray falsch = "91";
        QTest::newRow("tag in the name") << "<b>x.parabolix" << falsch << "/<b>x.parabolix“";
        QTest::newRow("tag in the folder")
            << "Physik <b>Kurs/a.parabolix" << falsch << "Physik <b>Kurs/a.parabolix";
        QTest::newRow("entity in the name")
            << "Kurs &lt;3.parabolix" << falsch << "Kurs &lt;3.parabolix";
        QTest::newRow("image of /dev/zero in the value")
            << "a.parabolix" << QByteArray("<img src=\"/dev/zero\">")
            << "nicht „<img src=\"/dev/zero\">“";
        QTest::newRow("placeholders") << "%1 %2.parabolix" << QByteArray("%1%2") << "nicht „%1%2“";
        QTest::newRow("control characters")
            << "a.parabolix" << QByteArray("\x1b]0;x\x07") << "nicht „\\x1B]0;x\\x07“";
        QTest::newRow("64 KiB of text")
            << "a.parabolix" << QByteArray(65000, 'x')
            << "nicht „" + QString(59, QLatin1Char('x')) + QChar(0x2026) + "“";
    }
    void feindlicheNamenUndWerte()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, wert);
        QFETCH(QString, imText);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(name);
        QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Parabolix]\nversion=1\nangle=" + wert + "\n");
        f.close();

        auto fenster = NeuesFenster();
        Meldungsfaenger faenger;
        QVERIFY(!OeffneEinstellungen(Anschluss(*fenster), datei));
        QCOMPARE(faenger.meldungen.size(), 1);
        const Meldungsfaenger::Meldung& m = faenger.meldungen.front();
        QCOMPARE(m.format, Qt::PlainText);
        QVERIFY2(m.text.contains(imText), qPrintable(m.text));
        QVERIFY2(m.text.contains(QDir::toNativeSeparators(datei)), qPrintable(m.text));
        QVERIFY(m.passtAufBildschirm);
        for (const QChar c : m.text)
            QVERIFY(c == QLatin1Char('\n') || c.category() != QChar::Other_Control);
    }

    // Whatever a caller hands the box, it stays on the screen and loses nothing.
    void langerText()
    {
        auto fenster = NeuesFenster();
        Meldungsfaenger faenger;
        const QString text = QStringLiteral("<b>Zeile</b> &amp; mehr\n").repeated(3000);
        ZeigeFehler(QStringLiteral("Titel"), text, QStringLiteral("Einzelheiten"));
        QCOMPARE(faenger.meldungen.size(), 1);
        const Meldungsfaenger::Meldung& m = faenger.meldungen.front();
        QCOMPARE(m.format, Qt::PlainText);
        QVERIFY(m.passtAufBildschirm);
        QVERIFY(m.text.startsWith(QStringLiteral("<b>Zeile</b> &amp; mehr\n")));
        QCOMPARE(m.einzelheiten, text + QStringLiteral("\n\nEinzelheiten"));
    }
};

QTEST_MAIN(TestMeldung)
#include "test_meldung.moc"
