// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/diagrammdienste.h"

#include "hilfsmittel/dateiausgabe.h"
#include "schnittstelle/diagrammschnittstelle.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>

namespace {

// Gives the diagram module two services behind the Diagrammdienste interface: a chart goes to the
// clipboard as an image, or through SpeichereDatei as PNG data, which PngDaten has made before
// that call begins.
class Dienste final : public Diagrammdienste
{
public:
    void BildKopieren(const QImage& bild) override { QApplication::clipboard()->setImage(bild); }
    void BildSpeichern(QWidget* eltern, const QImage& bild) override
    {
        SpeichereDatei(eltern, QCoreApplication::translate("Diagrammdatei", "Diagramm speichern"),
                       QCoreApplication::translate("Diagrammdatei", "Diagramm.png"),
                       QCoreApplication::translate("Diagrammdatei", "PNG-Bilder (*.png)"),
                       QStringLiteral("png"), PngDaten(bild));
    }
};

} // namespace

Diagrammdienste& ProgrammDiagrammdienste()
{
    // Made on the first call; later calls return the same object.
    static Dienste dienste;
    return dienste;
}
