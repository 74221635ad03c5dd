// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/diagrammdatei.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace {

QString DialogWahl(QWidget* eltern, const QString& titel)
{
    QFileDialog dialog(eltern, titel);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QCoreApplication::translate("Diagrammdatei", "PNG-Bilder (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    dialog.selectFile(QCoreApplication::translate("Diagrammdatei", "Diagramm.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The reason in German where the file system tells it; Qt's own text otherwise.
QString Grund(const QString& pfad, const QFileDevice& datei)
{
    const QFileInfo info(pfad);
    const QFileInfo ordner(info.absolutePath());
    if (info.isDir())
        return QCoreApplication::translate("Diagrammdatei",
                                           "Unter diesem Namen gibt es schon einen Ordner.");
    if (!ordner.isDir())
        return QCoreApplication::translate("Diagrammdatei", "Den Ordner „%1“ gibt es nicht.")
            .arg(QDir::toNativeSeparators(ordner.absoluteFilePath()));
    if (!ordner.isWritable() || (info.exists() && !info.isWritable()))
        return QCoreApplication::translate(
            "Diagrammdatei", "Dort darf nicht geschrieben werden (keine Schreibberechtigung).");
    if (datei.error() == QFileDevice::WriteError || datei.error() == QFileDevice::ResizeError)
        return QCoreApplication::translate(
            "Diagrammdatei",
            "Die Datei ließ sich nicht ganz schreiben; vielleicht ist der Datenträger "
            "voll.");
    if (datei.error() == QFileDevice::NoError)
        return QCoreApplication::translate("Diagrammdatei",
                                           "Das Bild ließ sich nicht als PNG schreiben.");
    return datei.errorString();
}

Dateiwahl& Wahl()
{
    static Dateiwahl wahl;
    return wahl;
}

QImage Bild(QWidget& diagramm)
{
    return diagramm.grab().toImage();
}

} // namespace

void SetzeDateiwahl(Dateiwahl wahl)
{
    Wahl() = std::move(wahl);
}

QString MitPngEndung(const QString& pfad)
{
    if (pfad.isEmpty() || !QFileInfo(pfad).suffix().isEmpty())
        return pfad;
    return pfad + QStringLiteral(".png");
}

QString SchreibePng(const QImage& bild, const QString& pfad)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return Grund(pfad, datei);
    if (!bild.save(&datei, "PNG")) {
        const QString grund = Grund(pfad, datei);
        datei.cancelWriting();
        return grund;
    }
    if (!datei.commit())
        return Grund(pfad, datei);
    return {};
}

void DiagrammKopieren(QWidget& diagramm)
{
    QApplication::clipboard()->setImage(Bild(diagramm));
}

void DiagrammSpeichern(QWidget& diagramm)
{
    const QString titel = QCoreApplication::translate("Diagrammdatei", "Diagramm speichern");
    const QImage bild = Bild(diagramm);
    const QString gewaehlt = Wahl() ? Wahl()(&diagramm, titel) : DialogWahl(&diagramm, titel);
    const QString pfad = MitPngEndung(gewaehlt);
    if (pfad.isEmpty())
        return;
    const QString grund = SchreibePng(bild, pfad);
    if (!grund.isEmpty()) {
        QMessageBox::critical(
            diagramm.window(), titel,
            QCoreApplication::translate(
                "Diagrammdatei", "Das Diagramm konnte nicht in „%1“ gespeichert werden.\n\n%2")
                .arg(QDir::toNativeSeparators(pfad), grund));
    }
}
