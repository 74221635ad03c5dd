// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/ausgabe.h"

#include "Hauptprogramm/ausgabetext.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/messwerte.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/meldung.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace {

// Where the last file went, for this session only: the program keeps no settings.
QString letzterOrdner;

// Returns the chosen path, or an empty string when the user cancels. The folder is settled at the
// first call and afterwards follows the last file, whatever its kind, because Speichern updates
// it.
QString Dateidialog(QWidget* eltern, const QString& titel, const QString& vorschlag,
                    const QString& filter, const QString& endung)
{
    if (letzterOrdner.isEmpty()) {
        const QString dokumente =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The system may name a documents folder that does not exist; the home folder then takes
        // its place.
        letzterOrdner = QDir(dokumente).exists() ? dokumente : QDir::homePath();
    }
    QFileDialog dialog(eltern, titel, QDir(letzterOrdner).filePath(vorschlag), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(endung);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The preview shows the page before it goes out; its print button asks for the printer.
bool Druckdialog(QWidget* eltern, QPrinter& drucker, const std::function<void(QPrinter&)>& drucken)
{
    // The preview asks for the page whenever it needs it, and again for the printer, so the
    // callback must be able to run repeatedly. The references it holds stay valid because exec
    // returns only when the dialog is closed.
    QPrintPreviewDialog vorschau(&drucker, eltern);
    vorschau.setWindowTitle(QCoreApplication::translate("Ausgabe", "Bild drucken"));
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&](QPrinter* p) { drucken(*p); });
    return vorschau.exec() == QDialog::Accepted;
}

QString Nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

// Why a file could not be written, in the user's words.
QString Grund(const QString& name, const QSaveFile& datei, bool angelegt)
{
    // The plain causes are tested first, and the system's own message serves where none of them
    // fits. With angelegt false the file could not be opened; with true it was opened, and writing
    // or the final replacement failed.
    const QFileInfo info(name);
    if (info.isDir())
        return QCoreApplication::translate("Ausgabe", "Unter diesem Namen gibt es einen Ordner.");
    const QFileInfo ordner(info.absolutePath());
    if (!ordner.isDir())
        return QCoreApplication::translate("Ausgabe", "Den Ordner „%1“ gibt es nicht.")
            .arg(Nativ(ordner.filePath()));
    // Permissions count only when opening failed; once the file was open they cannot have been the
    // obstacle.
    if (!angelegt && info.exists() && !info.isWritable())
        return QCoreApplication::translate("Ausgabe", "Die Datei ist schreibgeschützt.");
    if (!angelegt && !ordner.isWritable())
        return QCoreApplication::translate("Ausgabe",
                                           "In den Ordner „%1“ darf nicht geschrieben werden.")
            .arg(Nativ(ordner.filePath()));
    if (datei.error() == QFileDevice::ResourceError)
        return QCoreApplication::translate("Ausgabe",
                                           "Auf dem Datenträger ist kein Platz mehr (%1).")
            .arg(datei.errorString());
    if (!angelegt)
        return QCoreApplication::translate("Ausgabe", "Die Datei ließ sich nicht anlegen (%1).")
            .arg(datei.errorString());
    return QCoreApplication::translate("Ausgabe", "Beim Schreiben trat ein Fehler auf (%1).")
        .arg(datei.errorString());
}

// All or nothing: an existing file is replaced only once the new one is complete.
bool Schreibe(const QString& name, const QByteArray& inhalt, QString& grund)
{
    QSaveFile datei(name);
    // For a folder the file is never opened and so has no error of its own, but Grund recognises
    // the folder before it looks at the error.
    if (QFileInfo(name).isDir() || !datei.open(QIODevice::WriteOnly)) {
        grund = Grund(name, datei, false);
        return false;
    }
    // A short write skips the commit, and the unfinished temporary file is dropped when datei goes
    // out of scope.
    if (datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        grund = Grund(name, datei, true);
        return false;
    }
    return true;
}

void Speichern(QWidget* eltern, const QString& titel, const QString& vorschlag,
               const QString& filter, const QString& endung, const QByteArray& inhalt)
{
    // An empty name means the user cancelled, which is no error and gives no message.
    QString name = Ausgabedialoge().Dateiname(eltern, titel, vorschlag, filter, endung);
    if (name.isEmpty())
        return;
    // A name without an ending gets one here, whichever dialog supplied it: "wurf" becomes
    // "wurf.png", while "wurf.v2" stays, since "v2" counts as its ending. A folder's name is left
    // alone so that the message can say what it is.
    if (QFileInfo(name).suffix().isEmpty() && !QFileInfo(name).isDir())
        name += QLatin1Char('.') + endung;
    // Remembered before writing, so after a failure the next dialog still opens where the user
    // last was.
    letzterOrdner = QFileInfo(name).absolutePath();
    QString grund;
    // Both values go into one arg call, so a file name that itself contains "%2" is not filled in
    // with the reason.
    if (!Schreibe(name, inhalt, grund))
        ZeigeFehler(titel, QCoreApplication::translate(
                               "Ausgabe", "Die Datei „%1“ konnte nicht gespeichert werden.\n%2")
                               .arg(Nativ(name), grund));
}

QByteArray Png(const QImage& bild)
{
    QImage mitAufloesung = bild;
    // Tells other programs the picture's size on the screen: 96 dots per logical inch.
    const int proMeter = qRound(96 / 0.0254 * bild.devicePixelRatio());
    // At a pixel ratio of 1 this is 3780 dots per metre, at 2 it is 7559, so a sharper screen does
    // not make the picture look larger elsewhere. Only the copy is changed.
    mitAufloesung.setDotsPerMeterX(proMeter);
    mitAufloesung.setDotsPerMeterY(proMeter);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    mitAufloesung.save(&puffer, "PNG");
    return daten;
}

} // namespace

TAusgabedialoge& Ausgabedialoge()
{
    // Saving and printing both fetch their dialogs from this one object, made at the first call.
    static TAusgabedialoge dialoge{Dateidialog, Druckdialog};
    return dialoge;
}

QImage BildMitBeschriftung(const TForm1& f)
{
    QPixmap bild = f.Image1->grab();
    QPainter maler(&bild);
    // The labels are the picture's siblings on the panel, in stacking order.
    for (QObject* kind : f.Panel1->children()) {
        auto* beschriftung = qobject_cast<Beschriftung*>(kind);
        // Labels without text are drawn too. Whatever reaches beyond the picture's edge is cut
        // off.
        if (beschriftung && !beschriftung->isHidden())
            maler.drawPixmap(beschriftung->pos() - f.Image1->pos(), beschriftung->grab());
    }
    maler.end();
    return bild.toImage();
}

void BildKopieren(const TForm1& f)
{
    const QImage bild = BildMitBeschriftung(f);
    // The clipboard takes ownership, so nothing is deleted here. The PNG data goes along with the
    // plain image because it carries the resolution that Png sets.
    auto* daten = new QMimeData;
    daten->setImageData(bild);
    daten->setData(QStringLiteral("image/png"), Png(bild));
    QGuiApplication::clipboard()->setMimeData(daten);
}

void BildSpeichern(TForm1& f)
{
    // The picture as it was when the user asked; a run may go on while the dialog is open.
    const QByteArray png = Png(BildMitBeschriftung(f));
    Speichern(&f, QCoreApplication::translate("Ausgabe", "Bild speichern"),
              QStringLiteral("parabolix.png"),
              QCoreApplication::translate("Ausgabe", "PNG-Bild (*.png)"), QStringLiteral("png"),
              png);
}

void MesswerteKopieren()
{
    // The text is made at once, so rows added later in a run do not reach the clipboard.
    QGuiApplication::clipboard()->setText(Tabellentext(Messwerte().zeilen()));
}

void MesswerteSpeichern(TForm1& f)
{
    // With the byte order mark, spreadsheets take the file for UTF-8 rather than the
    // system's old code page.
    const QByteArray csv = "\xEF\xBB\xBF" + CsvText(Messwerte().zeilen()).toUtf8();
    // The rows are fixed before the dialog opens; a run that goes on meanwhile does not change the
    // file.
    Speichern(&f, QCoreApplication::translate("Ausgabe", "Messwerte speichern"),
              QStringLiteral("messwerte.csv"),
              QCoreApplication::translate("Ausgabe", "CSV-Datei (*.csv)"), QStringLiteral("csv"),
              csv);
}

void BildDrucken(TForm1& f)
{
    // Picture and line are made once, so the preview and the print agree even if a run continues
    // behind the dialog.
    const QImage bild = BildMitBeschriftung(f);
    const QString zeile = Parameterzeile(Szene, QDate::currentDate());
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Parabolix"));
    Ausgabedialoge().Drucken(&f, drucker, [&](QPrinter& p) {
        QPainter maler;
        if (!maler.begin(&p)) {
            ZeigeFehler(
                QCoreApplication::translate("Ausgabe", "Bild drucken"),
                QCoreApplication::translate("Ausgabe", "Der Drucker lässt sich nicht ansprechen."));
            return;
        }
        // The painter's origin is the corner of the printable area, not of the paper, so the
        // rectangle starts at (0, 0) and only its size is taken, in printer pixels.
        const QRectF seite(QPointF(0, 0), p.pageLayout().paintRectPixels(p.resolution()).size());
        MaleDruckseite(maler, seite, bild, zeile);
    });
}

void MaleDruckseite(QPainter& maler, const QRectF& seite, const QImage& bild, const QString& zeile)
{
    maler.save();
    QFont schrift = maler.font();
    schrift.setPointSizeF(10);
    // Measured for the output device, since its resolution decides how many pixels 10 points take.
    QFontMetricsF mass(schrift, maler.device());
    const qreal textbreite = mass.horizontalAdvance(zeile);
    // One line: smaller type rather than a wrapped or cut line on narrow paper.
    if (textbreite > seite.width()) {
        // A line of 1250 on a page 1000 wide gets 10 * 0.8 * 0.98 = 7.84 points. The last factor
        // leaves a little room, as letter widths need not shrink in exact proportion.
        schrift.setPointSizeF(schrift.pointSizeF() * seite.width() / textbreite * 0.98);
        mass = QFontMetricsF(schrift, maler.device());
    }
    const qreal zeilenhoehe = mass.height();

    const QSizeF groesse = bild.deviceIndependentSize();
    // Two line heights are kept free below the picture: half of one as a gap and one and a half
    // for the text box. On a page of 2000 by 3000 with lines of 50, a picture of 400 by 300 gets
    // min(5, 9.67) = 5.
    const qreal faktor = std::min(seite.width() / groesse.width(),
                                  (seite.height() - 2 * zeilenhoehe) / groesse.height());
    const QRectF ziel(seite.topLeft(), groesse * faktor);
    // Each pixel becomes a sharp block: no smoothing of the 1-pixel lines. Printers and PDF
    // viewers may smooth an image they enlarge, so it goes out enlarged by whole pixels already.
    const int vielfaches = std::clamp(int(ziel.width() / bild.width()), 1, 4);
    // With a target 2000 wide and 400 image pixels the multiple would be 5 and is held at 4, which
    // already means 16 times the pixels. The lower bound keeps an image wider than its target from
    // shrinking to nothing.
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
