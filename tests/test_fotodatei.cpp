// SPDX-License-Identifier: GPL-3.0-or-later
// A photo file read: every PNG at 8 bits per channel with its pixels as saved, the 100
// megapixels held at the header's size, and chunks that would inflate to far more than the
// photo skipped unread, as a process under a tight address-space limit shows.
#include "experiment/fotodatei.h"
#include "fotopruefung.h"
#include "pngteile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What reading the photo may add to the peak of the memory in use: its file, the photo itself
// and libpng's own, a few MiB at most. The address space is bounded too, far above that, so
// that a fault costs the test machine little; libpng drops a chunk it finds no memory for.
constexpr int spitzeMib = 8;
constexpr int grenzeMib = 256;

const QByteArray signatur("\x89PNG\r\n\x1a\n", 8);

// A header of that size, 8-bit RGB, and image data of no pixel.
QByteArray Kopf(quint32 breite, quint32 hoehe, bool mitBild = true)
{
    QByteArray png = signatur + PngTeil("IHDR", Zahl(breite) + Zahl(hoehe) +
                                                    QByteArray("\x08\x02\x00\x00\x00", 5));
    if (mitBild)
        png += PngTeil("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
               PngTeil("IEND", {});
    return png;
}

// A zlib stream, as qCompress gives it after its own four bytes of length.
QByteArray Zlib(const QByteArray& daten)
{
    return qCompress(daten, 9).mid(4);
}

QByteArray AlsPng(const QImage& bild)
{
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return png;
}

// Colours of every kind, some of them half transparent.
QImage Muster(bool alpha)
{
    QImage bild(7, 5, QImage::Format_ARGB32);
    bild.fill(alpha ? QColor(10, 200, 30, 128) : QColor(10, 200, 30));
    QPainter maler(&bild);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.fillRect(0, 0, 3, 2, QColor(255, 0, 77));
    maler.fillRect(3, 2, 4, 3, alpha ? QColor(1, 2, 254, 0) : QColor(1, 2, 254));
    maler.fillRect(1, 3, 1, 1, Qt::white);
    return bild;
}

QString Schreibe(const QTemporaryDir& ordner, const QByteArray& inhalt)
{
    const QString name = ordner.filePath(QStringLiteral("foto.png"));
    QFile datei(name);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", qPrintable(name));
    return name;
}

} // namespace

class TestFotodatei : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Whatever the depth and kind in the file, the photo holds 4 bytes a pixel, its colours
    // those saved.
    void tiefen_data()
    {
        QTest::addColumn<QImage>("bild");
        QTest::newRow("RGB, 8 bits") << Muster(false).convertToFormat(QImage::Format_RGB32);
        QTest::newRow("RGBA, 8 bits") << Muster(true);
        QTest::newRow("RGB, 16 bits") << Muster(false).convertToFormat(QImage::Format_RGBX64);
        QTest::newRow("RGBA, 16 bits") << Muster(true).convertToFormat(QImage::Format_RGBA64);
        QTest::newRow("grey, 8 bits") << Muster(false).convertToFormat(QImage::Format_Grayscale8);
        QTest::newRow("grey, 16 bits") << Muster(false).convertToFormat(QImage::Format_Grayscale16);
        // A palette with transparency, a chunk of its own.
        QTest::newRow("palette") << Muster(true).convertToFormat(QImage::Format_Indexed8,
                                                                 Qt::ThresholdDither);
        QTest::newRow("one bit") << Muster(false).convertToFormat(QImage::Format_Mono);
    }
    void tiefen()
    {
        QFETCH(QImage, bild);
        QTemporaryDir ordner;
        const Fotolesung gelesen = LiesFoto(Schreibe(ordner, AlsPng(bild)));
        QVERIFY2(gelesen.grund.isEmpty(), qPrintable(gelesen.grund));
        QCOMPARE(gelesen.foto.depth(), 32);
        QCOMPARE(gelesen.foto.convertToFormat(QImage::Format_ARGB32),
                 bild.convertToFormat(QImage::Format_ARGB32));
    }

    // Interlaced, each pixel from its own pass: 2 x 2 grey, in passes 1, 6 and 7.
    void zeilensprung()
    {
        const QByteArray passes = QByteArray::fromHex("0010"
                                                      "0020"
                                                      "003040");
        const QByteArray png =
            signatur + PngTeil("IHDR", Zahl(2) + Zahl(2) + QByteArray("\x08\x00\x00\x00\x01", 5)) +
            PngTeil("IDAT", Zlib(passes)) + PngTeil("IEND", {});
        QTemporaryDir ordner;
        const Fotolesung gelesen = LiesFoto(Schreibe(ordner, png));
        QVERIFY2(gelesen.grund.isEmpty(), qPrintable(gelesen.grund));
        QCOMPARE(gelesen.foto.pixel(0, 0), qRgb(0x10, 0x10, 0x10));
        QCOMPARE(gelesen.foto.pixel(1, 0), qRgb(0x20, 0x20, 0x20));
        QCOMPARE(gelesen.foto.pixel(0, 1), qRgb(0x30, 0x30, 0x30));
        QCOMPARE(gelesen.foto.pixel(1, 1), qRgb(0x40, 0x40, 0x40));
    }

    // The bound lies exactly at 100 million pixels of the header, whatever follows it.
    void groesse_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund");
        QTest::newRow("17 × 5882353, the header alone")
            << Kopf(17, 5'882'353, false) << QStringLiteral("17 × 5882353 Pixel, höchstens 100");
        QTest::newRow("17 × 5882353")
            << Kopf(17, 5'882'353) << QStringLiteral("17 × 5882353 Pixel");
        QTest::newRow("10001 × 10000") << Kopf(10'001, 10'000) << QStringLiteral("10001 × 10000");
        QTest::newRow("1 × 2147483647")
            << Kopf(1, 0x7fffffff) << QStringLiteral("2147483647 Pixel");
        // Taken by size, refused for its missing pixels.
        QTest::newRow("10000 × 10000") << Kopf(10'000, 10'000) << QStringLiteral("kein lesbares");
        QTest::newRow("1 × 2147483648") << Kopf(1, 0x80000000u) << QStringLiteral("kein lesbares");
        QTest::newRow("0 × 0") << Kopf(0, 0) << QStringLiteral("kein lesbares");
        QTest::newRow("no header")
            << signatur + PngTeil("IEND", {}) << QStringLiteral("kein lesbares");
    }
    void groesse()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const Fotolesung gelesen = LiesFoto(Schreibe(ordner, inhalt));
        QVERIFY(gelesen.foto.isNull());
        QVERIFY2(gelesen.grund.contains(grund), qPrintable(gelesen.grund));
    }

    // Chunks that inflate to many MiB each, beside a photo of 16 KiB: read in a fresh process,
    // the photo is taken, and the memory in use rises by little more than the photo.
    void ballast_data()
    {
        QTest::addColumn<QByteArray>("teile");
        QByteArray texte;
        const QByteArray text = Zlib(QByteArray(7 << 20, 'a'));
        for (int i = 0; i < 50; ++i)
            texte += PngTeil("zTXt", QByteArray("Comment\0\0", 9) + text);
        QTest::newRow("50 zTXt of 7 MiB") << texte;
        QTest::newRow("iTXt of 7 MiB")
            << PngTeil("iTXt", QByteArray("Comment\0\1\0\0\0", 13) + text);
        // A profile that passes libpng's checks of its header, of nearly libpng's own limit.
        QByteArray profil(7'900'000, '\0');
        const auto setze = [&profil](int stelle, const QByteArray& wert) {
            profil.replace(stelle, wert.size(), wert);
        };
        setze(0, Zahl(quint32(profil.size())));
        setze(8, QByteArray::fromHex("02100000"));
        setze(12, "mntrRGB XYZ ");
        setze(36, "acsp");
        setze(68, QByteArray::fromHex("0000f6d6000100000000d32d"));
        QTest::newRow("iCCP of 7.5 MiB")
            << PngTeil("iCCP", QByteArray("ICC Profile\0\0", 13) + Zlib(profil));
    }
    void ballast()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer reserves more address space than any limit would allow");
#endif
        QFETCH(QByteArray, teile);
        QImage bild(64, 64, QImage::Format_RGB32);
        bild.fill(QColor(40, 60, 90));
        QByteArray png = AlsPng(bild);
        // Right after the header, before the image data.
        png.insert(33, teile);
        QTemporaryDir ordner;
        QProcess probe;
        probe.start(QStringLiteral(PARABOLIX_FOTOPROBE),
                    {Schreibe(ordner, png), QString::number(grenzeMib)});
        QVERIFY(probe.waitForFinished(60'000));

        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        const QStringList zeilen = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
        QCOMPARE(zeilen.value(0), QStringLiteral("64 × 64"));
        QCOMPARE(probe.exitCode(), 0);
        const int spitzeKib = zeilen.value(1).toInt();
        QVERIFY2(spitzeKib < spitzeMib << 10, qPrintable(QStringLiteral("%1 KiB").arg(spitzeKib)));
    }

    // The PNG fuzzer's corpus through its check, on every test run.
    void korpus_data()
    {
        QTest::addColumn<QByteArray>("daten");
        const QDir ordner(QStringLiteral(PARABOLIX_FOTOKORPUS));
        const QStringList dateien = ordner.entryList(QDir::Files, QDir::Name);
        QVERIFY(!dateien.isEmpty());
        for (const QString& name : dateien) {
            QFile datei(ordner.filePath(name));
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QTest::addRow("%s", qPrintable(name)) << datei.readAll();
        }
    }
    void korpus()
    {
        QFETCH(QByteArray, daten);
        const std::string fehler = PruefeFoto(
            reinterpret_cast<const std::uint8_t*>(daten.constData()), std::size_t(daten.size()));
        QVERIFY2(fehler.empty(), fehler.c_str());
    }
};

QTEST_MAIN(TestFotodatei)
#include "test_fotodatei.moc"
