// SPDX-License-Identifier: GPL-3.0-or-later
// A strobe photo behind the picture: a 12-megapixel JPEG opened to the first picture, and the
// picture redrawn with and without a photo, as a drag of the origin redraws it.
#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "experiment/fotodatei.h"
#include "fensterbench.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/fotomassstab.h"
#include "programm/ausstattung.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A camera's picture: 4000 × 3000 with fine detail, so the JPEG is as large as a phone's.
QString Kamerabild(const QTemporaryDir& ordner)
{
    QImage bild(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator zufall(12);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = qRgb((x / 7 + y / 5) % 256, (y / 3) % 256, int(zufall.bounded(256)));
    }
    const QString name = ordner.filePath(QStringLiteral("kamera.jpg"));
    bild.save(name, "JPEG", 90);
    return name;
}

Fotolage Eingepasst(QSize foto)
{
    return [foto](int hoehe, QSize bild) { return Fotofaktor(foto, bild, std::nullopt, hoehe); };
}

// Read, decoded, scaled and drawn, up to the painted picture.
void BM_FotoOeffnen(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    QTemporaryDir ordner;
    const QString name = Kamerabild(ordner);
    for (auto _ : zustand) {
        Fotolesung gelesen = LiesFoto(name);
        if (gelesen.foto.isNull())
            zustand.SkipWithError("not read");
        const QSize groesse = gelesen.foto.size();
        f.anschluss->SetzeFoto(std::move(gelesen.foto), Eingepasst(groesse));
        f.Image1->repaint();
        zustand.PauseTiming();
        f.anschluss->SetzeFoto({}, {});
        zustand.ResumeTiming();
    }
}
BENCHMARK(BM_FotoOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime();

// 0 without a photo, 1 with one: the heaviest picture cleared, framed and painted.
void BM_Neuzeichnen(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    for (QCheckBox* k :
         {f.CB_Ueberl, f.CB_Fall, f.CB_gleichf, f.CB_VerbFall, f.CB_VerbGleich, f.CB_Raster})
        k->setChecked(true);
    if (zustand.range(0) == 1) {
        QImage foto(4000, 3000, QImage::Format_RGB32);
        foto.fill(QColor(90, 120, 60));
        f.anschluss->SetzeFoto(foto, Eingepasst(foto.size()));
    }
    for (auto _ : zustand) {
        BildLoeschen(Zeichenziel.Bild);
        Rahmen();
        f.Image1->repaint();
    }
    f.anschluss->SetzeFoto({}, {});
}
BENCHMARK(BM_Neuzeichnen)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return FensterBenchmarks(argc, argv);
}
