// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/videomodul.h"

#include "schnittstelle/videoschnittstelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QJsonValue>
#include <QPluginLoader>

namespace {

// Finds the film plug-in, checks the data embedded in it, loads it and hands out one shared
// plug-in object. LadeVideomodul settles the path, from the folder held here or else from
// Videomodulpfad, and returns the object it already has if the path is unchanged; otherwise
// ModulAus examines and loads the file. A failure gives null with a message in `grund` and is not
// remembered, so the next call tries again.
QString modulverzeichnis; // set by tests; empty: the usual place

QString Nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

// The plug-in object of the module at `pfad`. Its data are read first: a module not of this
// program's interface and version runs none of its code.
Videomodul* ModulAus(const QString& pfad, QString& grund)
{
    // The loader may be local: destroying a QPluginLoader does not unload its library, only
    // unload() does.
    QPluginLoader lader(pfad);
    const QJsonObject angaben = lader.metaData();
    if (angaben.isEmpty()) {
        grund = QCoreApplication::translate(
                    "Video", "„%1“ ist keine Bibliothek, die sich als Filmmodul laden lässt:\n%2")
                    .arg(Nativ(pfad), lader.errorString());
        return nullptr;
    }
    const QString keinModul =
        QCoreApplication::translate("Video", "„%1“ ist kein Filmmodul von Parabolix.")
            .arg(Nativ(pfad));
    if (angaben.value(QLatin1String("IID")).toString() != QLatin1String(PARABOLIX_VIDEOMODUL_IID)) {
        grund = keinModul;
        return nullptr;
    }
    const QJsonValue version = angaben.value(QLatin1String("MetaData"))
                                   .toObject()
                                   .value(QLatin1String(VideoversionSchluessel));
    // A missing version is no number and is refused here as well.
    if (!version.isDouble() || version.toDouble() != VideoSchnittstellenVersion) {
        grund = QCoreApplication::translate(
                    "Video", "Das Filmmodul „%1“ gehört zu einer anderen Version von Parabolix. "
                             "Programm und Modul müssen aus demselben Paket stammen.")
                    .arg(Nativ(pfad));
        return nullptr;
    }
    // Loading resolves the library's own dependencies; a missing one ends in null here, hence the
    // question about FFmpeg.
    QObject* objekt = lader.instance();
    if (!objekt) {
        grund = QCoreApplication::translate("Video", "Das Filmmodul konnte nicht geladen "
                                                     "werden:\n%1\n\nSind die Bibliotheken von "
                                                     "FFmpeg installiert?")
                    .arg(lader.errorString());
        return nullptr;
    }
    auto* modul = qobject_cast<Videomodul*>(objekt);
    if (!modul)
        grund = keinModul;
    return modul;
}

} // namespace

QString Videomodulpfad(const QString& programmdatei)
{
    const QString gebaut = QFileInfo(QStringLiteral(PARABOLIX_BAUPROGRAMM)).canonicalFilePath();
    // canonicalFilePath() resolves links, and is empty for a file that does not exist. Without the
    // check for empty, two missing files would count as the same program.
    if (!gebaut.isEmpty() && QFileInfo(programmdatei).canonicalFilePath() == gebaut)
        return QStringLiteral(PARABOLIX_BAUVIDEOMODUL);
    return QStringLiteral(PARABOLIX_MODULORDNER "/" PARABOLIX_VIDEOMODUL);
}

void SetzeVideomodulverzeichnis(const QString& verzeichnis)
{
    modulverzeichnis = verzeichnis;
}

Videomodul* LadeVideomodul(QString& grund)
{
    static QString geladenAus;
    static Videomodul* geladen = nullptr;
    const QString pfad =
        modulverzeichnis.isEmpty()
            ? Videomodulpfad(QCoreApplication::applicationFilePath())
            : QDir(modulverzeichnis).filePath(QStringLiteral(PARABOLIX_VIDEOMODUL));
    // The path is the key: after a change of folder the next call loads anew.
    if (geladen && pfad == geladenAus)
        return geladen;
    if (!QFileInfo::exists(pfad)) {
        grund =
            QCoreApplication::translate("Video", "Das Filmmodul wurde nicht gefunden. Gesucht:\n%1")
                .arg(Nativ(pfad));
        return nullptr;
    }
    Videomodul* modul = ModulAus(pfad, grund);
    if (modul) {
        // Set only on success, so a failed load from another folder leaves the earlier pair valid.
        geladen = modul;
        geladenAus = pfad;
    }
    return modul;
}
