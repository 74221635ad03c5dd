// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers and keyboard users get from the window, and the picture on a scaled
// screen. CTest runs this suite twice: as is and with QT_SCALE_FACTOR=2.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/hilfetext.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/messwerte.h"
#include "testhilfe.h"
#include "zugang/bildbeschreiber.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <map>

namespace {

bool IstBedienelement(QWidget* w)
{
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QAbstractSlider*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QGroupBox*>(w) || qobject_cast<Bildfeld*>(w);
}

QWidget* Glied(TForm1& f, const QString& name)
{
    const std::map<QString, QWidget*> glieder = {
        {QStringLiteral("Label1"), f.Label1},
        {QStringLiteral("E_vgleichf"), f.E_vgleichf},
        {QStringLiteral("StaticText1"), f.StaticText1},
        {QStringLiteral("E_Winkel"), f.E_Winkel},
        {QStringLiteral("StaticText2"), f.StaticText2},
        {QStringLiteral("E_Hoehe"), f.E_Hoehe},
        {QStringLiteral("Label5"), f.Label5},
        {QStringLiteral("E_yMax"), f.E_yMax},
        {QStringLiteral("Label4"), f.Label4},
        {QStringLiteral("E_dt"), f.E_dt},
        {QStringLiteral("Label2"), f.Label2},
        {QStringLiteral("E_FaktZeit"), f.E_FaktZeit},
    };
    return glieder.at(name);
}

QMenu* OffenesBildmenue(const TForm1& f)
{
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menue && menue->parent() == &f ? menue : nullptr;
}

// The scale CTest asked for; the suite also runs unscaled.
qreal ErwarteteSkalierung()
{
    bool ok = false;
    const qreal faktor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? faktor : 1.0;
}

} // namespace

class TestZugang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fenster = NeuesFenster(); }
    void cleanup() { m_fenster.reset(); }

    // Every control is announced by a name of its own, and the accessibility layer reports
    // exactly that name (the two "Verbindung" boxes and each field and its scroll bar would
    // otherwise sound alike).
    void jedesBedienelementHatEigenenNamen()
    {
        QSet<QString> vergeben;
        int gezaehlt = 0;
        for (QWidget* w : m_fenster->findChildren<QWidget*>()) {
            // The help text's own scroll bars belong to it, not to the window.
            if (!IstBedienelement(w) ||
                (w != m_fenster->Memo1 && m_fenster->Memo1->isAncestorOf(w)))
                continue;
            ++gezaehlt;
            const QString name = w->accessibleName();
            QVERIFY2(!name.trimmed().isEmpty(), w->metaObject()->className());
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
            QVERIFY(zugang);
            QCOMPARE(zugang->text(QAccessible::Name), name);
            QVERIFY2(!vergeben.contains(name), qPrintable(name));
            vergeben.insert(name);
        }
        // 6 fields, 6 scroll bars, 6 buttons, 6 check boxes, group box, help text, picture
        QVERIFY(gezaehlt >= 27);
        QVERIFY(!m_fenster->Image1->accessibleDescription().trimmed().isEmpty());
        QCOMPARE(m_fenster->E_vgleichf->accessibleName(),
                 QStringLiteral("Geschwindigkeit in cm/s"));
        QCOMPARE(m_fenster->SB_vgleichf->accessibleName(),
                 QStringLiteral("Geschwindigkeit in cm/s, Schieber"));
    }

    void beschriftungGehoertZumFeld_data()
    {
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("feld");
        QTest::newRow("Geschwindigkeit") << "Label1"
                                         << "E_vgleichf";
        QTest::newRow("Winkel") << "StaticText1"
                                << "E_Winkel";
        QTest::newRow("Starthöhe") << "StaticText2"
                                   << "E_Hoehe";
        QTest::newRow("Bildhöhe") << "Label5"
                                  << "E_yMax";
        QTest::newRow("Blitz") << "Label4"
                               << "E_dt";
        QTest::newRow("Zeitlupe") << "Label2"
                                  << "E_FaktZeit";
    }
    void beschriftungGehoertZumFeld()
    {
        QFETCH(QString, beschriftung);
        QFETCH(QString, feld);
        auto* l = qobject_cast<QLabel*>(Glied(*m_fenster, beschriftung));
        auto* e = Glied(*m_fenster, feld);
        QVERIFY(l && e);
        QCOMPARE(l->buddy(), e);
        // An "&" would turn the buddy into a keyboard shortcut the window never had.
        QVERIFY(!l->text().contains(QLatin1Char('&')));
        // A screen reader finds the label as the field's label.
        const auto bezuege =
            QAccessible::queryAccessibleInterface(e)->relations(QAccessible::Label);
        QVERIFY(std::any_of(bezuege.begin(), bezuege.end(),
                            [l](const auto& b) { return b.first->object() == l; }));
    }

    // Tab walks the controls in the layout's order and wraps round; "Los!", "Ende" and
    // "anpassen" are no stops, nor is "Stop" while "Los!" covers it, the hidden help text is
    // skipped.
    void tabulatorfolge()
    {
        Meldungsfaenger faenger;
        TForm1& f = *m_fenster;
        const QList<QWidget*> folge = {f.SB_vgleichf, f.E_yMax,        f.SB_yMax,  f.CB_Ueberl,
                                       f.CB_gleichf,  f.CB_VerbGleich, f.CB_Fall,  f.CB_VerbFall,
                                       f.CB_Raster,   f.BB_loeschen,   f.E_Winkel, f.SB_Winkel,
                                       f.E_FaktZeit,  f.SB_FaktZeit,   f.E_dt,     f.SB_dt,
                                       f.E_Hoehe,     f.SB_Hoehe,      f.BB_Hilfe, f.E_vgleichf};
        f.E_vgleichf->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.E_vgleichf);
        for (QWidget* naechstes : folge) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), naechstes);
        }
        QVERIFY(faenger.meldungen.isEmpty());
    }

    // The picture is an image named as such, and its description says what is drawn: set after
    // a run, after "löschen" and after a changed value, announced once each time, and silent
    // during the run.
    void bildbeschreibungFolgtDemBild()
    {
        m_fenster.reset();
        Lauf lauf;
        Bildfeld* bild = lauf.f->Image1;
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(bild);
        QCOMPARE(zugang->role(), QAccessible::Graphic);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Stroboskopbild"));
        const QString leer = zugang->text(QAccessible::Description);
        QVERIFY2(leer.startsWith(QStringLiteral("Geschwindigkeit 200 cm/s, Startwinkel 0°")),
                 qPrintable(leer));
        QVERIFY(leer.contains(QStringLiteral("Keine Marken.")));

        QSignalSpy angesagt(&Beschreiber(*lauf.f), &Bildbeschreiber::angesagt);
        lauf.Los();
        double t = 0;
        while (lauf.Laeuft() && t < 5) {
            QCOMPARE(angesagt.size(), 0);
            lauf.Tick(t += 0.01);
            QCoreApplication::processEvents();
        }
        QVERIFY(!lauf.Laeuft());
        QTRY_COMPARE(angesagt.size(), 1);
        const QString nachLauf = zugang->text(QAccessible::Description);
        const auto blitze = qsizetype(Messwerte().zeilen().size());
        QVERIFY(blitze > 3);
        QVERIFY2(nachLauf.contains(QStringLiteral("Marken: %1 Wurf.").arg(blitze)),
                 qPrintable(nachLauf));

        angesagt.clear();
        lauf.f->BB_loeschen->click();
        QTRY_COMPARE(angesagt.size(), 1);
        QCOMPARE(zugang->text(QAccessible::Description), leer);
        // Nothing changed, nothing announced.
        lauf.f->BB_loeschen->click();
        QCoreApplication::processEvents();
        QCOMPARE(angesagt.size(), 1);

        // A changed parameter is told at once.
        lauf.f->SB_Winkel->setValue(30);
        QTRY_COMPARE(angesagt.size(), 2);
        QVERIFY(zugang->text(QAccessible::Description).contains(QStringLiteral("Startwinkel 30°")));
    }

    // The labels and discs on the picture never read the captions they were made with, nor
    // nothing.
    void bildbeschriftungenOhnePlatzhalter()
    {
        TForm1& f = *m_fenster;
        const auto namen = [&f] {
            QStringList n;
            for (auto* b : f.Panel1->findChildren<QWidget*>()) {
                if (qobject_cast<Beschriftung*>(b) || qobject_cast<Scheibe*>(b))
                    n.append(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name));
            }
            return n;
        };
        const QRegularExpression platzhalter(QStringLiteral("L_|^\\s*$"));
        QCOMPARE(namen().filter(platzhalter), QStringList());
        QVERIFY(namen().contains(QStringLiteral("Rasterlinie rechts")));

        f.CB_Raster->setChecked(true);
        f.BB_loeschen->click();
        QCOMPARE(namen().filter(platzhalter), QStringList());
        QVERIFY2(
            namen().filter(QRegularExpression(QStringLiteral("^Rasterlinie rechts bei \\d+ cm$")))
                    .size() == 1,
            qPrintable(namen().join(QLatin1Char('|'))));
        QTest::mouseMove(f.Image1, QPoint(xBild(12), yBild(-5)));
        QTRY_COMPARE(f.L_Koordinaten->accessibleName(),
                     QStringLiteral("Mausposition x 12 cm, y -5 cm"));
    }

    // Shift+F10 and the Menu key open the picture's menu at its centre from every control but
    // an edit field; the focus stays where it was.
    void menueVonDerTastatur_data()
    {
        QTest::addColumn<QString>("wo");
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("oeffnet");
        // In an edit field Shift+F10 opens the field's own menu; the Menu key does so through
        // the platform, which this offscreen one does not.
        const int umschaltF10 = (Qt::ShiftModifier | Qt::Key_F10).toCombined();
        QTest::newRow("check box, Shift+F10") << "CB_Raster" << umschaltF10 << true;
        QTest::newRow("check box, Menu key") << "CB_Raster" << int(Qt::Key_Menu) << true;
        QTest::newRow("scroll bar, Shift+F10") << "SB_Winkel" << umschaltF10 << true;
        QTest::newRow("button, Menu key") << "BB_loeschen" << int(Qt::Key_Menu) << true;
        QTest::newRow("help text, Shift+F10") << "Memo1" << umschaltF10 << true;
        QTest::newRow("edit field, Shift+F10") << "E_Winkel" << umschaltF10 << false;
        QTest::newRow("edit field, Menu key") << "E_Winkel" << int(Qt::Key_Menu) << false;
        QTest::newRow("F10 alone") << "CB_Raster" << int(Qt::Key_F10) << false;
    }
    void menueVonDerTastatur()
    {
        QFETCH(QString, wo);
        QFETCH(int, taste);
        QFETCH(bool, oeffnet);
        Meldungsfaenger faenger;
        TForm1& f = *m_fenster;
        const std::map<QString, QWidget*> ziele = {{QStringLiteral("CB_Raster"), f.CB_Raster},
                                                   {QStringLiteral("SB_Winkel"), f.SB_Winkel},
                                                   {QStringLiteral("BB_loeschen"), f.BB_loeschen},
                                                   {QStringLiteral("Memo1"), f.Memo1},
                                                   {QStringLiteral("E_Winkel"), f.E_Winkel}};
        QWidget* ziel = ziele.at(wo);
        f.BB_HilfeClick(); // shows the help text, so it can take the focus
        if (wo != QStringLiteral("Memo1"))
            f.BB_HilfeClick();
        ziel->setFocus();
        QCOMPARE(QApplication::focusWidget(), ziel);
        // A typed entry stays unconfirmed.
        f.E_Winkel->setText(QStringLiteral("45"));

        const QKeyCombination k = QKeyCombination::fromCombined(taste);
        QTest::keyClick(ziel, k.key(), k.keyboardModifiers());
        QMenu* menue = OffenesBildmenue(f);
        QCOMPARE(menue != nullptr, oeffnet);
        auto* feldmenue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (feldmenue == menue)
            feldmenue = nullptr;
        QCOMPARE(feldmenue != nullptr, wo == QStringLiteral("E_Winkel") && k.key() == Qt::Key_F10);
        if (feldmenue) {
            QCOMPARE(feldmenue->parent(), ziel);
            feldmenue->close();
        }
        if (menue) {
            // Where a right click at the picture's centre puts it.
            const QRect tastatur = menue->geometry();
            menue->close();
            Q_EMIT f.Image1->customContextMenuRequested(f.Image1->rect().center());
            QCOMPARE(OffenesBildmenue(f)->geometry(), tastatur);
            OffenesBildmenue(f)->close();
        }
        QCOMPARE(QApplication::focusWidget(), ziel);
        QCOMPARE(f.E_Winkel->text(), QStringLiteral("45"));
        QCOMPARE(Szene.Winkel, 0);
        QVERIFY(faenger.meldungen.isEmpty());
    }

    // A platform that also sends a keyboard context menu event for the Menu key shows no second
    // menu, not even the scroll bar's own.
    void tastaturMenueEreignisOhneZweitesMenue()
    {
        TForm1& f = *m_fenster;
        f.SB_Winkel->setFocus();
        const QPoint mitte = f.SB_Winkel->rect().center();
        QContextMenuEvent ereignis(QContextMenuEvent::Keyboard, mitte,
                                   f.SB_Winkel->mapToGlobal(mitte));
        QApplication::sendEvent(f.SB_Winkel, &ereignis);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // With the window's font every caption shows in full, at every scale.
    void beschriftungenPassen()
    {
        QCOMPARE(UeberstehendeBeschriftungen(*m_fenster).join(QLatin1Char('\n')), QString());
    }

    // The computed geometry stays in logical pixels; the canvas holds the screen's device
    // pixels, and the widget shows them 1:1.
    void bildAufSkaliertemSchirm()
    {
        const qreal dpr = ErwarteteSkalierung();
        Bildfeld* bild = m_fenster->Image1;
        QCOMPARE(bild->devicePixelRatioF(), dpr);
        QCOMPARE(bild->leinwand().bild().size(), QSize(597, 545) * dpr);
        QCOMPARE(bild->size(), QSize(597, 545));
        QCOMPARE(xBild(0), 60);
        QCOMPARE(yBild(0), 54);

        const QPixmap aufnahme = bild->grab();
        QCOMPARE(aufnahme.devicePixelRatio(), dpr);
        const QImage geraet = aufnahme.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(geraet.size(), QSize(597, 545) * dpr);

        // The axes: every device pixel of the axis columns and rows is black, its neighbours
        // outside are still the silver background (no smoothing into grey).
        const int k = qRound(dpr);
        const auto geraetepunkt = [&](int x, int y, int dx, int dy) {
            return QColor(geraet.pixel(x * k + dx, y * k + dy));
        };
        for (int d = 0; d < k * k; ++d) {
            QCOMPARE(geraetepunkt(60, 300, d % k, d / k), QColor(Qt::black));
            QCOMPARE(geraetepunkt(300, 54, d % k, d / k), QColor(Qt::black));
        }
        QVERIFY(IstSilber(geraetepunkt(60, 300, -1, 0)));
        QVERIFY(IstSilber(geraetepunkt(60, 300, k, 0)));
        QVERIFY(IstSilber(geraetepunkt(300, 54, 0, -1)));
        QVERIFY(IstSilber(geraetepunkt(300, 54, 0, k)));

        // And the whole picture is the canvas, device pixel for device pixel.
        QCOMPARE(geraet, bild->leinwand().bild().convertToFormat(QImage::Format_RGB32));
    }

    // The mouse reports logical pixels, the unit the origin drag and read-out compute in.
    void mausInBildpunkten()
    {
        QSignalSpy spion(m_fenster->Image1, &Bildfeld::mausBewegt);
        QTest::mouseMove(m_fenster->Image1, QPoint(61, 300));
        QTRY_VERIFY(!spion.isEmpty());
        QCOMPARE(spion.last().at(2).toInt(), 61);
        QCOMPARE(spion.last().at(3).toInt(), 300);
    }

private:
    std::unique_ptr<TForm1> m_fenster;
};

QTEST_MAIN(TestZugang)
#include "test_zugang.moc"
