// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausgabe/animation.h"

#include "ausgabe/laufaufnahme.h"
#include "hilfsmittel/dateiausgabe.h"
#include "hilfsmittel/gifschreiber.h"
#include "hilfsmittel/meldung.h"
#include "modell/bildfolge.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QTimer>

// Saves the latest run as a GIF: the recording is replayed frame by frame, each frame goes to the
// GIF writer, and the file is written only once the last one is in. A timer drives this inside the
// progress dialog's own event loop. Two flags, set by the timer's handler and read after the
// dialog closes, tell a finished run and a failed frame from a cancel.
QString Fortschrittstext(bool gekuerzt)
{
    const QString text = QCoreApplication::translate("Animation", "Die Bilder werden erzeugt …");
    if (!gekuerzt)
        return text;
    return text + QLatin1Char('\n') +
           QCoreApplication::translate(
               "Animation", "Der Wurf dauert auf dem Bildschirm länger als %1 s; die Animation "
                            "endet nach %1 s.")
               .arg(hoechstdauer);
}

void AnimationSpeichern(Hauptfenster& f)
{
    const Laufaufnahme* lauf = LetzterLauf(f);
    if (!lauf)
        return;
    const QString titel = QCoreApplication::translate("Animation", "Animation speichern");
    const QString endung = QStringLiteral("gif");
    const QString name =
        Speichername(&f.Fenster(), titel, QCoreApplication::translate("Animation", "parabolix.gif"),
                     QCoreApplication::translate("Animation", "GIF-Animation (*.gif)"), endung);
    if (name.isEmpty())
        return;

    Nachspiel nachspiel(*lauf);
    const int bilder = nachspiel.folge().bilder();
    // The size comes from the picture recorded at the run's start, not from the present one.
    Gifschreiber gif(lauf->start.bild().size());
    QProgressDialog fortschritt(Fortschrittstext(nachspiel.folge().gekuerzt),
                                QCoreApplication::translate("Animation", "Abbrechen"), 0, bilder,
                                &f.Fenster());
    fortschritt.setWindowTitle(titel);
    fortschritt.setWindowModality(Qt::WindowModal);
    // Left on, these two would let the dialog reset and close itself at its maximum; here accept,
    // reject or the user ends it.
    fortschritt.setAutoClose(false);
    fortschritt.setAutoReset(false);
    fortschritt.setMinimumDuration(0);
    bool fertig = false;
    bool fehler = false;
    // One frame per turn of the event loop, so the window keeps drawing and the cancel button
    // answers between frames.
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, &fortschritt, [&] {
        const int bild = nachspiel.naechstes();
        if (!gif.Anfuegen(nachspiel.NaechstesBild(), Anzeigedauer(bild, bilder))) {
            fehler = true;
            fortschritt.reject();
            return;
        }
        // Frames count from 0: of 50, number 49 is the last.
        if (bild + 1 == bilder) {
            fertig = true;
            takt.stop();
            fortschritt.accept();
            return;
        }
        fortschritt.setValue(bild + 1);
    });
    takt.start(0);
    fortschritt.exec();
    takt.stop();

    // Neither flag set means the user cancelled.
    if (!fertig && !fehler)
        return;
    // A failed frame leaves the data empty, so it shares the message for a GIF that could not be
    // completed.
    const QByteArray daten = fehler ? QByteArray() : gif.Abschliessen();
    const QString grund =
        daten.isEmpty()
            ? QCoreApplication::translate("Animation", "Die Animation ließ sich nicht erzeugen.")
            : SchreibeDatei(name, daten);
    if (!grund.isEmpty())
        ZeigeFehler(titel, Speicherfehler(name, grund));
}
