// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/fotoeintraege.h"

#include "experiment/fotodatei.h"
#include "experiment/fotomessung.h"
#include "hilfsmittel/dateiausgabe.h"
#include "hilfsmittel/meldung.h"
#include "schnittstelle/hauptfenster.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

} // namespace

// Adds the photo commands to a menu and loads the photos they ask for. The open entry runs the
// file dialog, then OeffneFotodatei, which decodes the file and passes the image to the
// Fotomessung; the other entries act on that object directly. Its signal geaendert keeps the
// entries enabled only as far as photo and scale allow.
void OeffneFoto(Hauptfenster& fenster, Fotomessung& messung)
{
    const QString titel = QCoreApplication::translate("Foto", "Foto öffnen");
    const QString datei =
        Oeffnungsauswahl()(&fenster.Fenster(), titel,
                           QCoreApplication::translate("Foto", "Fotos (*.png *.jpg *.jpeg)"));
    if (!datei.isEmpty())
        OeffneFotodatei(messung, datei);
}

bool OeffneFotodatei(Fotomessung& messung, const QString& datei)
{
    Fotolesung gelesen = LiesFoto(datei);
    // On failure the measurement is not touched, so an earlier photo keeps its scale.
    if (!gelesen.grund.isEmpty()) {
        ZeigeFehler(QCoreApplication::translate("Foto", "Foto öffnen"), gelesen.grund);
        return false;
    }
    messung.SetzeFoto(std::move(gelesen.foto));
    return true;
}

Fotomessung& FuegeFotoeintraegeHinzu(QMenu& experiment, Hauptfenster& fenster,
                                     Messreihenstand& stand)
{
    // Not deleted here: the constructor makes the window its QObject parent, which owns it.
    auto* messung = new Fotomessung(fenster, stand);
    QObject::connect(experiment.addAction(QCoreApplication::translate("Foto", "F&oto öffnen …")),
                     &QAction::triggered, messung,
                     [&fenster, messung] { OeffneFoto(fenster, *messung); });
    QAction* massstab =
        experiment.addAction(QCoreApplication::translate("Foto", "Foto-&Maßstab festlegen"));
    QObject::connect(massstab, &QAction::triggered, messung, &Fotomessung::MassstabFestlegen);
    QAction* punkte =
        experiment.addAction(QCoreApplication::translate("Foto", "&Punkte im Foto setzen"));
    QObject::connect(punkte, &QAction::triggered, messung, &Fotomessung::PunkteSetzen);
    QAction* entfernen =
        experiment.addAction(QCoreApplication::translate("Foto", "Foto entfe&rnen"));
    QObject::connect(entfernen, &QAction::triggered, messung,
                     [messung] { messung->SetzeFoto({}); });
    // Captured by value, because the lambda runs long after these local pointers are gone.
    const auto folgen = [messung, massstab, punkte, entfernen] {
        massstab->setEnabled(messung->hatFoto());
        entfernen->setEnabled(messung->hatFoto());
        // Needs the scale, not just the photo; a newly opened photo has none, so this entry goes
        // grey again.
        punkte->setEnabled(messung->hatMassstab());
    };
    // The signal reports later changes only, so the first state is set by hand.
    folgen();
    QObject::connect(messung, &Fotomessung::geaendert, massstab, folgen);
    return *messung;
}
