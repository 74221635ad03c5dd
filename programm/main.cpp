// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TForm1 fenster;
    fenster.show();
    return app.exec();
}
