// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start as the main block does it, timed to the first painted frame; and whether
// the film module or FFmpeg was loaded by then, which only the first film should load.
#include "Hauptprogramm/anschluss.h"
#include "erstesbild.h"
#include "programm/ausstattung.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {

bool FilmmodulGeladen()
{
    QFile karte(QStringLiteral("/proc/self/maps"));
    if (!karte.open(QIODevice::ReadOnly))
        return true; // not known: not claimed as unloaded
    const QByteArray geladen = karte.readAll();
    return geladen.contains("libavcodec") || geladen.contains("parabolix_video");
}

} // namespace

int main(int argc, char* argv[])
{
    const double start = erstesbild::StartUs(argc, argv);
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> fenster = NeuesHauptfenster();
    Ausstatten(AnschlussVon(*fenster));
    erstesbild::Erstbild messung(*fenster, start);
    fenster->show();
    const int ergebnis = app.exec();
    std::printf("filmmodul=%d\n", FilmmodulGeladen() ? 1 : 0);
    return ergebnis;
}
