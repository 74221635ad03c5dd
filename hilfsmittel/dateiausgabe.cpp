// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/dateiausgabe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Where the last file went, for this session only: the program keeps no settings.
QString letzterOrdner;

QString Nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

QString Grund(const QString& name, const QSaveFile& datei, bool angelegt)
{
    const QFileInfo info(name);
    if (info.isDir())
        return QCoreApplication::translate("Dateiausgabe",
                                           "Unter diesem Namen gibt es einen Ordner.");
    const QFileInfo ordner(info.absolutePath());
    if (!ordner.isDir())
        return QCoreApplication::translate("Dateiausgabe", "Den Ordner „%1“ gibt es nicht.")
            .arg(Nativ(ordner.filePath()));
    if (!angelegt && info.exists() && !info.isWritable())
        return QCoreApplication::translate("Dateiausgabe", "Die Datei ist schreibgeschützt.");
    if (!angelegt && !ordner.isWritable())
        return QCoreApplication::translate("Dateiausgabe",
                                           "In den Ordner „%1“ darf nicht geschrieben werden.")
            .arg(Nativ(ordner.filePath()));
    if (datei.error() == QFileDevice::ResourceError)
        return QCoreApplication::translate("Dateiausgabe",
                                           "Auf dem Datenträger ist kein Platz mehr (%1).")
            .arg(datei.errorString());
    if (!angelegt)
        return QCoreApplication::translate("Dateiausgabe",
                                           "Die Datei ließ sich nicht anlegen (%1).")
            .arg(datei.errorString());
    return QCoreApplication::translate("Dateiausgabe", "Beim Schreiben trat ein Fehler auf (%1).")
        .arg(datei.errorString());
}

} // namespace

QString Speicherdialog(QWidget* eltern, const QString& titel, const QString& vorschlag,
                       const QString& filter, const QString& endung)
{
    if (letzterOrdner.isEmpty()) {
        const QString dokumente =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        letzterOrdner = QDir(dokumente).exists() ? dokumente : QDir::homePath();
    }
    QFileDialog dialog(eltern, titel, QDir(letzterOrdner).filePath(vorschlag), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(endung);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString name = MitEndung(dialog.selectedFiles().constFirst(), endung);
    letzterOrdner = QFileInfo(name).absolutePath();
    return name;
}

QString MitEndung(const QString& name, const QString& endung)
{
    const QFileInfo info(name);
    if (name.isEmpty() || !info.suffix().isEmpty() || info.isDir())
        return name;
    return name + QLatin1Char('.') + endung;
}

QString SchreibeDatei(const QString& name, const QByteArray& inhalt)
{
    QSaveFile datei(name);
    if (QFileInfo(name).isDir() || !datei.open(QIODevice::WriteOnly))
        return Grund(name, datei, false);
    if (datei.write(inhalt) != inhalt.size() || !datei.commit())
        return Grund(name, datei, true);
    return {};
}

QString Speicherfehler(const QString& name, const QString& grund)
{
    return QCoreApplication::translate("Dateiausgabe",
                                       "Die Datei „%1“ konnte nicht gespeichert werden.\n%2")
        .arg(Nativ(name), grund);
}
