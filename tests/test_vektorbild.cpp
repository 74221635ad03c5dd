// SPDX-License-Identifier: GPL-3.0-or-later
// The picture as vector graphics at a true scale, and the worksheet in its print preview.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "ausgabe/arbeitsblatt.h"
#include "ausgabe/vektorbild.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/ausgabetext.h"
#include "modell/blattmarken.h"
#include "modell/messwerte.h"
#include "testhilfe.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// What LiesSvg gathers from an SVG, reduced to paper measures so that tests can compare it with
// world coordinates. Without an svg element the size stays invalid and einheitenProMm stays 0.
struct Svgbild {
    QSizeF mm;                 // width and height as written
    double einheitenProMm = 0; // the viewBox's units
    QList<QPointF> kreise;     // centres, in millimetres
    QString text;              // every text element's words
    int bilder = 0;            // embedded bitmaps
    QStringList fuellungen;    // every fill colour
};

// "184mm" gives 184. Any other unit, or none, gives -1, so that a size not written in millimetres
// fails the comparisons.
double Millimeter(QStringView wert)
{
    return wert.endsWith(u"mm") ? wert.chopped(2).toDouble() : -1;
}

// Walks through the elements at every depth in document order. The coordinates of circles are
// taken as written; a transform on an enclosing group is not applied.
Svgbild LiesSvg(const QByteArray& daten)
{
    Svgbild svg;
    QXmlStreamReader leser(daten);
    // readNextStartElement returns false at each closing tag as well, so the loop goes on until
    // the document ends and skips the rounds that stopped at such a tag.
    while (leser.readNextStartElement() || !leser.atEnd()) {
        if (!leser.isStartElement())
            continue;
        // Copied before the branches, because reading an element's text moves the reader on.
        const QXmlStreamAttributes a = leser.attributes();
        if (leser.name() == u"svg") {
            svg.mm = QSizeF(Millimeter(a.value(QLatin1String("width"))),
                            Millimeter(a.value(QLatin1String("height"))));
            // The third number is the viewBox's width: 2100 units on a page 210 mm wide make 10
            // units a millimetre. Circles count only once this is known, which holds as svg is the
            // outermost element.
            const QStringList box = a.value(QLatin1String("viewBox")).toString().split(u' ');
            if (box.size() == 4)
                svg.einheitenProMm = box[2].toDouble() / svg.mm.width();
        } else if (leser.name() == u"circle" && svg.einheitenProMm > 0) {
            svg.kreise << QPointF(a.value(QLatin1String("cx")).toDouble(),
                                  a.value(QLatin1String("cy")).toDouble()) /
                              svg.einheitenProMm;
        } else if (leser.name() == u"text") {
            // One line for each text element, so that a test can split at the line breaks and look
            // for a whole label: "50 cm" is then not found inside "150 cm". The reader is left on
            // the closing tag, so the fill of a text element is not gathered below.
            svg.text += leser.readElementText(QXmlStreamReader::IncludeChildElements) + u'\n';
        } else if (leser.name() == u"image") {
            ++svg.bilder;
        }
        if (leser.isStartElement() && a.hasAttribute(QLatin1String("fill")))
            svg.fuellungen << a.value(QLatin1String("fill")).toString();
    }
    return svg;
}

// A whole default run: every flash, until the throw leaves the picture.
void GanzerLauf(Lauf& l)
{
    l.Los();
    // At most 21 flashes, from 0 to 2 seconds. The default throw needs fewer, as it drops out of
    // the picture after 0.5 s.
    for (int k = 0; k <= 20 && l.Laeuft(); ++k)
        l.Tick(k * 0.1);
    // In a helper this only returns from the helper; the failure is recorded but the calling test
    // goes on.
    QVERIFY(!l.Laeuft());
}

// The SVG drawn at 4 pixels a millimetre in the middle of a canvas twice its size: what lies
// beyond the page would show around it.
struct Gerendert {
    QImage bild;
    QRect seite;
};
Gerendert Rendere(const QByteArray& daten, const Svgbild& svg)
{
    // A page 184 mm wide becomes 736 pixels on a canvas of 1472. svg must have been read from the
    // same data, since the size comes from it.
    const QSize seite = (svg.mm * 4).toSize();
    Gerendert r{QImage(seite * 2, QImage::Format_RGB32), QRect(QPoint(), seite)};
    // A new QImage holds undefined pixels, which would otherwise count as ink.
    r.bild.fill(Qt::white);
    r.seite.moveCenter(r.bild.rect().center());
    QSvgRenderer leser(daten);
    QPainter maler(&r.bild);
    leser.render(&maler, r.seite);
    return r;
}

// Near white counts as paper, so faint smoothing is ignored, while the light grey of the grid
// (200) still counts as ink.
bool Tinte(QRgb farbe)
{
    return qGray(farbe) < 250;
}

// The worksheet as SVG on A4 at a tenth of a millimetre a unit, and where its numbers went.
std::vector<Blattnummer> Blatt(TForm1& f, bool messwerte, Svgbild& svg)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator erzeuger;
    erzeuger.setOutputDevice(&puffer);
    // 254 units an inch are 10 a millimetre, so 2100 by 2970 units make A4. The printable area
    // below starts at 150, a margin of 15 mm. The boxes returned are in these units, and callers
    // divide them by 10 before comparing them with the circles.
    erzeuger.setResolution(254);
    erzeuger.setSize(QSize(2100, 2970));
    erzeuger.setViewBox(QRect(0, 0, 2100, 2970));
    QPainter maler(&erzeuger);
    const std::vector<Blattnummer> nummern =
        MaleArbeitsblatt(maler, QRectF(150, 150, 1800, 2670), 10, Anschluss(f).Stand(), messwerte,
                         QDate(2026, 12, 15));
    // The generator writes the document only when painting ends, so the data must not be read
    // earlier.
    maler.end();
    svg = LiesSvg(daten);
    return nummern;
}

// The distance from a point to the nearest edge of the box, 0 inside it. For a box from 0 to 10
// both ways and the point (13, 14), dx is 3 and dy is 4, which gives 5.
double Abstand(const QRectF& kasten, QPointF p)
{
    const double dx = std::max({kasten.left() - p.x(), 0.0, p.x() - kasten.right()});
    const double dy = std::max({kasten.top() - p.y(), 0.0, p.y() - kasten.bottom()});
    return std::hypot(dx, dy);
}

// The edges belong to the picture. The window asked is the global one, so the answer fits a run
// only as long as its picture is the current one.
bool Innen(float x, float y)
{
    const TWeltfenster& w = Weltfenster;
    return x >= w.Links && x <= w.Rechts && y >= w.Unten && y <= w.Oben;
}

} // namespace

// Most tests carry out a run with Lauf, take the window's state with Stand and pass it to the
// vector picture or the worksheet. The output is then read back, as SVG elements through LiesSvg
// or as rendered pixels, and compared with Messwerte and Weltfenster. Both are global and belong
// to the latest run, so the expected values have to be worked out before another run starts.
// Wherever the call takes a date, a fixed one is passed.
class TestVektorbild : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before all the tests. The expected texts use the German comma and date, as in "0,50",
    // and would otherwise depend on the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The default picture after a default run: 1 : 10, the canvas the world rectangle at that
    // scale plus the text, and each mark a circle at its values divided by 10.
    void svgDesStandardbilds()
    {
        Lauf l;
        GanzerLauf(l);
        QTemporaryDir ordner;
        Dateiantwort antworten;
        // Has to be set before saving, as it answers the question for the file name. The title and
        // filter it recorded are checked afterwards, and the suffix .svg decides the format
        // written.
        antworten.datei = ordner.filePath(QStringLiteral("wurf.svg"));

        VektorbildSpeichern(Anschluss(*l.f));

        QCOMPARE(antworten.titel, QStringList{QStringLiteral("Vektorgrafik speichern")});
        const QStringList filter = antworten.filter.front().split(QStringLiteral(";;"));
        QCOMPARE(filter.size(), 2);
        QVERIFY(filter[0].contains(QStringLiteral("(*.pdf)")));
        QVERIFY(filter[1].contains(QStringLiteral("(*.svg)")));
        QVERIFY(l.meldungen.meldungen.isEmpty());

        const QByteArray daten = Dateiinhalt(antworten.datei);
        QVERIFY(daten.startsWith("<?xml"));
        const Svgbild svg = LiesSvg(daten);
        const TWeltfenster& w = Weltfenster;
        QCOMPARE(qRound(WeltbreiteCm(w)), 164);
        QCOMPARE(qRound(WelthoeheCm(w)), 150);
        // A white margin of 10 mm on every side.
        QVERIFY2(std::abs(svg.mm.width() - WeltbreiteCm(w) - 20) <= 1,
                 qPrintable(QString::number(svg.mm.width())));
        // The height of the caption depends on the line of parameters with its date. Saving takes
        // no date, so today's is used here too.
        const double text = UnterschriftHoeheMm(
            WeltbreiteCm(w), Parameterzeile(Parameterwerte(Szene), QDate::currentDate()), 10);
        QVERIFY2(std::abs(svg.mm.height() - 150 - text - 20) <= 1,
                 qPrintable(QString::number(svg.mm.height())));
        QVERIFY2(svg.text.contains(QStringLiteral("Maßstab 1 : 10")), qPrintable(svg.text));
        QVERIFY(svg.text.contains(QStringLiteral("Starthöhe 0 cm")));
        QVERIFY(svg.text.split(u'\n').contains(QStringLiteral("50 cm")));
        QCOMPARE(svg.bilder, 0);
        // White paper: none of the screen's grey.
        QVERIFY(!svg.fuellungen.contains(QStringLiteral("#c0c0c0")));

        QList<QPointF> soll;
        for (const Messzeile& z : Messwerte().zeilen()) {
            if (Innen(z.x, z.yWurf))
                soll << QPointF((z.x - w.Links) / 10, (w.Oben - z.yWurf) / 10) * 10 +
                            QPointF(10, 10);
        }
        // The marks from 0 to 0.5 s. At 0.5 s the throw is at -122.6 cm, at 0.6 s at -176.6, below
        // the lower edge at -135.
        QCOMPARE(soll.size(), 6);
        QCOMPARE(svg.kreise.size(), soll.size());
        for (int i = 0; i < soll.size(); ++i) {
            QVERIFY2((svg.kreise[i] - soll[i]).manhattanLength() < 0.15,
                     qPrintable(QStringLiteral("%1: %2 %3 / %4 %5")
                                    .arg(i)
                                    .arg(svg.kreise[i].x())
                                    .arg(svg.kreise[i].y())
                                    .arg(soll[i].x())
                                    .arg(soll[i].y())));
        }
    }

    // An addition's label is one of the picture's labels where it says so: in the snapshot, the
    // vector picture and the copied picture; laid on the picture without that, or saying no,
    // it stays on the screen.
    void beschriftungEinerErweiterung_data()
    {
        QTest::addColumn<int>("art"); // 0 laid only, 1 registered without, 2 with exports
        QTest::newRow("laid on the picture") << 0;
        QTest::newRow("screen only") << 1;
        QTest::newRow("in exports") << 2;
    }
    void beschriftungEinerErweiterung()
    {
        QFETCH(int, art);
        Lauf l;
        GanzerLauf(l);
        Hauptfenster& f = Anschluss(*l.f);
        auto* text = new Beschriftung(QString(), nullptr);
        if (art == 0)
            f.LegeAufBild(*text);
        else
            f.LegeTextAufBild(*text, art == 2);
        text->setzeText(QStringLiteral("Ziel 120 cm"));
        // The label is placed in the coordinates of the picture's parent, so the picture's own
        // position is added. The snapshot gives the corner relative to the picture, (200, 150)
        // again.
        const QPoint ecke = l.f->Image1->pos() + QPoint(200, 150);
        text->move(ecke);
        text->show();
        const bool mit = art == 2;

        const Fensterstand s = f.Stand();
        const auto gefunden = std::find_if(s.texte.begin(), s.texte.end(), [](const Bildtext& t) {
            return t.text == QStringLiteral("Ziel 120 cm");
        });
        QCOMPARE(gefunden != s.texte.end(), mit);
        if (mit) {
            QCOMPARE(gefunden->ecke, QPoint(200, 150));
            QCOMPARE(gefunden->groesse, text->size());
        }
        const Svgbild svg = LiesSvg(Vektorbild(s, Vektorformat::Svg, QDate(2026, 12, 15)));
        QCOMPARE(svg.text.split(u'\n').contains(QStringLiteral("Ziel 120 cm")), mit);
        const QImage bild = f.Bildschirmbild();
        const QRect flaeche(QPoint(200, 150), text->size());
        // Grabbing the picture alone leaves out the label lying over it. The copied picture must
        // therefore equal the grab in this area exactly when the label is not exported. The
        // formats are matched first, since images of different formats never compare equal.
        QCOMPARE(bild.copy(flaeche) ==
                     l.f->Image1->grab().toImage().convertToFormat(bild.format()).copy(flaeche),
                 !mit);
        // The window must drop a deleted label from its list; the next snapshot would otherwise
        // reach for a dead object.
        delete text;
        QCOMPARE(f.Stand().texte.size(), s.texte.size() - (mit ? 1 : 0));
    }

    // Fall and uniform motion too, with their connecting lines and the grid: every mark a
    // circle, the lines dark and dashed.
    void alleBewegungen()
    {
        Lauf l;
        // Set before the run, so that all three motions and their lines belong to it from the
        // first flash.
        for (QCheckBox* k :
             {l.f->CB_Fall, l.f->CB_gleichf, l.f->CB_VerbFall, l.f->CB_VerbGleich, l.f->CB_Raster})
            k->setChecked(true);
        l.f->SB_Winkel->setValue(45);
        GanzerLauf(l);
        const QByteArray daten =
            Vektorbild(Anschluss(*l.f).Stand(), Vektorformat::Svg, QDate(2026, 12, 15));
        const Svgbild svg = LiesSvg(daten);
        // Dark grey dashes for the connecting lines, light grey for the grid: neither the
        // screen's white nor its yellow.
        QVERIFY(daten.contains("stroke=\"#505050\""));
        QVERIFY(daten.contains("stroke-dasharray"));
        QVERIFY(daten.contains("stroke=\"#c8c8c8\""));
        QVERIFY(!daten.contains("stroke=\"#ffffff\"") && !daten.contains("#ffff00"));
        int marken = 0;
        for (const Messzeile& z : Messwerte().zeilen())
            marken += Innen(z.x, z.yWurf) + Innen(0, z.yFall) + Innen(z.x, z.yGleichf);
        QVERIFY(marken > 10);
        QCOMPARE(svg.kreise.size(), marken);
        QVERIFY(svg.text.contains(QStringLiteral("15.12.2026")));
        QVERIFY(svg.text.contains(QStringLiteral("20")));
    }

    // The scale bar is a round length of 20 to 50 mm that fits the page beside its label, and
    // a margin of 10 mm stays white around everything.
    void massstabsbalken_data()
    {
        QTest::addColumn<int>("bildhoehe");
        QTest::addColumn<QString>("massstab");
        QTest::addColumn<QString>("balken");
        // In all four rows the bar is 50 mm long on paper: 5 cm at 1 : 1, 500 cm at 1 : 100, and
        // 50000 cm at 1 : 10000. The scale keeps the picture 10 or 15 cm high, as with 1500 cm at
        // 1 : 100.
        QTest::newRow("1 : 1") << 10 << "Maßstab 1 : 1"
                               << "5 cm";
        QTest::newRow("1 : 10") << 150 << "Maßstab 1 : 10"
                                << "50 cm";
        QTest::newRow("1 : 100") << 1500 << "Maßstab 1 : 100"
                                 << "500 cm";
        QTest::newRow("1 : 10000") << 100000 << "Maßstab 1 : 10000"
                                   << "50000 cm";
    }
    void massstabsbalken()
    {
        QFETCH(int, bildhoehe);
        QFETCH(QString, massstab);
        QFETCH(QString, balken);
        Lauf l;
        l.f->SB_yMax->setValue(bildhoehe);
        l.Los();
        // No fixed number of flashes, because a tall picture takes longer: at 100000 cm the throw
        // has 90000 cm to fall, about 13.5 s.
        for (int k = 0; l.Laeuft(); ++k)
            l.Tick(k * 0.1);
        const QByteArray daten =
            Vektorbild(Anschluss(*l.f).Stand(), Vektorformat::Svg, QDate(2026, 12, 15));
        const Svgbild svg = LiesSvg(daten);
        const QStringList woerter = svg.text.split(u'\n');
        QVERIFY2(woerter.contains(massstab), qPrintable(svg.text));
        QVERIFY2(woerter.contains(balken), qPrintable(svg.text));

        const Gerendert r = Rendere(daten, svg);
        // 38 pixels at 4 a millimetre are 9.5 mm, half a millimetre less than the margin, to leave
        // room for rounding and smoothed edges.
        const QRect innen = r.seite.adjusted(38, 38, -38, -38); // 9.5 mm in
        int aussen = 0;
        int rand = 0;
        int tinte = 0;
        for (int y = 0; y < r.bild.height(); ++y) {
            for (int x = 0; x < r.bild.width(); ++x) {
                if (!Tinte(r.bild.pixel(x, y)))
                    continue;
                ++tinte;
                aussen += !r.seite.contains(x, y);
                rand += r.seite.contains(x, y) && !innen.contains(x, y);
            }
        }
        // A blank rendering would pass the two checks below, so there has to be a real amount of
        // ink.
        QVERIFY(tinte > 1000);
        QCOMPARE(aussen, 0);
        QCOMPARE(rand, 0);
    }

    // The worksheet's numbers: beside their marks, none on another number or on a mark, the
    // vertical throw's rising marks numbered on the left and its falling ones on the right,
    // fewer numbers where they would crowd, and the table with the same numbers.
    void blattnummern_data()
    {
        QTest::addColumn<int>("geschwindigkeit");
        QTest::addColumn<int>("winkel");
        QTest::addColumn<int>("bildhoehe");
        QTest::addColumn<int>("blitzabstand");
        QTest::addColumn<int>("mindestens");
        // At 240 cm/s the throw rises 240² / (2 * 981), about 29 cm, and stays below the upper
        // edge at 32.8 cm. The rising and the falling marks are thus both in the picture and close
        // together in one column.
        QTest::newRow("vertical throw") << 240 << 90 << 328 << 10 << 0;
        QTest::newRow("more than 40 marks") << 400 << 60 << 2000 << 5 << 40;
    }
    void blattnummern()
    {
        QFETCH(int, geschwindigkeit);
        QFETCH(int, winkel);
        QFETCH(int, bildhoehe);
        QFETCH(int, blitzabstand);
        QFETCH(int, mindestens);
        Lauf l;
        TForm1& f = *l.f;
        f.CB_Fall->setChecked(true);
        f.SB_vgleichf->setValue(geschwindigkeit);
        f.SB_Winkel->setValue(winkel);
        f.SB_yMax->setValue(bildhoehe);
        f.SB_dt->setValue(blitzabstand);
        l.Los();
        l.BisZumEnde(0.01);
        const TWeltfenster& w = Weltfenster;
        const auto innen = Blattmarken(Messwerte().zeilen(), Messwerte().auswahl(), w.Links,
                                       w.Rechts, w.Oben, w.Unten, 1000);
        // With too few marks nothing could crowd and the checks on the numbers would prove little.
        QVERIFY2(int(innen.size()) >= std::max(mindestens, 10),
                 qPrintable(QString::number(innen.size())));

        Svgbild svg;
        const std::vector<Blattnummer> nummern = Blatt(f, false, svg);
        QVERIFY2(nummern.size() >= 5, qPrintable(QString::number(nummern.size())));
        QVERIFY(nummern.size() <= 24);
        const QStringList woerter = svg.text.split(u'\n');
        const double radius = 1.0; // mm
        for (std::size_t i = 0; i < nummern.size(); ++i) {
            const Blattnummer& n = nummern[i];
            // The numbers run from 1 without gaps, even where marks in between got none.
            QCOMPARE(n.marke.nummer, int(i) + 1);
            // Once beside its mark, once in the table.
            QCOMPARE(woerter.count(QString::number(n.marke.nummer)), 2);
            const QRectF kasten(n.kasten.topLeft() / 10, n.kasten.size() / 10);
            // Comparing only with the earlier numbers covers each pair once.
            for (std::size_t j = 0; j < i; ++j) {
                const QRectF anderer(nummern[j].kasten.topLeft() / 10,
                                     nummern[j].kasten.size() / 10);
                QVERIFY2(!kasten.intersects(anderer),
                         qPrintable(QStringLiteral("%1 on %2").arg(i + 1).arg(j + 1)));
            }
            double naechste = 1e9;
            QPointF eigene;
            for (const QPointF& kreis : svg.kreise) {
                const double abstand = Abstand(kasten, kreis);
                // The distance is measured to the centre of a circle with a radius of 1 mm, so
                // anything shorter means the number touches a mark. All circles are tested, not
                // only the number's own.
                QVERIFY2(abstand >= radius - 0.01,
                         qPrintable(QStringLiteral("%1 on a mark").arg(i + 1)));
                if (abstand < naechste) {
                    naechste = abstand;
                    eigene = kreis;
                }
            }
            // At most half a millimetre between the number and the edge of the nearest mark, which
            // is then taken as its own for the check of sides.
            QVERIFY2(naechste < radius + 0.5, qPrintable(QStringLiteral("%1 far").arg(i + 1)));
            if (winkel == 90) {
                if (n.marke.vy > 0)
                    QVERIFY(kasten.right() < eigene.x());
                else
                    QVERIFY(kasten.left() > eigene.x());
            }
        }
        if (winkel == 90) {
            // Without a rising and a falling number the check of sides above could pass while
            // looking at one side only.
            QVERIFY(std::any_of(nummern.begin(), nummern.end(),
                                [](const Blattnummer& n) { return n.marke.vy > 0; }));
            QVERIFY(std::any_of(nummern.begin(), nummern.end(),
                                [](const Blattnummer& n) { return n.marke.vy < 0; }));
        }
    }

    // The PDF: one page of the SVG's size, drawn as vectors.
    void pdf()
    {
        Lauf l;
        GanzerLauf(l);
        QTemporaryDir ordner;
        Dateiantwort antworten;
        // Given without a suffix, while the file is read back as wurf.pdf: PDF is the type used
        // when the name does not say.
        antworten.datei = ordner.filePath(QStringLiteral("wurf"));
        VektorbildSpeichern(Anschluss(*l.f));
        const QByteArray pdf = Dateiinhalt(ordner.filePath(QStringLiteral("wurf.pdf")));
        QVERIFY(pdf.startsWith("%PDF"));
        // The line break in the search keeps out the page tree's "/Type /Pages".
        QCOMPARE(pdf.count("/Type /Page\n"), 1);
        QVERIFY(!pdf.contains("/Subtype /Image"));
        const auto treffer =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                .match(QString::fromLatin1(pdf));
        QVERIFY(treffer.hasMatch());
        const Svgbild svg =
            LiesSvg(Vektorbild(Anschluss(*l.f).Stand(), Vektorformat::Svg, QDate::currentDate()));
        // A PDF measures in points of 1/72 inch, so a width of 522 points is about 184 mm.
        const double mmProPunkt = 25.4 / 72;
        QVERIFY(std::abs(treffer.captured(1).toDouble() * mmProPunkt - svg.mm.width()) <= 1);
        QVERIFY(std::abs(treffer.captured(2).toDouble() * mmProPunkt - svg.mm.height()) <= 1);
    }

    // In the save dialog, a name typed without a suffix takes that of the type chosen.
    void endungDesTyps_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("endung");
        QTest::newRow("PDF, as proposed") << 0 << QStringLiteral("pdf");
        QTest::newRow("SVG chosen") << 1 << QStringLiteral("svg");
    }
    void endungDesTyps()
    {
        QFETCH(int, typ);
        QFETCH(QString, endung);
        QTemporaryDir ordner;
        bool gesehen = false;
        // Speicherdialog blocks in the dialog's own event loop, and the timer fires in there. The
        // captured locals stay alive because the call returns only after the dialog has closed.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            gesehen = true;
            // The two fields are found by the object names inside Qt's own dialog; a dialog of the
            // platform would have no such children.
            auto* typen = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(typen && name);
            // Changing the index from code does not send the signals of a user's choice, so both
            // are sent by hand below.
            typen->setCurrentIndex(typ);
            // As a choice in the list signals it.
            Q_EMIT typen->activated(typ);
            Q_EMIT typen->textActivated(typen->itemText(typ));
            name->setText(QDir(ordner.path()).filePath(QStringLiteral("wurf")));
            // QFileDialog makes accept protected; calling it through the base class still reaches
            // the dialog's own version.
            QMetaObject::invokeMethod(dialog, &QDialog::accept);
        });
        const QString datei = Speicherdialog(
            nullptr, QStringLiteral("Vektorgrafik speichern"), QStringLiteral("parabolix.pdf"),
            QStringLiteral("PDF (*.pdf);;SVG (*.svg)"), QStringLiteral("pdf"));
        // A failed check inside the timer's function leaves only that function, so the flag shows
        // that the dialog really was found.
        QVERIFY(gesehen);
        // The chosen type wins over the suffix pdf passed as the default: the second row must give
        // wurf.svg.
        QCOMPARE(datei, QDir(ordner.path()).filePath(QStringLiteral("wurf.") + endung));
    }

    // A failed save names the file and the reason and leaves nothing behind.
    void fehlschlag_data() { Speicherfehlschlaege(QStringLiteral("pdf")); }
    void fehlschlag()
    {
        auto f = NeuesFenster();
        Meldungsfaenger meldungen;
        PruefeSpeicherfehler(
            meldungen, [&f] { VektorbildSpeichern(Anschluss(*f)); },
            QStringLiteral("Vektorgrafik speichern"));
    }

    // The worksheet's preview renders one page; the check box fills the table.
    void arbeitsblatt()
    {
        Lauf l;
        GanzerLauf(l);
        // The display function is global. It is put back after printing, since the replacement
        // refers to locals of this test and must not be called once they are gone.
        const Vorschauanzeige vorher = Arbeitsblattanzeige();
        QString titel;
        QImage leer;
        QImage ausgefuellt;
        int seiten = 0;
        Arbeitsblattanzeige() = [&](QPrintPreviewDialog& vorschau) {
            titel = vorschau.windowTitle();
            auto* ansicht = vorschau.findChild<QPrintPreviewWidget*>();
            auto* eintragen = vorschau.findChild<QCheckBox*>();
            QVERIFY(ansicht && eintragen);
            QCOMPARE(eintragen->text(), QStringLiteral("Messwerte eintragen"));
            QVERIFY(!eintragen->isChecked());
            vorschau.resize(800, 1000);
            // Shown without a loop of its own, so the code here goes on. The events are processed
            // by hand, and the pages counted and grabbed only after that.
            vorschau.show();
            ansicht->fitInView();
            QCoreApplication::processEvents();
            seiten = ansicht->pageCount();
            leer = ansicht->grab().toImage();
            // Ticking the box must redraw the preview by itself; nothing else is called before the
            // second grab.
            eintragen->setChecked(true);
            QCoreApplication::processEvents();
            ausgefuellt = ansicht->grab().toImage();
            vorschau.close();
        };
        ArbeitsblattDrucken(Anschluss(*l.f));
        Arbeitsblattanzeige() = vorher;

        QCOMPARE(titel, QStringLiteral("Arbeitsblatt drucken"));
        QCOMPARE(seiten, 1);
        QVERIFY(!leer.isNull());
        QVERIFY(leer != ausgefuellt);
    }

    // The worksheet's words: the title, the lines for the name, the table's heads, the numbered
    // marks with their times, and the positions only on the answer sheet.
    void arbeitsblattTabelle()
    {
        Lauf l;
        GanzerLauf(l);
        // Only the text and circles matter here; the boxes of the numbers that Blatt returns are
        // dropped.
        const auto blatt = [&](bool messwerte) {
            Svgbild svg;
            Blatt(*l.f, messwerte, svg);
            return svg;
        };
        const Svgbild leer = blatt(false);
        const Svgbild voll = blatt(true);
        const QStringList woerter = leer.text.split(u'\n');
        for (const QString& wort :
             {QStringLiteral("Stroboskopaufnahme eines Wurfs"), QStringLiteral("Nr."),
              QStringLiteral("t in s"), QStringLiteral("x in cm"), QStringLiteral("y in cm"),
              QStringLiteral("Maßstab 1 : 10"), QStringLiteral("0,50"), QStringLiteral("Name:"),
              QStringLiteral("Klasse:"), QStringLiteral("Datum:")})
            QVERIFY2(woerter.contains(wort), qPrintable(wort));
        // Six marks inside the picture: each number beside its mark and in the table.
        QCOMPARE(leer.kreise.size(), 6);
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(woerter.count(QString::number(n)), 2);
        // The height at 0.5 s is -490.5 * 0.25 = -122.6, which the pupils are to enter, so the
        // empty sheet must not show it. The filled one also has 100,0 = 200 * 0.5 and, for 0.1 s,
        // -4,9.
        QVERIFY(!woerter.contains(QStringLiteral("-122,6")));
        const QStringList loesung = voll.text.split(u'\n');
        for (const QString& wert :
             {QStringLiteral("100,0"), QStringLiteral("-122,6"), QStringLiteral("-4,9")})
            QVERIFY2(loesung.contains(wert), qPrintable(wert));
    }

    // The page itself: ink only inside the printable area, the table's values only when asked.
    void arbeitsblattseite()
    {
        Lauf l;
        GanzerLauf(l);
        // 5.9 pixels a millimetre, which makes A4 1240 by 1754 pixels. The printable area has the
        // same margin of 15 mm as in Blatt, here about 89 pixels.
        const double proMm = 150 / 25.4; // A4 at 150 dpi
        const QSize a4(1240, 1754);
        const QRectF seite(15 * proMm, 15 * proMm, 180 * proMm, 267 * proMm);
        // Both sheets are painted with the same state, area and date, so any pixel that differs
        // comes from the values in the table.
        const auto male = [&](bool messwerte) {
            QImage bild(a4, QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter maler(&bild);
            MaleArbeitsblatt(maler, seite, proMm, Anschluss(*l.f).Stand(), messwerte,
                             QDate(2026, 12, 15));
            return bild;
        };
        const QImage blatt = male(false);
        const QImage loesung = male(true);
        int aussen = 0;
        int innen = 0;
        int verschieden = 0;
        for (int y = 0; y < a4.height(); ++y) {
            for (int x = 0; x < a4.width(); ++x) {
                // Only dark pixels count as ink here. The area is widened by a pixel on each side,
                // because its edges fall between pixels and a line on them may be smoothed
                // outwards.
                const bool tinte = qGray(blatt.pixel(x, y)) < 128;
                (seite.adjusted(-1, -1, 1, 1).contains(QPoint(x, y)) ? innen : aussen) += tinte;
                verschieden += blatt.pixel(x, y) != loesung.pixel(x, y);
            }
        }
        QCOMPARE(aussen, 0);
        // A sheet left empty would also have no ink outside, so a minimum inside is required.
        QVERIFY(innen > 5000);
        QVERIFY(verschieden > 100);
    }
};

QTEST_MAIN(TestVektorbild)
#include "test_vektorbild.moc"
