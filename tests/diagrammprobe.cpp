// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program (LD_PRELOAD), opens the diagrams as a user does, with Ctrl+G in
// the main window, also offscreen. Prints what came of it and ends the program:
//   Modul: FILE        every diagram module loaded, by its file
//   Fenster            the diagram window opened
//   Meldung: TEXT      a message box came instead, its text on one line
// Status 0 once the window or a message is there, 1 when neither came within 20 s.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <link.h>

namespace {

int ZeigeModul(dl_phdr_info* info, std::size_t, void*)
{
    const QFileInfo datei(QString::fromLocal8Bit(info->dlpi_name));
    if (datei.fileName() == QLatin1String("libparabolix_diagramme.so"))
        std::printf("Modul: %s\n", qPrintable(datei.canonicalFilePath()));
    return 0;
}

[[noreturn]] void Ende(int status)
{
    dl_iterate_phdr(ZeigeModul, nullptr);
    std::fflush(stdout);
    // The program's objects are in the middle of their work; nothing of theirs may run now.
    std::_Exit(status);
}

// Runs every 50 ms, also inside the event loop of a message box.
void Pruefe()
{
    static int runden = 0;
    static bool gedrueckt = false;
    if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        std::printf("Meldung: %s\n",
                    qPrintable(box->text().replace(QLatin1Char('\n'), QLatin1Char(' '))));
        Ende(0);
    }
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QLatin1String("Diagramme")) {
            std::printf("Fenster\n");
            Ende(0);
        }
    }
    if (++runden > 400) {
        std::printf("nichts\n");
        Ende(1);
    }
    if (!gedrueckt && QApplication::activeWindow()) {
        gedrueckt = true;
        // Not from inside this timer's call: it stays blocked in a message box's event loop.
        QMetaObject::invokeMethod(
            qApp,
            [] { QTest::keyClick(QApplication::activeWindow(), Qt::Key_G, Qt::ControlModifier); },
            Qt::QueuedConnection);
    }
}

void Beginne()
{
    // Once the program's event loop runs, its window is there.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto* takt = new QTimer(qApp);
            QObject::connect(takt, &QTimer::timeout, qApp, &Pruefe);
            takt->start(50);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Beginne)
