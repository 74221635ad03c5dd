// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/dateieingabe.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Our own words for the common reasons, so a German program does not answer in English.
QString Oeffnungsgrund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("Dateieingabe", "Die Datei gibt es nicht.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate(
            "Dateieingabe", "Die Datei darf nicht gelesen werden (keine Berechtigung).");
    case EISDIR:
        return QCoreApplication::translate("Dateieingabe", "Das ist ein Ordner, keine Datei.");
    case ELOOP:
        return QCoreApplication::translate(
            "Dateieingabe",
            "Der Name führt über zu viele symbolische Verknüpfungen, vielleicht im Kreis.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("Dateieingabe", "Der Dateiname ist zu lang.");
    default:
        return QCoreApplication::translate("Dateieingabe", "Die Datei lässt sich nicht lesen (%1).")
            .arg(qt_error_string(fehlernummer));
    }
}

// What a name is, as far as reading it goes.
enum class Dateiart { gewoehnlich, ordner, pipe, geraet, socket, andere };

// Empty for a regular file.
QString Artgrund(Dateiart art)
{
    switch (art) {
    case Dateiart::gewoehnlich:
        return {};
    case Dateiart::ordner:
        return QCoreApplication::translate("Dateieingabe", "Das ist ein Ordner, keine Datei.");
    case Dateiart::pipe:
        return QCoreApplication::translate("Dateieingabe",
                                           "Das ist eine benannte Pipe, keine gewöhnliche Datei.");
    case Dateiart::geraet:
        return QCoreApplication::translate("Dateieingabe",
                                           "Das ist ein Gerät, keine gewöhnliche Datei.");
    case Dateiart::socket:
        return QCoreApplication::translate("Dateieingabe",
                                           "Das ist ein Socket, keine gewöhnliche Datei.");
    case Dateiart::andere:
        break;
    }
    return QCoreApplication::translate("Dateieingabe", "Das ist keine gewöhnliche Datei.");
}

QString Groessengrund(qint64 hoechstens)
{
    return QCoreApplication::translate("Dateieingabe", "Die Datei ist zu groß (mehr als %1).")
        .arg(QLocale().formattedDataSize(hoechstens, 0, QLocale::DataSizeIecFormat));
}

// What the system gave: the bytes, or why not.
struct Rohlesung {
    QByteArray daten;
    int fehlernummer = 0; // errno's number when a call failed
    Dateiart art = Dateiart::gewoehnlich;
    bool zuGross = false;
};

Dateiart ArtVon(mode_t art)
{
    if (S_ISREG(art))
        return Dateiart::gewoehnlich;
    if (S_ISDIR(art))
        return Dateiart::ordner;
    if (S_ISFIFO(art))
        return Dateiart::pipe;
    if (S_ISCHR(art) || S_ISBLK(art))
        return Dateiart::geraet;
    if (S_ISSOCK(art))
        return Dateiart::socket;
    return Dateiart::andere;
}

// Closes the descriptor however the reading ends.
struct Deskriptor {
    int fd = -1;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The system's calls, and only here: what a port replaces. At most `hoechstens` bytes, and
// one more to tell a file that grew.
Rohlesung LiesVomSystem(const QByteArray& pfad, qint64 hoechstens)
{
    Rohlesung r;
    struct stat info {
    };
    // Looked at first, so a device is never even opened...
    if (::stat(pfad.constData(), &info) != 0)
        return {{}, errno};
    if (r.art = ArtVon(info.st_mode); r.art != Dateiart::gewoehnlich)
        return r;
    // ... and once more as opened, for what was swapped in meanwhile. A pipe's opening would
    // wait for a writer; this one returns at once.
    Deskriptor datei{::open(pfad.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (datei.fd < 0 || ::fstat(datei.fd, &info) != 0)
        return {{}, errno};
    if (r.art = ArtVon(info.st_mode); r.art != Dateiart::gewoehnlich)
        return r;
    if (info.st_size > hoechstens) {
        r.zuGross = true;
        return r;
    }
    // As much as the file holds and one byte more, which tells a file that grew since: then
    // more, up to one byte beyond the limit. A small file costs no more than its size.
    r.daten =
        QByteArray(qsizetype(std::min(qint64(info.st_size), hoechstens) + 1), Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == r.daten.size()) {
            if (r.daten.size() > hoechstens)
                break;
            r.daten.resize(qsizetype(std::min(qint64(r.daten.size()) * 2, hoechstens + 1)));
        }
        const ssize_t n =
            ::read(datei.fd, r.daten.data() + gelesen, std::size_t(r.daten.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {{}, errno};
        if (n == 0)
            break;
        gelesen += n;
    }
    r.zuGross = gelesen > hoechstens;
    r.daten.truncate(gelesen);
    return r;
}

} // namespace

Gelesen LiesDatei(const QString& name, qint64 hoechstens)
{
    const Rohlesung r = LiesVomSystem(QFile::encodeName(name), hoechstens);
    if (r.fehlernummer != 0)
        return {{}, Oeffnungsgrund(r.fehlernummer)};
    if (const QString grund = Artgrund(r.art); !grund.isEmpty())
        return {{}, grund};
    if (r.zuGross)
        return {{}, Groessengrund(hoechstens)};
    return {r.daten, {}};
}
