// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/diagrammdatei.h"

#include "hilfsmittel/dateiausgabe.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

namespace {

QString DialogWahl(QWidget* eltern, const QString& titel)
{
    return Speicherdialog(
        eltern, titel, QCoreApplication::translate("Diagrammdatei", "Diagramm.png"),
        QCoreApplication::translate("Diagrammdatei", "PNG-Bilder (*.png)"), QStringLiteral("png"));
}

// Built on first use and empty until SetzeDateiwahl fills it; DiagrammSpeichern reads empty as the
// real dialog.
Dateiwahl& Wahl()
{
    static Dateiwahl wahl;
    return wahl;
}

// grab() renders the widget with its children at its present size, so the picture's size follows
// the window.
QImage Bild(QWidget& diagramm)
{
    return diagramm.grab().toImage();
}

} // namespace

void SetzeDateiwahl(Dateiwahl wahl)
{
    Wahl() = std::move(wahl);
}

QString SchreibePng(const QImage& bild, const QString& pfad)
{
    // The PNG is encoded in memory first, so a failed encoding returns before the file at pfad is
    // touched.
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG"))
        return QCoreApplication::translate("Diagrammdatei",
                                           "Das Bild ließ sich nicht als PNG schreiben.");
    return SchreibeDatei(pfad, png);
}

void DiagrammKopieren(QWidget& diagramm)
{
    QApplication::clipboard()->setImage(Bild(diagramm));
}

void DiagrammSpeichern(QWidget& diagramm)
{
    const QString titel = QCoreApplication::translate("Diagrammdatei", "Diagramm speichern");
    // Taken before the dialog opens: rows arriving while the user chooses a name don't change the
    // saved picture.
    const QImage bild = Bild(diagramm);
    const QString gewaehlt = Wahl() ? Wahl()(&diagramm, titel) : DialogWahl(&diagramm, titel);
    const QString pfad = MitEndung(gewaehlt, QStringLiteral("png"));
    // A cancelled choice ends here without a message.
    if (pfad.isEmpty())
        return;
    const QString grund = SchreibePng(bild, pfad);
    if (!grund.isEmpty()) {
        // window() makes the whole top-level window the box's parent, not just the chart.
        QMessageBox::critical(diagramm.window(), titel, Speicherfehler(pfad, grund));
    }
}
