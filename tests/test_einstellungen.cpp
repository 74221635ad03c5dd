// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files from the picture's menu: saved as the window stands, opened as if typed, a bad
// file refused with its reason and nothing changed, the same settings keeping the marks.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/dateiausgabe.h"
#include "modell/einstellungsdatei.h"
#include "modell/messwerte.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"
#include "unterricht/einstellungen.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Goes through the top level of the picture's menu and triggers the first entry whose text matches
// exactly, the & of its keyboard shortcut included. trigger() runs the connected slots before it
// returns, so callers can look at the result on the next line. False means there is no such entry;
// callers wrap the call in QVERIFY so a renamed entry fails the test.
bool Waehle(TForm1& f, const QString& text)
{
    for (QAction* a : f.findChild<Bildmenue*>()->menue()->actions()) {
        if (a->text() == text) {
            a->trigger();
            return true;
        }
    }
    return false;
}

// Returns void because QVERIFY leaves a function with a plain return. WriteOnly truncates, so a
// second call with the same name replaces the contents, and the destructor closes the file before
// the caller lets the program read it.
void Schreibe(const QString& name, const QByteArray& inhalt)
{
    QFile datei(name);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// What a settings file sets, as the window shows it.
QStringList Stand(const TForm1& f)
{
    // The same six values are taken from the edit fields, the scroll bars and Szene, so a load
    // that updates one of them and forgets another shows up in the comparison.
    QStringList stand;
    for (const QLineEdit* e : {f.E_vgleichf, f.E_Winkel, f.E_Hoehe, f.E_yMax, f.E_dt, f.E_FaktZeit})
        stand << e->text();
    for (const QScrollBar* b :
         {f.SB_vgleichf, f.SB_Winkel, f.SB_Hoehe, f.SB_yMax, f.SB_dt, f.SB_FaktZeit})
        stand << QString::number(b->value());
    // Szene is shared and not a member of f: these entries tell what was last written there. Take
    // the Stand of one window before another is put to work.
    stand << QString::number(Szene.vgleichf) << QString::number(Szene.Winkel)
          << QString::number(Szene.Hoehe) << QString::number(Szene.yMax)
          << QString::number(Szene.dt) << QString::number(Szene.FaktZeit);
    // With fall, throw and grid ticked, the seven entries read - x x - - x -, the last one being
    // the adapt box.
    const Zeichenauswahl a = f.Auswahl();
    for (const bool an : {a.gleichf, a.fall, a.ueberl, a.verbGleich, a.verbFall, a.raster,
                          f.SB_Anpassen->isChecked()})
        stand << (an ? QStringLiteral("x") : QStringLiteral("-"));
    return stand;
}

} // namespace

// Drives real windows through the three ways a settings file comes in: the picture's menu by
// Waehle, OeffneEinstellungen called directly, and Beginne with a command line. File dialogs are
// answered by an object created before the entry is triggered, and a Meldungsfaenger collects the
// message boxes for checking. Results are compared through Stand, or through the Stand of the
// Hauptfenster where world and origin matter.
class TestEinstellungen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Follows one set of values through three windows: set by options and saved, loaded from the
    // menu, and given as the start argument. All three must show the same Stand.
    void speichernUndLaden()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("stunde.parabolix"));
        Meldungsfaenger faenger;
        // Declared outside the block because the first window is gone when its values are
        // compared.
        QStringList gespeichert;
        {
            // The block ends this window's life before the next one is made, so what the second
            // window shows after loading has come from the file.
            auto f = NeuesFenster();
            const Befehlszeile b = LiesBefehlszeile(
                {QStringLiteral("parabolix"), QStringLiteral("--speed=300"),
                 QStringLiteral("--angle=45"), QStringLiteral("--height=50"),
                 QStringLiteral("--picture-height=400"), QStringLiteral("--interval=5"),
                 QStringLiteral("--slow-motion=10"), QStringLiteral("--draw=fall,throw,grid")});
            f->Startwerte(b.werte, b.zeichnen);
            // Must exist before the menu entry is triggered, since the dialog is answered while
            // Waehle runs. The name is given without its ending; the read below expects
            // stunde.parabolix, so saving has to add it.
            Dateiantwort antwort;
            antwort.datei = ordner.filePath(QStringLiteral("stunde"));
            QVERIFY(Waehle(*f, QStringLiteral("Einstellungen sp&eichern …")));
            QCOMPARE(antwort.titel, QStringList{QStringLiteral("Einstellungen speichern")});
            QCOMPARE(antwort.vorschlaege, QStringList{QStringLiteral("wurf.parabolix")});
            QCOMPARE(antwort.filter,
                     QStringList{QStringLiteral("Parabolix-Einstellungen (*.parabolix)")});
            gespeichert = Stand(*f);
        }
        QFile geschrieben(datei);
        QVERIFY(geschrieben.open(QIODevice::ReadOnly));
        // Compared byte for byte, which fixes the order of the keys and of the words after draw.
        // There is no origin, gravity or air line because those are at their start values.
        QCOMPARE(geschrieben.readAll(),
                 QByteArray("[Parabolix]\nversion=1\nspeed=300\nangle=45\nheight=50\n"
                            "picture-height=400\ninterval=5\nslow-motion=10\n"
                            "draw=fall,throw,grid\n"));

        auto f = NeuesFenster();
        // Guards the test itself: if a new window already looked like the saved one, the
        // comparison after loading would pass even if loading did nothing.
        QVERIFY(Stand(*f) != gespeichert);
        Oeffnungsantwort antwort;
        antwort.datei = datei;
        QVERIFY(Waehle(*f, QStringLiteral("Einstellungen &laden …")));
        QCOMPARE(antwort.titel, QStringList{QStringLiteral("Einstellungen laden")});
        QCOMPARE(antwort.filter,
                 QStringList{QStringLiteral("Parabolix-Einstellungen (*.parabolix)")});
        QCOMPARE(Stand(*f), gespeichert);

        // The same file as the program's only argument.
        auto gestartet = NeuesFenster(false);
        // Beginne has to show the window as well as apply the file, which is why isVisible is
        // asked before the values.
        Beginne(Anschluss(*gestartet), LiesBefehlszeile({QStringLiteral("parabolix"), datei}));
        QVERIFY(gestartet->isVisible());
        QCOMPARE(Stand(*gestartet), gespeichert);
        // The catcher has lived since the start of the test, so this covers saving and both ways
        // of loading.
        QVERIFY(faenger.meldungen.isEmpty());
    }

    // Each row pairs a file's contents with a piece of the reason that the message must contain.
    void schlechteDateiAendertNichts_data()
    {
        QTest::addColumn<QByteArray>("inhalt"); // empty: no such file
        QTest::addColumn<QString>("grund");
        QTest::newRow("out of range")
            << QByteArray("[Parabolix]\nversion=1\nspeed=300\nangle=91\n") << "Zeile 4, „angle“";
        QTest::newRow("newer version") << QByteArray("[Parabolix]\nversion=7\n") << "Version „7“";
        // The first byte, 0x89, cannot begin a UTF-8 character, so the data is refused as text
        // before any line counts.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n", 8) << "keine Textdatei";
        // An empty reason is contained in every string, so this row checks only that one message
        // appears, names the path and leaves the window alone.
        QTest::newRow("missing") << QByteArray() << "";
    }

    void schlechteDateiAendertNichts()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("schlecht.parabolix"));
        // Without contents no file is written, which makes the path one that does not exist.
        if (!inhalt.isEmpty())
            Schreibe(datei, inhalt);
        Meldungsfaenger faenger;
        Lauf lauf;
        lauf.Los();
        // Runs the throw to its end so that there are marks to lose. The limit of 10 ends the loop
        // even if the run never stops by itself.
        for (double t = 0; lauf.Laeuft() && t < 10; t += 0.01)
            lauf.Tick(t);
        // State and picture are both taken after the run; the picture is needed because Stand
        // knows nothing of the marks.
        const QStringList vorher = Stand(*lauf.f);
        const QImage bild = lauf.Bild();
        QVERIFY(!OeffneEinstellungen(Anschluss(*lauf.f), datei));
        QCOMPARE(faenger.meldungen.size(), 1);
        QCOMPARE(faenger.meldungen[0].titel, QStringLiteral("Einstellungen laden"));
        // The path is compared in the system's own notation, as the message shows it to the user.
        QVERIFY2(faenger.meldungen[0].text.contains(QDir::toNativeSeparators(datei)) &&
                     faenger.meldungen[0].text.contains(grund),
                 qPrintable(faenger.meldungen[0].text));
        QCOMPARE(Stand(*lauf.f), vorher);
        QVERIFY(lauf.Bild() == bild);
    }

    // The same settings leave the throw on the picture and in the table; another value draws
    // the frame anew, as typing it would.
    void gleicheBehaltenDieMarken()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("gleich.parabolix"));
        Meldungsfaenger faenger;
        Lauf lauf;
        lauf.Los();
        for (double t = 0; lauf.Laeuft() && t < 10; t += 0.01)
            lauf.Tick(t);
        const QImage bild = lauf.Bild();
        // The table is counted too, since a restart could empty it. Rows must exist, or an equal
        // count afterwards would prove nothing.
        const auto zeilen = Messwerte().zeilen().size();
        QVERIFY(zeilen > 0);
        Einstellungen e;
        // These have to be the values the window already holds: 200 cm/s, 0°, height 0, picture
        // height 150, a flash every 0.1 s, time factor 1. The ticks are copied from the window for
        // the same reason. If a start value changes, change it here as well, or the first load
        // redraws the frame.
        e.parameter = {200, 0, 0, 150, 0.1f, 1};
        e.zeichnen.auswahl = lauf.f->Auswahl();
        Schreibe(datei, Einstellungstext(e));
        QVERIFY(OeffneEinstellungen(Anschluss(*lauf.f), datei));
        QVERIFY(lauf.Bild() == bild);
        QCOMPARE(Messwerte().zeilen().size(), zeilen);

        // Only the angle differs from the file before, so the new picture can be put down to this
        // one value.
        e.parameter.Winkel = 30;
        Schreibe(datei, Einstellungstext(e));
        QVERIFY(OeffneEinstellungen(Anschluss(*lauf.f), datei));
        QVERIFY(!(lauf.Bild() == bild));
        QCOMPARE(lauf.f->E_Winkel->text(), QStringLiteral("30"));
        QVERIFY(faenger.meldungen.isEmpty());
    }
    // What the system would say in English, in the program's own words; a pipe is refused
    // without waiting for a writer.
    void dateiLaesstSichNichtLesen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("grund");
        QTest::newRow("missing") << "fehlt"
                                 << "Die Datei gibt es nicht.";
        QTest::newRow("folder") << "ordner"
                                << "Das ist ein Ordner, keine Datei.";
        // Opening a FIFO for reading normally blocks until someone opens it for writing, so the
        // kind of file has to be found out before it is opened that way.
        QTest::newRow("FIFO") << "fifo"
                              << "Das ist eine benannte Pipe, keine gewöhnliche Datei.";
    }
    void dateiLaesstSichNichtLesen()
    {
        QFETCH(QString, art);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(art + QStringLiteral(".parabolix"));
        // For "fehlt" neither branch applies and nothing is created under the name.
        if (art == QLatin1String("ordner"))
            QVERIFY(QDir().mkdir(datei));
        // mkfifo takes bytes, so the name is converted to the file system's encoding first; it
        // returns 0 on success.
        if (art == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
        auto f = NeuesFenster();
        Meldungsfaenger faenger;
        Oeffnungsantwort antwort;
        antwort.datei = datei;
        ::alarm(20); // a pipe once waited here for ever
        // Should this call block, SIGALRM ends the test program after 20 seconds. The alarm(0)
        // behind it cancels the timer, which would otherwise strike during a later test.
        QVERIFY(Waehle(*f, QStringLiteral("Einstellungen &laden …")));
        ::alarm(0);
        QCOMPARE(faenger.meldungen.size(), 1);
        // The whole text is compared here. Both arguments go into one arg() call, so a percent
        // sign in the path cannot be taken for the second placeholder.
        QCOMPARE(faenger.meldungen[0].text,
                 QStringLiteral("Die Datei „%1“ lässt sich nicht laden:\n%2")
                     .arg(QDir::toNativeSeparators(datei), grund));
    }

    // A typo's key is named with its line in one message; the keys known are taken all the
    // same. A long list goes into the box's details.
    void unbekannteSchluessel_data()
    {
        QTest::addColumn<QByteArray>("zusatz");
        QTest::addColumn<QStringList>("imText");
        QTest::addColumn<QString>("inEinzelheiten"); // empty: no details
        QTest::newRow("one typo") << QByteArray("Speed=300\n") << QStringList{"Zeile 4: „Speed“"}
                                  << QString();
        QTest::newRow("two") << QByteArray("Speed=300\n; note\nfarbe=rot\n")
                             << QStringList{"Zeile 4: „Speed“\nZeile 6: „farbe“"} << QString();
        QByteArray viele;
        for (int i = 0; i < 300; ++i)
            viele += "k" + QByteArray::number(i) + "=1\n";
        QTest::newRow("300 keys") << viele << QStringList{"300 Schlüssel"}
                                  << "Zeile 4: „k0“\nZeile 5: „k1“";
    }
    void unbekannteSchluessel()
    {
        QFETCH(QByteArray, zusatz);
        QFETCH(QStringList, imText);
        QFETCH(QString, inEinzelheiten);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("tippfehler.parabolix"));
        // The height stands behind the unknown keys, so finding 20 in its field shows that reading
        // went on past them.
        Schreibe(datei, "[Parabolix]\nversion=1\nangle=60\n" + zusatz + "height=20\n");
        auto f = NeuesFenster();
        Meldungsfaenger faenger;
        QVERIFY(OeffneEinstellungen(Anschluss(*f), datei));
        QCOMPARE(f->E_Winkel->text(), QStringLiteral("60"));
        QCOMPARE(f->E_Hoehe->text(), QStringLiteral("20"));
        QCOMPARE(faenger.meldungen.size(), 1);
        const Meldungsfaenger::Meldung& m = faenger.meldungen[0];
        QCOMPARE(m.titel, QStringLiteral("Einstellungen laden"));
        QCOMPARE(m.symbol, QMessageBox::Warning);
        QVERIFY(m.text.contains(QDir::toNativeSeparators(datei)));
        for (const QString& teil : imText)
            QVERIFY2(m.text.contains(teil), qPrintable(m.text));
        // Needed beside the contains() below, which is true for any details when an empty string
        // is expected.
        QCOMPARE(m.einzelheiten.isEmpty(), inEinzelheiten.isEmpty());
        QVERIFY2(m.einzelheiten.contains(inEinzelheiten), qPrintable(m.einzelheiten));
        QVERIFY(m.passtAufBildschirm);
    }

    // Options next to the file win over the file's values, wherever they stand.
    void befehlszeileVorDatei_data()
    {
        QTest::addColumn<bool>("dateiZuerst");
        QTest::newRow("file first") << true;
        QTest::newRow("file last") << false;
    }
    void befehlszeileVorDatei()
    {
        QFETCH(bool, dateiZuerst);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("stunde.parabolix"));
        Schreibe(datei, "[Parabolix]\nversion=1\nspeed=300\nangle=45\ndraw=fall\n");
        // One option has its value as a separate argument, the other behind an equals sign; the
        // lone "20" must not be taken for the file's name.
        QStringList argumente{QStringLiteral("--angle"), QStringLiteral("20"),
                              QStringLiteral("--draw=grid")};
        if (dateiZuerst)
            argumente.prepend(datei);
        else
            argumente.append(datei);
        // Put in front last, so that the program's name stays first even when the file was
        // prepended.
        argumente.prepend(QStringLiteral("parabolix"));
        Meldungsfaenger faenger;
        auto f = NeuesFenster(false);
        Beginne(Anschluss(*f), LiesBefehlszeile(argumente));
        // Speed stands only in the file and is taken from it; the angle stands in both and the
        // option's 20 beats 45. The draw list is replaced as a whole, not merged: grid is ticked
        // and the file's fall is not.
        QCOMPARE(f->E_vgleichf->text(), QStringLiteral("300"));
        QCOMPARE(f->E_Winkel->text(), QStringLiteral("20"));
        QVERIFY(f->CB_Raster->isChecked());
        QVERIFY(!f->CB_Fall->isChecked());
        QVERIFY(faenger.meldungen.isEmpty());
    }

    // The world: the command line's g stands over the file's, the file's ball is taken; a
    // file that names no world is the Earth's without air.
    void welt()
    {
        QTemporaryDir ordner;
        const QString mond = ordner.filePath(QStringLiteral("mond.parabolix"));
        Schreibe(mond, "[Parabolix]\nversion=1\ngravity=162\nair=tennis\n");
        Meldungsfaenger faenger;
        auto f = NeuesFenster(false);
        Hauptfenster& anschluss = Anschluss(*f);
        Beginne(anschluss, LiesBefehlszeile({QStringLiteral("parabolix"),
                                             QStringLiteral("--gravity=371"), mond}));
        // The option replaces g alone, 371 instead of 162, while the tennis ball still comes from
        // the file.
        QCOMPARE(anschluss.Stand().umgebung, (Umgebung{371, Luft::tennis, 0}));
        // g is held in the world and again among the values of the throw; the two must agree.
        QCOMPARE(anschluss.Stand().werte.g, 371);

        const QString erde = ordner.filePath(QStringLiteral("erde.parabolix"));
        Schreibe(erde, "[Parabolix]\nversion=1\nangle=10\n");
        // Opened in the window that still has the tennis ball and 371, so the world must be put
        // back and not just left alone.
        QVERIFY(OeffneEinstellungen(anschluss, erde));
        QCOMPARE(anschluss.Stand().umgebung, Umgebung{});
        QVERIFY(faenger.meldungen.isEmpty());
    }

    // The origin: saved where it is not at its start, opened from the file, the command
    // line's over the file's, and a file without it leaves it where it is.
    void ursprung()
    {
        QTemporaryDir ordner;
        Meldungsfaenger faenger;
        auto f = NeuesFenster(false);
        Hauptfenster& anschluss = Anschluss(*f);
        const QString tief = ordner.filePath(QStringLiteral("tief.parabolix"));
        Schreibe(tief, "[Parabolix]\nversion=1\norigin=0.10,0.75\n");
        Beginne(anschluss, LiesBefehlszeile({QStringLiteral("parabolix"),
                                             QStringLiteral("--origin=0.50,0.50"), tief}));
        QCOMPARE(anschluss.Stand().xUrsprung, 0.5f);
        QCOMPARE(anschluss.Stand().yUrsprung, 0.5f);
        // The option counted only for the start: the same file opened now brings its own origin.
        QVERIFY(OeffneEinstellungen(anschluss, tief));
        QCOMPARE(anschluss.Stand().xUrsprung, 0.1f);
        QCOMPARE(anschluss.Stand().yUrsprung, 0.75f);
        // Three quarters of the picture height of 150 is 112.5, so the new origin has reached the
        // scene as well.
        QCOMPARE(Szene.yOben, 112.5f);

        const QString ohne = ordner.filePath(QStringLiteral("ohne.parabolix"));
        Schreibe(ohne, "[Parabolix]\nversion=1\nangle=10\n");
        QVERIFY(OeffneEinstellungen(anschluss, ohne));
        QCOMPARE(anschluss.Stand().yUrsprung, 0.75f);

        const QString gespeichert = ordner.filePath(QStringLiteral("gespeichert.parabolix"));
        Dateiantwort antwort;
        antwort.datei = gespeichert;
        QVERIFY(Waehle(*f, QStringLiteral("Einstellungen sp&eichern …")));
        // The origin follows directly after draw, with two decimals, so 0.1 is written as 0.10.
        QVERIFY2(Dateiinhalt(gespeichert).contains("\ndraw=throw\norigin=0.10,0.75\n"),
                 Dateiinhalt(gespeichert).constData());

        // A bad value changes nothing and names the key.
        const QString falsch = ordner.filePath(QStringLiteral("falsch.parabolix"));
        Schreibe(falsch, "[Parabolix]\nversion=1\nangle=30\norigin=0.5,1.5\n");
        QVERIFY(!OeffneEinstellungen(anschluss, falsch));
        QCOMPARE(anschluss.Stand().yUrsprung, 0.75f);
        // Exactly one message in the whole test also means that the earlier files were opened
        // without any.
        QCOMPARE(faenger.meldungen.size(), 1);
        QVERIFY2(faenger.meldungen.front().text.contains(QStringLiteral("Zeile 4, „origin“")),
                 qPrintable(faenger.meldungen.front().text));
    }
};

// Creates a QApplication, which the windows need.
QTEST_MAIN(TestEinstellungen)
#include "test_einstellungen.moc"
