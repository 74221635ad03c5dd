// SPDX-License-Identifier: GPL-3.0-or-later
// The one writing function: a write that fails keeps the old file byte for byte, leaves no
// temporary file and says why; names the system would change or refuse are refused first.
#include "hilfsmittel/dateiausgabe.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>

namespace {

void Lege(const QString& name, const QByteArray& inhalt)
{
    QFile datei(name);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

} // namespace

class TestDateiausgabe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A full disk, as a file-size limit of 0 gives it without root: every write fails. Small
    // files once failed unseen, held in a buffer until the commit put the empty file in place.
    void dateigrenze_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("vorhanden");
        // The program ignores the signal itself; left at its default, it would end it unasked.
        QTest::addColumn<bool>("signalIgnoriert");
        // In bytes. Beyond 0, the first bytes are written before the write fails.
        QTest::addColumn<int>("grenze");
        for (const bool ignoriert : {true, false}) {
            const QByteArray signal = ignoriert ? ", SIGXFSZ ignored" : ", SIGXFSZ at its default";
            for (const int groesse : {10, 16384, 16385}) {
                const QByteArray n = QByteArray::number(groesse);
                QTest::newRow(n + " bytes, new file" + signal)
                    << groesse << false << ignoriert << 0;
                QTest::newRow(n + " bytes, replacing a file" + signal)
                    << groesse << true << ignoriert << 0;
            }
            QTest::newRow("16385 bytes, 1000 allowed, new file" + signal)
                << 16385 << false << ignoriert << 1000;
            QTest::newRow("16385 bytes, 1000 allowed, replacing a file" + signal)
                << 16385 << true << ignoriert << 1000;
        }
    }
    void dateigrenze()
    {
        QFETCH(int, groesse);
        QFETCH(bool, vorhanden);
        QTemporaryDir ordner;
        const QString name = ordner.filePath(QStringLiteral("alt.png"));
        const QByteArray alt("die alten Bytes\n");
        if (vorhanden)
            Lege(name, alt);

        QFETCH(bool, signalIgnoriert);
        QFETCH(int, grenze);
        QProcess probe;
        // The limit in the child alone.
        probe.setChildProcessModifier([signalIgnoriert, grenze] {
            const rlimit begrenzt{rlim_t(grenze), rlim_t(grenze)};
            ::setrlimit(RLIMIT_FSIZE, &begrenzt);
            std::signal(SIGXFSZ, signalIgnoriert ? SIG_IGN : SIG_DFL);
        });
        probe.start(QStringLiteral(PARABOLIX_SCHREIBPROBE), {name, QString::number(groesse)});
        QVERIFY(probe.waitForFinished());
        const QString grund = QString::fromUtf8(probe.readAllStandardOutput());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 1);
        QVERIFY2(grund.startsWith(QStringLiteral("Die Datei wäre größer, als das System erlaubt")),
                 qPrintable(grund));
        // In the system's words, not the file's "unknown error".
        QVERIFY2(grund.contains(qt_error_string(EFBIG)), qPrintable(grund));

        const QStringList soll = vorhanden ? QStringList{QStringLiteral("alt.png")} : QStringList{};
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), soll);
        if (vorhanden)
            QCOMPARE(Dateiinhalt(name), alt);
    }

    // Without a limit the same child writes every byte.
    void ohneGrenze()
    {
        QTemporaryDir ordner;
        const QString name = ordner.filePath(QStringLiteral("neu.png"));
        Lege(name, "alt");
        QProcess probe;
        probe.start(QStringLiteral(PARABOLIX_SCHREIBPROBE), {name, QStringLiteral("16385")});
        QVERIFY(probe.waitForFinished());
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(Dateiinhalt(name), QByteArray(16385, 'x'));
    }

    void namen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grund");
        QTest::newRow("255 bytes")
            << QString(251, QLatin1Char('a')) + QStringLiteral(".png") << QString();
        QTest::newRow("256 bytes") << QString(252, QLatin1Char('a')) + QStringLiteral(".png")
                                   << QStringLiteral("Der Dateiname ist zu lang.");
        // 128 characters of two bytes each.
        QTest::newRow("256 bytes of umlauts") << QString(126, QChar(0xE4)) + QStringLiteral(".png")
                                              << QStringLiteral("Der Dateiname ist zu lang.");
        // What a folder or file name that is no valid UTF-8 reads as; saved, it would get the
        // bytes of the replacement character instead of its own.
        QTest::newRow("no valid text")
            << QFile::decodeName("bild\xff.png")
            << QStringLiteral("Der Name enthält Zeichen, die sich nicht unverändert speichern "
                              "lassen. Bitte einen anderen Namen oder Ordner wählen.");
        QTest::newRow("in a folder of no valid text")
            << QFile::decodeName("ordner\xfe/bild.png")
            << QStringLiteral("Der Name enthält Zeichen, die sich nicht unverändert speichern "
                              "lassen. Bitte einen anderen Namen oder Ordner wählen.");
    }
    void namen()
    {
        QFETCH(QString, name);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(name);
        QCOMPARE(SchreibeDatei(pfad, "neu"), grund);
        const QStringList eintraege =
            QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (grund.isEmpty()) {
            QCOMPARE(eintraege, QStringList{name});
            QCOMPARE(Dateiinhalt(pfad), QByteArray("neu"));
        } else {
            QVERIFY2(eintraege.isEmpty(), qPrintable(eintraege.join(QLatin1Char(' '))));
        }
    }
};

QTEST_GUILESS_MAIN(TestDateiausgabe)
#include "test_dateiausgabe.moc"
