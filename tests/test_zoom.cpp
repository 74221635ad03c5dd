// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on a screen three times as fine, as `--zoom 3` or a HiDPI screen gives: drawn at
// the device's pixels, with round marks and smooth diagonals rather than 3 x 3 blocks, the
// inverting indicator still erasing itself, and pictures leaving the program at that size.
#include "Hauptprogramm/form1.h"
#include "ausgabe/animation.h"
#include "ausgabe/ausgabe.h"
#include "ausgabe/laufaufnahme.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/dateiausgabe.h"
#include "hilfsmittel/leinwandzeichner.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/schichtzeichner.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeichner.h"
#include "modell/messwerte.h"
#include "testhilfe.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>

namespace {

constexpr int z = 3;
const QSize bildgroesse(597, 545);

QImage Rgb(const QImage& bild)
{
    return bild.convertToFormat(QImage::Format_RGB32);
}

// The aligned z x z blocks inside `bereich` whose device pixels are not all alike. A picture
// drawn at one pixel per picture pixel and blown up has none.
int GemischteBloecke(const QImage& bild, const QRect& bereich)
{
    int gemischt = 0;
    for (int by = bereich.top() / z; by <= bereich.bottom() / z; ++by) {
        for (int bx = bereich.left() / z; bx <= bereich.right() / z; ++bx) {
            const QRgb erster = bild.pixel(bx * z, by * z);
            bool gleich = true;
            for (int d = 1; d < z * z && gleich; ++d)
                gleich = bild.pixel(bx * z + d % z, by * z + d / z) == erster;
            gemischt += !gleich;
        }
    }
    return gemischt;
}

// Each row's first and last device pixel where `vorher` and `nachher` differ, if any.
struct Strecke {
    int anfang = 0;
    int ende = 0;
};
std::optional<Strecke> Geaendert(const QImage& vorher, const QImage& nachher, int zeile)
{
    std::optional<Strecke> lauf;
    for (int x = 0; x < vorher.width(); ++x) {
        if (vorher.pixel(x, zeile) == nachher.pixel(x, zeile))
            continue;
        if (!lauf)
            lauf = Strecke{x, x};
        lauf->ende = x;
    }
    return lauf;
}

// What the picture shows on the screen, in device pixels.
QImage Schirm(const TForm1& f)
{
    return Rgb(f.Image1->grab().toImage());
}

// A window whose picture was just cleared to its silver and frame.
std::unique_ptr<TForm1> FrischesFenster()
{
    auto f = NeuesFenster();
    f->BB_loeschen->click();
    return f;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Grundzustand(); }

    // The canvas holds the device pixels, the widget shows them 1:1, the geometry stays logical.
    void leinwandInGeraetepixeln()
    {
        auto f = NeuesFenster();
        const Leinwand& l = f->Image1->leinwand();
        QCOMPARE(f->Image1->devicePixelRatioF(), qreal(z));
        QCOMPARE(l.groesse(), bildgroesse);
        QCOMPARE(l.bild().size(), bildgroesse * z);
        QCOMPARE(l.bild().devicePixelRatio(), qreal(z));
        QCOMPARE(Rgb(f->Image1->grab().toImage()), Rgb(l.bild()));
    }

    // A mark is a disc 30 device pixels across: each row's black run is the circle's chord,
    // not a multiple of three.
    void markeIstRund()
    {
        auto f = FrischesFenster();
        const QPoint mitte(300, 300);
        Bildzeichner().Marke(xWelt(mitte.x()), yWelt(mitte.y()));
        const QImage bild = Schirm(*f);
        const QRect kasten((mitte - QPoint(5, 5)) * z, QSize(10, 10) * z);
        QVERIFY(GemischteBloecke(bild, kasten) >= 8);
        const QPointF m(mitte * z);
        const double r = 5.0 * z;
        int schwarz = 0;
        for (int y = kasten.top() - 2; y <= kasten.bottom() + 2; ++y) {
            for (int x = kasten.left() - 2; x <= kasten.right() + 2; ++x) {
                const QPointF p(x + 0.5, y + 0.5);
                const double abstand = std::hypot(p.x() - m.x(), p.y() - m.y());
                const bool istSchwarz = bild.pixelColor(x, y) == QColor(Qt::black);
                schwarz += istSchwarz;
                // Only the rim's last device pixel may go either way.
                if (abstand < r - 1)
                    QVERIFY2(istSchwarz, qPrintable(QStringLiteral("hole at %1,%2").arg(x).arg(y)));
                if (abstand > r + 1)
                    QVERIFY2(!istSchwarz, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(std::abs(schwarz - M_PI * r * r) < 2 * M_PI * r);
        // The canvas holds what the screen shows.
        QCOMPARE(Rgb(f->Image1->leinwand().bild()).copy(kasten), bild.copy(kasten));
    }

    // The indicator is a stroke three device pixels thick whose edges move along each row by
    // about the slope's step, not in jumps of a blown-up pixel; drawn again it is gone.
    void richtungszeigerGlatt_data()
    {
        QTest::addColumn<int>("grad");
        QTest::newRow("30°") << 30;
        QTest::newRow("45°") << 45;
        QTest::newRow("70°") << 70;
    }
    void richtungszeigerGlatt()
    {
        QFETCH(int, grad);
        auto f = FrischesFenster();
        const QImage vorher = Schirm(*f);
        Bildzeichner().Richtungszeiger(grad);
        const QImage nachher = Schirm(*f);

        const double a = grad * M_PI / 180;
        const double breite = z / std::sin(a);
        const int schrittHoechstens = int(std::ceil(1 / std::tan(a))) + 1;
        // Rows above the origin, clear of the axis row and the top edge.
        const int ursprung = yBild(0) * z;
        std::optional<Strecke> voriger;
        int zeilen = 0;
        for (int y = ursprung - 3 * z; y > 2 * z; --y) {
            const std::optional<Strecke> lauf = Geaendert(vorher, nachher, y);
            QVERIFY2(lauf, qPrintable(QString::number(y)));
            const int laenge = lauf->ende - lauf->anfang + 1;
            QVERIFY2(std::abs(laenge - breite) <= 1.5,
                     qPrintable(QStringLiteral("row %1: %2").arg(y).arg(laenge)));
            if (voriger) {
                QVERIFY2(lauf->anfang - voriger->anfang <= schrittHoechstens,
                         qPrintable(QStringLiteral("row %1").arg(y)));
                QVERIFY(lauf->anfang >= voriger->anfang);
            }
            voriger = lauf;
            ++zeilen;
        }
        QVERIFY(zeilen > 100);
        QVERIFY(GemischteBloecke(nachher, QRect(0, 0, nachher.width(), ursprung - z)) > 20);

        Bildzeichner().Richtungszeiger(grad);
        QCOMPARE(Schirm(*f), vorher);
    }

    // A connecting line, drawn in the copy mode, is as smooth.
    void verbindungGlatt()
    {
        auto f = FrischesFenster();
        const QImage vorher = Schirm(*f);
        Bildzeichner().Linie(Zeichner::Strich::Verbindung, xWelt(200), yWelt(150), xWelt(400),
                             yWelt(400));
        const QImage nachher = Schirm(*f);
        QVERIFY(GemischteBloecke(nachher, QRect(QPoint(200, 150) * z, QPoint(400, 400) * z)) > 100);
        std::optional<Strecke> voriger;
        for (int y = 160 * z; y < 390 * z; ++y) {
            const std::optional<Strecke> lauf = Geaendert(vorher, nachher, y);
            QVERIFY(lauf);
            if (voriger)
                QVERIFY2(lauf->anfang - voriger->anfang <= 2, qPrintable(QString::number(y)));
            voriger = lauf;
        }
    }

    // The moving disc: its outline as thick as a picture pixel, its centre in its colour.
    void scheibe()
    {
        Scheibe s(Qt::yellow, nullptr);
        s.resize(10, 10);
        const QImage bild = Rgb(s.grab().toImage());
        QCOMPARE(bild.size(), QSize(10, 10) * z);
        const int mitte = 5 * z;
        int schwarz = 0;
        for (int x = 0; x < bild.width() && bild.pixelColor(x, mitte) != QColor(Qt::yellow); ++x)
            schwarz += bild.pixelColor(x, mitte) == QColor(Qt::black);
        QCOMPARE(schwarz, z);
        QCOMPARE(bild.pixelColor(mitte, mitte), QColor(Qt::yellow));
        QVERIFY(GemischteBloecke(bild, bild.rect()) > 4);
    }

    // At one device pixel per picture pixel the cross has its pixels exactly: columns d and
    // d + 1 of row d, columns -d and 1 - d, within the nine by nine box.
    void kreuzBeiEins()
    {
        QImage bild(30, 30, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter maler(&bild);
            Pixelschicht schicht(maler, {0, 29, 0, 29}, QSize(30, 30));
            schicht.Kreuz(15, 15);
        }
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const int c = x - 15;
                const int d = y - 15;
                const bool imKasten = std::abs(d) <= 4 && c >= -4 && c <= 4;
                const bool erwartet =
                    imKasten && (c - d == 0 || c - d == 1 || c + d == 0 || c + d == 1);
                QCOMPARE(bild.pixel(x, y) == Messfarbe, erwartet);
            }
        }
    }

    // A measured cross on a fine screen is two smooth bands over the same nine by nine pixels.
    void kreuzGlatt()
    {
        QImage bild(QSize(30, 30) * z, QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(z);
        bild.fill(Qt::transparent);
        {
            QPainter maler(&bild);
            Pixelschicht schicht(maler, {0, 29, 0, 29}, QSize(30, 30));
            schicht.Kreuz(15, 15);
        }
        const QRect kasten(QPoint(11, 11) * z, QSize(9, 9) * z);
        int rot = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) != Messfarbe)
                    continue;
                ++rot;
                QVERIFY(kasten.contains(x, y));
            }
        }
        // The 32 pixels of the cross, a little less at the bands' edges.
        QVERIFY(std::abs(rot - 32 * z * z) < 32 * z);
        QVERIFY(GemischteBloecke(bild, kasten) > 20);
    }

    // Copied, saved and printed pictures take the screen's resolution.
    void ausgabeInGeraetepixeln()
    {
        auto f = NeuesFenster();
        const QImage kopie = BildMitBeschriftung(Anschluss(*f));
        QCOMPARE(kopie.size(), bildgroesse * z);
        QByteArray png = PngDaten(kopie);
        QBuffer puffer(&png);
        QImageReader leser(&puffer, "png");
        QCOMPARE(leser.size(), bildgroesse * z);
        // The picture itself, not a blown-up one: a label's text makes no difference here.
        QCOMPARE(Rgb(kopie).pixel(300 * z + 1, 300 * z + 1),
                 Rgb(f->Image1->leinwand().bild()).pixel(300 * z + 1, 300 * z + 1));
    }

    // The saved animation has the screen's resolution; its last frame is the copied picture.
    void animationInGeraetepixeln()
    {
        Lauf lauf;
        lauf.Los();
        for (int k = 0; k <= 7; ++k)
            lauf.Tick(k * 0.05);
        lauf.uhr.stelle(0.37);
        lauf.f->BB_Stop->click();
        QTemporaryDir ordner;
        Dateiantwort antworten;
        antworten.datei = ordner.filePath(QStringLiteral("zoom.gif"));
        AnimationSpeichern(Anschluss(*lauf.f));
        const GifInhalt gif = LiesGif(Dateiinhalt(antworten.datei));
        QCOMPARE(gif.groesse, bildgroesse * z);
        QVERIFY(gif.bilder.size() > 5);
        QImage kopie = Rgb(BildMitBeschriftung(Anschluss(*lauf.f)));
        kopie.setDevicePixelRatio(1);
        QCOMPARE(gif.bilder.back(), kopie);
    }

    // The replay that the animation saves draws at the screen's resolution too, marks as round.
    void nachspielInGeraetepixeln()
    {
        Lauf lauf;
        Hauptfenster& f = Anschluss(*lauf.f);
        lauf.Los();
        lauf.BisZumEnde(0.05);
        const Laufaufnahme* aufnahme = LetzterLauf(f);
        QVERIFY(aufnahme);
        Nachspiel nachspiel(*aufnahme);
        QImage bild;
        while (nachspiel.naechstes() < nachspiel.folge().bilder())
            bild = nachspiel.NaechstesBild();
        QCOMPARE(bild.size(), bildgroesse * z);
        const Messzeile marke = f.Messtabelle().zeilen().at(3);
        const Fensterstand s = f.Stand();
        const QPoint mitte(s.xBild(marke.x), s.yBild(marke.yWurf));
        QVERIFY(GemischteBloecke(Rgb(bild), QRect((mitte - QPoint(5, 5)) * z, QSize(10, 10) * z)) >
                4);
    }
};

int main(int argc, char** argv)
{
    // Before Qt reads it: what `--zoom 3` sets.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(z));
    QApplication programm(argc, argv);
    programm.setAttribute(Qt::AA_Use96Dpi, true);
    TestZoom suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "test_zoom.moc"
