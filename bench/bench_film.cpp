// SPDX-License-Identifier: GPL-3.0-or-later
// A filmed throw. As benchmarks: a 10 s H.264 film of 1920 × 1080 at 30 frames a second, made
// here, opened as "Video öffnen …" opens it, through the reading seam and the film module, up
// to its first frame painted in the window "Video"; the first time with the module's load.
// As commands of their own, for the peak memory of a process that does nothing else:
//   bench_film baue DATEI BREITE HOEHE BILDER h264|mjpeg    makes a film of a throw
//   bench_film speicher DATEI BREITE HOEHE    opens it, steps through every frame, sets a point on
//   each
//                                and takes the strobe picture, printing the peak after each
#include "../tests/filmbauer.h"
#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "experiment/fotomessung.h"
#include "experiment/videoeintrag.h"
#include "experiment/videofenster.h"
#include "experiment/videomodul.h"
#include "fensterbench.h"
#include "modell/messreihenstand.h"
#include "programm/ausstattung.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The ball's centre in frame i of a film of `bilder` frames: across the frame on a parabola.
QPointF Ball(QSize groesse, int i, int bilder)
{
    const double s = bilder > 1 ? double(i) / (bilder - 1) : 0;
    return {groesse.width() * (0.1 + 0.8 * s), groesse.height() * (0.8 - 2.4 * s + 2.4 * s * s)};
}

// A wall with some texture, and a ball, as a camera on a tripod films it, with its noise: so
// the film has about the bits a phone's has.
QImage Wurfbild(QSize groesse, int i, int bilder)
{
    QImage bild(groesse, QImage::Format_RGB32);
    std::uint32_t zufall = 2463534242u + std::uint32_t(i) * 7919u;
    for (int y = 0; y < groesse.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < groesse.width(); ++x) {
            zufall ^= zufall << 13;
            zufall ^= zufall >> 17;
            zufall ^= zufall << 5;
            const int rauschen = int(zufall % 11) - 5;
            zeile[x] = qRgb(90 + (x / 40 + y / 40) % 2 * 30 + rauschen,
                            100 + y * 60 / groesse.height() + rauschen,
                            120 + x * 60 / groesse.width() + rauschen);
        }
    }
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(240, 200, 40));
    const double r = std::max(4.0, groesse.height() / 50.0);
    maler.drawEllipse(Ball(groesse, i, bilder), r, r);
    return bild;
}

QString BaueWurf(const QString& datei, QSize groesse, int bilder, Filmcodec codec)
{
    Filmauftrag a;
    a.breite = groesse.width();
    a.hoehe = groesse.height();
    for (int i = 0; i < bilder; ++i)
        a.zeiten.append(i / 30.0);
    a.bild = [groesse, bilder](int i) { return Wurfbild(groesse, i, bilder); };
    a.codec = codec;
    // H.264 in MP4 as a phone writes it; Motion JPEG, as a camera writes it, in Matroska.
    a.format = codec == Filmcodec::mjpeg ? "matroska" : "mp4";
    a.qp = 23;
    return BaueFilm(datei, a);
}

long SpitzeKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

bool Oeffne(TForm1& f, const QString& datei)
{
    if (!OeffneVideo(*f.anschluss, *f.findChild<Fotomessung*>(), *f.findChild<Messreihenstand*>(),
                     datei))
        return false;
    OffenesVideofenster()->repaint();
    return true;
}

std::unique_ptr<QTemporaryDir> ordner;
QString film1080; // the benchmarks' film

void BM_ErstesBild(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    for (auto _ : zustand)
        if (!Oeffne(f, film1080))
            zustand.SkipWithError("not opened");
}
// The program's first film: the module is loaded with it.
BENCHMARK(BM_ErstesBild)
    ->Name("BM_ErstesBildMitModul")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ErstesBild)->Unit(benchmark::kMillisecond)->UseRealTime();

int Speicher(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetzeVideomodulverzeichnis(QStringLiteral(PARABOLIX_VIDEOMODULVERZEICHNIS));
    TForm1 f;
    Ausstatten(*f.anschluss);
    f.show();
    QCoreApplication::processEvents();
    std::printf("start vmhwm_kib=%ld\n", SpitzeKiB());
    if (!Oeffne(f, QString::fromLocal8Bit(argv[2])))
        return 1;
    std::printf("opened vmhwm_kib=%ld\n", SpitzeKiB());
    Videofenster& v = *OffenesVideofenster();
    const int bilder = v.bilder();
    for (int i = 0; i < bilder; ++i) {
        v.Zeige(i);
        v.repaint();
    }
    for (int i = bilder - 1; i >= std::max(0, bilder - 5); --i)
        v.Zeige(i);
    std::printf("stepped vmhwm_kib=%ld\n", SpitzeKiB());
    // A point on each frame's ball, where the film's maker put it.
    const QSize groesse(std::atoi(argv[3]), std::atoi(argv[4]));
    for (int i = 0; i < bilder; ++i)
        v.SetzePunkt(i, Ball(groesse, i, bilder));
    v.Uebernehmen();
    std::printf("composed vmhwm_kib=%ld\n", SpitzeKiB());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 7 && std::strcmp(argv[1], "baue") == 0) {
        const QString fehler =
            BaueWurf(QString::fromLocal8Bit(argv[2]), QSize(std::atoi(argv[3]), std::atoi(argv[4])),
                     std::atoi(argv[5]),
                     std::strcmp(argv[6], "mjpeg") == 0 ? Filmcodec::mjpeg : Filmcodec::h264);
        if (!fehler.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return fehler.isEmpty() ? 0 : 1;
    }
    if (argc == 5 && std::strcmp(argv[1], "speicher") == 0)
        return Speicher(argc, argv);
    Fensterwahl wahl;
    wahl.vorDemFenster = [] {
        SetzeVideomodulverzeichnis(QStringLiteral(PARABOLIX_VIDEOMODULVERZEICHNIS));
        ordner = std::make_unique<QTemporaryDir>();
        film1080 = ordner->filePath(QStringLiteral("wurf1080.mp4"));
        const QString fehler = BaueWurf(film1080, {1920, 1080}, 300, Filmcodec::h264);
        if (!fehler.isEmpty())
            qFatal("film not made: %s", qPrintable(fehler));
    };
    const int ergebnis = FensterBenchmarks(argc, argv, wahl);
    ordner.reset();
    return ergebnis;
}
