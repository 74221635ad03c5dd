// SPDX-License-Identifier: GPL-3.0-or-later
// Not a suite: reads the photo `datei` under an address-space limit of `mib` MiB beyond what
// the fresh process holds, and prints its size or why there is none, then on a line of its own
// how far the peak of its resident memory rose, in KiB: for the tests of what a photo's chunks
// may cost. A fresh process has no freed memory that would hide what the reading takes.
#include "experiment/fotodatei.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The peak of the resident memory, in KiB, of this program alone: getrusage's would count what
// the process held before it became this program.
long Spitze()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray zeile = status.readLine(); !zeile.isEmpty(); zeile = status.readLine())
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 2;
    const rlim_t jetzt =
        statm.readLine().split(' ').value(0).toULongLong() * rlim_t(::sysconf(_SC_PAGESIZE));
    const rlim_t grenze = jetzt + (rlim_t(QByteArray(argv[2]).toUInt()) << 20);
    const rlimit begrenzt{grenze, grenze};
    if (::setrlimit(RLIMIT_AS, &begrenzt) != 0)
        return 2;
    const long vorher = Spitze();
    const Fotolesung gelesen = LiesFoto(QString::fromLocal8Bit(argv[1]));
    const long nachher = Spitze();
    const QString text =
        gelesen.foto.isNull()
            ? gelesen.grund
            : QStringLiteral("%1 × %2").arg(gelesen.foto.width()).arg(gelesen.foto.height());
    std::printf("%s\n%ld\n", text.toUtf8().constData(), nachher - vorher);
    return gelesen.foto.isNull() ? 1 : 0;
}
