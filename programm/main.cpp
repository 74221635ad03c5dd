// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/anschluss.h"
#include "hilfsmittel/dateiausgabe.h"
#include "modell/befehlszeile.h"
#include "modell/meldungstext.h"
#include "modell/sprache.h"
#include "modell/zoomgrenze.h"
#include "programm/ausstattung.h"
#include "unterricht/einstellungen.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Qt scales every window, font and picture by the screen's own device pixel ratio (the
// platform's, with the desktop's dpi or QT_SCREEN_SCALE_FACTORS) times QT_SCALE_FACTOR, which
// is read when the application object is made; a factor the desktop already set there is kept
// and multiplied by the zoom. The product of all stays small enough for the window to fit the
// screen it opens on, in the screen's own pixels, which only an application object can tell.
// A huge product would otherwise ask for pictures larger than memory, or crash Qt's painting.
class Anwendung
{
public:
    Anwendung(int argc, char** argv, double zoom)
        : m_argumente(argv, argv + argc + 1)
        , m_anzahl(argc)
        , m_umgebung(qgetenv("QT_SCALE_FACTOR"))
    {
        const double gewuenscht = Skalierung(m_umgebung, zoom);
        Setze(gewuenscht);
        Mache();
        // Made at the factor asked for, the application tells the screen's own ratio; only
        // where the window would not fit is it made once more, at the factor that fits.
        const QScreen* bildschirm = QGuiApplication::screenAt(QPoint(0, 0));
        if (!bildschirm)
            bildschirm = QGuiApplication::primaryScreen();
        if (!bildschirm)
            return;
        const double gesamt = bildschirm->devicePixelRatio();
        const Zoomgrenze grenze = BegrenzterZoom(
            gewuenscht, gesamt / gewuenscht,
            QSizeF(bildschirm->availableGeometry().size()) * gesamt, QSizeF(800, 580));
        if (!grenze.begrenzt)
            return;
        m_app.reset();
        Setze(grenze.faktor);
        Mache();
        m_grenze = grenze;
    }

    // Where the product was lowered, said once the application's translations are in place.
    void MeldeGrenze() const
    {
        if (!m_grenze)
            return;
        const QString text =
            QCoreApplication::translate(
                "Befehlszeile", "Vergrößerung auf das %1-Fache begrenzt (statt %2), damit das "
                                "Fenster auf den Bildschirm passt.\n")
                .arg(QString::number(m_grenze->gesamt, 'g', 3),
                     QString::number(m_grenze->gewuenscht, 'g', 3));
        std::fputs(text.toLocal8Bit().constData(), stderr);
    }

private:
    void Setze(double faktor)
    {
        // Left as it was when nothing is scaled.
        if (faktor == 1 && m_umgebung.isEmpty())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", QByteArray::number(faktor, 'g', 17));
    }
    void Mache()
    {
        // Qt takes its own options (-platform) out of the list it is given, and keeps using
        // the list: each application gets a copy of its own that lives as long as it does.
        m_kopie = m_argumente;
        m_kopieAnzahl = m_anzahl;
        m_app = std::make_unique<QApplication>(m_kopieAnzahl, m_kopie.data());
    }

    std::vector<char*> m_argumente;
    int m_anzahl;
    QByteArray m_umgebung;
    std::vector<char*> m_kopie;
    int m_kopieAnzahl = 0;
    std::unique_ptr<QApplication> m_app;
    std::optional<Zoomgrenze> m_grenze;
};

// Qt's own messages may quote an argument or a variable: its control characters are shown,
// not obeyed by the terminal.
void Melde(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    const QString zeile = Sichtbar(qFormatLogMessage(art, kontext, text)) + QLatin1Char('\n');
    std::fputs(zeile.toLocal8Bit().constData(), stderr);
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(Melde);
    BereiteDateiausgabeVor();
    Sprache sprache(QLocale::system().name(), QLocale::system().uiLanguages());
    QLocale::setDefault(sprache.gebietsschema());

    Befehlszeile befehl;
    if (argc > 1) {
        // A plain application object carries the translations and needs no display, so
        // --help and a wrong option are answered in any terminal, before a window exists.
        // Without arguments there is nothing to answer, and the start does not pay for it.
        QCoreApplication vorab(argc, argv);
        sprache.installiere();
        befehl = LiesBefehlszeile(QCoreApplication::arguments());
    }
    switch (befehl.art) {
    case Befehlszeile::Art::Hilfe:
    case Befehlszeile::Art::Version:
        std::fputs(befehl.text.toLocal8Bit().constData(), stdout);
        return 0;
    case Befehlszeile::Art::Fehler:
        std::fputs(befehl.text.toLocal8Bit().constData(), stderr);
        return 2;
    case Befehlszeile::Art::Starten:
        break;
    }

    const Anwendung app(argc, argv, befehl.zoom);
    sprache.installiere();
    app.MeldeGrenze();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.parabolix.Parabolix"));
    const std::unique_ptr<QWidget> fenster = NeuesHauptfenster();
    Hauptfenster& anschluss = AnschlussVon(*fenster);
    Ausstatten(anschluss);
    Beginne(anschluss, befehl);
    return QApplication::exec();
}
