// SPDX-License-Identifier: GPL-3.0-or-later
// One user action, one notification: Enter in a field, leaving it, a scroll bar's step, a
// settings file and a new world each tell the additions once, when the action is over, and
// leave out the redraws that a later one clears, with the very picture of redrawing at every
// level.
#include "Hauptprogramm/benutzeraktion.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bildfeld.h"
#include "modell/messwerte.h"
#include "testhilfe.h"
#include "unterricht/einstellungen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

enum class Aktion {
    WinkelEnter,
    GeschwindigkeitEnter,
    BildhoeheEnter,
    UnveraendertEnter,
    IntervallVerlassen,
    WinkelSchritt,
    BildhoeheSchritt,
    Einstellungsdatei,
    AbgelehnterWert,
    Umgebung,
};

// What an action left behind, and what it told and drew on the way.
struct Ergebnis {
    int meldungen = 0;
    int nachzeichnungen = 0; // full redraws with their marks
    int loeschungen = 0;
    QImage bild;       // the canvas
    QImage schirm;     // with its labels, as the screen shows it
    QImage beiMeldung; // the canvas when the additions were told
    QImage nachAktion; // and when the action was over
    QStringList stand; // fields, scroll bars, values, table, pen and brush
};

QStringList Stand(TForm1& f)
{
    QStringList s;
    for (const QLineEdit* e : {f.E_vgleichf, f.E_Winkel, f.E_Hoehe, f.E_yMax, f.E_dt, f.E_FaktZeit})
        s << e->text();
    for (const QScrollBar* b :
         {f.SB_vgleichf, f.SB_Winkel, f.SB_Hoehe, f.SB_yMax, f.SB_dt, f.SB_FaktZeit})
        s << QString::number(b->value());
    s << QString::number(Szene.WinkelAlt) << QString::number(Szene.vx) << QString::number(Szene.vy)
      << QString::number(Szene.umgebung.g);
    const TMesswerte& m = Messwerte();
    s << QString::number(m.zeilen().size());
    if (!m.zeilen().empty())
        s << QString::number(m.zeilen().back().x) << QString::number(m.zeilen().back().yWurf);
    const Leinwand& l = f.Image1->leinwand();
    s << l.stiftfarbe.name() << l.pinselfarbe.name() << QString::number(int(l.pinselstil))
      << QString::number(int(l.stiftmodus));
    return s;
}

// Focuses the field and replaces its whole text by typing.
void Tippe(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    QCOMPARE(QApplication::focusWidget(), feld);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, text);
}

// The action on a shown throw with grid, both motions and their connections, at 45°; during
// its run, which then goes on to its end.
void Fuehre(Aktion aktion, bool anpassen, bool laufend, bool zusammenfassen, Ergebnis& e)
{
    NachzeichnenFolgt::zusammenfassen = zusammenfassen;
    const auto zurueck = qScopeGuard([] { NachzeichnenFolgt::zusammenfassen = true; });
    Lauf l;
    TForm1& f = *l.f;
    for (QCheckBox* k : {f.CB_gleichf, f.CB_Fall, f.CB_VerbGleich, f.CB_VerbFall, f.CB_Raster})
        k->setChecked(true);
    f.SB_Winkel->setValue(45);
    l.Los();
    if (laufend)
        l.Tick(0.3);
    else
        l.BisZumEnde(0.05);
    f.SB_Anpassen->setChecked(anpassen);

    // Typed first: focusing a field leaves the one before, an action of its own.
    switch (aktion) {
    case Aktion::WinkelEnter:
        Tippe(f.E_Winkel, QStringLiteral("30"));
        break;
    case Aktion::GeschwindigkeitEnter:
        Tippe(f.E_vgleichf, QStringLiteral("300"));
        break;
    case Aktion::BildhoeheEnter:
        Tippe(f.E_yMax, QStringLiteral("400"));
        break;
    case Aktion::UnveraendertEnter:
        Tippe(f.E_Winkel, QStringLiteral("45"));
        break;
    case Aktion::IntervallVerlassen:
        Tippe(f.E_dt, QStringLiteral("12"));
        break;
    default:
        break;
    }
    Hauptfenster& a = Anschluss(f);
    QSignalSpy meldungen(&a, &Hauptfenster::werteGeaendert);
    QSignalSpy loeschungen(&a, &Hauptfenster::bildGeleert);
    QSignalSpy nachzeichnungen(&a.Messtabelle(), &TMesswerte::begonnen);
    const QMetaObject::Connection c = QObject::connect(
        &a, &Hauptfenster::werteGeaendert, [&] { e.beiMeldung = f.Image1->leinwand().bild(); });
    switch (aktion) {
    case Aktion::WinkelEnter:
    case Aktion::UnveraendertEnter:
        QTest::keyClick(f.E_Winkel, Qt::Key_Return);
        break;
    case Aktion::GeschwindigkeitEnter:
        QTest::keyClick(f.E_vgleichf, Qt::Key_Return);
        break;
    case Aktion::BildhoeheEnter:
        QTest::keyClick(f.E_yMax, Qt::Key_Return);
        break;
    case Aktion::IntervallVerlassen:
        QTest::keyClick(f.E_dt, Qt::Key_Tab);
        break;
    case Aktion::WinkelSchritt:
        f.SB_Winkel->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Aktion::BildhoeheSchritt:
        f.SB_yMax->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Aktion::Einstellungsdatei: {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("wurf.parabolix"));
        QFile d(datei);
        QVERIFY(d.open(QIODevice::WriteOnly));
        d.write("[Parabolix]\nversion=1\nspeed=300\nangle=30\nheight=50\npicture-height=400\n"
                "interval=5\n");
        d.close();
        QVERIFY(OeffneEinstellungen(a, datei));
        break;
    }
    case Aktion::AbgelehnterWert:
        a.SetzeWerte({300, 91, std::nullopt, 400, std::nullopt, std::nullopt}, std::nullopt);
        break;
    case Aktion::Umgebung:
        a.SetzeUmgebung({162, Luft::ohne, 0});
        break;
    }
    QObject::disconnect(c);
    QCOMPARE(l.meldungen.meldungen.size(), aktion == Aktion::AbgelehnterWert ? 1 : 0);
    e.meldungen = int(meldungen.count());
    e.nachzeichnungen = int(nachzeichnungen.count());
    e.loeschungen = int(loeschungen.count());
    e.nachAktion = f.Image1->leinwand().bild();
    if (laufend) {
        QVERIFY(l.Laeuft());
        for (int i = 7; l.Laeuft(); ++i)
            l.Tick(i * 0.05);
    }
    e.bild = f.Image1->leinwand().bild();
    e.schirm = a.Bildschirmbild();
    e.stand = Stand(f);
}

} // namespace

Q_DECLARE_METATYPE(Aktion)

class TestBenutzeraktion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eineMeldungJeAktion_data()
    {
        QTest::addColumn<Aktion>("aktion");
        QTest::addColumn<bool>("anpassen");
        QTest::addColumn<bool>("laufend");
        // Full redraws and clearings, as drawn now and as when every level redrew.
        QTest::addColumn<int>("nachzeichnungen");
        QTest::addColumn<int>("jedeEbene");
        QTest::addColumn<int>("loeschungen");
        QTest::addColumn<int>("loeschungenJedeEbene");
        QTest::newRow("angle, Enter") << Aktion::WinkelEnter << true << false << 1 << 2 << 1 << 2;
        QTest::newRow("speed, Enter")
            << Aktion::GeschwindigkeitEnter << true << false << 1 << 2 << 1 << 2;
        QTest::newRow("picture height, Enter")
            << Aktion::BildhoeheEnter << true << false << 1 << 2 << 2 << 3;
        QTest::newRow("unchanged, Enter")
            << Aktion::UnveraendertEnter << true << false << 1 << 1 << 1 << 1;
        QTest::newRow("interval, field left")
            << Aktion::IntervallVerlassen << true << false << 1 << 2 << 1 << 2;
        QTest::newRow("angle, scroll bar step")
            << Aktion::WinkelSchritt << true << false << 1 << 1 << 1 << 1;
        QTest::newRow("picture height, scroll bar page")
            << Aktion::BildhoeheSchritt << true << false << 1 << 1 << 2 << 2;
        QTest::newRow("settings file")
            << Aktion::Einstellungsdatei << true << false << 1 << 10 << 2 << 11;
        QTest::newRow("refused value")
            << Aktion::AbgelehnterWert << true << false << 3 << 5 << 4 << 6;
        QTest::newRow("world") << Aktion::Umgebung << true << false << 1 << 1 << 1 << 1;
        QTest::newRow("angle, Enter, during the run")
            << Aktion::WinkelEnter << true << true << 1 << 2 << 1 << 2;
        QTest::newRow("settings file, during the run")
            << Aktion::Einstellungsdatei << true << true << 1 << 10 << 2 << 11;
        QTest::newRow("angle, Enter, not adapting")
            << Aktion::WinkelEnter << false << false << 0 << 0 << 0 << 0;
        QTest::newRow("picture height, Enter, not adapting")
            << Aktion::BildhoeheEnter << false << false << 0 << 0 << 1 << 1;
        QTest::newRow("settings file, not adapting")
            << Aktion::Einstellungsdatei << false << false << 0 << 0 << 1 << 1;
    }

    // Told once, when the action is over: the additions see the picture it leaves. The picture,
    // its labels and all state are those of redrawing at every level.
    void eineMeldungJeAktion()
    {
        QFETCH(Aktion, aktion);
        QFETCH(bool, anpassen);
        QFETCH(bool, laufend);
        QFETCH(int, nachzeichnungen);
        QFETCH(int, jedeEbene);
        QFETCH(int, loeschungen);
        QFETCH(int, loeschungenJedeEbene);
        Ergebnis jetzt;
        Fuehre(aktion, anpassen, laufend, true, jetzt);
        if (QTest::currentTestFailed())
            return;
        Ergebnis vorher;
        Fuehre(aktion, anpassen, laufend, false, vorher);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(jetzt.meldungen, 1);
        QCOMPARE(jetzt.beiMeldung, jetzt.nachAktion);
        QCOMPARE(jetzt.nachzeichnungen, nachzeichnungen);
        QCOMPARE(jetzt.loeschungen, loeschungen);
        QCOMPARE(vorher.nachzeichnungen, jedeEbene);
        QCOMPARE(vorher.loeschungen, loeschungenJedeEbene);

        QCOMPARE(jetzt.stand, vorher.stand);
        QCOMPARE(jetzt.nachAktion, vorher.nachAktion);
        QCOMPARE(jetzt.bild, vorher.bild);
        QCOMPARE(jetzt.schirm, vorher.schirm);
    }
};

QTEST_MAIN(TestBenutzeraktion)
#include "test_benutzeraktion.moc"
