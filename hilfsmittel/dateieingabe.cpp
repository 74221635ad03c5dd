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

// Empty for a regular file.
QString Artgrund(mode_t art)
{
    if (S_ISREG(art))
        return {};
    if (S_ISDIR(art))
        return QCoreApplication::translate("Dateieingabe", "Das ist ein Ordner, keine Datei.");
    if (S_ISFIFO(art))
        return QCoreApplication::translate("Dateieingabe",
                                           "Das ist eine benannte Pipe, keine gewöhnliche Datei.");
    if (S_ISCHR(art) || S_ISBLK(art))
        return QCoreApplication::translate("Dateieingabe",
                                           "Das ist ein Gerät, keine gewöhnliche Datei.");
    if (S_ISSOCK(art))
        return QCoreApplication::translate("Dateieingabe",
                                           "Das ist ein Socket, keine gewöhnliche Datei.");
    return QCoreApplication::translate("Dateieingabe", "Das ist keine gewöhnliche Datei.");
}

QString Groessengrund(qint64 hoechstens)
{
    return QCoreApplication::translate("Dateieingabe", "Die Datei ist zu groß (mehr als %1).")
        .arg(QLocale().formattedDataSize(hoechstens, 0, QLocale::DataSizeIecFormat));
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

} // namespace

Gelesen LiesDatei(const QString& name, qint64 hoechstens)
{
    const QByteArray pfad = QFile::encodeName(name);
    struct stat info {
    };
    // Looked at first, so a device is never even opened...
    if (::stat(pfad.constData(), &info) != 0)
        return {{}, Oeffnungsgrund(errno)};
    if (const QString grund = Artgrund(info.st_mode); !grund.isEmpty())
        return {{}, grund};
    // ... and once more as opened, for what was swapped in meanwhile. A pipe's opening would
    // wait for a writer; this one returns at once.
    Deskriptor datei{::open(pfad.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (datei.fd < 0)
        return {{}, Oeffnungsgrund(errno)};
    if (::fstat(datei.fd, &info) != 0)
        return {{}, Oeffnungsgrund(errno)};
    if (const QString grund = Artgrund(info.st_mode); !grund.isEmpty())
        return {{}, grund};
    if (info.st_size > hoechstens)
        return {{}, Groessengrund(hoechstens)};
    // As much as the file holds and one byte more, which tells a file that grew since: then
    // more, up to one byte beyond the limit. A small file costs no more than its size.
    QByteArray daten(qsizetype(std::min(qint64(info.st_size), hoechstens) + 1), Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == daten.size()) {
            if (daten.size() > hoechstens)
                break;
            daten.resize(qsizetype(std::min(qint64(daten.size()) * 2, hoechstens + 1)));
        }
        const ssize_t n =
            ::read(datei.fd, daten.data() + gelesen, std::size_t(daten.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {{}, Oeffnungsgrund(errno)};
        if (n == 0)
            break;
        gelesen += n;
    }
    if (gelesen > hoechstens)
        return {{}, Groessengrund(hoechstens)};
    daten.truncate(gelesen);
    return {daten, {}};
}
