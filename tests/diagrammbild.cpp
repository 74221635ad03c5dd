// SPDX-License-Identifier: GPL-3.0-or-later
// The README's picture of the window "Diagramme": a throw of 250 cm/s at 40° with a flash every
// 5/100 s, run to its end on the test clock, then the window saved as a PNG.
//   diagrammbild OUT.png [leer: before any run | messwerte: the tab of the values]
#include "Hauptprogramm/form1.h"
#include "testhilfe.h"
#include "unterricht/diagramme.h"

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "diagrammbild OUT.png [leer|messwerte]\n");
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetzeModulverzeichnis(QStringLiteral(PARABOLIX_MODULVERZEICHNIS));
    Lauf lauf;
    lauf.f->SB_vgleichf->setValue(250);
    lauf.f->SB_Winkel->setValue(40);
    lauf.f->SB_dt->setValue(5);
    lauf.f->CB_Fall->setChecked(true);
    lauf.f->CB_gleichf->setChecked(true);
    if (argc < 3 || std::strcmp(argv[2], "leer") != 0) {
        lauf.Los();
        for (double t = 0; lauf.Laeuft() && t < 10; t += 0.01)
            lauf.Tick(t);
    }
    ZeigeDiagramme(Anschluss(*lauf.f));
    QWidget* fenster = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QStringLiteral("Diagramme"))
            fenster = w;
    // As on a screen of 1080 lines, whatever the size of the one offscreen.
    if (fenster)
        fenster->resize(fenster->width(), 960);
    if (fenster && argc > 2 && std::strcmp(argv[2], "messwerte") == 0)
        if (auto* reiter = fenster->findChild<QTabWidget*>())
            reiter->setCurrentIndex(1);
    QTest::qWait(300);
    return fenster && fenster->grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
