// SPDX-License-Identifier: GPL-3.0-or-later
// Not a suite: writes `groesse` bytes to `datei` through the program's one writing function and
// prints the reason of a failure, for the tests that run it under a file-size limit.
#include "hilfsmittel/dateiausgabe.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // As the program starts.
    BereiteDateiausgabeVor();
    if (argc != 3)
        return 2;
    const QString grund = SchreibeDatei(QString::fromLocal8Bit(argv[1]),
                                        QByteArray(QByteArray(argv[2]).toInt(), 'x'));
    std::fputs(grund.toUtf8().constData(), stdout);
    return grund.isEmpty() ? 0 : 1;
}
