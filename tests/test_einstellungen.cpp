// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files from the picture's menu: saved as the window stands, opened as if typed, a bad
// file refused with its reason and nothing changed, the same settings keeping the marks.
#include "Hauptprogramm/bildmenue.h"
#include "Hauptprogramm/einstellungen.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/dateiausgabe.h"
#include "modell/einstellungsdatei.h"
#include "modell/messwerte.h"
#include "testhilfe.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The open dialog answered with `datei`, recording its title and filter.
struct Oeffnungsantwort {
    Oeffnungsantwort()
        : m_vorher(Oeffnungsauswahl())
    {
        Oeffnungsauswahl() = [this](QWidget*, const QString& t, const QString& f) {
            titel.append(t);
            filter.append(f);
            return datei;
        };
    }
    ~Oeffnungsantwort() { Oeffnungsauswahl() = m_vorher; }
    Oeffnungsantwort(const Oeffnungsantwort&) = delete;
    Oeffnungsantwort& operator=(const Oeffnungsantwort&) = delete;

    QString datei;
    QStringList titel, filter;

private:
    Oeffnungswahl m_vorher;
};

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

void Schreibe(const QString& name, const QByteArray& inhalt)
{
    QFile datei(name);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// What a settings file sets, as the window shows it.
QStringList Stand(const TForm1& f)
{
    QStringList stand;
    for (const QLineEdit* e : {f.E_vgleichf, f.E_Winkel, f.E_Hoehe, f.E_yMax, f.E_dt, f.E_FaktZeit})
        stand << e->text();
    for (const QScrollBar* b :
         {f.SB_vgleichf, f.SB_Winkel, f.SB_Hoehe, f.SB_yMax, f.SB_dt, f.SB_FaktZeit})
        stand << QString::number(b->value());
    stand << QString::number(Szene.vgleichf) << QString::number(Szene.Winkel)
          << QString::number(Szene.Hoehe) << QString::number(Szene.yMax)
          << QString::number(Szene.dt) << QString::number(Szene.FaktZeit);
    const Zeichenauswahl a = f.Auswahl();
    for (const bool an : {a.gleichf, a.fall, a.ueberl, a.verbGleich, a.verbFall, a.raster,
                          f.SB_Anpassen->isChecked()})
        stand << (an ? QStringLiteral("x") : QStringLiteral("-"));
    return stand;
}

} // namespace

class TestEinstellungen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void speichernUndLaden()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("stunde.parabolix"));
        Meldungsfaenger faenger;
        QStringList gespeichert;
        {
            auto f = NeuesFenster();
            const Befehlszeile b = LiesBefehlszeile(
                {QStringLiteral("parabolix"), QStringLiteral("--speed=300"),
                 QStringLiteral("--angle=45"), QStringLiteral("--height=50"),
                 QStringLiteral("--picture-height=400"), QStringLiteral("--interval=5"),
                 QStringLiteral("--slow-motion=10"), QStringLiteral("--draw=fall,throw,grid")});
            f->Startwerte(b.werte, b.zeichnen);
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
        QCOMPARE(geschrieben.readAll(),
                 QByteArray("[Parabolix]\nversion=1\nspeed=300\nangle=45\nheight=50\n"
                            "picture-height=400\ninterval=5\nslow-motion=10\n"
                            "draw=fall,throw,grid\n"));

        auto f = NeuesFenster();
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
        Beginne(*gestartet, LiesBefehlszeile({QStringLiteral("parabolix"), datei}));
        QVERIFY(gestartet->isVisible());
        QCOMPARE(Stand(*gestartet), gespeichert);
        QVERIFY(faenger.meldungen.isEmpty());
    }

    void schlechteDateiAendertNichts_data()
    {
        QTest::addColumn<QByteArray>("inhalt"); // empty: no such file
        QTest::addColumn<QString>("grund");
        QTest::newRow("out of range")
            << QByteArray("[Parabolix]\nversion=1\nspeed=300\nangle=91\n") << "Zeile 4, „angle“";
        QTest::newRow("newer version") << QByteArray("[Parabolix]\nversion=7\n") << "Version „7“";
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n", 8) << "keine Textdatei";
        QTest::newRow("missing") << QByteArray() << "";
    }

    void schlechteDateiAendertNichts()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("schlecht.parabolix"));
        if (!inhalt.isEmpty())
            Schreibe(datei, inhalt);
        Meldungsfaenger faenger;
        Lauf lauf;
        lauf.Los();
        for (double t = 0; lauf.Laeuft() && t < 10; t += 0.01)
            lauf.Tick(t);
        const QStringList vorher = Stand(*lauf.f);
        const QImage bild = lauf.Bild();
        QVERIFY(!OeffneEinstellungen(*lauf.f, datei));
        QCOMPARE(faenger.meldungen.size(), 1);
        QCOMPARE(faenger.meldungen[0].titel, QStringLiteral("Einstellungen laden"));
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
        const auto zeilen = Messwerte().zeilen().size();
        QVERIFY(zeilen > 0);
        Einstellungen e;
        e.werte = {200, 0, 0, 150, 10, 1};
        e.zeichnen.auswahl = lauf.f->Auswahl();
        Schreibe(datei, Einstellungstext(e));
        QVERIFY(OeffneEinstellungen(*lauf.f, datei));
        QVERIFY(lauf.Bild() == bild);
        QCOMPARE(Messwerte().zeilen().size(), zeilen);

        e.werte[std::size_t(Einstellung::Winkel)] = 30;
        Schreibe(datei, Einstellungstext(e));
        QVERIFY(OeffneEinstellungen(*lauf.f, datei));
        QVERIFY(!(lauf.Bild() == bild));
        QCOMPARE(lauf.f->E_Winkel->text(), QStringLiteral("30"));
        QVERIFY(faenger.meldungen.isEmpty());
    }
};

QTEST_MAIN(TestEinstellungen)
#include "test_einstellungen.moc"
