// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/dateiablage.h"

#include "hilfsmittel/meldung.h"
#include "modell/meldungstext.h"
#include "schnittstelle/hauptfenster.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// Turns a file dropped on the main window into a call of the opener registered for its kind. The
// constructor sets this object as event filter on the window and on the child widgets that accept
// drops at that moment, so it must run after those controls exist. eventFilter claims drags that
// carry URLs and, on the drop, queues Oeffne for the event loop. Oeffne then calls the opener or
// shows a message.
QString Titel()
{
    return QCoreApplication::translate("Dateiablage", "Datei öffnen");
}

} // namespace

Dateiablage::Dateiablage(Hauptfenster& fenster, std::map<Dateiart, Oeffner> oeffner)
    : QObject(&fenster)
    , m_oeffner(std::move(oeffner))
{
    QWidget& w = fenster.Fenster();
    w.setAcceptDrops(true);
    w.installEventFilter(this);
    // The controls that take drops themselves, the edit fields, would type a file's name.
    for (QWidget* kind : w.findChildren<QWidget*>()) {
        if (kind->acceptDrops())
            kind->installEventFilter(this);
    }
}

bool Dateiablage::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
        // Dragged plain text goes on to the widget, so an edit field can still take it.
        if (!ziehen->mimeData()->hasUrls())
            break;
        // Taken whatever it is: what the program does not open is refused with a message.
        ziehen->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        // The addresses are copied into the queued call, because the event's data need not last
        // until then. With this object as context, the call is dropped if the object is gone
        // first.
        auto* ablegen = static_cast<QDropEvent*>(ereignis);
        if (!ablegen->mimeData()->hasUrls())
            break;
        ablegen->acceptProposedAction();
        // After the drop has ended, so the program that dragged is not kept waiting while a
        // message is open.
        QTimer::singleShot(0, this,
                           [this, adressen = ablegen->mimeData()->urls()] { Oeffne(adressen); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Dateiablage::Oeffne(const QList<QUrl>& adressen)
{
    // An empty list is refused here too, so front() below has an element.
    if (adressen.size() != 1) {
        ZeigeFehler(Titel(), QCoreApplication::translate(
                                 "Dateiablage", "Bitte nur eine Datei auf einmal ablegen."));
        return;
    }
    const QUrl& adresse = adressen.front();
    if (!adresse.isLocalFile()) {
        ZeigeFehler(Titel(), QCoreApplication::translate("Dateiablage",
                                                         "„%1“ ist keine Datei auf diesem Rechner.")
                                 .arg(Zitat(adresse.toDisplayString())));
        return;
    }
    const QString datei = adresse.toLocalFile();
    const auto oeffner = m_oeffner.find(DateiartVon(datei));
    // A kind without an entry and an entry with an empty function are treated alike; calling the
    // empty one would throw.
    if (oeffner == m_oeffner.end() || !oeffner->second) {
        ZeigeFehler(Titel(),
                    QCoreApplication::translate(
                        "Dateiablage", "Die Datei „%1“ öffnet Parabolix nicht. Es nimmt "
                                       "Einstellungen (.parabolix), Messreihen (.csv, .tsv, .txt), "
                                       "Fotos (.png, .jpg, .jpeg) und Filme (.mp4, .mov, .m4v, "
                                       ".webm, .mkv, .avi).")
                        .arg(QDir::toNativeSeparators(datei)));
        return;
    }
    oeffner->second(datei);
}
