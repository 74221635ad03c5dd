// SPDX-License-Identifier: GPL-3.0-or-later
// The latest run saved as an animated GIF and read back with Qt's own GIF reader: its frames
// at their times, the last one as the picture after the run, the progress dialog, its cancel,
// the cap, and the window left as it was.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "ausgabe/animation.h"
#include "ausgabe/ausgabe.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/messwerte.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

GifInhalt Lies(const QString& datei)
{
    return LiesGif(Dateiinhalt(datei));
}

// The default throw's motion, worked out here: 200 cm/s level.
float X(double t)
{
    return float(200 * t);
}
float Y(double t)
{
    return float(-490.5 * t * t);
}

bool MarkeBei(const QImage& bild, double t)
{
    return bild.pixelColor(xBild(X(t)), yBild(Y(t))) == QColor(Qt::black);
}

// The middle of the throw's disc, 10 × 10 with its corner 4 pixels up and left of the point
// in the panel, in the picture's pixels.
QColor ScheibeBei(const QImage& bild, const TForm1& f, double t)
{
    const QPoint ecke = QPoint(xBild(X(t)) - 4, yBild(Y(t)) - 4) - f.Image1->pos();
    return bild.pixelColor(QRect(ecke, QSize(10, 10)).center());
}

void BisZumEnde(Lauf& l)
{
    l.BisZumEnde(0.002 * Szene.FaktZeit);
}

QAction* Eintrag(TForm1& f)
{
    for (QAction* a : f.findChild<Bildmenue*>()->menue()->actions()) {
        if (a->text() == QStringLiteral("An&imation speichern …"))
            return a;
    }
    return nullptr;
}

// While it lives, watches the progress dialog: what it said, and a click on its cancel
// button once `abbrechenBei` frames are done.
struct Fortschrittsbeobachter {
    QTimer takt;
    QStringList texte;
    QString titel;
    int abbrechenBei = -1;
    Fortschrittsbeobachter()
    {
        takt.setInterval(0);
        QObject::connect(&takt, &QTimer::timeout, &takt, [this] {
            auto* d = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            titel = d->windowTitle();
            if (!texte.contains(d->labelText()))
                texte.append(d->labelText());
            if (abbrechenBei >= 0 && d->value() >= abbrechenBei)
                d->findChild<QPushButton*>()->click();
        });
        takt.start();
    }
};

} // namespace

class TestAnimation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The default throw ends after 0.742 s of motion: frames every 0.04 s of screen time
    // while it moves, then the picture after the run.
    void gespeichert_data()
    {
        QTest::addColumn<int>("zeitlupe");
        QTest::addColumn<int>("bilder");
        QTest::newRow("real time") << 1 << 19 + 1;
        QTest::newRow("slow motion 10") << 10 << 186 + 1;
    }
    void gespeichert()
    {
        QFETCH(int, zeitlupe);
        QFETCH(int, bilder);
        Lauf l;
        TForm1& f = *l.f;
        f.SB_FaktZeit->setValue(zeitlupe);
        l.Los();
        BisZumEnde(l);
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(QStringLiteral("wurf"));
        Fortschrittsbeobachter fortschritt;

        QVERIFY(Eintrag(f)->isEnabled());
        Eintrag(f)->trigger();

        QCOMPARE(antworten.titel, QStringList{QStringLiteral("Animation speichern")});
        QVERIFY(antworten.filter.front().contains(QStringLiteral("*.gif")));
        QCOMPARE(fortschritt.titel, QStringLiteral("Animation speichern"));
        QCOMPARE(fortschritt.texte, QStringList{QStringLiteral("Die Bilder werden erzeugt …")});
        QVERIFY(l.meldungen.meldungen.isEmpty());
        const GifInhalt gif = Lies(ordner.filePath(QStringLiteral("wurf.gif")));
        QCOMPARE(gif.groesse, QSize(597, 545));
        QCOMPARE(gif.schleifen, -1); // forever
        QCOMPARE(gif.bilder.size(), bilder);
        QCOMPARE(gif.dauern, QList<int>(bilder - 1, 40) << 2000);
        QCOMPARE(gif.bilder.back(),
                 BildMitBeschriftung(Anschluss(f)).convertToFormat(QImage::Format_RGB32));

        // At 0.2 s of motion: the disc there, the flashes up to it, none after.
        const QImage mitten = gif.bilder[5 * zeitlupe];
        QCOMPARE(ScheibeBei(mitten, f, 0.2), QColor(Qt::yellow));
        QVERIFY(MarkeBei(mitten, 0.1));
        QVERIFY(!MarkeBei(mitten, 0.3));
        QVERIFY(MarkeBei(gif.bilder.back(), 0.5));
        QCOMPARE(ScheibeBei(gif.bilder.front(), f, 0), QColor(Qt::yellow));
    }

    // Stopped by "Stop" or Esc at 0.37 s of motion: the frames up to there, then the picture
    // as the stop left it, held for 2 s; the flash due at 0.4 s never came.
    void nachStop_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Stop") << false;
        QTest::newRow("Esc") << true;
    }
    void nachStop()
    {
        QFETCH(bool, esc);
        Lauf l;
        TForm1& f = *l.f;
        f.SB_FaktZeit->setValue(1);
        l.Los();
        for (int k = 0; k <= 7; ++k)
            l.Tick(k * 0.05);
        l.uhr.stelle(0.37);
        if (esc)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            f.BB_Stop->click();
        QVERIFY(!l.Laeuft());
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(QStringLiteral("halt.gif"));

        AnimationSpeichern(Anschluss(f));

        const GifInhalt gif = Lies(antworten.datei);
        // Frames at 0, 0.04, …, 0.36 s while the discs move.
        QCOMPARE(gif.bilder.size(), 10 + 1);
        QCOMPARE(gif.dauern, QList<int>(10, 40) << 2000);
        QCOMPARE(ScheibeBei(gif.bilder[9], f, 0.36), QColor(Qt::yellow));
        QCOMPARE(gif.bilder.back(),
                 BildMitBeschriftung(Anschluss(f)).convertToFormat(QImage::Format_RGB32));
        QVERIFY(MarkeBei(gif.bilder.back(), 0.3));
        QVERIFY(!MarkeBei(gif.bilder.back(), 0.4));
    }

    // Saved in the middle of a run: the whole run, while the window's run, picture and table
    // go on untouched.
    void waehrendDesLaufs()
    {
        Lauf l;
        TForm1& f = *l.f;
        f.CB_Fall->setChecked(true);
        f.CB_VerbFall->setChecked(true);
        l.Los();
        l.Tick(0);
        l.Tick(0.25);
        l.Tick(0.26);
        l.Tick(0.27);
        const QImage vorher = l.Bild();
        const QPoint scheibe = f.SH_Ueberl->pos();
        const auto zeilen = Messwerte().zeilen().size();
        const TWeltfenster welt = Weltfenster;
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(QStringLiteral("lauf.gif"));

        AnimationSpeichern(Anschluss(f));

        QCOMPARE(l.Bild(), vorher);
        QCOMPARE(f.SH_Ueberl->pos(), scheibe);
        QVERIFY(f.SH_Ueberl->isVisible());
        QCOMPARE(Messwerte().zeilen().size(), zeilen);
        QCOMPARE(Weltfenster.Links, welt.Links);
        QCOMPARE(Weltfenster.Unten, welt.Unten);
        QCOMPARE(Zeichenziel.Bild, f.Image1);
        QVERIFY(l.Laeuft());

        const GifInhalt gif = Lies(antworten.datei);
        QCOMPARE(gif.bilder.size(), 20);
        BisZumEnde(l);
        QCOMPARE(gif.bilder.back(),
                 BildMitBeschriftung(Anschluss(f)).convertToFormat(QImage::Format_RGB32));
    }

    // A world chosen during the run takes effect once it is over: the run, its rows, its end
    // and its animation keep the Earth it started on, and the redraw after it falls on
    // Jupiter.
    void umgebungImLauf()
    {
        Lauf l;
        TForm1& f = *l.f;
        l.Los();
        for (int k = 0; k <= 4; ++k)
            l.Tick(k * 0.05);
        f.anschluss->SetzeUmgebung({2479});
        BisZumEnde(l);
        // On Jupiter it would have ended at 0.467 s, after the flash at 0.4 s.
        QCOMPARE(Szene.Blitzzahl, 8);
        for (const Messzeile& z : Messwerte().zeilen())
            QVERIFY2(qAbs(z.yWurf - Y(z.t)) < 0.01f, qPrintable(QString::number(z.t)));
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(QStringLiteral("welt.gif"));
        AnimationSpeichern(Anschluss(f));
        QCOMPARE(Lies(antworten.datei).bilder.back(),
                 BildMitBeschriftung(Anschluss(f)).convertToFormat(QImage::Format_RGB32));

        f.SB_Anpassen->setChecked(true);
        f.SB_FaktZeit->setValue(2);
        const std::vector<Messzeile>& zeilen = Messwerte().zeilen();
        QCOMPARE(zeilen.size(), 21u);
        QVERIFY(qAbs(zeilen[3].yWurf - float(-1239.5 * 0.09)) < 0.01f);
    }

    // A cancel leaves no file, and a file of that name as it was.
    void abgebrochen()
    {
        Lauf l;
        l.f->SB_FaktZeit->setValue(10);
        l.Los();
        Speicherordner ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.Pfad(QStringLiteral("neu.gif"));
        Fortschrittsbeobachter fortschritt;
        fortschritt.abbrechenBei = 3;

        AnimationSpeichern(Anschluss(*l.f));

        QVERIFY(!QFile::exists(antworten.datei));
        QCOMPARE(ordner.Veraendert(), QString());
        QVERIFY(l.meldungen.meldungen.isEmpty());
        QVERIFY(!qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()));
    }

    // Slow motion 100 makes 74 s of screen time: cut at 60 s, and the dialog says so.
    void gekuerzt()
    {
        Lauf l;
        l.f->SB_FaktZeit->setValue(100);
        l.Los();
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(QStringLiteral("lang.gif"));
        Fortschrittsbeobachter fortschritt;

        AnimationSpeichern(Anschluss(*l.f));

        QCOMPARE(fortschritt.texte.size(), 1);
        QVERIFY2(fortschritt.texte.front().contains(QStringLiteral("60 s")),
                 qPrintable(fortschritt.texte.front()));
        QImageReader leser(antworten.datei, "gif");
        QCOMPARE(leser.imageCount(), 60 * 25 + 1);
    }

    void ohneLauf()
    {
        auto f = NeuesFenster();
        Dateiantwort antworten;
        QVERIFY(!Eintrag(*f)->isEnabled());
        AnimationSpeichern(Anschluss(*f));
        QVERIFY(antworten.titel.isEmpty());
    }

    // Another window's run is not this window's.
    void nurDesEigenenFensters()
    {
        {
            Lauf l;
            l.Los();
        }
        auto f = NeuesFenster();
        QVERIFY(!Eintrag(*f)->isEnabled());
    }

    void fehlschlag_data() { Speicherfehlschlaege(QStringLiteral("gif")); }
    void fehlschlag()
    {
        Lauf l;
        l.Los();
        PruefeSpeicherfehler(
            l.meldungen, [&l] { AnimationSpeichern(Anschluss(*l.f)); },
            QStringLiteral("Animation speichern"));
    }
};

QTEST_MAIN(TestAnimation)
#include "test_animation.moc"
