// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausgabe/vektorbild.h"

#include "hilfsmittel/dateiausgabe.h"
#include "hilfsmittel/fotogrund.h"
#include "hilfsmittel/vektorzeichner.h"
#include "modell/abbildung.h"
#include "modell/ausgabetext.h"
#include "modell/bewegungen.h"
#include "modell/blattmarken.h"
#include "modell/massstab.h"
#include "modell/nummernlage.h"
#include "schnittstelle/hauptfenster.h"
#include "zeichnung/fensterstand.h"
#include "zeichnung/szenenzeichnung.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

namespace {

// Where the picture may go on paper; a page of A4 with margins holds it.
constexpr double raumBreiteMm = 180;
constexpr double raumHoeheMm = 240;

constexpr double schriftPunkte = 9;
constexpr double nummerPunkte = 7;
// Room above and below the text, and between its lines.
constexpr double abstandMm = 3;
// White around the picture, where no printer prints.
constexpr double randMm = 10;
// Between a mark and its number on the worksheet.
constexpr double nummernabstandMm = 0.4;

QFont Schrift(double punkte)
{
    QFont schrift;
    schrift.setPointSizeF(punkte);
    return schrift;
}

// Measures in millimetres, with the same fonts as on paper.
QFontMetricsF MassInMm(const QFont& schrift)
{
    // At one dot per tenth of a millimetre; the painter's device may differ a little in
    // hinting, so the texts get some room to spare.
    static QImage probe = [] {
        QImage bild(1, 1, QImage::Format_RGB32);
        bild.setDotsPerMeterX(10000);
        bild.setDotsPerMeterY(10000);
        return bild;
    }();
    return QFontMetricsF(schrift, &probe);
}

// Between two bounds; none for bounds that are no numbers, so no size on paper can be one.
double Ausdehnung(float a, float b)
{
    const double d = std::abs(double(b) - a);
    return std::isfinite(d) ? d : 0;
}

QString Massstabtext(std::int64_t n)
{
    return QCoreApplication::translate("Vektorbild", "Maßstab 1 : %1").arg(n);
}

QString Balkentext(std::int64_t n)
{
    return QCoreApplication::translate("Vektorbild", "%1 cm").arg(Balkenlaenge(n));
}

// The labels on the picture, bounds and grid steps, without the mouse's read-out.
void MaleBeschriftungen(QPainter& maler, Zeichner& zeichner, const Fensterstand& stand)
{
    maler.setFont(Schrift(schriftPunkte));
    const QRect flaeche(QPoint(0, 0), stand.bildgroesse);
    for (const Bildtext& b : stand.texte) {
        if (b.text.trimmed().isEmpty())
            continue;
        // One mostly beyond the picture's edge is cut off on the screen.
        if (!flaeche.contains(QRect(b.ecke, b.groesse).center()))
            continue;
        zeichner.Text(b.text, float(b.welt.x()), float(b.welt.y()));
    }
}

void MaleNummern(QPainter& maler, const std::vector<Blattnummer>& nummern)
{
    maler.setFont(Schrift(nummerPunkte));
    maler.setPen(Qt::black);
    for (const Blattnummer& n : nummern)
        maler.drawText(n.kasten, Qt::AlignCenter | Qt::TextSingleLine,
                       QString::number(n.marke.nummer));
}

// The scale bar beside the scale's text, or under it where the text leaves too little room.
bool BalkenDaneben(double breiteMm, std::int64_t n)
{
    const QFontMetricsF mass = MassInMm(Schrift(schriftPunkte));
    const double proMm = 10;
    const double noetig = mass.horizontalAdvance(Massstabtext(n)) / proMm + 5 +
                          double(Balkenlaenge(n)) * 10 / double(n) + 2 +
                          mass.horizontalAdvance(Balkentext(n)) / proMm;
    return noetig <= breiteMm;
}

} // namespace

double WeltbreiteCm(const TWeltfenster& welt)
{
    return Ausdehnung(welt.Links, welt.Rechts);
}

double WelthoeheCm(const TWeltfenster& welt)
{
    return Ausdehnung(welt.Oben, welt.Unten);
}

double UnterschriftHoeheMm(double breiteMm, const QString& zeile, std::int64_t n)
{
    const QFontMetricsF mass = MassInMm(Schrift(schriftPunkte));
    const double proMm = 10;
    const QRectF zeilen = mass.boundingRect(QRectF(0, 0, breiteMm * proMm, 1e6),
                                            Qt::AlignLeft | Qt::TextWordWrap, zeile);
    // Half a line more than measured, in case the device breaks the text a little earlier.
    const double massstabzeilen = BalkenDaneben(breiteMm, n) ? 1.5 : 2.5;
    return abstandMm + (zeilen.height() + massstabzeilen * mass.height()) / proMm + abstandMm / 2 +
           abstandMm;
}

QRectF Vektorbildflaeche(const TWeltfenster& welt, const QPointF& linksOben, double proMm,
                         std::int64_t n)
{
    return {linksOben, QSizeF(WeltbreiteCm(welt) * 10 / double(n) * proMm,
                              WelthoeheCm(welt) * 10 / double(n) * proMm)};
}

QRectF MaleVektorbild(QPainter& maler, const QPointF& linksOben, double proMm, std::int64_t n,
                      const Fensterstand& stand, const std::vector<Blattnummer>& nummern)
{
    const QRectF bild = Vektorbildflaeche(stand.welt, linksOben, proMm, n);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    Vektorzeichner zeichner(maler, stand.welt, bild, proMm);
    // One picture pixel of the paper's picture, which the world window spans.
    if (stand.kraeftig)
        zeichner.Kraeftig(bild.width() / std::max(1, stand.bildgroesse.width() - 1));
    MaleFoto(maler, stand.foto, stand.fotofaktor, stand.bildgroesse, bild);
    ZeichneSzene(zeichner, stand);
    for (const Bildschicht& schicht : stand.schichten)
        schicht(zeichner);
    MaleBeschriftungen(maler, zeichner, stand);
    MaleNummern(maler, nummern);
    maler.restore();
    return bild;
}

std::vector<Blattnummer> Blattnummern(QPainter& maler, const Fensterstand& stand,
                                      const QRectF& bild, double proMm,
                                      const std::vector<Blattmarke>& innen, int mindestschritt)
{
    const Vektorzeichner zeichner(maler, stand.welt, bild, proMm);
    Nummernfeld feld;
    feld.aufPapier = [&zeichner](float x, float y) { return zeichner.Punkt(x, y); };
    const Zeichenauswahl& auswahl = stand.zeilenauswahl;
    const auto marke = [&](float x, float y) {
        if (zeichner.Innen(x, y))
            feld.marken.push_back(zeichner.Punkt(x, y));
    };
    // The numbers keep clear of the black marks; a ring's hollow leaves room.
    for (const Messzeile& z : stand.zeilen) {
        for (const Bewegung b : bewegungen) {
            const auto ort = OrtIn(b, z);
            if (ort && Stil(b).marke == Markenart::Marke && Gezeichnet(b, auswahl))
                marke(ort->first, ort->second);
        }
    }
    feld.radius = Vektorzeichner::markeMm / 2 * proMm;
    feld.abstand = nummernabstandMm * proMm;
    feld.bild = bild;
    const QFontMetricsF mass(Schrift(nummerPunkte), maler.device());
    const double rand = 0.2 * proMm;
    return LegeNummern(innen, mindestschritt, feld, [&](int nummer) {
        return mass.size(Qt::TextSingleLine, QString::number(nummer)) + QSizeF(2 * rand, 2 * rand);
    });
}

void MaleUnterschrift(QPainter& maler, const QRectF& bereich, double proMm, std::int64_t n,
                      const QString& zeile)
{
    maler.save();
    maler.setFont(Schrift(schriftPunkte));
    maler.setPen(Qt::black);
    const QFontMetricsF mass(maler.font(), maler.device());
    const QRectF text = bereich.adjusted(0, abstandMm * proMm, 0, 0);
    QRectF belegt;
    maler.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, zeile, &belegt);

    const double oben = belegt.bottom() + abstandMm / 2 * proMm;
    const QString massstab = Massstabtext(n);
    maler.drawText(QPointF(bereich.left(), oben + mass.ascent()), massstab);
    // A round length of the world, with a tick at either end.
    const bool daneben = BalkenDaneben(bereich.width() / proMm, n);
    const double links =
        bereich.left() + (daneben ? mass.horizontalAdvance(massstab) + 5 * proMm : 0);
    const double grundlinie = oben + mass.ascent() + (daneben ? 0 : mass.height());
    const double laenge = double(Balkenlaenge(n)) * 10 / double(n) * proMm;
    const double mitte = grundlinie - mass.xHeight() / 2;
    const double strich = 1.2 * proMm;
    maler.setPen(QPen(Qt::black, 0.3 * proMm, Qt::SolidLine, Qt::FlatCap));
    maler.drawLine(QPointF(links, mitte), QPointF(links + laenge, mitte));
    maler.drawLine(QPointF(links, mitte - strich), QPointF(links, mitte + strich));
    maler.drawLine(QPointF(links + laenge, mitte - strich),
                   QPointF(links + laenge, mitte + strich));
    maler.drawText(QPointF(links + laenge + 2 * proMm, grundlinie), Balkentext(n));
    maler.restore();
}

QByteArray Vektorbild(const Fensterstand& stand, Vektorformat format, const QDate& datum)
{
    const std::int64_t n =
        Massstab(WeltbreiteCm(stand.welt), WelthoeheCm(stand.welt), raumBreiteMm, raumHoeheMm);
    const double breiteMm = WeltbreiteCm(stand.welt) * 10 / double(n);
    const double bildhoeheMm = WelthoeheCm(stand.welt) * 10 / double(n);
    const QString zeile = Parameterzeile(stand.werte, datum);
    const double hoeheMm = bildhoeheMm + UnterschriftHoeheMm(breiteMm, zeile, n);
    const QSizeF seiteMm(breiteMm + 2 * randMm, hoeheMm + 2 * randMm);
    const QString titel = QStringLiteral("Parabolix");

    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    const auto male = [&](QPaintDevice& geraet, double proMm) {
        QPainter maler(&geraet);
        maler.fillRect(QRectF(QPointF(0, 0), seiteMm * proMm), Qt::white);
        const QRectF bild = MaleVektorbild(maler, QPointF(randMm, randMm) * proMm, proMm, n, stand);
        MaleUnterschrift(maler, QRectF(bild.bottomLeft(), QSizeF(bild.width(), hoeheMm * proMm)),
                         proMm, n, zeile);
    };
    if (format == Vektorformat::Svg) {
        // A unit of a tenth of a millimetre; width and height are written in millimetres.
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setResolution(254);
        const QSize groesse(int(std::ceil(seiteMm.width() * 10)),
                            int(std::ceil(seiteMm.height() * 10)));
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(titel);
        svg.setDescription(zeile);
        male(svg, 10);
    } else {
        QPdfWriter pdf(&puffer);
        pdf.setCreator(titel);
        pdf.setTitle(titel);
        pdf.setPageLayout(
            QPageLayout(QPageSize(seiteMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        male(pdf, pdf.resolution() / 25.4);
    }
    return daten;
}

void VektorbildSpeichern(Hauptfenster& f)
{
    // The picture as it was when the user asked; a run may go on while the dialog is open.
    const QDate heute = QDate::currentDate();
    const Fensterstand stand = f.Stand();
    const QByteArray pdf = Vektorbild(stand, Vektorformat::Pdf, heute);
    const QByteArray svg = Vektorbild(stand, Vektorformat::Svg, heute);
    SpeichereDatei(
        &f.Fenster(), QCoreApplication::translate("Vektorbild", "Vektorgrafik speichern"),
        QCoreApplication::translate("Vektorbild", "parabolix.pdf"),
        QCoreApplication::translate("Vektorbild", "PDF-Dokument (*.pdf);;SVG-Grafik (*.svg)"),
        QStringLiteral("pdf"), [&](const QString& name) {
            const bool alsSvg =
                QFileInfo(name).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
            return alsSvg ? svg : pdf;
        });
}
