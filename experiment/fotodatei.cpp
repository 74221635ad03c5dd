// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/fotodatei.h"

#include "experiment/pngfoto.h"
#include "hilfsmittel/dateieingabe.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

namespace {

constexpr qint64 hoechstensPixel = 100'000'000;
// 100 megapixels of four bytes each, as a JPEG decodes; Qt refuses to allocate more.
constexpr int speicherMb = 382;

// Keeps Qt's limit for every image of the program as it was.
struct Speichergrenze {
    int vorher = QImageReader::allocationLimit();
    Speichergrenze() { QImageReader::setAllocationLimit(speicherMb); }
    ~Speichergrenze() { QImageReader::setAllocationLimit(vorher); }
};

// Only the two formats offered are decoded, whatever else Qt's plug-ins would read.
QByteArray Format(const QByteArray& daten)
{
    if (daten.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (daten.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    return {};
}

} // namespace

Fotolesung LiesFoto(const QString& name)
{
    const QString datei = QDir::toNativeSeparators(name);
    const Gelesen gelesen = LiesDatei(name, FotodateiHoechstens);
    if (!gelesen.grund.isEmpty())
        return {{},
                QCoreApplication::translate("Foto", "Die Datei „%1“ lässt sich nicht öffnen:\n%2")
                    .arg(datei, gelesen.grund)};
    const QString unlesbar =
        QCoreApplication::translate(
            "Foto", "Die Datei „%1“ ist kein lesbares Foto im Format PNG oder JPEG.")
            .arg(datei);
    const QByteArray format = Format(gelesen.daten);
    if (format.isEmpty())
        return {{}, unlesbar};

    const auto zuGross = [&datei](QSize groesse) {
        return QCoreApplication::translate("Foto", "Das Foto „%1“ ist zu groß: %2 × %3 Pixel, "
                                                   "höchstens 100 Megapixel sind möglich.")
            .arg(datei)
            .arg(groesse.width())
            .arg(groesse.height());
    };
    const auto zuVieleImKopf = [](QSize groesse) {
        return groesse.isValid() && qint64(groesse.width()) * groesse.height() > hoechstensPixel;
    };
    if (format == "png") {
        Pngfoto png = LiesPng(gelesen.daten, hoechstensPixel);
        if (!png.foto.isNull())
            return {std::move(png.foto), {}};
        return {{}, zuVieleImKopf(png.groesse) ? zuGross(png.groesse) : unlesbar};
    }

    QBuffer puffer;
    puffer.setData(gelesen.daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, format);
    leser.setAutoTransform(true);
    // Judged by the header's size before a pixel is decoded.
    const QSize groesse = leser.size();
    if (zuVieleImKopf(groesse))
        return {{}, zuGross(groesse)};
    const Speichergrenze grenze;
    QImage foto;
    if (leser.read(&foto) && !foto.isNull())
        return {std::move(foto), {}};
    return {{}, unlesbar};
}
