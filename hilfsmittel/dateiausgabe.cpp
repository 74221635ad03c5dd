// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/dateiausgabe.h"

#include "hilfsmittel/meldung.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <utility>

namespace {

// Whether `aufruf` succeeded, with the system's number for why not: the one place that reads
// errno, which a port replaces.
template <class Aufruf> std::pair<bool, int> MitFehlernummer(Aufruf aufruf)
{
    errno = 0;
    const bool gelungen = aufruf();
    return {gelungen, errno};
}

// Where the last file went, for this session only: the program keeps no settings.
QString letzterOrdner;

// The folder of the last file chosen in this session, the documents folder at first.
QString Anfangsordner()
{
    // The search for a folder runs only while none is known; after that the dialogs replace it
    // with each accepted choice.
    if (letzterOrdner.isEmpty()) {
        const QString dokumente =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Qt may name a documents folder that does not exist, hence the home folder as a fallback.
        letzterOrdner = QDir(dokumente).exists() ? dokumente : QDir::homePath();
    }
    return letzterOrdner;
}

// Longest name of one file that file systems take, in bytes.
constexpr qsizetype laengsterName = 255;

// For messages only; files are opened under Qt's own form with forward slashes.
QString Nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

// What the name alone rules out, before anything is written.
QString Namensgrund(const QString& name)
{
    const QFileInfo info(name);
    // A name read from the disk that was no valid text: written back, it would be another name.
    if (name.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate(
            "Dateiausgabe", "Der Name enthält Zeichen, die sich nicht unverändert speichern "
                            "lassen. Bitte einen anderen Namen oder Ordner wählen.");
    if (info.isDir())
        return QCoreApplication::translate("Dateiausgabe",
                                           "Unter diesem Namen gibt es einen Ordner.");
    // Counted in encoded bytes, not characters: in UTF-8, 128 times "ä" is 256 bytes and too long.
    if (QFile::encodeName(info.fileName()).size() > laengsterName)
        return QCoreApplication::translate("Dateiausgabe", "Der Dateiname ist zu lang.");
    // absolutePath() resolves a bare name such as "bild.png" against the working directory.
    const QFileInfo ordner(info.absolutePath());
    if (!ordner.isDir())
        return QCoreApplication::translate("Dateiausgabe", "Den Ordner „%1“ gibt es nicht.")
            .arg(Nativ(ordner.filePath()));
    return {};
}

// Why opening (`angelegt` false) or writing failed; `fehlernummer` is the system's error
// number right after the failed call, `meldung` the file's error text.
QString Grund(const QString& name, int fehlernummer, const QString& dateimeldung, bool angelegt)
{
    // The system's own words: the file's text is often no more than "unknown error".
    const QString meldung = fehlernummer != 0 ? qt_error_string(fehlernummer) : dateimeldung;
    switch (fehlernummer) {
    case ENOSPC:
        return QCoreApplication::translate("Dateiausgabe",
                                           "Auf dem Datenträger ist kein Platz mehr (%1).")
            .arg(meldung);
    case EFBIG:
        return QCoreApplication::translate("Dateiausgabe",
                                           "Die Datei wäre größer, als das System erlaubt (%1).")
            .arg(meldung);
    case ENAMETOOLONG:
        return QCoreApplication::translate("Dateiausgabe", "Der Dateiname ist zu lang.");
    default:
        break;
    }
    const QFileInfo info(name);
    const QFileInfo ordner(info.absolutePath());
    if (!angelegt && info.exists() && !info.isWritable())
        return QCoreApplication::translate("Dateiausgabe", "Die Datei ist schreibgeschützt.");
    if (!angelegt && !ordner.isWritable())
        return QCoreApplication::translate("Dateiausgabe",
                                           "In den Ordner „%1“ darf nicht geschrieben werden.")
            .arg(Nativ(ordner.filePath()));
    if (!angelegt)
        return QCoreApplication::translate("Dateiausgabe",
                                           "Die Datei ließ sich nicht anlegen (%1).")
            .arg(meldung);
    return QCoreApplication::translate("Dateiausgabe", "Beim Schreiben trat ein Fehler auf (%1).")
        .arg(meldung);
}

// The suffixes a filter's types are written as, in lower case: "PDF (*.pdf);;SVG (*.svg)"
// gives pdf and svg.
QStringList Endungen(const QString& filter)
{
    // Takes the word characters after "*.", so a filter of just "*.*" yields nothing and
    // Endungsgrund then accepts the name whatever its suffix.
    static const QRegularExpression muster(QStringLiteral("\\*\\.(\\w+)"));
    QStringList endungen;
    for (const QRegularExpressionMatch& treffer : muster.globalMatch(filter))
        endungen << treffer.captured(1).toLower();
    // After lower-casing, "*.PNG *.png" would otherwise be listed twice in the message.
    endungen.removeDuplicates();
    return endungen;
}

} // namespace

// Compares in lower case, so "bild.PDF" passes "*.pdf", while "bild.txt" gets a message with the
// possible suffixes.
QString Endungsgrund(const QString& name, const QString& filter)
{
    const QStringList endungen = Endungen(filter);
    const QFileInfo info(name);
    // A folder's name is refused as such when writing.
    if (endungen.isEmpty() || info.isDir() || endungen.contains(info.suffix().toLower()))
        return {};
    const QString endung = info.suffix();
    QStringList genannt;
    for (const QString& e : endungen)
        genannt << QLatin1Char('.') + e;
    // All three values go into one arg() call, so a "%2" inside the file name stays as it is.
    return QCoreApplication::translate("Dateiausgabe",
                                       "„%1“ wurde nicht gespeichert: Die Endung „.%2“ passt "
                                       "nicht zu dem, was hier gespeichert wird. Möglich: %3.")
        .arg(Nativ(name), endung, QLocale().createSeparatedList(genannt));
}

QString Speichername(QWidget* eltern, const QString& titel, const QString& vorschlag,
                     const QString& filter, const QString& endung)
{
    // Speicherdialog has added the suffix already and a second pass changes nothing, but a
    // function put in its place through Dateiauswahl() may not have. A cancelled, empty name stays
    // empty.
    const QString name =
        MitEndung(Dateiauswahl()(eltern, titel, vorschlag, filter, endung), endung);
    if (name.isEmpty())
        return {};
    if (const QString grund = Endungsgrund(name, filter); !grund.isEmpty()) {
        ZeigeFehler(titel, grund);
        return {};
    }
    return name;
}

void BereiteDateiausgabeVor()
{
    struct sigaction ignoriert {
    };
    ignoriert.sa_handler = SIG_IGN;
    sigemptyset(&ignoriert.sa_mask);
    ::sigaction(SIGXFSZ, &ignoriert, nullptr);
}

Speicherwahl& Dateiauswahl()
{
    // Handed out by reference, so an assignment to the result changes the dialog for later saves.
    static Speicherwahl wahl = Speicherdialog;
    return wahl;
}

bool SpeichereDatei(QWidget* eltern, const QString& titel, const QString& vorschlag,
                    const QString& filter, const QString& endung, const QByteArray& inhalt)
{
    // Capturing by reference is enough, as the function is called before this returns.
    return SpeichereDatei(eltern, titel, vorschlag, filter, endung,
                          [&inhalt](const QString&) { return inhalt; });
}

bool SpeichereDatei(QWidget* eltern, const QString& titel, const QString& vorschlag,
                    const QString& filter, const QString& endung,
                    const std::function<QByteArray(const QString& name)>& inhalt)
{
    const QString name = Speichername(eltern, titel, vorschlag, filter, endung);
    // No message here: either the user cancelled or Speichername has already shown the reason.
    if (name.isEmpty())
        return false;
    // The content is made only now, with the final name known, so a cancelled or refused save
    // never builds it.
    const QString grund = SchreibeDatei(name, inhalt(name));
    if (grund.isEmpty())
        return true;
    ZeigeFehler(titel, Speicherfehler(name, grund));
    return false;
}

Oeffnungswahl& Oeffnungsauswahl()
{
    static Oeffnungswahl wahl = Oeffnungsdialog;
    return wahl;
}

QString Oeffnungsdialog(QWidget* eltern, const QString& titel, const QString& filter)
{
    QFileDialog dialog(eltern, titel, Anfangsordner(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString name = dialog.selectedFiles().constFirst();
    // Noted only after acceptance, so cancelling leaves the folder as it was.
    letzterOrdner = QFileInfo(name).absolutePath();
    return name;
}

QByteArray PngDaten(const QImage& bild)
{
    QImage mitAufloesung = bild;
    // PNG counts dots per metre: 96 / 0.0254 gives 3780, and at a device pixel ratio of 2 it is
    // 7559, so twice the pixels keep the same size.
    const int proMeter = qRound(96 / 0.0254 * bild.devicePixelRatio());
    mitAufloesung.setDotsPerMeterX(proMeter);
    mitAufloesung.setDotsPerMeterY(proMeter);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    mitAufloesung.save(&puffer, "PNG");
    return daten;
}

QString Speicherdialog(QWidget* eltern, const QString& titel, const QString& vorschlag,
                       const QString& filter, const QString& endung)
{
    // filePath() joins folder and proposal, but returns an absolute proposal unchanged.
    QFileDialog dialog(eltern, titel, QDir(Anfangsordner()).filePath(vorschlag), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(endung);
    // Where there are several types to choose from, a name typed without a suffix takes the
    // chosen type's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        // The first suffix of the filter counts: "Bilder (*.png *.jpg)" gives png.
        static const QRegularExpression muster(QStringLiteral("\\*\\.(\\w+)"));
        if (const QRegularExpressionMatch treffer = muster.match(f); treffer.hasMatch())
            dialog.setDefaultSuffix(treffer.captured(1));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString name = MitEndung(dialog.selectedFiles().constFirst(), endung);
    letzterOrdner = QFileInfo(name).absolutePath();
    return name;
}

QString MitEndung(const QString& name, const QString& endung)
{
    // Empty means cancelled and must stay so; a folder's name goes on unchanged, so Namensgrund
    // can give the real reason.
    if (name.isEmpty() || QFileInfo(name).isDir())
        return name;
    // "bild." means "bild", not a file with an empty suffix.
    QString ohnePunkt = name;
    while (ohnePunkt.endsWith(QLatin1Char('.')) && !QFileInfo(ohnePunkt).isDir())
        ohnePunkt.chop(1);
    // With no folder "x", the name "x/..." shrinks to "x/"; adding the suffix would then make a
    // file called just ".pdf".
    if (ohnePunkt.isEmpty() || ohnePunkt.endsWith(QLatin1Char('/')))
        return name;
    // Whatever follows the last dot counts as the suffix: "kurve.v2" gets nothing added and is
    // left for Endungsgrund to judge.
    if (!QFileInfo(ohnePunkt).suffix().isEmpty())
        return ohnePunkt;
    return ohnePunkt + QLatin1Char('.') + endung;
}

QString SchreibeDatei(const QString& name, const QByteArray& inhalt)
{
    if (const QString grund = Namensgrund(name); !grund.isEmpty())
        return grund;
    QSaveFile datei(name);
    // Unbuffered, so a write that fails fails here: a buffered one would only fail inside
    // commit(), which then still puts the incomplete file in place of the old one.
    if (const auto [auf, nummer] = MitFehlernummer(
            [&] { return datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered); });
        !auf)
        return Grund(name, nummer, datei.errorString(), false);
    if (const auto [ganz, nummer] =
            MitFehlernummer([&] { return datei.write(inhalt) == inhalt.size(); });
        !ganz) {
        const QString meldung = datei.errorString();
        datei.cancelWriting();
        return Grund(name, nummer, meldung, true);
    }
    if (const auto [fertig, nummer] = MitFehlernummer([&] { return datei.commit(); }); !fertig)
        return Grund(name, nummer, datei.errorString(), true);
    return {};
}

QString Speicherfehler(const QString& name, const QString& grund)
{
    // As in Endungsgrund, one arg() call keeps a "%2" in the file name from being replaced by the
    // reason.
    return QCoreApplication::translate("Dateiausgabe",
                                       "Die Datei „%1“ konnte nicht gespeichert werden.\n%2")
        .arg(Nativ(name), grund);
}
