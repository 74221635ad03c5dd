// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the window: each kind opened as the menu opens it, with its messages, the
// rest refused; the window's title names the settings file last opened or saved.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "experiment/fotomessung.h"
#include "hilfsmittel/bildfeld.h"
#include "modell/messreihenstand.h"
#include "testhilfe.h"
#include "unterricht/einstellungen.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Drags `adressen` over `ziel` at `stelle` and drops them, as a file manager offers them:
// as addresses and as text. True when the drop was taken.
bool Ablegen(QWidget* ziel, const QList<QUrl>& adressen, QPoint stelle)
{
    // The three events below hold only a pointer to this object, so it has to outlive the last of
    // them. It lives on the stack until the function returns, after the queued work has run.
    QMimeData daten;
    daten.setUrls(adressen);
    QStringList namen;
    for (const QUrl& a : adressen)
        namen << a.toString();
    daten.setText(namen.join(QLatin1Char('\n')));
    QDragEnterEvent hinein(stelle, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &hinein);
    // Qt sends the move and the drop on to the widget that accepted the enter event. Refused here,
    // the drag has no target, so the drop is not tried and counts as not taken.
    if (!hinein.isAccepted())
        return false;
    QDragMoveEvent ueber(stelle, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ueber);
    QDropEvent ab(QPointF(stelle), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ab);
    // Opened once the drop is over.
    QCoreApplication::processEvents();
    // Taken means only that the drop was accepted, not that the file could be opened: abgelehnt()
    // expects true here too and looks for the message afterwards.
    return ab.isAccepted();
}

// Returns the full path, or an empty string when the file cannot be opened or takes fewer bytes
// than given. The QFile closes on return and so flushes its buffer: the path can be read at once.
QString Schreibe(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt)
{
    const QString pfad = ordner.filePath(name);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        return {};
    return pfad;
}

// A small picture encoded in memory, so the photo rows need no file beside the test. `format` is
// the name Qt's image writers go by, such as "PNG" or "JPEG".
QByteArray Bilddaten(const char* format)
{
    QImage foto(40, 30, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; filling it makes the encoded bytes the same on each
    // run.
    foto.fill(Qt::darkGreen);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    foto.save(&puffer, format);
    return daten;
}

// The angle 45 is what angenommen() looks for in the field and in the scene. Version 1 is the one
// accepted; abgelehnt_data() offers version 9 and expects a message.
const QByteArray einstellungsinhalt = "[Parabolix]\nversion=1\nangle=45\n";
// Decimal commas and semicolons, as a German spreadsheet writes them. The heading does not count
// as a measurement, so angenommen() expects 3 rows from these four lines.
const QByteArray messreihe = "t (s);x (m);y (m)\n0,00;0,5;0,2\n0,04;0,6;0,3\n0,08;0,7;0,35\n";

// Where a drop lands: on the picture, which the window takes, or on an edit field.
QWidget* Ziel(TForm1& f, const QString& ziel, QPoint& stelle)
{
    if (ziel == QLatin1String("Feld")) {
        stelle = f.E_Winkel->rect().center();
        return f.E_Winkel;
    }
    // Image1's geometry is given relative to its parent, so Panel1's position is added to get a
    // point in the window's own coordinates, the ones an event sent to the window is read in.
    stelle = f.Image1->geometry().center() + f.Panel1->pos();
    return &f;
}

} // namespace

// Each test makes a fresh window with NeuesFenster() and reads the outcome from what the program
// keeps: the title, the angle field, the global Szene and the window's Messreihenstand and
// Fotomessung. The drop tests also hold a Meldungsfaenger, whose list shows whether a message
// came.
class TestDateiablage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Fixes the default locale, so that numbers read or written with it have a decimal comma
    // whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The column `art` names the one kind whose state may change. angenommen() checks all three
    // kinds in every row, so a file opened as the wrong kind fails as well.
    void angenommen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("art");
        QTest::newRow("Einstellungen aufs Bild")
            << "wurf3.parabolix" << einstellungsinhalt << "Bild"
            << "Einstellungen";
        QTest::newRow("Einstellungen aufs Feld")
            << "wurf3.parabolix" << einstellungsinhalt << "Feld"
            << "Einstellungen";
        QTest::newRow("Messreihe csv") << "reihe.csv" << messreihe << "Bild"
                                       << "Messreihe";
        // The capital suffix has to count like the small one, and the drop on the field has to
        // reach the window's handling rather than the field's own.
        QTest::newRow("Messreihe txt aufs Feld") << "reihe.TXT" << messreihe << "Feld"
                                                 << "Messreihe";
        QTest::newRow("Foto png") << "foto.png" << Bilddaten("PNG") << "Bild"
                                  << "Foto";
        QTest::newRow("Foto jpeg") << "foto.jpeg" << Bilddaten("JPEG") << "Feld"
                                   << "Foto";
    }
    void angenommen()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, ziel);
        QFETCH(QString, art);
        // Declared before the window and therefore destroyed after it: the catcher and the folder
        // still exist while the window goes.
        Meldungsfaenger faenger;
        QTemporaryDir ordner;
        const QString datei = Schreibe(ordner, name, inhalt);
        QVERIFY(!datei.isEmpty());
        auto f = NeuesFenster();
        QPoint stelle;
        QWidget* w = Ziel(*f, ziel, stelle);
        // A QLineEdit inserts dropped text by itself, and Ablegen() offers the address as text
        // too. The old content is kept to show that this did not happen.
        const QString feld = f->E_Winkel->text();

        QVERIFY(Ablegen(w, {QUrl::fromLocalFile(datei)}, stelle));
        QVERIFY2(faenger.meldungen.isEmpty(), qPrintable(faenger.meldungen.value(0).text));
        // Not typed into the field, whichever took the drop; a settings file shows its angle.
        QCOMPARE(f->E_Winkel->text(),
                 art == QLatin1String("Einstellungen") ? QStringLiteral("45") : feld);
        QCOMPARE(Szene.Winkel, art == QLatin1String("Einstellungen") ? 45 : 0);
        QCOMPARE(f->windowTitle(), art == QLatin1String("Einstellungen")
                                       ? QStringLiteral("Parabolix – wurf3.parabolix")
                                       : QStringLiteral("Parabolix"));
        const auto* stand = f->findChild<Messreihenstand*>();
        QVERIFY(stand);
        // The three rows of `messreihe`, or none when another kind was dropped.
        QCOMPARE(stand->reihe().size(), art == QLatin1String("Messreihe") ? 3 : 0);
        const auto* foto = f->findChild<Fotomessung*>();
        QVERIFY(foto);
        QCOMPARE(foto->hatFoto(), art == QLatin1String("Foto"));
    }

    // Anything else brings a message, in the words the menu's entry would use where the kind
    // is known, and nothing changes.
    void abgelehnt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::newRow("pdf") << "notiz.pdf" << QByteArray("%PDF") << "Bild"
                             << "Datei öffnen"
                             << "öffnet Parabolix nicht";
        // Taken as a film, as "Video öffnen …" would take it, and refused there.
        QTest::newRow("Film, der keiner ist") << "wurf.mp4" << QByteArray("....") << "Feld"
                                              << "Video öffnen"
                                              << "";
        // The bytes are the same settings that angenommen() opens. Only the suffix is missing, so
        // the refusal shows that the name decides and not the content.
        QTest::newRow("ohne Endung") << "wurf" << einstellungsinhalt << "Bild"
                                     << "Datei öffnen"
                                     << "öffnet Parabolix nicht";
        QTest::newRow("zwei Dateien") << "" << QByteArray() << "Bild"
                                      << "Datei öffnen"
                                      << "nur eine Datei";
        // The suffix is that of a settings file, but the address names nothing on this machine, so
        // the general title is expected instead of the one for loading settings.
        QTest::newRow("fremde Adresse")
            << "https://example.org/wurf.parabolix" << QByteArray() << "Feld"
            << "Datei öffnen"
            << "keine Datei auf";
        QTest::newRow("Einstellungen einer anderen Version")
            << "wurf.parabolix" << QByteArray("[Parabolix]\nversion=9\n") << "Bild"
            << "Einstellungen laden"
            << "lässt sich nicht laden";
        QTest::newRow("Messreihe ohne Zahlen")
            << "reihe.csv" << QByteArray("a;b;c\nd;e;f\n") << "Feld"
            << "Messreihe öffnen"
            << "";
        QTest::newRow("Foto, das keines ist") << "foto.png" << QByteArray("kein Bild") << "Bild"
                                              << "Foto öffnen"
                                              << "kein lesbares Foto";
        // The slash at the end only tells abgelehnt() to make a folder. The dropped address goes
        // without it, reads as a csv by its suffix and fails when it is opened.
        QTest::newRow("Ordner") << "ordner.csv/" << QByteArray() << "Bild"
                                << "Messreihe öffnen"
                                << "lässt sich nicht öffnen";
    }
    void abgelehnt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, ziel);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        Meldungsfaenger faenger;
        QTemporaryDir ordner;
        QList<QUrl> adressen;
        // The name chooses what is dropped: no name gives two files, one with "://" is used as an
        // address as it stands, one ending in a slash becomes a folder, any other a file with the
        // row's content.
        if (name.isEmpty()) {
            // Both files hold a valid series, so it is their number alone that is refused.
            adressen = {QUrl::fromLocalFile(Schreibe(ordner, QStringLiteral("a.csv"), messreihe)),
                        QUrl::fromLocalFile(Schreibe(ordner, QStringLiteral("b.csv"), messreihe))};
        } else if (name.contains(QLatin1String("://"))) {
            adressen = {QUrl(name)};
        } else if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(ordner.path()).mkdir(name));
            adressen = {QUrl::fromLocalFile(ordner.filePath(name.chopped(1)))};
        } else {
            adressen = {QUrl::fromLocalFile(Schreibe(ordner, name, inhalt))};
        }
        auto f = NeuesFenster();
        QPoint stelle;
        QWidget* w = Ziel(*f, ziel, stelle);
        const QString feld = f->E_Winkel->text();

        QVERIFY(Ablegen(w, adressen, stelle));
        // The message need not come within the single round of events in Ablegen(), so this keeps
        // the event loop running until it is there or the time is up.
        QTRY_COMPARE(faenger.meldungen.size(), 1);
        const Meldungsfaenger::Meldung& m = faenger.meldungen.front();
        QCOMPARE(m.titel, titel);
        // The title has to match in full, the text only has to contain the row's words, since it
        // may name the file as well.
        QVERIFY2(m.text.contains(text), qPrintable(m.text));
        // As plain text, characters such as < or & in a file name are shown and not read as
        // markup.
        QCOMPARE(m.format, Qt::PlainText);
        QCOMPARE(f->E_Winkel->text(), feld);
        QCOMPARE(Szene.Winkel, 0);
        QCOMPARE(f->windowTitle(), QStringLiteral("Parabolix"));
        QVERIFY(f->findChild<Messreihenstand*>()->leer());
        QVERIFY(!f->findChild<Fotomessung*>()->hatFoto());
    }

    void abgelehntAufEnglisch()
    {
        // Installed before the window is made, so that texts set while it is built are translated
        // too.
        const Englisch englisch;
        QVERIFY(englisch.geladen());
        Meldungsfaenger faenger;
        QTemporaryDir ordner;
        auto f = NeuesFenster();
        QPoint stelle;
        QWidget* w = Ziel(*f, QStringLiteral("Bild"), stelle);
        QVERIFY(Ablegen(w, {QUrl::fromLocalFile(Schreibe(ordner, QStringLiteral("n.pdf"), "%"))},
                        stelle));
        QTRY_COMPARE(faenger.meldungen.size(), 1);
        QCOMPARE(faenger.meldungen.front().titel, QStringLiteral("Open file"));
        QVERIFY2(faenger.meldungen.front().text.startsWith(
                     QStringLiteral("Parabolix does not open the file")),
                 qPrintable(faenger.meldungen.front().text));
    }

    // Text alone is still the field's to take.
    void textBleibtDemFeld()
    {
        auto f = NeuesFenster();
        QMimeData daten;
        daten.setText(QStringLiteral("30"));
        const QPoint stelle = f->E_Winkel->rect().center();
        QDragEnterEvent hinein(stelle, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->E_Winkel, &hinein);
        QVERIFY(hinein.isAccepted());
        // A second event, because the first one already carries the field's acceptance and would
        // hide the window's answer.
        QDragEnterEvent aufsFenster(stelle, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.get(), &aufsFenster);
        QVERIFY(!aufsFenster.isAccepted());
    }

    // Saved, the file names the window too, with the suffix the program gave it.
    void titelNachSpeichern()
    {
        QTemporaryDir ordner;
        auto f = NeuesFenster();
        Dateiantwort antwort;
        antwort.datei = ordner.filePath(QStringLiteral("stunde"));
        EinstellungenSpeichern(Anschluss(*f));
        QVERIFY(QFile::exists(antwort.datei + QStringLiteral(".parabolix")));
        QCOMPARE(f->windowTitle(), QStringLiteral("Parabolix – stunde.parabolix"));
        // Cancelled, the title stays.
        antwort.datei.clear();
        // With no file name the answer stands for a cancelled dialog.
        EinstellungenSpeichern(Anschluss(*f));
        QCOMPARE(f->windowTitle(), QStringLiteral("Parabolix – stunde.parabolix"));
    }
};

// Builds a QApplication, which the windows and the drag events need.
QTEST_MAIN(TestDateiablage)
#include "test_dateiablage.moc"
