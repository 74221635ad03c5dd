// SPDX-License-Identifier: GPL-3.0-or-later
// Copying, saving and printing the picture and the values. CTest runs this suite twice: as
// is and with QT_SCALE_FACTOR=2, where the copy carries the device pixels.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/hilfetext.h"
#include "Hauptprogramm/szene.h"
#include "ausgabe/ausgabe.h"
#include "ausgabe/vektorbild.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/ausgabetext.h"
#include "modell/messwerte.h"
#include "testhilfe.h"
#include "unterricht/einstellungen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both sides of an image comparison are brought to one format without alpha, so that a different
// storage format cannot make equal pictures differ. The device pixel ratio is left as it is.
QImage Rgb(const QImage& bild)
{
    return bild.convertToFormat(QImage::Format_RGB32);
}

// The pixels alone: a file or a clipboard format keeps no screen scale.
QImage Pixel(const QImage& bild)
{
    QImage rgb = Rgb(bild);
    rgb.setDevicePixelRatio(1);
    return rgb;
}

// The UTF-8 byte order mark. The tests expect it in front of the header in a saved CSV file, but
// not in the text on the clipboard.
const QByteArray bom("\xEF\xBB\xBF");

} // namespace

// Each test opens a window with NeuesFenster or Lauf and passes it through Anschluss to the
// function under test. Dateiantwort stands in for the file dialog: a test sets the file it answers
// with, then reads back the title, filter and parent it was asked with. Meldungsfaenger collects
// the messages. What counts is the result itself: the clipboard, the files in a temporary folder,
// or the pixels of a painted page.
class TestAusgabe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests. The expected texts rely on the German decimal comma and on the
    // semicolon between CSV fields, whatever the locale of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The copy is the picture as seen, with the bound and grid labels and the read-out, but
    // without the moving discs and the help text, at the screen's device pixels.
    void bildKopieren()
    {
        Lauf l;
        TForm1& f = *l.f;
        f.CB_Raster->setChecked(true);
        f.CB_Fall->setChecked(true);
        l.Los();
        // Ticks at 0, 0.1, 0.2 and 0.3 s, so that the run is under way and its discs are showing
        // when the picture is copied.
        for (int k = 0; k <= 3; ++k)
            l.Tick(k * 0.1);
        // The discs must be showing now; otherwise their absence from the copy would prove
        // nothing.
        QVERIFY(f.SH_Ueberl->isVisible() && f.Sh_Fall->isVisible());
        // The mouse move goes straight to the picture, without a real pointer. It gives the
        // read-out a text; with its blank text it would not be on the copy.
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(300, 200),
                             f.Image1->mapToGlobal(QPointF(300, 200)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
        QApplication::sendEvent(f.Image1, &bewegung);
        QVERIFY(f.L_Koordinaten->text().startsWith(QStringLiteral("( ")));
        f.BB_Hilfe->click();
        QVERIFY(f.Memo1->isVisible());

        BildKopieren(Anschluss(f));

        const QMimeData* daten = QApplication::clipboard()->mimeData();
        QVERIFY(daten && daten->hasImage());
        QVERIFY(daten->formats().contains(QStringLiteral("image/png")));
        const QImage kopie = Rgb(qvariant_cast<QImage>(daten->imageData()));
        // The PNG entry must hold the same pixels as the image entry, so that it makes no
        // difference which of the two a program pastes.
        QCOMPARE(Pixel(QImage::fromData(daten->data(QStringLiteral("image/png")), "PNG")),
                 Pixel(kopie));

        const qreal dpr = f.Image1->devicePixelRatioF();
        // The picture measures 597 x 545 logical pixels. With a scale factor of 2 the copy must
        // have 1194 x 1090.
        QCOMPARE(kopie.size(), QSize(597, 545) * dpr);
        // The second click closes the help. Help and discs go away only now, after the copy was
        // taken, so that the window shows what the copy should already have shown while they were
        // still there.
        f.BB_Hilfe->click();
        for (Scheibe* s : {f.SH_Ueberl, f.Sh_Fall, f.SH_Gleichf})
            s->hide();
        // Grabbed from the panel over the picture's area, because the labels are not part of
        // Image1's own grab. The comparison after the next one relies on that difference.
        const QImage gesehen = Rgb(f.Panel1->grab(f.Image1->geometry()).toImage());
        QCOMPARE(kopie, gesehen);
        // The labels are on it, not just the canvas.
        QVERIFY(kopie != Rgb(f.Image1->grab().toImage()));
        // Each label's top-left corner shows its grey box.
        for (Beschriftung* b : {f.L_xRechts, f.L_xLinks, f.L_yUnten, f.L_X1, f.L_Y2}) {
            // Label and picture positions are relative to the same parent, so their difference is
            // the place within the picture.
            const QPoint ecke = b->pos() - f.Image1->pos();
            QVERIFY(QRect(0, 0, 597, 545).contains(ecke));
            // The position is in logical pixels, but pixelColor counts device pixels, hence the
            // factor.
            QCOMPARE(kopie.pixelColor(ecke * dpr), b->palette().color(QPalette::Button));
        }
    }

    // The read-out without text, a single blank at start, is no grey notch on the copy; the
    // window keeps it.
    void leereBeschriftungFehlt()
    {
        auto f = NeuesFenster();
        // Checks the starting state first: the read-out is blank and yet visible. If it were
        // hidden, its absence from the copy would say nothing about blank labels.
        QVERIFY(f->L_Koordinaten->text().trimmed().isEmpty());
        QVERIFY(f->L_Koordinaten->isVisible());
        const QImage kopie = Rgb(BildMitBeschriftung(Anschluss(*f)));
        const QImage leinwand = Rgb(f->Image1->grab().toImage());
        // The read-out's rectangle in picture coordinates, cut to the picture so that the points
        // sampled below lie inside both images.
        const QRect notch =
            f->L_Koordinaten->geometry().translated(-f->Image1->pos()) & f->Image1->rect();
        QVERIFY(!notch.isEmpty());
        const qreal dpr = f->Image1->devicePixelRatioF();
        // At two corners and the centre of that rectangle the copy must show the bare canvas.
        // QRect::bottomRight is the last point inside, so it needs no correction.
        for (const QPoint p : {notch.topLeft(), notch.center(), notch.bottomRight()})
            QCOMPARE(kopie.pixelColor(p * dpr), leinwand.pixelColor(p * dpr));
        // The bound labels are still on it.
        const QPoint ecke = f->L_xRechts->pos() - f->Image1->pos();
        // Guards against passing for the wrong reason: a copy that left out every label would
        // satisfy the loop above as well.
        QCOMPARE(kopie.pixelColor(ecke * dpr), f->L_xRechts->palette().color(QPalette::Button));
    }

    void bildSpeichern()
    {
        auto f = NeuesFenster();
        Meldungsfaenger meldungen;
        QTemporaryDir ordner;
        Dateiantwort antworten;
        // The name is given without a suffix; the file is expected as wurf.png.
        antworten.datei = ordner.filePath(QStringLiteral("wurf"));
        Marke(50, -50);

        BildSpeichern(Anschluss(*f));

        QCOMPARE(antworten.titel, QStringList{QStringLiteral("Bild speichern")});
        QVERIFY(antworten.filter.front().contains(QStringLiteral("*.png")));
        // The dialog must belong to the window whose picture is saved.
        QCOMPARE(antworten.eltern, f.get());
        QVERIFY(meldungen.meldungen.isEmpty());
        const QImage gespeichert(ordner.filePath(QStringLiteral("wurf.png")), "PNG");
        // The file is compared with a picture rendered afresh from the unchanged window. Pixel
        // takes the screen scale off both sides, so this also holds at a factor of 2.
        QCOMPARE(Pixel(gespeichert), Pixel(BildMitBeschriftung(Anschluss(*f))));
    }

    // What is written follows the typed suffix: one the type does not write is refused, naming
    // those it does, and nothing is written; dots at the end are dropped.
    void endungFolgtDemTyp_data()
    {
        QTest::addColumn<int>("was"); // 0 picture, 1 vector picture, 2 settings
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("datei");     // empty: refused
        QTest::addColumn<QByteArray>("anfang"); // of the file, or a piece of the message
        QTest::newRow("PNG as .gif") << 0 << "x.gif"
                                     << "" << QByteArray("Möglich: .png.");
        // Case does not matter when the suffix is recognised, and the name is kept as typed: x.PNG
        // does not become x.png or x.PNG.png.
        QTest::newRow("PNG as .PNG") << 0 << "x.PNG"
                                     << "x.PNG" << QByteArray("\x89PNG");
        // All three dots go before the suffix is added, so x... becomes x.png and not x....png.
        QTest::newRow("PNG, dots at the end") << 0 << "x..."
                                              << "x.png" << QByteArray("\x89PNG");
        // The vector picture has two formats, and the refusal must name both.
        QTest::newRow("PDF as .png") << 1 << "x.png"
                                     << "" << QByteArray("Möglich: .pdf und .svg.");
        QTest::newRow("SVG as .svg") << 1 << "x.svg"
                                     << "x.svg" << QByteArray("<?xml");
        QTest::newRow("PDF as .pdf") << 1 << "x.pdf"
                                     << "x.pdf" << QByteArray("%PDF");
        QTest::newRow("settings, a dot at the end")
            << 2 << "name."
            << "name.parabolix" << QByteArray("[Parabolix]");
        QTest::newRow("settings as .txt") << 2 << "name.txt"
                                          << "" << QByteArray("Möglich: .parabolix.");
    }
    void endungFolgtDemTyp()
    {
        QFETCH(int, was);
        QFETCH(QString, getippt);
        QFETCH(QString, datei);
        QFETCH(QByteArray, anfang);
        auto f = NeuesFenster();
        Meldungsfaenger meldungen;
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(getippt);
        Marke(50, -50);
        if (was == 0)
            BildSpeichern(Anschluss(*f));
        else if (was == 1)
            VektorbildSpeichern(Anschluss(*f));
        else
            EinstellungenSpeichern(Anschluss(*f));
        // The whole folder is listed, hidden files included, so that a leftover temporary file
        // would be noticed too.
        const QStringList geschrieben = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
        if (datei.isEmpty()) {
            QVERIFY2(geschrieben.isEmpty(), qPrintable(geschrieben.join(QLatin1Char(' '))));
            QCOMPARE(meldungen.meldungen.size(), 1);
            // The single message must name the suffixes that are possible and the path as it was
            // typed, in the platform's spelling.
            const QString text = meldungen.meldungen[0].text;
            QVERIFY2(text.contains(QString::fromUtf8(anfang)) &&
                         text.contains(QDir::toNativeSeparators(antworten.datei)),
                     qPrintable(text));
            return;
        }
        QVERIFY(meldungen.meldungen.isEmpty());
        QCOMPARE(geschrieben, QStringList{datei});
        // The first bytes show that the content really is of the type the suffix promises.
        QVERIFY(Dateiinhalt(ordner.filePath(datei)).startsWith(anfang));
    }

    void messwerteSpeichern()
    {
        Lauf l;
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(QStringLiteral("werte"));
        l.Los();
        // Two ticks give two rows. At 0.1 s and 200 cm/s, x is 20,0; the fall gives y = -490.5 *
        // 0.01 = -4.905, written -4,9, and vy = -981 * 0.1, written -98,1.
        l.Tick(0);
        l.Tick(0.1);

        MesswerteSpeichern(Anschluss(*l.f));

        QCOMPARE(antworten.titel, QStringList{QStringLiteral("Messwerte speichern")});
        QVERIFY(antworten.filter.front().contains(QStringLiteral("*.csv")));
        QVERIFY(l.meldungen.meldungen.isEmpty());
        const QByteArray csv = Dateiinhalt(ordner.filePath(QStringLiteral("werte.csv")));
        QCOMPARE(csv, bom + QStringLiteral("t in s;x in cm;y Wurf in cm;y Fall in cm;"
                                           "y gleichförmig in cm;vx in cm/s;vy Wurf in cm/s;"
                                           "vy Fall in cm/s;vy gleichförmig in cm/s\r\n"
                                           "0,00;0,0;0,0;0,0;0,0;200,0;0,0;0,0;0,0\r\n"
                                           "0,10;20,0;-4,9;-4,9;0,0;200,0;-98,1;-98,1;0,0\r\n")
                                .toUtf8());
    }

    // No run since the last clearing: the header alone, and no message.
    void leereTabelle()
    {
        auto f = NeuesFenster();
        Meldungsfaenger meldungen;
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(QStringLiteral("leer.csv"));

        // One empty table, two forms: tabs and a plain line feed for the clipboard, semicolons, CR
        // LF and the byte order mark for the file.
        MesswerteKopieren(Anschluss(*f));
        MesswerteSpeichern(Anschluss(*f));

        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral(
                     "t in s\tx in cm\ty Wurf in cm\ty Fall in cm\ty gleichförmig in cm\tvx in "
                     "cm/s\tvy Wurf in cm/s\tvy Fall in cm/s\tvy gleichförmig in cm/s\n"));
        QCOMPARE(Dateiinhalt(antworten.datei),
                 bom + QStringLiteral(
                           "t in s;x in cm;y Wurf in cm;y Fall in cm;y gleichförmig in cm;vx in "
                           "cm/s;vy Wurf in cm/s;vy Fall in cm/s;vy gleichförmig in cm/s\r\n")
                           .toUtf8());
        QVERIFY(meldungen.meldungen.isEmpty());
    }

    void abgebrochen()
    {
        auto f = NeuesFenster();
        Meldungsfaenger meldungen;
        QTemporaryDir ordner;
        Dateiantwort antworten;
        const QString vorher = QDir::currentPath();
        // No file is set in antworten, which stands for a cancelled dialog. The temporary folder
        // becomes the current one, so that a file written under a relative name would turn up
        // there.
        QDir::setCurrent(ordner.path());

        BildSpeichern(Anschluss(*f));
        MesswerteSpeichern(Anschluss(*f));

        // Restored before the checks, because a failing check leaves the function at once and
        // later tests would run in a folder that is gone.
        QDir::setCurrent(vorher);
        // Both dialogs were really asked for, so the empty folder is not due to functions that did
        // nothing.
        QCOMPARE(antworten.titel.size(), 2);
        QVERIFY(QDir(ordner.path()).isEmpty());
        QVERIFY(meldungen.meldungen.isEmpty());
    }

    // A failed save names the file and the reason, writes nothing and keeps what was there.
    void fehlschlag_data() { Speicherfehlschlaege(QStringLiteral("csv")); }
    void fehlschlag()
    {
        auto f = NeuesFenster();
        Meldungsfaenger meldungen;
        QString datei;
        PruefeSpeicherfehler(
            meldungen, [&f] { MesswerteSpeichern(Anschluss(*f)); },
            QStringLiteral("Messwerte speichern"), &datei);
        // A failed check inside the helper leaves only the helper. Without this return the test
        // would go on, and front() needs a message to be there.
        if (QTest::currentTestFailed())
            return;
        const QString text = meldungen.meldungen.front().text;
        QVERIFY2(text.startsWith(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert "
                                                "werden.\n")
                                     .arg(QDir::toNativeSeparators(datei))),
                 qPrintable(text));
    }

    // The page: the picture across the width with each pixel a sharp block (no colour that
    // the picture does not have), and the parameter line under it.
    void druckseite()
    {
        auto f = NeuesFenster();
        f->CB_Raster->setChecked(true);
        Rahmen();
        Blitz(0.3f);
        const QImage bild = Rgb(BildMitBeschriftung(Anschluss(*f)));
        QImage seite(1240, 1754, QImage::Format_RGB32); // A4 at 150 dpi
        seite.fill(Qt::white);
        QPainter maler(&seite);
        MaleDruckseite(maler, QRectF(0, 0, 1240, 1754), bild,
                       Parameterzeile(Parameterwerte(Szene), QDate(2026, 12, 15)));
        // Painting must be finished before the pixels of the page are read.
        maler.end();

        // The picture fills the page width, each logical pixel becoming about 2.08 page pixels.
        // Its lower edge is then at 545 * 1240 / 597 = 1131.99, rounded to 1132.
        const double faktor = 1240.0 / 597;
        const int unten = qRound(545 * faktor);
        QSet<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x)
                farben.insert(bild.pixel(x, y));
        }
        QPoint fremd(-1, -1);
        // Smooth scaling would mix neighbouring colours into new ones. The search stops at the
        // first such pixel, so that a failure reports its place. The last row is left out because
        // the picture's edge falls inside it.
        for (int y = 0; y < unten - 1 && fremd.x() < 0; ++y) {
            for (int x = 0; x < 1240 && fremd.x() < 0; ++x) {
                if (!farben.contains(seite.pixel(x, y)))
                    fremd = QPoint(x, y);
            }
        }
        QCOMPARE(fremd, QPoint(-1, -1));
        const qreal dpr = bild.devicePixelRatio();
        // Right colours could still be in the wrong place, so single points are compared too. The
        // height -44.145 is that of the fall after 0.3 s: -490.5 * 0.09.
        for (const QPoint p : {QPoint(60, 300), QPoint(300, 54), QPoint(300, 300),
                               QPoint(xBild(90), yBild(-44.145f)), QPoint(140, 64)}) {
            // The half aims at the middle of the enlarged block, away from its edges: x = 60
            // becomes 60.5 * 2.077, which is cut to 125.
            const QPoint aufSeite((p.x() + 0.5) * faktor, (p.y() + 0.5) * faktor);
            QCOMPARE(seite.pixel(aufSeite), bild.pixel(p * dpr));
        }

        int dunkel = 0;
        // The strip just below the picture must hold enough dark pixels for a line of text.
        for (int y = unten + 1; y < unten + 60; ++y) {
            for (int x = 0; x < 1240; ++x)
                dunkel += qGray(seite.pixel(x, y)) < 128;
        }
        QVERIFY2(dunkel > 300, qPrintable(QString::number(dunkel)));
        int unterDerZeile = 0;
        // From 60 pixels below the picture to the end of the page everything stays white, so the
        // parameter text must fit into that strip.
        for (int y = unten + 60; y < 1754; ++y) {
            for (int x = 0; x < 1240; ++x)
                unterDerZeile += seite.pixel(x, y) != QColor(Qt::white).rgb();
        }
        QCOMPARE(unterDerZeile, 0);
    }

    // Printing goes through the printer the dialog hands back: one page.
    void drucken()
    {
        auto f = NeuesFenster();
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("seite.pdf"));
        // Druckdialog gives access to one replaceable function shared by all tests. The old one is
        // kept here and put back right after printing, since the replacement refers to local
        // variables of this test.
        const Druckwahl vorher = Druckdialog();
        QWidget* eltern = nullptr;
        // Plays the user: it notes the parent, directs the printer into a PDF file, has the page
        // painted and reports success.
        Druckdialog() = [&](QWidget* e, QPrinter& drucker,
                            const std::function<void(QPrinter&)>& malen) {
            eltern = e;
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            malen(drucker);
            return true;
        };
        BildDrucken(Anschluss(*f));
        Druckdialog() = vorher;

        QCOMPARE(eltern, f.get());
        const QByteArray inhalt = Dateiinhalt(pdf);
        QVERIFY(inhalt.startsWith("%PDF"));
        // The line feed belongs to the search text: without it /Type /Pages, the page tree, would
        // be counted as well.
        QCOMPARE(inhalt.count("/Type /Page\n"), 1);
        // That entry would let a PDF viewer smooth the enlarged picture and blur its sharp pixel
        // blocks.
        QVERIFY(!inhalt.contains("/Interpolate true"));
    }
};

// Starts a QApplication, which the windows and the clipboard need.
QTEST_MAIN(TestAusgabe)
#include "test_ausgabe.moc"
