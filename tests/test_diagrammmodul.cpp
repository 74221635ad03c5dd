// SPDX-License-Identifier: GPL-3.0-or-later
// The loader of the diagram module: the one place it is taken from, and a message of its own
// for each module it refuses, most of them before any of their code runs.
#include "Hauptprogramm/form1.h"
#include "diagrammhilfe.h"
#include "modell/messwerte.h"
#include "schnittstelle/diagrammschnittstelle.h"
#include "testhilfe.h"
#include "unterricht/diagramme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Checks where the program takes its diagram module from and how it turns down a module it cannot
// use. One group of tests puts different files in the module's place and reads the message shown;
// two others compare the path Modulpfad returns for differently placed programs; the last starts
// the program as a child process and reads its output. Table-driven slots take their rows from the
// function of the same name ending in _data. The tests build their folders in a QTemporaryDir, so
// rows do not see one another's files.
class TestDiagrammmodul : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls initTestCase once before the first test and init again before each data row,
    // so a row does not start from what the row before it left behind.
    void initTestCase();
    void init();
    void ladefehlerSagtEs_data();
    void ladefehlerSagtEs();
    void modulpfad_data();
    void modulpfad();
    void verschobenerBau_data();
    void verschobenerBau();
    void fremdesModulNebenKopie_data();
    void fremdesModulNebenKopie();
};

void TestDiagrammmodul::initTestCase()
{
    DiagrammsuiteVorbereiten();
}

void TestDiagrammmodul::init()
{
    Grundzustand();
}

void TestDiagrammmodul::ladefehlerSagtEs_data()
{
    // Values are streamed into a row in the order of these columns, and their types must match the
    // QFETCH lines of the test.
    QTest::addColumn<QString>("modul"); // put in the module's place; empty: nothing there
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("fabrikGerufen");
    QTest::addColumn<bool>("geladen"); // any of its code ran
    // A fragment suffices, since the test searches the message text for it.
    const QString keineBibliothek = QStringLiteral(
        "ist keine Bibliothek, die sich als Zusatzmodul für die Diagramme laden lässt");
    const QString keinEinstieg =
        QStringLiteral("Zusatzmodul für die Diagramme: Der Bibliothek fehlt der Einstieg „%1“.")
            .arg(QLatin1String(PARABOLIX_DIAGRAMMMODUL_IID));
    QTest::newRow("nothing there")
        << QString() << QStringLiteral("wurde nicht gefunden") << false << false;
    QTest::newRow("no library") << QStringLiteral("text") << keineBibliothek << false << false;
    QTest::newRow("a library without plug-in data")
        << QStringLiteral(PARABOLIX_FREMD_LEER) << keineBibliothek << false << false;
    QTest::newRow("a plug-in of another interface")
        << QStringLiteral(PARABOLIX_FREMD_ANDERE_IID) << keinEinstieg << false << false;
    QTest::newRow("no version in its data")
        << QStringLiteral(PARABOLIX_FREMD_OHNE_VERSION)
        << QStringLiteral("Seinen Angaben fehlt die Version der Schnittstelle.") << false << false;
    // The module's version comes first, the program's second: were the constant 3, the text would
    // name interface 4 and say that 3 is needed.
    QTest::newRow("another version")
        << QStringLiteral(PARABOLIX_FREMD_VERSION)
        << QStringLiteral("gehört zu einer anderen Version von Parabolix (Schnittstelle %1, dieses "
                          "Programm braucht %2)")
               .arg(DiagrammSchnittstellenVersion + 1)
               .arg(DiagrammSchnittstellenVersion)
        << false << false;
    QTest::newRow("Qt Charts missing")
        << QStringLiteral(PARABOLIX_FREMD_CHARTS)
        << QStringLiteral("Ist Qt Charts (Paket libqt6charts6) installiert?") << false << false;
    // The one row where code of the module runs though its factory is not called: its data pass,
    // so the refusal comes after loading, with the message used for a foreign interface.
    QTest::newRow("the data right, the interface missing")
        << QStringLiteral(PARABOLIX_FREMD_OHNE_SCHNITTSTELLE) << keinEinstieg << false << true;
    QTest::newRow("no window from the factory")
        << QStringLiteral(PARABOLIX_FREMD_NULL)
        << QStringLiteral("konnte das Fenster nicht anlegen") << true << true;
}

// Each failure has its own message naming the file; the factory of a module that is not of
// this program is never called, one whose data say so not even loaded, and no window opens.
void TestDiagrammmodul::ladefehlerSagtEs()
{
    QFETCH(QString, modul);
    QFETCH(QString, meldung);
    QFETCH(bool, fabrikGerufen);
    QFETCH(bool, geladen);
    QTemporaryDir ordner;
    // The file bears this name whatever was copied there, so the message can be checked for this
    // path in each row.
    const QString pfad = ordner.filePath(QStringLiteral("libparabolix_diagramme.so"));
    // "text" is a keyword of the table, not a path. The QFile closes at the end of the block, so
    // the bytes are written out before the loader looks at the file.
    if (modul == QLatin1String("text")) {
        QFile falsch(pfad);
        QVERIFY(falsch.open(QIODevice::WriteOnly));
        falsch.write("keine Bibliothek");
    } else if (!modul.isEmpty()) {
        QVERIFY(QFile::copy(modul, pfad));
    }
    const QString spur = ordner.filePath(QStringLiteral("spur"));
    // Must be set before the diagrams are opened. The trace file named here is read back at the
    // end for the words "geladen" and "fabrik".
    qputenv("PARABOLIX_FREMDSPUR", spur.toLocal8Bit());
    SetzeModulverzeichnis(ordner.path());
    // A failed check returns from the test at once, so the folder and the variable are restored by
    // a guard. Declared after the temporary folder, it runs before that folder is deleted.
    const auto zurueck = qScopeGuard([] {
        SetzeModulverzeichnis(QStringLiteral(PARABOLIX_MODULVERZEICHNIS));
        qunsetenv("PARABOLIX_FREMDSPUR");
    });
    Lauf lauf;
    ZeigeDiagramme(Anschluss(*Form1));

    // Exactly one message is expected; on any other count the test returns here, which also keeps
    // the index 0 below valid.
    QCOMPARE(lauf.meldungen.meldungen.size(), 1);
    const auto& m = lauf.meldungen.meldungen[0];
    QCOMPARE(m.titel, QStringLiteral("Diagramme"));
    QCOMPARE(m.symbol, QMessageBox::Critical);
    QVERIFY2(m.text.contains(meldung), qPrintable(m.text));
    QVERIFY2(m.text.contains(pfad), qPrintable(m.text));
    // Compared in both directions: the package hint must appear in the row for Qt Charts and be
    // absent from the others.
    QCOMPARE(m.text.contains(QStringLiteral("libqt6charts6")),
             meldung.contains(QStringLiteral("libqt6charts6")));
    QVERIFY(!OffenesFenster());
    // A trace file that was never created cannot be opened and counts as empty, which gives false
    // for both words.
    QFile gelaufen(spur);
    const QByteArray was = gelaufen.open(QIODevice::ReadOnly) ? gelaufen.readAll() : QByteArray();
    QCOMPARE(was.contains("fabrik"), fabrikGerufen);
    QCOMPARE(was.contains("geladen"), geladen);
}

void TestDiagrammmodul::modulpfad_data()
{
    // In "%T": the build's program copied into bin/, a link to it, a module in lib/parabolix/.
    QTest::addColumn<QString>("programm");
    QTest::addColumn<bool>("ausDemBau"); // the build's module; else the installed one
    const QFileInfo bau(QStringLiteral(PARABOLIX_PROGRAMM));
    QTest::newRow("the build's program") << bau.filePath() << true;
    // For a program /a/bau/parabolix this gives /a/bau/../bau/parabolix: another spelling of the
    // same file, which must still lead to the build's module.
    QTest::newRow("the same by a detour")
        << bau.path() + QStringLiteral("/../") + bau.dir().dirName() + QLatin1Char('/') +
               bau.fileName()
        << true;
    QTest::newRow("a link to it") << QStringLiteral("%T/verweis") << true;
    // Seen from the copy, the module lies at ../lib/parabolix; the installed path is expected all
    // the same.
    QTest::newRow("a copy, a module on the old path beside it")
        << QStringLiteral("%T/bin/parabolix") << false;
    QTest::newRow("installed") << QStringLiteral("/usr/bin/parabolix") << false;
    // An empty program path falls back to the installed module.
    QTest::newRow("unknown") << QString() << false;
}

void TestDiagrammmodul::modulpfad()
{
    QFETCH(QString, programm);
    QFETCH(bool, ausDemBau);
    QTemporaryDir ordner;
    const QDir dort(ordner.path());
    // All rows get the same folder, including those whose program lies elsewhere, so just the path
    // passed in differs.
    QVERIFY(dort.mkpath(QStringLiteral("bin")) && dort.mkpath(QStringLiteral("lib/parabolix")));
    QVERIFY(QFile::copy(QStringLiteral(PARABOLIX_PROGRAMM),
                        dort.filePath(QStringLiteral("bin/parabolix"))));
    QVERIFY(QFile::copy(QStringLiteral(PARABOLIX_MODUL),
                        dort.filePath(QStringLiteral("lib/parabolix/libparabolix_diagramme.so"))));
    QVERIFY(
        QFile::link(QStringLiteral(PARABOLIX_PROGRAMM), dort.filePath(QStringLiteral("verweis"))));

    // The replacement changes the fetched local copy; a path without %T passes through as it is.
    QCOMPARE(Modulpfad(programm.replace(QStringLiteral("%T"), ordner.path())),
             ausDemBau ? QStringLiteral(PARABOLIX_MODUL)
                       : QStringLiteral(PARABOLIX_INSTALLIERTES_MODUL));
}

// A build tree moved elsewhere keeps its module: the program takes the one beside it while the
// build's marker lies there too, and without it only the installed one.
void TestDiagrammmodul::verschobenerBau_data()
{
    // The marker and the module are varied separately to show that neither is enough without the
    // other.
    QTest::addColumn<bool>("marke");
    QTest::addColumn<bool>("modul");
    QTest::addColumn<bool>("daneben");
    QTest::newRow("marker and module") << true << true << true;
    QTest::newRow("a module, no marker") << false << true << false;
    QTest::newRow("a marker, no module") << true << false << false;
}

void TestDiagrammmodul::verschobenerBau()
{
    QFETCH(bool, marke);
    QFETCH(bool, modul);
    QFETCH(bool, daneben);
    QTemporaryDir ordner;
    const QDir bau(ordner.path());
    const QString programm = bau.filePath(QStringLiteral("parabolix"));
    // The names of module and marker are taken from the build's own files, so the copies are
    // called the same as there.
    const QString neben = bau.filePath(QFileInfo(QStringLiteral(PARABOLIX_MODUL)).fileName());
    QVERIFY(QFile::copy(QStringLiteral(PARABOLIX_PROGRAMM), programm));
    if (modul)
        QVERIFY(QFile::copy(QStringLiteral(PARABOLIX_MODUL), neben));
    if (marke)
        QVERIFY(
            QFile::copy(QStringLiteral(PARABOLIX_BAUMARKE),
                        bau.filePath(QFileInfo(QStringLiteral(PARABOLIX_BAUMARKE)).fileName())));
    // The expected path is canonical because the temporary folder may itself be reached through a
    // link. canonicalFilePath gives an empty string for a missing file, but it is evaluated just
    // in the row where the module was copied.
    QCOMPARE(Modulpfad(programm), daneben ? QFileInfo(neben).canonicalFilePath()
                                          : QStringLiteral(PARABOLIX_INSTALLIERTES_MODUL));
}

void TestDiagrammmodul::fremdesModulNebenKopie_data()
{
    QTest::addColumn<bool>("kopie");
    QTest::newRow("the build's program opens the build's module") << false;
    QTest::newRow("a copy leaves a module on the old path beside it alone") << true;
}

// The program itself, started with the probe that opens the diagrams as a user does.
void TestDiagrammmodul::fremdesModulNebenKopie()
{
    QFETCH(bool, kopie);
    QTemporaryDir ordner;
    const QDir dort(ordner.path());
    QString programm = QStringLiteral(PARABOLIX_PROGRAMM);
    if (kopie) {
        QVERIFY(dort.mkpath(QStringLiteral("bin")) && dort.mkpath(QStringLiteral("lib/parabolix")));
        programm = dort.filePath(QStringLiteral("bin/parabolix"));
        QVERIFY(QFile::copy(QStringLiteral(PARABOLIX_PROGRAMM), programm));
        // Of this program's interface version: only the place it lies in keeps it out.
        QVERIFY(
            QFile::copy(QStringLiteral(PARABOLIX_FREMD_NULL),
                        dort.filePath(QStringLiteral("lib/parabolix/libparabolix_diagramme.so"))));
    }
    const QString spur = dort.filePath(QStringLiteral("spur"));
    // These settings reach the child process alone; the test's own environment stays as it was.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The dynamic linker loads the probe into the program before its other libraries, so the
    // program file itself runs unchanged.
    umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PARABOLIX_PROBE));
    // Lets the program open its windows without a display.
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("PARABOLIX_FREMDSPUR"), spur);
    // A program built with the address sanitizer would want its runtime before the probe.
    umgebung.insert(QStringLiteral("ASAN_OPTIONS"),
                    umgebung.value(QStringLiteral("ASAN_OPTIONS")) +
                        QStringLiteral(":verify_asan_link_order=0"));
    QProcess lauf;
    lauf.setProcessEnvironment(umgebung);
    lauf.start(programm, {});
    // Waits up to 60 seconds. The result is also false if the program could not be started.
    QVERIFY(lauf.waitForFinished(60000));
    const QString aus = QString::fromUtf8(lauf.readAllStandardOutput());
    // Both output streams go into the failure text, since the child's own errors would otherwise
    // stay unseen.
    QVERIFY2(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0,
             qPrintable(aus + QString::fromLocal8Bit(lauf.readAllStandardError())));

    // Split into lines so that the checks for the build's program match a whole line: "Fenster"
    // inside a longer line does not count.
    const QStringList zeilen = aus.split(QLatin1Char('\n'));
    if (!kopie) {
        QVERIFY2(zeilen.contains(QStringLiteral("Fenster")), qPrintable(aus));
        QVERIFY2(zeilen.contains(QStringLiteral("Modul: ") +
                                 QFileInfo(QStringLiteral(PARABOLIX_MODUL)).canonicalFilePath()),
                 qPrintable(aus));
        return;
    }
    // The module copied here is the one whose row in ladefehlerSagtEs expects a trace on loading,
    // so a missing trace file shows that none of its code ran.
    QVERIFY2(!QFile::exists(spur), "the foreign module was loaded");
    // The output may not name any path in the temporary folder, which covers a module that was
    // looked at but not loaded.
    QVERIFY2(!aus.contains(ordner.path()), qPrintable(aus));
    // Found there or not, the only place looked at is the installed module's.
    QVERIFY2(aus.contains(QStringLiteral(PARABOLIX_INSTALLIERTES_MODUL)), qPrintable(aus));
}

// Supplies main with a QApplication, which the windows need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestDiagrammmodul)
#include "test_diagrammmodul.moc"
