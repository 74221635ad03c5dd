// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/fotodatei.h"

#include "hilfsmittel/dateieingabe.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

namespace {

// 100 megapixels of four bytes each; Qt refuses to allocate more while decoding.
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

    QBuffer puffer;
    puffer.setData(gelesen.daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, format);
    leser.setAutoTransform(true);
    const Speichergrenze grenze;
    // Qt says no more than that it could not read; the size in the header tells why.
    const QSize groesse = leser.size();
    QImage foto;
    if (leser.read(&foto) && !foto.isNull())
        return {std::move(foto), {}};
    if (groesse.isValid() && qint64(groesse.width()) * groesse.height() > 100'000'000)
        return {
            {},
            QCoreApplication::translate(
                "Foto",
                "Das Foto „%1“ ist zu groß: %2 × %3 Pixel, höchstens 100 Megapixel sind möglich.")
                .arg(datei)
                .arg(groesse.width())
                .arg(groesse.height())};
    return {{}, unlesbar};
}
