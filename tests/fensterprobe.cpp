// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program (LD_PRELOAD), prints "Fenster" on stdout once a window of the
// program has been painted and its event loop goes on, and leaves the program running: a shell
// waits for this line rather than for a fixed time.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace {

class Fensterwaechter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !m_gemeldet) {
            if (const auto* w = qobject_cast<QWidget*>(ziel); w && w->window()->isVisible()) {
                m_gemeldet = true;
                // After this paint is done, from the event loop.
                QMetaObject::invokeMethod(
                    this,
                    [] {
                        std::puts("Fenster");
                        std::fflush(stdout);
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    bool m_gemeldet = false;
};

// Each application object in turn; only one with widgets paints any.
void Beginne()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new Fensterwaechter(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Beginne)
