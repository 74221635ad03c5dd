// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for start-up and memory: a plain window of the program's size and place,
// started as the program starts, measured as the program is. Given "text" after the time
// stamp, it shows one label as well, which shows what drawing any text at all costs.
#include "erstesbild.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[])
{
    const double start = erstesbild::StartUs(argc, argv);
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.resize(792, 553);
    fenster.move(0, 0);
    if (argc > 2 && std::strcmp(argv[2], "text") == 0)
        (new QLabel(QStringLiteral("Parabolix"), &fenster))->move(12, 8);
    erstesbild::Erstbild messung(fenster, start);
    fenster.show();
    return app.exec();
}
