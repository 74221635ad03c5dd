// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start as the main block does it, timed to the first painted frame.
#include "Hauptprogramm/ausstattung.h"
#include "Hauptprogramm/form1.h"
#include "erstesbild.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const double start = erstesbild::StartUs(argc, argv);
    QApplication app(argc, argv);
    TForm1 fenster;
    Ausstatten(fenster);
    erstesbild::Erstbild messung(fenster, start);
    fenster.show();
    return app.exec();
}
