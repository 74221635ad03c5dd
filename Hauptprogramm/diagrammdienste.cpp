// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/diagrammdienste.h"

#include "hilfsmittel/dateiausgabe.h"
#include "schnittstelle/diagrammschnittstelle.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>
#include <QMessageBox>
#include <QWidget>

namespace {

Dateiwahl& Wahl()
{
    static Dateiwahl wahl;
    return wahl;
}

QString DialogWahl(QWidget* eltern, const QString& titel)
{
    return Speicherdialog(
        eltern, titel, QCoreApplication::translate("Diagrammdatei", "Diagramm.png"),
        QCoreApplication::translate("Diagrammdatei", "PNG-Bilder (*.png)"), QStringLiteral("png"));
}

// All or nothing: an existing file stays as it was when anything fails. Returns the reason of
// a failure, or an empty string.
QString SchreibePng(const QImage& bild, const QString& pfad)
{
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG"))
        return QCoreApplication::translate("Diagrammdatei",
                                           "Das Bild ließ sich nicht als PNG schreiben.");
    return SchreibeDatei(pfad, png);
}

// The dialog "Diagramm speichern", then the file; a failure is shown in a message box.
void DiagrammSpeichern(QWidget* eltern, const QImage& bild)
{
    const QString titel = QCoreApplication::translate("Diagrammdatei", "Diagramm speichern");
    const QString gewaehlt = Wahl() ? Wahl()(eltern, titel) : DialogWahl(eltern, titel);
    const QString pfad = MitEndung(gewaehlt, QStringLiteral("png"));
    if (pfad.isEmpty())
        return;
    const QString grund = SchreibePng(bild, pfad);
    if (!grund.isEmpty())
        QMessageBox::critical(eltern ? eltern->window() : nullptr, titel,
                              Speicherfehler(pfad, grund));
}

class Dienste final : public Diagrammdienste
{
public:
    void BildKopieren(const QImage& bild) override { QApplication::clipboard()->setImage(bild); }
    void BildSpeichern(QWidget* eltern, const QImage& bild) override
    {
        DiagrammSpeichern(eltern, bild);
    }
};

} // namespace

Diagrammdienste& ProgrammDiagrammdienste()
{
    static Dienste dienste;
    return dienste;
}

void SetzeDateiwahl(Dateiwahl wahl)
{
    Wahl() = std::move(wahl);
}
