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

QString Text(const char* quelle)
{
    return QCoreApplication::translate("Diagrammdatei", quelle);
}

QString DialogWahl(QWidget* eltern, const QString& titel)
{
    QFileDialog dialog(eltern, titel);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Text("PNG-Bilder (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    dialog.selectFile(Text("Diagramm.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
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
        return datei.errorString();
    if (!bild.save(&datei, "PNG")) {
        const QString grund = datei.error() != QFileDevice::NoError
                                  ? datei.errorString()
                                  : Text("Das Bild ließ sich nicht als PNG schreiben.");
        datei.cancelWriting();
        return grund;
    }
    if (!datei.commit())
        return datei.errorString();
    return {};
}

void DiagrammKopieren(QWidget& diagramm)
{
    QApplication::clipboard()->setImage(Bild(diagramm));
}

void DiagrammSpeichern(QWidget& diagramm)
{
    const QString titel = Text("Diagramm speichern");
    const QImage bild = Bild(diagramm);
    const QString gewaehlt = Wahl() ? Wahl()(&diagramm, titel) : DialogWahl(&diagramm, titel);
    const QString pfad = MitPngEndung(gewaehlt);
    if (pfad.isEmpty())
        return;
    const QString grund = SchreibePng(bild, pfad);
    if (!grund.isEmpty()) {
        QMessageBox::critical(diagramm.window(), titel,
                              Text("Das Diagramm konnte nicht in „%1“ gespeichert werden.\n\n%2")
                                  .arg(QDir::toNativeSeparators(pfad), grund));
    }
}
