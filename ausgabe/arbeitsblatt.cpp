// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausgabe/arbeitsblatt.h"

#include "ausgabe/vektorbild.h"
#include "hilfsmittel/meldung.h"
#include "modell/ausgabetext.h"
#include "modell/blattmarken.h"
#include "modell/massstab.h"
#include "schnittstelle/hauptfenster.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <algorithm>
#include <limits>

namespace {

// Rows roomy enough to write in; two blocks of rows side by side at most.
constexpr double zeileMm = 6.5;
// The header row is not counted here. With two blocks the table has room for 24 marks.
constexpr int zeilenJeBlock = 12;
constexpr int bloecke = 2;
// Columns for number, t, x and y, 84 mm together. Two blocks and the gap between them make 176 mm,
// which just fits the 180 mm that A4 leaves between the print margins of 15 mm, so wider columns
// would run off the page.
constexpr double spaltenMm[] = {12, 20, 26, 26};
constexpr double blockabstandMm = 8;
constexpr double abstandMm = 4;
// Down to the line where the name is written, below the title.
constexpr double namenszeileMm = 9;

QFont Schrift(double punkte, bool fett = false)
{
    QFont schrift;
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

double Blockbreite()
{
    double breite = 0;
    for (const double b : spaltenMm)
        breite += b;
    return breite;
}

// Rows the table needs, header included. Up to 12 marks stand in one block; more are split evenly
// over two, rounded up. So 12 marks need 13 rows but 13 marks only 8 (7 + 1), and without marks
// the header alone remains.
int Tabellenzeilen(int marken)
{
    const int je = marken > zeilenJeBlock ? (marken + bloecke - 1) / bloecke : marken;
    return je + 1;
}

// Fills the left block downwards before the right one: 13 marks give 7 rows on the left and 6 on
// the right. Without `messwerte` the x and y cells stay empty for the students to fill in, while
// number and time are printed in either case.
void MaleTabelle(QPainter& maler, const QPointF& linksOben, double proMm,
                 const std::vector<Blattnummer>& marken, bool messwerte)
{
    const QString koepfe[] = {QCoreApplication::translate("Arbeitsblatt", "Nr."),
                              QCoreApplication::translate("Arbeitsblatt", "t in s"),
                              QCoreApplication::translate("Arbeitsblatt", "x in cm"),
                              QCoreApplication::translate("Arbeitsblatt", "y in cm")};
    const int jeBlock = Tabellenzeilen(int(marken.size())) - 1;
    const double hoehe = zeileMm * proMm;
    maler.save();
    maler.setPen(QPen(Qt::black, 0.2 * proMm));
    // Without marks `jeBlock` is 0. The fixed single block then avoids the division by zero and
    // still draws the header.
    const int anzahlBloecke = jeBlock > 0 ? (int(marken.size()) + jeBlock - 1) / jeBlock : 1;
    for (int block = 0; block < anzahlBloecke; ++block) {
        const double links = linksOben.x() + block * (Blockbreite() + blockabstandMm) * proMm;
        const int von = block * jeBlock;
        const int bis = std::min(int(marken.size()), von + jeBlock);
        for (int zeile = 0; zeile <= bis - von; ++zeile) {
            double x = links;
            const double y = linksOben.y() + zeile * hoehe;
            for (int spalte = 0; spalte < 4; ++spalte) {
                const QRectF zelle(x, y, spaltenMm[spalte] * proMm, hoehe);
                x = zelle.right();
                maler.drawRect(zelle);
                QString text;
                if (zeile == 0) {
                    maler.setFont(Schrift(9, true));
                    text = koepfe[spalte];
                } else {
                    maler.setFont(Schrift(10));
                    // Row 0 is the header, hence the minus one. With 13 marks the second block has
                    // `von` = 7, so its row 1 shows index 7, the eighth mark.
                    const Blattmarke& m = marken[std::size_t(von + zeile - 1)].marke;
                    if (spalte == 0)
                        text = QString::number(m.nummer);
                    else if (spalte == 1)
                        text = Zahltext(m.tGenau, 2);
                    else if (messwerte)
                        text = Zahltext(spalte == 2 ? m.xGenau : m.yGenau, 1);
                }
                maler.drawText(zelle, Qt::AlignCenter | Qt::TextSingleLine, text);
            }
        }
    }
    maler.restore();
}

// Lines to write the student's name, class and date on, across the page.
double MaleNamenszeile(QPainter& maler, const QPointF& linksOben, double breite, double proMm)
{
    // The numbers are shares of the page width and add up to 1. The labels are only marked for
    // translation here and looked up when drawn.
    const std::pair<const char*, double> felder[] = {
        {QT_TRANSLATE_NOOP("Arbeitsblatt", "Name:"), 0.5},
        {QT_TRANSLATE_NOOP("Arbeitsblatt", "Klasse:"), 0.2},
        {QT_TRANSLATE_NOOP("Arbeitsblatt", "Datum:"), 0.3},
    };
    maler.save();
    maler.setFont(Schrift(10));
    // Measured for the painter's own device, so the widths are in the same units as the
    // coordinates.
    const QFontMetricsF mass(maler.font(), maler.device());
    const double grundlinie = linksOben.y() + namenszeileMm * proMm;
    const double luecke = 4 * proMm;
    double x = linksOben.x();
    for (const auto& [name, anteil] : felder) {
        const double ende = x + anteil * breite;
        const QString text = QCoreApplication::translate("Arbeitsblatt", name);
        maler.setPen(Qt::black);
        maler.drawText(QPointF(x, grundlinie), text);
        const double anfang = x + mass.horizontalAdvance(text) + 1.5 * proMm;
        maler.setPen(QPen(Qt::black, 0.2 * proMm));
        // A label wider than its share would put the line's end before its start; the maximum
        // shrinks the line to nothing instead of drawing it backwards through the text.
        maler.drawLine(QPointF(anfang, grundlinie + 0.5 * proMm),
                       QPointF(std::max(anfang, ende - luecke), grundlinie + 0.5 * proMm));
        x = ende;
    }
    maler.restore();
    // The height used in device units, with 1 mm below the baseline for the writing line.
    return (namenszeileMm + 1) * proMm;
}

} // namespace

// Hands out a reference to a single static, so a function assigned through it stays in force for
// later calls.
Vorschauanzeige& Arbeitsblattanzeige()
{
    static Vorschauanzeige anzeige = [](QPrintPreviewDialog& vorschau) { vorschau.exec(); };
    return anzeige;
}

// Title and name line are drawn first because their heights decide what is left for the picture.
// Then `plane` settles scale, caption height and numbers without drawing, and only after that come
// picture, caption and table from top to bottom.
std::vector<Blattnummer> MaleArbeitsblatt(QPainter& maler, const QRectF& seite, double proMm,
                                          const Fensterstand& stand, bool messwerte,
                                          const QDate& datum)
{
    const TWeltfenster& w = stand.welt;
    const std::vector<Blattmarke> innen =
        Blattmarken(stand.zeilen, stand.zeilenauswahl, w.Links, w.Rechts, w.Oben, w.Unten,
                    std::numeric_limits<int>::max());
    const QString zeile = Parameterzeile(stand.werte, datum);

    maler.save();
    maler.setFont(Schrift(14, true));
    maler.setPen(Qt::black);
    const QFontMetricsF titelmass(maler.font(), maler.device());
    // Text drawn at a point stands on its baseline, so the ascent moves it down to begin at the
    // page's top edge.
    maler.drawText(seite.topLeft() + QPointF(0, titelmass.ascent()),
                   QCoreApplication::translate("Arbeitsblatt", "Stroboskopaufnahme eines Wurfs"));
    maler.restore();
    const double titelMm = titelmass.height() / proMm;
    const double namenMm = MaleNamenszeile(maler, seite.topLeft() + QPointF(0, titelMm * proMm),
                                           seite.width(), proMm) /
                           proMm;

    // The picture takes what the title, the text and the table leave, at a true scale.
    const double breiteMm = seite.width() / proMm;
    const double obenMm = titelMm + namenMm + abstandMm;
    const QPointF bildecke = seite.topLeft() + QPointF(0, obenMm * proMm);
    // These three results belong together: each call of `plane` overwrites them all, and the
    // drawing below uses those of the last call.
    double unterschriftMm = 0;
    std::int64_t n = 1;
    std::vector<Blattnummer> nummern;
    // Numbers for a table of `zeilen` rows at most, and the picture as large as that leaves.
    const auto plane = [&](int zeilen) {
        // The height left for the picture is the page less the part above it, the caption, the gap
        // before the table and the table's rows; 13 rows alone take 84.5 mm.
        const auto massstab = [&](double unterschrift) {
            return Massstab(WeltbreiteCm(w), WelthoeheCm(w), breiteMm,
                            seite.height() / proMm - obenMm - unterschrift - abstandMm -
                                zeilen * zeileMm);
        };
        // The text under the picture takes a line more where the scale bar does not fit
        // beside.
        unterschriftMm = UnterschriftHoeheMm(breiteMm, zeile, 1);
        n = massstab(unterschriftMm);
        // Caption height and scale depend on each other: the height needs n to know where the
        // scale bar goes, and n needs the height. The first try measures with 1:1; if the scale
        // found asks for a higher caption, the scale is worked out once more.
        if (const double noetig = UnterschriftHoeheMm(breiteMm, zeile, n);
            noetig > unterschriftMm) {
            unterschriftMm = noetig;
            n = massstab(unterschriftMm);
        }
        int platz = 0;
        while (platz < zeilenJeBlock * bloecke && Tabellenzeilen(platz + 1) <= zeilen)
            ++platz;
        // Rounded up: 50 marks for 24 places give (50 + 23) / 24 = 3. The maximum keeps the
        // divisor above zero when there is room for the header only.
        const int mindestschritt = (int(innen.size()) + platz - 1) / std::max(platz, 1);
        // The numbers are placed on the picture's area at this scale, so this has to follow the
        // last change of n.
        nummern = Blattnummern(maler, stand, Vektorbildflaeche(w, bildecke, proMm, n), proMm, innen,
                               mindestschritt);
    };
    // Room for as many rows as the table may hold; where the numbers had to thin out, the
    // picture grows into the rows they leave.
    const int zeilen = Tabellenzeilen(std::min(int(innen.size()), zeilenJeBlock * bloecke));
    // For example, 40 marks reserve 13 rows. If only 10 of them get a number, 11 rows are enough
    // and everything is planned again with those.
    plane(zeilen);
    if (const int weniger = Tabellenzeilen(int(nummern.size())); weniger < zeilen)
        plane(weniger);

    const QRectF bild = MaleVektorbild(maler, bildecke, proMm, n, stand, nummern);
    MaleUnterschrift(maler,
                     QRectF(bild.bottomLeft(), QSizeF(seite.width(), unterschriftMm * proMm)),
                     proMm, n, zeile);
    // Below the picture come the same caption height and gap that the plan took off the page;
    // changing one place without the other would shift the table against its reserved room.
    MaleTabelle(maler, QPointF(seite.left(), bild.bottom() + (unterschriftMm + abstandMm) * proMm),
                proMm, nummern, messwerte);
    return nummern;
}

void ArbeitsblattDrucken(Hauptfenster& f)
{
    // Read once, so repainting the preview after midnight does not change the date on the sheet.
    const QDate heute = QDate::currentDate();
    // The sheet shows the picture as it was when the user asked.
    const Fensterstand stand = f.Stand();
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Parabolix"));
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPrintPreviewDialog vorschau(&drucker, &f.Fenster());
    const QString titel = QCoreApplication::translate("Arbeitsblatt", "Arbeitsblatt drucken");
    vorschau.setWindowTitle(titel);
    // Created without a parent; the layout or, failing that, `setParent` below gives it to the
    // dialog, which then deletes it.
    auto* eintragen =
        new QCheckBox(QCoreApplication::translate("Arbeitsblatt", "Messwerte eintragen"));
    eintragen->setObjectName(QStringLiteral("Messwerte"));
    // Under the page, where a narrow window's tool bar cannot hide it.
    if (QLayout* anordnung = vorschau.layout())
        anordnung->addWidget(eintragen);
    else
        eintragen->setParent(&vorschau);
    // Updating the preview requests the page anew, and the handler below then reads the box's new
    // state.
    if (auto* seiten = vorschau.findChild<QPrintPreviewWidget*>())
        QObject::connect(eintragen, &QCheckBox::toggled, seiten,
                         &QPrintPreviewWidget::updatePreview);
    // Runs for every rendering of the preview and again for printing. It captures local variables
    // by reference, so the dialog must not paint after this function has returned.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau, [&](QPrinter* p) {
        QPainter maler;
        if (!maler.begin(p)) {
            ZeigeFehler(titel, QCoreApplication::translate(
                                   "Arbeitsblatt", "Der Drucker lässt sich nicht ansprechen."));
            return;
        }
        // Only the size of the printable area is taken: the painter's origin already lies at that
        // area's corner, so keeping the offset would count the margins twice.
        const QRectF seite(QPointF(0, 0), p->pageLayout().paintRectPixels(p->resolution()).size());
        // Dots per inch divided by 25.4 are dots per millimetre.
        MaleArbeitsblatt(maler, seite, p->resolution() / 25.4, stand, eintragen->isChecked(),
                         heute);
    });
    Arbeitsblattanzeige()(vorschau);
}
