// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausgabe/ausgabe.h"

#include "hilfsmittel/dateiausgabe.h"
#include "hilfsmittel/meldung.h"
#include "modell/ausgabetext.h"
#include "modell/messwerte.h"
#include "schnittstelle/hauptfenster.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

namespace {

// The preview shows the page before it goes out; its print button asks for the printer.
bool Vorschau(QWidget* eltern, QPrinter& drucker, const std::function<void(QPrinter&)>& drucken)
{
    QPrintPreviewDialog vorschau(&drucker, eltern);
    vorschau.setWindowTitle(QCoreApplication::translate("Ausgabe", "Bild drucken"));
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&](QPrinter* p) { drucken(*p); });
    return vorschau.exec() == QDialog::Accepted;
}

} // namespace

Druckwahl& Druckdialog()
{
    static Druckwahl wahl = Vorschau;
    return wahl;
}

QImage BildMitBeschriftung(const Hauptfenster& f)
{
    return f.Bildschirmbild();
}

void BildKopieren(const Hauptfenster& f)
{
    const QImage bild = BildMitBeschriftung(f);
    auto* daten = new QMimeData;
    daten->setImageData(bild);
    daten->setData(QStringLiteral("image/png"), PngDaten(bild));
    QGuiApplication::clipboard()->setMimeData(daten);
}

void BildSpeichern(Hauptfenster& f)
{
    // The picture as it was when the user asked; a run may go on while the dialog is open.
    const QByteArray png = PngDaten(BildMitBeschriftung(f));
    SpeichereDatei(&f.Fenster(), QCoreApplication::translate("Ausgabe", "Bild speichern"),
                   QCoreApplication::translate("Ausgabe", "parabolix.png"),
                   QCoreApplication::translate("Ausgabe", "PNG-Bild (*.png)"),
                   QStringLiteral("png"), png);
}

void MesswerteKopieren(const Hauptfenster& f)
{
    QGuiApplication::clipboard()->setText(Tabellentext(f.Messtabelle().zeilen()));
}

void MesswerteSpeichern(Hauptfenster& f)
{
    // With the byte order mark, spreadsheets take the file for UTF-8 rather than the
    // system's old code page.
    const QByteArray csv = "\xEF\xBB\xBF" + CsvText(f.Messtabelle().zeilen()).toUtf8();
    SpeichereDatei(&f.Fenster(), QCoreApplication::translate("Ausgabe", "Messwerte speichern"),
                   QCoreApplication::translate("Ausgabe", "messwerte.csv"),
                   QCoreApplication::translate("Ausgabe", "CSV-Datei (*.csv)"),
                   QStringLiteral("csv"), csv);
}

void BildDrucken(Hauptfenster& f)
{
    const QImage bild = BildMitBeschriftung(f);
    const QString zeile = Parameterzeile(f.Stand().werte, QDate::currentDate());
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Parabolix"));
    Druckdialog()(&f.Fenster(), drucker, [&](QPrinter& p) {
        QPainter maler;
        if (!maler.begin(&p)) {
            ZeigeFehler(
                QCoreApplication::translate("Ausgabe", "Bild drucken"),
                QCoreApplication::translate("Ausgabe", "Der Drucker lässt sich nicht ansprechen."));
            return;
        }
        const QRectF seite(QPointF(0, 0), p.pageLayout().paintRectPixels(p.resolution()).size());
        MaleDruckseite(maler, seite, bild, zeile);
    });
}

void MaleDruckseite(QPainter& maler, const QRectF& seite, const QImage& bild, const QString& zeile)
{
    maler.save();
    QFont schrift = maler.font();
    schrift.setPointSizeF(10);
    QFontMetricsF mass(schrift, maler.device());
    const qreal textbreite = mass.horizontalAdvance(zeile);
    // One line: smaller type rather than a wrapped or cut line on narrow paper.
    if (textbreite > seite.width()) {
        schrift.setPointSizeF(schrift.pointSizeF() * seite.width() / textbreite * 0.98);
        mass = QFontMetricsF(schrift, maler.device());
    }
    const qreal zeilenhoehe = mass.height();

    const QSizeF groesse = bild.deviceIndependentSize();
    const qreal faktor = std::min(seite.width() / groesse.width(),
                                  (seite.height() - 2 * zeilenhoehe) / groesse.height());
    const QRectF ziel(seite.topLeft(), groesse * faktor);
    // Each pixel becomes a sharp block: no smoothing of the 1-pixel lines. Printers and PDF
    // viewers may smooth an image they enlarge, so it goes out enlarged by whole pixels already.
    const int vielfaches = std::clamp(int(ziel.width() / bild.width()), 1, 4);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawImage(
        ziel, bild.scaled(bild.size() * vielfaches, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(
        QRectF(seite.left(), ziel.bottom() + zeilenhoehe / 2, seite.width(), zeilenhoehe * 1.5),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, zeile);
    maler.restore();
}
