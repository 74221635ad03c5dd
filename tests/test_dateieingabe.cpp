// SPDX-License-Identifier: GPL-3.0-or-later
// The one reading seam: only regular files are read, the size is checked first, and nothing
// waits, whatever the name stands for.
#include "hilfsmittel/dateieingabe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Puts each kind of directory entry under a name, reads that name through LiesDatei with a limit
// of 1024 bytes and compares the reason and the bytes that come back. A data row carries the kind
// and the expected reason; the slot branches on the kind to build the entry in a temporary folder,
// or takes a device path as it stands. An empty reason stands for success. A refused file must
// also give empty data, because the expected bytes are filled in for the file of exactly 1024
// bytes alone.
class TestDateieingabe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void besondereDateien_data()
    {
        // The literals are streamed as const char*, which QTestData reads as UTF-8 and stores as
        // QString, so they match both columns and keep their umlauts.
        QTest::addColumn<QString>("art"); // what the test puts under the name
        QTest::addColumn<QString>("grund");
        QTest::newRow("FIFO") << "fifo"
                              << "Das ist eine benannte Pipe, keine gewöhnliche Datei.";
        QTest::newRow("/dev/zero") << "/dev/zero"
                                   << "Das ist ein Gerät, keine gewöhnliche Datei.";
        QTest::newRow("a terminal") << "/dev/tty"
                                    << "Das ist ein Gerät, keine gewöhnliche Datei.";
        QTest::newRow("a folder") << "ordner"
                                  << "Das ist ein Ordner, keine Datei.";
        QTest::newRow("a socket") << "socket"
                                  << "Das ist ein Socket, keine gewöhnliche Datei.";
        QTest::newRow("symlink loop")
            << "schleife"
            << "Der Name führt über zu viele symbolische Verknüpfungen, vielleicht im Kreis.";
        QTest::newRow("missing") << "fehlt"
                                 << "Die Datei gibt es nicht.";
        // Here the system fails with ENOTDIR instead of ENOENT, as a path component is a file; the
        // user is to read the same reason for both.
        QTest::newRow("below a file") << "datei/unter"
                                      << "Die Datei gibt es nicht.";
        QTest::newRow("no permission")
            << "gesperrt"
            << "Die Datei darf nicht gelesen werden (keine Berechtigung).";
        QTest::newRow("too large") << "gross"
                                   << "Die Datei ist zu groß (mehr als 1 KiB).";
        QTest::newRow("symlink to a FIFO")
            << "verweis"
            << "Das ist eine benannte Pipe, keine gewöhnliche Datei.";
        // The limit counts as allowed: 1024 bytes are read, while the 1025 bytes of the row "too
        // large" are refused.
        QTest::newRow("exactly the limit") << "genau"
                                           << "";
        QTest::newRow("empty") << "leer"
                               << "";
    }
    void besondereDateien()
    {
        QFETCH(QString, art);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const auto pfad = [&](const char* name) { return ordner.filePath(QLatin1String(name)); };
        const auto lege = [](const QString& name, const QByteArray& inhalt) {
            QFile datei(name);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(inhalt);
        };
        QString name = art.startsWith(QLatin1Char('/')) ? art : ordner.filePath(art);
        QByteArray soll;
        // Stays -1 in every branch but the socket's, so the close after the read touches no
        // foreign descriptor.
        int socket = -1;
        if (art == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        } else if (art == QLatin1String("verweis")) {
            QCOMPARE(::mkfifo(QFile::encodeName(pfad("fifo")).constData(), 0600), 0);
            QVERIFY(QFile::link(pfad("fifo"), name));
        } else if (art == QLatin1String("ordner")) {
            QVERIFY(QDir(ordner.path()).mkdir(art));
        } else if (art == QLatin1String("socket")) {
            socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un adresse{};
            adresse.sun_family = AF_UNIX;
            const QByteArray roh = QFile::encodeName(name);
            // Strictly less, so that the zeroed sun_path keeps at least one null byte behind the
            // copied name.
            QVERIFY(std::size_t(roh.size()) < sizeof adresse.sun_path);
            std::copy(roh.begin(), roh.end(), adresse.sun_path);
            QCOMPARE(::bind(socket, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
        } else if (art == QLatin1String("schleife")) {
            // Each link names the other, so resolving either one never reaches a file.
            QVERIFY(QFile::link(pfad("b"), pfad("schleife")));
            QVERIFY(QFile::link(pfad("schleife"), pfad("b")));
        } else if (art == QLatin1String("datei/unter")) {
            lege(pfad("datei"), "x");
        } else if (art == QLatin1String("gesperrt")) {
            // Permission bits do not stop the superuser, so the read would succeed and the row
            // would fail without reason.
            if (::geteuid() == 0)
                QSKIP("the superuser reads any file");
            lege(name, "x");
            // Write permission alone: the entry can still be found and examined, and just opening
            // it for reading is refused.
            QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));
        } else if (art == QLatin1String("gross")) {
            lege(name, QByteArray(1025, 'x'));
        } else if (art == QLatin1String("genau")) {
            soll = QByteArray(1024, 'y');
            lege(name, soll);
        } else if (art == QLatin1String("leer")) {
            lege(name, {});
        } else if (art == QLatin1String("/dev/tty") && !QFile::exists(art)) {
            QSKIP("no terminal device here");
        }
        // Before, a FIFO or a device waited or read for ever: the alarm ends the suite then.
        ::alarm(20);
        const Gelesen g = LiesDatei(name, 1024);
        ::alarm(0);
        // Closed ahead of the comparisons, since a failed QCOMPARE leaves the slot at once and
        // would skip it.
        if (socket >= 0)
            ::close(socket);
        QCOMPARE(g.grund, grund);
        QCOMPARE(g.daten, soll);
    }
};

QTEST_GUILESS_MAIN(TestDateieingabe)
#include "test_dateieingabe.moc"
