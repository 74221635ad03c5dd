// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/videoeintrag.h"

#include "experiment/fotomessung.h"
#include "experiment/videofenster.h"
#include "experiment/videomodul.h"
#include "hilfsmittel/dateiausgabe.h"
#include "hilfsmittel/dateieingabe.h"
#include "hilfsmittel/meldung.h"
#include "schnittstelle/hauptfenster.h"
#include "schnittstelle/videoschnittstelle.h"
#include "unterricht/nebenfenster.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>

namespace {

// Opens a film picked from the menu and hands it to the one video window. The path goes from the
// file to the film module, to the film and then to the window; a stage that fails shows its reason
// and returns false before the window is touched. The pointer here is shared by OeffneVideo and
// OffenesVideofenster, and as a QPointer it turns null once the window is deleted.
QPointer<Videofenster> offen;

} // namespace

Videofenster* OffenesVideofenster()
{
    return offen;
}

bool OeffneVideo(Hauptfenster& fenster, Fotomessung& messung, Messreihenstand& stand,
                 const QString& datei)
{
    const QString titel = QCoreApplication::translate("Video", "Video öffnen");
    Geoeffnet geoeffnet = OeffneDatei(datei, FilmdateiHoechstens);
    if (!geoeffnet.grund.isEmpty()) {
        ZeigeFehler(titel, QCoreApplication::translate(
                               "Video", "Die Datei „%1“ lässt sich nicht öffnen:\n%2")
                               .arg(QDir::toNativeSeparators(datei), geoeffnet.grund));
        return false;
    }
    QString grund;
    Videomodul* modul = LadeVideomodul(grund);
    if (!modul) {
        ZeigeFehler(titel, grund);
        return false;
    }
    // The opened file is moved into the module, so geoeffnet.datei must not be used after this.
    Filmoeffnung film = modul->Oeffne(std::move(geoeffnet.datei));
    if (!film.film) {
        ZeigeFehler(titel, QCoreApplication::translate("Video",
                                                       "„%1“ lässt sich nicht als Film öffnen:\n%2")
                               .arg(QDir::toNativeSeparators(datei), film.grund));
        return false;
    }
    // After this call offen must point to a window, since it is dereferenced next. A new window
    // gets the main window's widget as parent and is deleted with it.
    ZeigeEinmal(offen, fenster,
                [&] { return new Videofenster(fenster, messung, stand, &fenster.Fenster()); });
    offen->SetzeFilm(std::move(film.film));
    return true;
}

void FuegeVideoeintragHinzu(QMenu& experiment, Hauptfenster& fenster, Fotomessung& messung,
                            Messreihenstand& stand)
{
    // messung is the context object, so the connection ends with it; fenster and stand are
    // captured by reference and must live as long as the connection.
    QObject::connect(experiment.addAction(QCoreApplication::translate("Video", "&Video öffnen …")),
                     &QAction::triggered, &messung, [&fenster, &messung, &stand] {
                         const QString datei = Oeffnungsauswahl()(
                             &fenster.Fenster(),
                             QCoreApplication::translate("Video", "Video öffnen"),
                             QCoreApplication::translate(
                                 "Video", "Videos (*.mp4 *.mov *.m4v *.webm *.mkv *.avi)"));
                         // An empty path, as a cancelled dialog gives, opens nothing and shows no
                         // error.
                         if (!datei.isEmpty())
                             OeffneVideo(fenster, messung, stand, datei);
                     });
}
