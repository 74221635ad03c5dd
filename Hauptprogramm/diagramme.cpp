// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/diagramme.h"

#include "Hauptprogramm/diagrammdienste.h"
#include "hilfsmittel/meldung.h"
#include "modell/messwerte.h"
#include "schnittstelle/diagrammschnittstelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QString modulverzeichnis; // set by tests; empty: the usual places

// Keeps no copy of the table: each call asks Messwerte() afresh, so one object serves every window
// built later.
class Tabellenquelle final : public Messtabelle
{
public:
    const std::vector<Messzeile>& Zeilen() const override { return Messwerte().zeilen(); }
    float vx() const override { return Messwerte().vx(); }
    float vy() const override { return Messwerte().vy(); }
};

// The library is never unloaded: the window's code must stay while the window lives.
Diagrammfabrik LadeFabrik()
{
    const QStringList pfade =
        modulverzeichnis.isEmpty()
            ? Modulpfade(QCoreApplication::applicationDirPath())
            : QStringList{QDir(modulverzeichnis).filePath(QStringLiteral(PARABOLIX_DIAGRAMMODUL))};
    for (const QString& pfad : pfade) {
        // A missing file is passed over, but the first one that exists decides: if its factory
        // cannot be resolved, the error is shown and null goes back without trying a later path.
        if (!QFileInfo::exists(pfad))
            continue;
        QLibrary bibliothek(pfad);
        const auto fabrik =
            reinterpret_cast<Diagrammfabrik>(bibliothek.resolve(DiagrammfabrikName));
        if (!fabrik) {
            ZeigeFehler(QCoreApplication::translate("Diagramme", "Diagramme"),
                        QCoreApplication::translate(
                            "Diagramme",
                            "Das Zusatzmodul für die Diagramme konnte nicht geladen werden:\n"
                            "%1\n\nIst Qt Charts (Paket libqt6charts6) installiert?")
                            .arg(bibliothek.errorString()));
        }
        return fabrik;
    }
    ZeigeFehler(
        QCoreApplication::translate("Diagramme", "Diagramme"),
        QCoreApplication::translate(
            "Diagramme", "Das Zusatzmodul für die Diagramme wurde nicht gefunden. Gesucht:\n%1")
            .arg(pfade.join(QLatin1Char('\n'))));
    return nullptr;
}

// Beside the main window on its screen: to the right when there is room, else to the left.
void StelleDaneben(QWidget& fenster, const QWidget& hauptfenster)
{
    const QRect haupt = hauptfenster.frameGeometry();
    const QScreen* bildschirm = hauptfenster.screen();
    const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect();
    constexpr int abstand = 8;
    // right() is the last column inside the frame, hence the + 1: a frame from 0 to 791 puts the
    // window at 800.
    QPoint ort(haupt.right() + 1 + abstand, haupt.top());
    // On a screen with columns 0 to 1919, a window 600 wide at 1800 would end at 2400. With the
    // main window starting at 1000 it goes to 1000 - 8 - 600 = 392 instead. When the left lacks
    // room too, it sits flush with the right edge, here at 1320, and may cover the main window.
    if (frei.isValid() && ort.x() + fenster.width() > frei.right() + 1) {
        const int links = haupt.left() - abstand - fenster.width();
        ort.setX(links >= frei.left() ? links : frei.right() + 1 - fenster.width());
    }
    // A window taller than the screen would push the upper bound above the top edge, and
    // std::clamp needs its bounds in order; the inner max then pins the window to the top.
    if (frei.isValid())
        ort.setY(std::clamp(ort.y(), frei.top(),
                            std::max(frei.top(), frei.bottom() + 1 - fenster.height())));
    fenster.move(ort);
}

// Closes the diagram window together with the main window.
class Mitschliessen : public QObject
{
public:
    Mitschliessen(QWidget* fenster, QObject* eltern)
        : QObject(eltern)
        , m_fenster(fenster)
    {
    }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // The filter runs before the main window handles the event and passes it on, so the main
        // window still decides about its own closing.
        if (ereignis->type() == QEvent::Close && m_fenster)
            m_fenster->close();
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QPointer<QWidget> m_fenster;
};

} // namespace

QStringList Modulpfade(const QString& programmverzeichnis)
{
    const QDir dort(programmverzeichnis);
    // The order counts, because LadeFabrik takes the first file that exists.
    return {dort.filePath(QStringLiteral(PARABOLIX_DIAGRAMMODUL)),
            QDir::cleanPath(
                dort.filePath(QStringLiteral(PARABOLIX_MODULWEG "/" PARABOLIX_DIAGRAMMODUL)))};
}

void SetzeModulverzeichnis(const QString& verzeichnis)
{
    modulverzeichnis = verzeichnis;
}

void ZeigeDiagramme(QWidget* hauptfenster)
{
    // Turns null by itself when the window is destroyed, and the next call builds a new one; a
    // window merely closed but still alive is shown again.
    static QPointer<QWidget> offen;
    if (!hauptfenster)
        return;
    if (!offen) {
        const Diagrammfabrik fabrik = LadeFabrik();
        // The message has been shown already; offen stays null, so the next call tries again.
        if (!fabrik)
            return;
        // Static because the window reads from it long after this call has returned.
        static const Tabellenquelle quelle;
        Diagrammanzeige* anzeige = fabrik(quelle, ProgrammDiagrammdienste(), hauptfenster);
        offen = anzeige->Fenster();
        // The window is the connections' context: they end when it is destroyed.
        QObject::connect(&Messwerte(), &TMesswerte::geleert, offen,
                         [anzeige] { anzeige->TabelleGeleert(); });
        QObject::connect(&Messwerte(), &TMesswerte::angefuegt, offen,
                         [anzeige] { anzeige->ZeileAngefuegt(); });
        // As a child of the diagram window the filter is destroyed with it, which also takes it
        // off the main window.
        hauptfenster->installEventFilter(new Mitschliessen(offen, offen));
        StelleDaneben(*offen, *hauptfenster);
    }
    if (offen->isMinimized())
        offen->showNormal();
    else
        offen->show();
    offen->raise();
    offen->activateWindow();
}
