// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start as the main block does it, timed to the first painted frame.
#include "Hauptprogramm/anschluss.h"
#include "erstesbild.h"
#include "programm/ausstattung.h"

#include <QApplication>
#include <QWidget>
#include <memory>

int main(int argc, char* argv[])
{
    const double start = erstesbild::StartUs(argc, argv);
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> fenster = NeuesHauptfenster();
    Ausstatten(AnschlussVon(*fenster));
    erstesbild::Erstbild messung(*fenster, start);
    fenster->show();
    return app.exec();
}
