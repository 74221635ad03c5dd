// SPDX-License-Identifier: GPL-3.0-or-later
// Clicking exactly on a large photo and on a film's frame: the magnifier with the source's own
// pixels and its cross, the spot placed at a quarter of the mouse's speed while the button is
// held, a plain click kept at the photo's resolution, and the scale from two exact clicks.
#include "Hauptprogramm/form1.h"
#include "experiment/filmflaeche.h"
#include "experiment/fotomessung.h"
#include "experiment/zahlfrage.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/lupe.h"
#include "schnittstelle/hauptfenster.h"
#include "testhilfe.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

namespace {

// Every pixel its own colour: column and row in red and green, their high bits in blue.
QImage Muster(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < groesse.width(); ++x)
            zeile[x] = qRgb(x & 255, y & 255, ((x >> 8) * 16 + (y >> 8)) & 255);
    }
    return bild;
}

// Empty when the magnifier shows `quelle` around `punkt` four times enlarged, a red cross on
// the middle pixel with the spot's own colour left free, and a frame; else the first fault.
QString Lupenfehler(Lupe& lupe, const QImage& quelle, QPointF punkt)
{
    const QImage bild = lupe.grab().toImage();
    if (bild.size() != QSize(Lupe::seite, Lupe::seite))
        return QStringLiteral("Größe %1 x %2").arg(bild.width()).arg(bild.height());
    const int m = Lupe::mitte;
    for (int y = 1; y < Lupe::seite - 1; ++y) {
        for (int x = 1; x < Lupe::seite - 1; ++x) {
            const bool kreuz = (x == m && std::abs(y - m) > Lupe::luecke) ||
                               (y == m && std::abs(x - m) > Lupe::luecke);
            const int sx = int(std::floor(punkt.x() + (x - m) / 4.0));
            const int sy = int(std::floor(punkt.y() + (y - m) / 4.0));
            const QRgb soll = kreuz                            ? qRgb(255, 0, 0)
                              : quelle.rect().contains(sx, sy) ? quelle.pixel(sx, sy)
                                                               : qRgb(128, 128, 128);
            if (bild.pixel(x, y) != soll)
                return QStringLiteral("(%1, %2): %3 statt %4")
                    .arg(x)
                    .arg(y)
                    .arg(bild.pixel(x, y), 8, 16)
                    .arg(soll, 8, 16);
        }
    }
    for (const QPoint rand : {QPoint(0, 0), QPoint(m, 0), QPoint(Lupe::seite - 1, m)})
        if (bild.pixel(rand) != qRgb(0, 0, 0))
            return QStringLiteral("Rahmen bei (%1, %2)").arg(rand.x()).arg(rand.y());
    return {};
}

// A mouse event at a position to a fraction of a pixel, as a scaled screen or a touchpad gives.
void Maus(QWidget* w, QEvent::Type art, QPointF stelle, Qt::MouseButtons knoepfe)
{
    const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(art, stelle, w->mapToGlobal(stelle), knopf, knoepfe, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Press at `druck`, moved by `weg` while held, released there.
void Ziehe(QWidget* w, QPointF druck, QPointF weg)
{
    Maus(w, QEvent::MouseButtonPress, druck, Qt::LeftButton);
    if (!weg.isNull()) {
        Maus(w, QEvent::MouseMove, druck + weg / 2, Qt::LeftButton);
        Maus(w, QEvent::MouseMove, druck + weg, Qt::LeftButton);
    }
    Maus(w, QEvent::MouseButtonRelease, druck + weg, Qt::NoButton);
}

// The number questions answered by the test.
struct Zahlantwort {
    Zahlantwort()
        : m_vorher(Zahlfrage())
    {
        Zahlfrage() = [this](QWidget*, const QString&, const QString&, const QString&) {
            ++fragen;
            return zahl;
        };
    }
    ~Zahlantwort() { Zahlfrage() = m_vorher; }
    Zahlantwort(const Zahlantwort&) = delete;
    Zahlantwort& operator=(const Zahlantwort&) = delete;
    std::optional<double> zahl;
    int fragen = 0;

private:
    Zahlabfrage m_vorher;
};

// A phone's photo, shown at about a sixth of its size.
const QSize grossesFoto(4000, 3000);

} // namespace

class TestLupe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Grundzustand(); }

    void folgtDemZeigerMitDenFotopixeln()
    {
        Lauf lauf;
        TForm1& form = *lauf.f;
        Hauptfenster& f = Anschluss(form);
        auto* messung = form.findChild<Fotomessung*>();
        const QImage foto = Muster(grossesFoto);
        messung->SetzeFoto(foto);
        const double k = f.Stand().fotofaktor;
        QVERIFY(k < 0.2);
        // Without a click awaited, none.
        QTest::mouseMove(form.Image1, QPoint(250, 180));
        QVERIFY(!messung->lupe() || !messung->lupe()->isVisible());
        const QImage vorher = f.Bildschirmbild();

        AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"))->trigger();
        for (const QPoint zeiger : {QPoint(200, 150), QPoint(3, 2), QPoint(540, 400)}) {
            QTest::mouseMove(form.Image1, zeiger);
            Lupe* lupe = messung->lupe();
            QVERIFY(lupe && lupe->isVisible());
            const QString fehler =
                Lupenfehler(*lupe, foto, (QPointF(zeiger) + QPointF(0.5, 0.5)) / k);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
            // Beside the pointer, on the picture.
            const QRect bild = form.Image1->geometry();
            QVERIFY(bild.contains(lupe->geometry()));
            QVERIFY(!lupe->geometry().contains(bild.topLeft() + zeiger));
        }
        // Its own widget: the picture and what leaves the program stay as they were.
        QCOMPARE(f.Bildschirmbild(), vorher);
    }

    void verschwindet_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("Esc") << QStringLiteral("Esc");
        QTest::newRow("Bild verlassen") << QStringLiteral("weg");
        QTest::newRow("neben dem Foto") << QStringLiteral("neben");
        QTest::newRow("anderer Modus") << QStringLiteral("anderer");
        QTest::newRow("Modus beendet") << QStringLiteral("beendet");
        QTest::newRow("Foto entfernt") << QStringLiteral("entfernt");
    }
    void verschwindet()
    {
        QFETCH(QString, wie);
        Lauf lauf;
        TForm1& form = *lauf.f;
        Hauptfenster& f = Anschluss(form);
        auto* messung = form.findChild<Fotomessung*>();
        // A narrow photo leaves room beside it.
        messung->SetzeFoto(Muster(wie == QLatin1String("neben") ? QSize(1000, 3000) : grossesFoto));
        AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"))->trigger();
        Maus(form.Image1, QEvent::MouseMove, QPointF(100, 100), Qt::NoButton);
        QVERIFY(messung->lupe() && messung->lupe()->isVisible());
        if (wie == QLatin1String("Esc")) {
            QTest::keyClick(form.Image1, Qt::Key_Escape);
        } else if (wie == QLatin1String("weg")) {
            QEvent weg(QEvent::Leave);
            QApplication::sendEvent(form.Image1, &weg);
            QCOMPARE(messung->modus(), Fotomessung::Modus::massstab);
        } else if (wie == QLatin1String("neben")) {
            const double rechts = 1000 * f.Stand().fotofaktor;
            Maus(form.Image1, QEvent::MouseMove, QPointF(rechts + 5, 100), Qt::NoButton);
            QCOMPARE(messung->modus(), Fotomessung::Modus::massstab);
        } else if (wie == QLatin1String("anderer")) {
            Bildmodus anderer;
            anderer.name = QStringLiteral("anderer");
            QVERIFY(f.BeginneModus(std::move(anderer)));
        } else if (wie == QLatin1String("beendet")) {
            f.BeendeModus();
        } else {
            messung->SetzeFoto({});
        }
        QVERIFY(!messung->lupe()->isVisible());
    }

    // Photo pixels from the press with the button held; the picture's pixel grid would give
    // multiples of about 5.5.
    void feinPositionieren_data()
    {
        QTest::addColumn<QPointF>("druck"); // on the picture
        QTest::addColumn<QPointF>("weg");   // the mouse's way while held

        QTest::newRow("einfacher Klick") << QPointF(200, 150) << QPointF();
        QTest::newRow("Klick zwischen Bildpixeln") << QPointF(200.25, 150.75) << QPointF();
        QTest::newRow("nach rechts unten") << QPointF(200, 150) << QPointF(13, 7);
        QTest::newRow("nach links oben") << QPointF(300, 250) << QPointF(-9, -22);
        QTest::newRow("einen Bildpunkt") << QPointF(300, 250) << QPointF(1, 0);
    }
    void feinPositionieren()
    {
        QFETCH(QPointF, druck);
        QFETCH(QPointF, weg);
        Lauf lauf;
        TForm1& form = *lauf.f;
        Hauptfenster& f = Anschluss(form);
        auto* messung = form.findChild<Fotomessung*>();
        const QImage foto = Muster(grossesFoto);
        messung->SetzeFoto(foto);
        const double k = f.Stand().fotofaktor;
        AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"))->trigger();

        // The centre of the pressed pixel, then a quarter of the way.
        const QPointF soll = (druck + QPointF(0.5, 0.5)) / k + weg / (4 * k);
        Maus(form.Image1, QEvent::MouseButtonPress, druck, Qt::LeftButton);
        if (!weg.isNull()) {
            Maus(form.Image1, QEvent::MouseMove, druck + weg, Qt::LeftButton);
            // The cross stands there already; nothing is taken yet.
            QVERIFY(messung->klicks().isEmpty());
            const QString fehler = Lupenfehler(*messung->lupe(), foto, soll);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        }
        Maus(form.Image1, QEvent::MouseButtonRelease, druck + weg, Qt::NoButton);
        QCOMPARE(messung->klicks().size(), 1);
        const QPointF punkt = messung->klicks().first();
        QVERIFY2(std::abs(punkt.x() - soll.x()) < 1e-9 && std::abs(punkt.y() - soll.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2 statt %3, %4")
                                .arg(punkt.x())
                                .arg(punkt.y())
                                .arg(soll.x())
                                .arg(soll.y())));
        QCOMPARE(messung->modus(), Fotomessung::Modus::massstab);
    }

    // A held button stops at the picture's edge, also where the photo does not reach.
    void feinAmRand_data()
    {
        QTest::addColumn<bool>("vorne"); // at the top-left corner, else the bottom-right
        QTest::newRow("links oben") << true;
        QTest::newRow("rechts unten") << false;
    }
    void feinAmRand()
    {
        QFETCH(bool, vorne);
        Lauf lauf;
        TForm1& form = *lauf.f;
        Hauptfenster& f = Anschluss(form);
        auto* messung = form.findChild<Fotomessung*>();
        messung->SetzeFoto(Muster(grossesFoto));
        const double k = f.Stand().fotofaktor;
        const QSize bild = f.Stand().bildgroesse;
        AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"))->trigger();
        if (vorne)
            Ziehe(form.Image1, QPointF(2, 1), QPointF(-200, -200));
        else
            Ziehe(form.Image1, QPointF(bild.width() - 3, bild.height() - 2), QPointF(300, 300));
        const QPointF soll = vorne ? QPointF(0, 0) : QPointF(bild.width() / k, bild.height() / k);
        QCOMPARE(messung->klicks(), QList<QPointF>{soll});
    }

    // A bar of 3200 photo pixels, each end placed on its pixel with the button held.
    void massstabAusZweiGenauenKlicks()
    {
        Lauf lauf;
        TForm1& form = *lauf.f;
        Hauptfenster& f = Anschluss(form);
        auto* messung = form.findChild<Fotomessung*>();
        messung->SetzeFoto(Muster(grossesFoto));
        const double k = f.Stand().fotofaktor;
        Zahlantwort antwort;
        antwort.zahl = 100.0;
        AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"))->trigger();
        for (const QPointF ende : {QPointF(400.5, 2600.5), QPointF(3600.5, 2600.5)}) {
            const QPointF druck(std::floor(ende.x() * k), std::floor(ende.y() * k));
            const QPointF genommen = (druck + QPointF(0.5, 0.5)) / k;
            const QPointF weg = (ende - genommen) * 4 * k;
            Ziehe(form.Image1, druck, QPointF(std::round(weg.x()), std::round(weg.y())));
        }
        QCOMPARE(antwort.fragen, 1);
        const double cmJePixel = messung->cmJeFotopixel().value_or(0);
        QVERIFY2(std::abs(cmJePixel / (100.0 / 3200) - 1) < 0.001,
                 qPrintable(QString::number(cmJePixel, 'g', 8)));
        QVERIFY(!messung->lupe()->isVisible());
    }

    void filmbild_data()
    {
        QTest::addColumn<QPointF>("druck"); // on the widget
        QTest::addColumn<QPointF>("weg");

        QTest::newRow("einfacher Klick") << QPointF(200, 150) << QPointF();
        QTest::newRow("Klick zwischen Bildpixeln") << QPointF(200.25, 150.75) << QPointF();
        QTest::newRow("nach rechts unten") << QPointF(200, 150) << QPointF(13, 7);
        QTest::newRow("nach links oben") << QPointF(300, 180) << QPointF(-9, -22);
    }
    void filmbild()
    {
        QFETCH(QPointF, druck);
        QFETCH(QPointF, weg);
        QWidget fenster;
        fenster.resize(400, 300);
        auto* flaeche = new Filmflaeche(&fenster);
        flaeche->setGeometry(0, 0, 400, 300);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QImage bild = Muster(QSize(1280, 720));
        flaeche->Setze(bild, std::nullopt);
        QList<QPointF> klicks;
        flaeche->klick = [&klicks](QPointF p) { klicks.append(p); };
        const QRectF ziel = flaeche->Rechteck();
        const double k = flaeche->Massstab();

        Maus(flaeche, QEvent::MouseMove, QPointF(100, 100), Qt::NoButton);
        QVERIFY(flaeche->lupe().isVisible());
        QString fehler =
            Lupenfehler(flaeche->lupe(), bild, (QPointF(100, 100) - ziel.topLeft()) / k);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QVERIFY(flaeche->rect().contains(flaeche->lupe().geometry()));

        const QPointF soll = (druck - ziel.topLeft()) / k + weg / (4 * k);
        Maus(flaeche, QEvent::MouseButtonPress, druck, Qt::LeftButton);
        if (!weg.isNull()) {
            Maus(flaeche, QEvent::MouseMove, druck + weg, Qt::LeftButton);
            QVERIFY(klicks.isEmpty());
            fehler = Lupenfehler(flaeche->lupe(), bild, soll);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        }
        Maus(flaeche, QEvent::MouseButtonRelease, druck + weg, Qt::NoButton);
        QCOMPARE(klicks.size(), 1);
        QVERIFY2(std::abs(klicks[0].x() - soll.x()) < 1e-9 &&
                     std::abs(klicks[0].y() - soll.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(klicks[0].x()).arg(klicks[0].y())));

        // Off the frame, and without a click awaited, none.
        QEvent weg_(QEvent::Leave);
        QApplication::sendEvent(flaeche, &weg_);
        QVERIFY(!flaeche->lupe().isVisible());
        flaeche->klick = nullptr;
        Maus(flaeche, QEvent::MouseMove, QPointF(101, 100), Qt::NoButton);
        QVERIFY(!flaeche->lupe().isVisible());
    }
};

QTEST_MAIN(TestLupe)
#include "test_lupe.moc"
