// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/form1.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Numbers in the values copied, saved and shown over the marks follow the interface's
    // language; the window's own number texts do not depend on it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.parabolix.Parabolix"));
    TForm1 fenster;
    fenster.show();
    return app.exec();
}
