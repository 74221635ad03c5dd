// SPDX-License-Identifier: GPL-3.0-or-later
// The picture for paper: the vector picture made and written as PDF and as SVG, and the
// worksheet's page painted, as its print preview and its printer paint it.
#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "ausgabe/arbeitsblatt.h"
#include "ausgabe/vektorbild.h"
#include "fensterbench.h"
#include "hilfsmittel/dateiausgabe.h"
#include "programm/ausstattung.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

// The heaviest picture: every motion, both connecting lines, the grid and a 21-mark redraw
// at 45°.
void AllesGezeichnet(TForm1& f)
{
    for (QCheckBox* k :
         {f.CB_Ueberl, f.CB_Fall, f.CB_gleichf, f.CB_VerbFall, f.CB_VerbGleich, f.CB_Raster})
        k->setChecked(true);
    f.SB_Anpassen->setChecked(true);
    f.SB_Winkel->setValue(45);
    Szene.BahnGezeigt = true;
    Nachzeichnen();
}

// Made and written to a file, as saving does once the user has chosen it.
void BM_Vektorbild(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    AllesGezeichnet(f);
    const auto format = zustand.range(0) == 0 ? Vektorformat::Pdf : Vektorformat::Svg;
    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("bild"));
    const QDate datum(2026, 12, 15);
    for (auto _ : zustand) {
        if (!SchreibeDatei(name, Vektorbild(f.anschluss->Stand(), format, datum)).isEmpty())
            zustand.SkipWithError("the file was not written");
    }
}
BENCHMARK(BM_Vektorbild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worksheet's page: 0 on the printer, as PDF at its high resolution; 1 into an A4 image
// at 150 dpi, as a preview shows it.
void BM_Arbeitsblatt(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    AllesGezeichnet(f);
    const QDate datum(2026, 12, 15);
    QTemporaryDir ordner;
    for (auto _ : zustand) {
        if (zustand.range(0) == 0) {
            QPrinter drucker(QPrinter::HighResolution);
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(ordner.filePath(QStringLiteral("blatt.pdf")));
            drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
            QPainter maler(&drucker);
            const QRectF seite(QPointF(0, 0),
                               drucker.pageLayout().paintRectPixels(drucker.resolution()).size());
            MaleArbeitsblatt(maler, seite, drucker.resolution() / 25.4, f.anschluss->Stand(), true,
                             datum);
        } else {
            const double proMm = 150 / 25.4;
            QImage bild(1240, 1754, QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter maler(&bild);
            MaleArbeitsblatt(maler, QRectF(15 * proMm, 15 * proMm, 180 * proMm, 267 * proMm), proMm,
                             f.anschluss->Stand(), true, datum);
        }
    }
}
BENCHMARK(BM_Arbeitsblatt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return FensterBenchmarks(argc, argv);
}
