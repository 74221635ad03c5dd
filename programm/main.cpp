// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.parabolix.Parabolix"));
    TForm1 fenster;
    fenster.show();
    return app.exec();
}
