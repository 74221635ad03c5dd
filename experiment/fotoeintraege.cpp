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

QString Tr(const char* text)
{
    return QCoreApplication::translate("Foto", text);
}

} // namespace

void OeffneFoto(Hauptfenster& fenster, Fotomessung& messung)
{
    const QString titel = Tr("Foto öffnen");
    const QString datei =
        Oeffnungsauswahl()(&fenster.Fenster(), titel, Tr("Fotos (*.png *.jpg *.jpeg)"));
    if (datei.isEmpty())
        return;
    Fotolesung gelesen = LiesFoto(datei);
    if (!gelesen.grund.isEmpty()) {
        ZeigeFehler(titel, gelesen.grund);
        return;
    }
    messung.SetzeFoto(std::move(gelesen.foto));
}

Fotomessung& FuegeFotoeintraegeHinzu(QMenu& experiment, Hauptfenster& fenster,
                                     Messreihenstand& stand)
{
    auto* messung = new Fotomessung(fenster, stand);
    QObject::connect(experiment.addAction(Tr("F&oto öffnen …")), &QAction::triggered, messung,
                     [&fenster, messung] { OeffneFoto(fenster, *messung); });
    QAction* massstab = experiment.addAction(Tr("Foto-&Maßstab festlegen"));
    QObject::connect(massstab, &QAction::triggered, messung, &Fotomessung::MassstabFestlegen);
    QAction* punkte = experiment.addAction(Tr("&Punkte im Foto setzen"));
    QObject::connect(punkte, &QAction::triggered, messung, &Fotomessung::PunkteSetzen);
    QAction* entfernen = experiment.addAction(Tr("Foto entfe&rnen"));
    QObject::connect(entfernen, &QAction::triggered, messung,
                     [messung] { messung->SetzeFoto({}); });
    const auto folgen = [messung, massstab, punkte, entfernen] {
        massstab->setEnabled(messung->hatFoto());
        entfernen->setEnabled(messung->hatFoto());
        punkte->setEnabled(messung->hatMassstab());
    };
    folgen();
    QObject::connect(messung, &Fotomessung::geaendert, massstab, folgen);
    return *messung;
}
