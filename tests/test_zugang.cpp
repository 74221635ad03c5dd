// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers and keyboard users get from the window, and the picture on a scaled
// screen. CTest runs this suite twice: as is and with QT_SCALE_FACTOR=2.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/hilfetext.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "testhilfe.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

    // Tab walks the controls in the layout's order and wraps round; the covered "Stop"
    // button is a stop, "Los!", "Ende" and "anpassen" are not, the hidden help text is skipped.
    void tabulatorfolge()
    {
        Meldungsfaenger faenger;
        TForm1& f = *m_fenster;
        const QList<QWidget*> folge = {
            f.SB_vgleichf,   f.E_yMax,     f.SB_yMax,     f.BB_Stop,   f.CB_Ueberl,   f.CB_gleichf,
            f.CB_VerbGleich, f.CB_Fall,    f.CB_VerbFall, f.CB_Raster, f.BB_loeschen, f.E_Winkel,
            f.SB_Winkel,     f.E_FaktZeit, f.SB_FaktZeit, f.E_dt,      f.SB_dt,       f.E_Hoehe,
            f.SB_Hoehe,      f.BB_Hilfe,   f.E_vgleichf};
        f.E_vgleichf->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.E_vgleichf);
        for (QWidget* naechstes : folge) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), naechstes);
        }
        QVERIFY(faenger.meldungen.isEmpty());
    }

    // The canvas stays one pixel per logical pixel; on a scaled screen the widget shows each
    // canvas pixel as a sharp block of device pixels, so the computed geometry holds.
    // With the window's font every caption shows in full, at every scale.
    void beschriftungenPassen()
    {
        QCOMPARE(UeberstehendeBeschriftungen(*m_fenster).join(QLatin1Char('\n')), QString());
    }

    void bildAufSkaliertemSchirm()
    {
        const qreal dpr = ErwarteteSkalierung();
        Bildfeld* bild = m_fenster->Image1;
        QCOMPARE(bild->devicePixelRatioF(), dpr);
        QCOMPARE(bild->leinwand().bild().size(), QSize(597, 545));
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

        // And the whole picture is the canvas blown up by nearest neighbour.
        QImage erwartet = bild->leinwand()
                              .bild()
                              .convertToFormat(QImage::Format_RGB32)
                              .scaled(geraet.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        erwartet.setDevicePixelRatio(dpr);
        QCOMPARE(geraet, erwartet);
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
