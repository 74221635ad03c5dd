// SPDX-License-Identifier: GPL-3.0-or-later
// The CPU a long run costs with the real timer and event loop, early and late in it: the
// program started with the long throw's command line, "Los!" clicked, and the process' CPU
// time (user and system) read once a second. A cost that grows with the marks shows as a
// late share above the early one.
//   bench_langlauf [seconds, default 40] [diagramme: with the diagram window open
//                  [messwerte: on its table of values]]
// Prints one line per second and a summary line: early is seconds 2 to 7, late the last five.
#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "diagrammfenster_oeffnen.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/befehlszeile.h"
#include "modell/messwerte.h"
#include "programm/ausstattung.h"
#include "unterricht/einstellungen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double CpuSekunden()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int sekunden = argc > 1 ? std::atoi(argv[1]) : 40;
    const bool diagramme = argc > 2 && std::strcmp(argv[2], "diagramme") == 0;
    const bool messwerte = argc > 3 && std::strcmp(argv[3], "messwerte") == 0;

    TForm1 fenster;
    Ausstatten(*fenster.anschluss);
    Beginne(*fenster.anschluss,
            LiesBefehlszeile(
                {QStringLiteral("parabolix"), QStringLiteral("--speed"), QStringLiteral("300"),
                 QStringLiteral("--angle"), QStringLiteral("60"), QStringLiteral("--height"),
                 QStringLiteral("10000"), QStringLiteral("--picture-height"),
                 QStringLiteral("100000"), QStringLiteral("--interval"), QStringLiteral("5"),
                 QStringLiteral("--slow-motion"), QStringLiteral("3")}));
    QElapsedTimer warten;
    warten.start();
    while (!(fenster.windowHandle() && fenster.windowHandle()->isExposed()) &&
           warten.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    if (diagramme) {
        OeffneDiagramme(fenster, messwerte);
    }
    warten.restart();
    while (warten.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    std::vector<double> anteil; // CPU share of each second, in percent of one core
    QElapsedTimer uhr;
    double cpuVorher = CpuSekunden();
    qint64 wandVorher = 0;
    QTimer sekunde;
    QObject::connect(&sekunde, &QTimer::timeout, &fenster, [&] {
        const double cpu = CpuSekunden();
        const qint64 wand = uhr.nsecsElapsed();
        anteil.push_back(100 * (cpu - cpuVorher) / (double(wand - wandVorher) / 1e9));
        cpuVorher = cpu;
        wandVorher = wand;
        std::printf("second=%zu cpu_percent=%.1f rows=%zu\n", anteil.size(), anteil.back(),
                    Messwerte().zeilen().size());
        std::fflush(stdout);
        if (int(anteil.size()) < sekunden)
            return;
        const auto mittel = [&](std::size_t von, std::size_t bis) {
            double summe = 0;
            for (std::size_t i = von; i < bis; ++i)
                summe += anteil[i];
            return summe / double(bis - von);
        };
        const double frueh = mittel(1, 6);
        const double spaet = mittel(anteil.size() - 5, anteil.size());
        std::printf("early_percent=%.1f late_percent=%.1f ratio=%.2f rows=%zu running=%d\n", frueh,
                    spaet, spaet / frueh, Messwerte().zeilen().size(),
                    fenster.T_Uhr->intervall() != 0);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    fenster.BB_los->click();
    uhr.start();
    cpuVorher = CpuSekunden();
    sekunde.start(1000);
    return app.exec();
}
