// SPDX-License-Identifier: GPL-3.0-or-later
// A filmed throw: films the test encodes itself, opened through the reading seam and the film
// module, each frame at its own time and turned upright; the films that are refused, without
// anything named in them ever opened; and the window "Video" with its keys, its stretch, the
// points by hand and the strobe picture taken from it.
#include "Hauptprogramm/form1.h"
#include "experiment/fotomessung.h"
#include "experiment/videoeintrag.h"
#include "experiment/videofenster.h"
#include "experiment/videomodul.h"
#include "filmbauer.h"
#include "filmpruefung.h"
#include "hilfsmittel/dateieingabe.h"
#include "modell/messreihenstand.h"
#include "schnittstelle/videoschnittstelle.h"
#include "testhilfe.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTransform>
#include <cmath>
#include <sys/inotify.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Filmauftrag)

namespace {

constexpr QRgb grund = 0xff304060;

// Frame i: the background with a white square of 8 pixels at (4 + 6 i, 8).
QImage Ballbild(QSize groesse, int i)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(grund);
    for (int y = 8; y < 16; ++y)
        for (int x = 4 + 6 * i; x < 12 + 6 * i && x < groesse.width(); ++x)
            bild.setPixel(x, y, 0xffffffff);
    return bild;
}

// A 64 × 32 frame with a red mark of 8 × 8 pixels in its top-left corner.
QImage Eckbild()
{
    QImage bild(64, 32, QImage::Format_RGB32);
    bild.fill(grund);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            bild.setPixel(x, y, 0xffff0000);
    return bild;
}

QPointF Ballmitte(int i)
{
    return {8.0 + 6 * i, 12.0};
}

Filmauftrag Auftrag(QList<double> zeiten, QSize groesse = {96, 32})
{
    Filmauftrag a;
    a.breite = groesse.width();
    a.hoehe = groesse.height();
    a.zeiten = std::move(zeiten);
    a.bild = [groesse](int i) { return Ballbild(groesse, i); };
    return a;
}

QList<double> Gleichmaessig(int bilder, double fps)
{
    QList<double> t;
    for (int i = 0; i < bilder; ++i)
        t.append(i / fps);
    return t;
}

// The column where frame `bild`'s white square begins, -1 without one.
int Ballspalte(const QImage& bild)
{
    for (int x = 0; x < bild.width(); ++x)
        if (qGray(bild.pixel(x, 12)) > 200)
            return x;
    return -1;
}

bool Nahe(QRgb a, QRgb b, int toleranz = 16)
{
    return std::abs(qRed(a) - qRed(b)) <= toleranz && std::abs(qGreen(a) - qGreen(b)) <= toleranz &&
           std::abs(qBlue(a) - qBlue(b)) <= toleranz;
}

QAction* Eintrag(TForm1& f, const QString& text)
{
    for (QAction* a : f.findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Whatever opens or reads a file below `ordner` while it lives.
class Dateiwache
{
public:
    explicit Dateiwache(const QString& ordner)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_fd, QFile::encodeName(ordner).constData(), IN_OPEN | IN_ACCESS);
    }
    ~Dateiwache() { ::close(m_fd); }
    // The names opened or read since.
    QStringList Geoeffnet()
    {
        QStringList namen;
        alignas(inotify_event) char puffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, puffer, sizeof puffer);
            if (n <= 0)
                return namen;
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
                namen.append(e->len ? QString::fromLocal8Bit(e->name) : QString());
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int m_fd;
};

} // namespace

class TestVideo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

    QString Pfad(const QString& name) const { return m_ordner.filePath(name); }
    QString Baue(const QString& name, const Filmauftrag& a)
    {
        const QString datei = Pfad(name);
        const QString fehler = BaueFilm(datei, a);
        if (!fehler.isEmpty())
            qFatal("film not made: %s", qPrintable(fehler));
        return datei;
    }
    // The film through the seam and the module, as the program opens it.
    Filmoeffnung Oeffne(const QString& datei)
    {
        QString grund;
        Videomodul* modul = LadeVideomodul(grund);
        if (!modul)
            qFatal("no module: %s", qPrintable(grund));
        Geoeffnet g = OeffneDatei(datei, FilmdateiHoechstens);
        if (!g.datei)
            return {nullptr, g.grund};
        return modul->Oeffne(std::move(g.datei));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        SetzeVideomodulverzeichnis(QStringLiteral(PARABOLIX_VIDEOMODULVERZEICHNIS));
    }

    void zeitenUndBilder_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<double>>("zeiten");
        const QList<double> variabel{0, 0.033, 0.05, 0.1, 0.3, 0.31, 0.5, 0.517, 0.6, 1.25};
        QTest::newRow("mp4") << "mp4" << variabel;
        QTest::newRow("mkv") << "matroska" << variabel;
        // AVI knows one frame rate only.
        QTest::newRow("avi") << "avi" << Gleichmaessig(10, 25);
    }
    // Each frame at its own time, found exactly, in any order it is asked for.
    void zeitenUndBilder()
    {
        QFETCH(QString, format);
        QFETCH(QList<double>, zeiten);
        Filmauftrag a = Auftrag(zeiten);
        const QByteArray muxer = format.toLatin1();
        a.format = muxer.constData();
        const Filmoeffnung o = Oeffne(Baue(QStringLiteral("zeiten.") + format, a));
        QVERIFY2(o.film, qPrintable(o.grund));
        QCOMPARE(o.film->Bilder(), zeiten.size());
        QCOMPARE(o.film->FehltAb(), -1);
        for (int i = 0; i < zeiten.size(); ++i)
            QVERIFY2(std::abs(o.film->Zeit(i) - zeiten[i]) < 1e-6, qPrintable(QString::number(i)));
        for (int i : {9, 0, 4, 5, 6, 2, 2, 8, 1, 3, 7})
            QCOMPARE(Ballspalte(o.film->Bild(i)), 4 + 6 * i);
    }

    void drehung_data()
    {
        QTest::addColumn<int>("drehung");
        QTest::addColumn<bool>("gespiegelt");
        QTest::addColumn<int>("gemeldet"); // the turn that is left after the mirror
        QTest::addColumn<QPoint>("ecke");  // where the top-left corner's mark ends up
        QTest::newRow("0") << 0 << false << 0 << QPoint(0, 0);
        QTest::newRow("90") << 90 << false << 90 << QPoint(1, 0);
        QTest::newRow("180") << 180 << false << 180 << QPoint(1, 1);
        QTest::newRow("270") << 270 << false << 270 << QPoint(0, 1);
        // A mirror after the turn is a mirror before the turn the other way.
        QTest::newRow("0 mirrored") << 0 << true << 0 << QPoint(1, 0);
        QTest::newRow("90 mirrored") << 90 << true << 270 << QPoint(0, 0);
        QTest::newRow("180 mirrored") << 180 << true << 180 << QPoint(0, 1);
        QTest::newRow("270 mirrored") << 270 << true << 90 << QPoint(1, 1);
    }
    // A film held upright is shown upright: its frames turned and mirrored as the display
    // matrix says.
    void drehung()
    {
        QFETCH(int, drehung);
        QFETCH(bool, gespiegelt);
        QFETCH(int, gemeldet);
        QFETCH(QPoint, ecke);
        Filmauftrag a = Auftrag({0, 0.04}, {64, 32});
        a.drehung = drehung;
        a.gespiegelt = gespiegelt;
        a.bild = [](int) { return Eckbild(); };
        const Filmoeffnung o =
            Oeffne(Baue(QStringLiteral("gedreht%1%2.mp4").arg(drehung).arg(gespiegelt), a));
        QVERIFY2(o.film, qPrintable(o.grund));
        QCOMPARE(o.film->Drehung(), gemeldet);
        const QImage bild = o.film->Bild(0);
        QCOMPARE(bild.size(), drehung % 180 ? QSize(32, 64) : QSize(64, 32));
        const QPoint mark(ecke.x() ? bild.width() - 4 : 3, ecke.y() ? bild.height() - 4 : 3);
        QVERIFY(Nahe(bild.pixel(mark), 0xffff0000, 40));
        QVERIFY(Nahe(bild.pixel(bild.width() / 2, bild.height() / 2), grund));
    }

    void pixelform_data()
    {
        QTest::addColumn<QSize>("pixelform");
        QTest::addColumn<int>("drehung");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("square") << QSize(1, 1) << 0 << QSize(64, 32);
        QTest::newRow("wide") << QSize(2, 1) << 0 << QSize(128, 32);
        QTest::newRow("tall") << QSize(1, 2) << 0 << QSize(64, 64);
        QTest::newRow("4:3") << QSize(4, 3) << 0 << QSize(85, 32);
        // The pixels are the coded frame's: the frame is made square before it is turned.
        QTest::newRow("wide, turned") << QSize(2, 1) << 90 << QSize(32, 128);
    }
    // Pixels not square are made square, so a point's x and y measure alike.
    void pixelform()
    {
        QFETCH(QSize, pixelform);
        QFETCH(int, drehung);
        QFETCH(QSize, groesse);
        Filmauftrag a = Auftrag({0, 0.04}, {64, 32});
        a.pixelform = pixelform;
        a.drehung = drehung;
        a.bild = [](int) { return Eckbild(); };
        const Filmoeffnung o = Oeffne(Baue(QStringLiteral("pixel%1x%2_%3.mp4")
                                               .arg(pixelform.width())
                                               .arg(pixelform.height())
                                               .arg(drehung),
                                           a));
        QVERIFY2(o.film, qPrintable(o.grund));
        const QImage bild = o.film->Bild(0);
        QCOMPARE(bild.size(), groesse);
        // The 8 × 8 mark, as wide and as tall as the frame has grown.
        const QImage aufrecht = bild.transformed(QTransform().rotate(-drehung));
        const double sx = aufrecht.width() / 64.0;
        const double sy = aufrecht.height() / 32.0;
        QVERIFY(Nahe(aufrecht.pixel(int(8 * sx) - 3, int(8 * sy) - 3), 0xffff0000, 40));
        QVERIFY(Nahe(aufrecht.pixel(int(8 * sx) + 3, 3), grund));
        QVERIFY(Nahe(aufrecht.pixel(3, int(8 * sy) + 3), grund));
    }

    // A film broken part-way opens up to the break, and says where it breaks.
    void abgebrochen()
    {
        const QString ganz = Baue(QStringLiteral("ganz.mp4"), Auftrag(Gleichmaessig(30, 30)));
        QFile datei(ganz);
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QVERIFY(datei.resize(datei.size() * 6 / 10));
        datei.close();
        const Filmoeffnung o = Oeffne(ganz);
        QVERIFY2(o.film, qPrintable(o.grund));
        QVERIFY(o.film->Bilder() > 0);
        QVERIFY(o.film->Bilder() < 30);
        QCOMPARE(o.film->FehltAb(), o.film->Bilder());
        for (int i = 0; i < o.film->Bilder(); ++i)
            QCOMPARE(Ballspalte(o.film->Bild(i)), 4 + 6 * i);

        Meldungsfaenger meldungen;
        auto f = NeuesFenster();
        QVERIFY(OeffneVideo(Anschluss(*f), *f->findChild<Fotomessung*>(),
                            *f->findChild<Messreihenstand*>(), ganz));
        Videofenster* fenster = OffenesVideofenster();
        QVERIFY(fenster);
        QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("fehlt"))->text(),
                 QStringLiteral("Der Film bricht ab: Ab Bild %1 fehlen die Bilder.")
                     .arg(o.film->Bilder() + 1));
        QVERIFY(meldungen.meldungen.isEmpty());
    }

    void abgelehnt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt"); // the file's bytes, or empty for a film
        QTest::addColumn<Filmauftrag>("film");
        QTest::addColumn<QString>("grund");
        const QString kein = QStringLiteral("kein Film, den Parabolix lesen kann");
        QTest::newRow("text") << "text.mp4" << QByteArray("Dies ist kein Film.\n") << Filmauftrag()
                              << kein;
        QTest::newRow("leer") << "leer.mp4" << QByteArray() << Filmauftrag() << kein;
        QTest::newRow("hls") << "liste.mp4"
                             << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\n"
                                           "ziel.mp4\n#EXT-X-ENDLIST\n")
                             << Filmauftrag() << QStringLiteral("HTTP Live Streaming");
        QTest::newRow("ffconcat") << "concat.mp4"
                                  << QByteArray("ffconcat version 1.0\n"
                                                "file 'ziel.mp4'\n")
                                  << Filmauftrag() << QStringLiteral("concat");
        QTest::newRow("concat:") << "protokoll.mp4" << QByteArray("concat:ziel.mp4|ziel.mp4\n")
                                 << Filmauftrag() << kein;
        Filmauftrag png = Auftrag({0, 0.04});
        png.codec = Filmcodec::png;
        png.format = "matroska";
        QTest::newRow("png") << "png.mkv" << QByteArray() << png
                             << QStringLiteral("als „PNG (Portable Network Graphics) image“");
        QTest::newRow("8193") << "breit.mp4" << QByteArray() << Auftrag({0, 0.04}, {8193, 16})
                              << QStringLiteral("8193 × 16 Pixel");
        QTest::newRow("lang") << "lang.mp4" << QByteArray() << Auftrag({0, 20 * 60 + 1})
                              << QStringLiteral("länger als 20 Minuten");
        QTest::newRow("ordner") << "ordner.mp4" << QByteArray() << Filmauftrag()
                                << QStringLiteral("Ordner");
        QTest::newRow("4 GiB") << "gross.mp4" << QByteArray() << Filmauftrag()
                               << QStringLiteral("zu groß (mehr als 4 GiB)");
    }
    // Refused with the reason, nothing named in the file opened, and nothing changed.
    void abgelehnt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(Filmauftrag, film);
        QFETCH(QString, grund);
        // The film a list names, watched for being opened.
        QTemporaryDir ziele;
        Baue(QStringLiteral("ziel.mp4"), Auftrag({0, 0.04}));
        QVERIFY(QFile::copy(Pfad(QStringLiteral("ziel.mp4")), ziele.filePath("ziel.mp4")));
        QString datei = ziele.filePath(name);
        if (name == QLatin1String("ordner.mp4")) {
            QVERIFY(QDir().mkdir(datei));
        } else if (name == QLatin1String("gross.mp4")) {
            // Sparse: its size is refused before a byte is read.
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(FilmdateiHoechstens + 1));
        } else if (film.zeiten.isEmpty()) {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        } else {
            datei = Baue(name, film);
        }

        Meldungsfaenger meldungen;
        auto f = NeuesFenster();
        auto& stand = *f->findChild<Messreihenstand*>();
        stand.Setze({{0, 1, 2}});
        Dateiwache wache(ziele.path());
        QVERIFY(!OeffneVideo(Anschluss(*f), *f->findChild<Fotomessung*>(), stand, datei));
        QCOMPARE(meldungen.meldungen.size(), 1);
        QCOMPARE(meldungen.meldungen[0].titel, QStringLiteral("Video öffnen"));
        QVERIFY2(meldungen.meldungen[0].text.contains(grund),
                 qPrintable(meldungen.meldungen[0].text));
        const QStringList geoeffnet = wache.Geoeffnet();
        QVERIFY2(!geoeffnet.contains(QStringLiteral("ziel.mp4")), qPrintable(geoeffnet.join(',')));
        QCOMPARE(stand.reihe(), Messreihe({{0, 1, 2}}));
        QVERIFY(!OffenesVideofenster() || OffenesVideofenster()->bilder() != 0 ||
                !OffenesVideofenster()->isVisible());
    }

    void korpus_data()
    {
        QTest::addColumn<QString>("datei");
        const QDir korpus(QStringLiteral(PARABOLIX_FILMKORPUS));
        for (const QString& name : korpus.entryList(QDir::Files))
            QTest::newRow(qPrintable(name)) << korpus.filePath(name);
        QVERIFY(korpus.count() > 2);
    }
    // The fuzzer's corpus through its check: each film opens or is refused with a reason.
    void korpus()
    {
        QFETCH(QString, datei);
        const QByteArray bytes = Dateiinhalt(datei);
        const std::string fehler =
            PruefeFilm(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
        QVERIFY2(fehler.empty(), fehler.c_str());
    }

    void fremdesModul_data()
    {
        QTest::addColumn<QString>("modul"); // copied into the module's place; empty: none
        QTest::addColumn<QString>("grund");
        QTest::newRow("keins") << QString()
                               << QStringLiteral("Das Filmmodul wurde nicht gefunden.");
        QTest::newRow("text") << QStringLiteral("-")
                              << QStringLiteral("keine Bibliothek, die sich als Filmmodul laden");
        QTest::newRow("version") << QStringLiteral(PARABOLIX_FREMD_VIDEO)
                                 << QStringLiteral("gehört zu einer anderen Version von Parabolix");
        QTest::newRow("andere IID") << QStringLiteral(PARABOLIX_FREMD_ANDERE_IID)
                                    << QStringLiteral("ist kein Filmmodul von Parabolix");
    }
    // The module's place holding no film module of ours: refused with the reason, from its
    // plug-in data alone, none of its code run.
    void fremdesModul()
    {
        QFETCH(QString, modul);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const QString spur = ordner.filePath(QStringLiteral("spur"));
        qputenv("PARABOLIX_FREMDSPUR", QFile::encodeName(spur));
        const QString platz =
            ordner.filePath(QFileInfo(QStringLiteral(PARABOLIX_VIDEOMODUL)).fileName());
        if (modul == QLatin1String("-")) {
            QFile text(platz);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("kein Modul");
        } else if (!modul.isEmpty()) {
            QVERIFY(QFile::copy(modul, platz));
        }
        Meldungsfaenger meldungen;
        auto f = NeuesFenster();
        const QString film = Baue(QStringLiteral("modul.mp4"), Auftrag({0, 0.04}));
        const auto oeffne = [&] {
            return OeffneVideo(Anschluss(*f), *f->findChild<Fotomessung*>(),
                               *f->findChild<Messreihenstand*>(), film);
        };
        SetzeVideomodulverzeichnis(ordner.path());
        QVERIFY(!oeffne());
        SetzeVideomodulverzeichnis(QStringLiteral(PARABOLIX_VIDEOMODULVERZEICHNIS));
        qunsetenv("PARABOLIX_FREMDSPUR");
        QCOMPARE(meldungen.meldungen.size(), 1);
        QVERIFY2(meldungen.meldungen[0].text.contains(grund),
                 qPrintable(meldungen.meldungen[0].text));
        QVERIFY(!QFileInfo::exists(spur));
        // The program's own module afterwards.
        QVERIFY(oeffne());
    }

    // The entry, its dialog, and the window: keys, the stretch, the slow motion, the points.
    void fenster()
    {
        Meldungsfaenger meldungen;
        auto f = NeuesFenster();
        const QString film = Baue(QStringLiteral("fenster.mp4"), Auftrag(Gleichmaessig(15, 30)));
        Oeffnungsantwort antwort;
        antwort.datei = film;
        QAction* eintrag = Eintrag(*f, QStringLiteral("&Video öffnen …"));
        QVERIFY(eintrag);
        eintrag->trigger();
        QCOMPARE(antwort.titel, QStringList{QStringLiteral("Video öffnen")});
        QCOMPARE(antwort.filter,
                 QStringList{QStringLiteral("Videos (*.mp4 *.mov *.m4v *.webm *.mkv *.avi)")});
        Videofenster* v = OffenesVideofenster();
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->windowTitle(), QStringLiteral("Video"));
        QCOMPARE(UeberstehendeBeschriftungen(*v), QStringList());
        const auto zeile = [v] { return v->findChild<QLabel*>(QStringLiteral("zeile"))->text(); };
        QCOMPARE(zeile(), QStringLiteral("Bild 1 von 15 · t = 0,000 s"));
        QCOMPARE(v->strecke(), (Filmstrecke{0, 14}));
        QCOMPARE(v->jedesNte(), 3); // 0.1 s at 30 frames a second

        QWidget& bild = v->Bildflaeche();
        const auto taste = [&](Qt::Key k) { QTest::keyClick(&bild, k); };
        taste(Qt::Key_Right);
        QCOMPARE(v->aktuell(), 1);
        taste(Qt::Key_PageDown);
        QCOMPARE(v->aktuell(), 11);
        QCOMPARE(zeile(), QStringLiteral("Bild 12 von 15 · t = 0,367 s"));
        taste(Qt::Key_PageDown);
        QCOMPARE(v->aktuell(), 14);
        taste(Qt::Key_Home);
        QCOMPARE(v->aktuell(), 0);
        taste(Qt::Key_End);
        QCOMPARE(v->aktuell(), 14);
        taste(Qt::Key_PageUp);
        QCOMPARE(v->aktuell(), 4);
        taste(Qt::Key_Left);
        QCOMPARE(v->aktuell(), 3);
        QCOMPARE(v->findChild<QSlider*>()->value(), 3);
        v->findChild<QSlider*>()->setValue(7);
        QCOMPARE(v->aktuell(), 7);

        // The stretch from the buttons; a start after the end takes the end along.
        v->findChild<QPushButton*>(QStringLiteral("ende"))->click();
        QCOMPARE(v->strecke(), (Filmstrecke{0, 7}));
        v->Zeige(2);
        v->findChild<QPushButton*>(QStringLiteral("anfang"))->click();
        QCOMPARE(v->strecke(), (Filmstrecke{2, 7}));
        v->Zeige(9);
        v->findChild<QPushButton*>(QStringLiteral("anfang"))->click();
        QCOMPARE(v->strecke(), (Filmstrecke{9, 9}));

        // The points by hand: a click sets and moves, Delete removes.
        v->Zeige(3);
        QTest::mouseClick(&bild, Qt::LeftButton, {}, v->StelleVon(Ballmitte(3)));
        QVERIFY(v->punkte().contains(3));
        QVERIFY(QLineF(v->punkte().value(3), Ballmitte(3)).length() < 1.5);
        v->Zeige(5);
        QTest::mouseClick(&bild, Qt::LeftButton, {}, v->StelleVon({10, 10}));
        QTest::mouseClick(&bild, Qt::LeftButton, {}, v->StelleVon(Ballmitte(5)));
        QCOMPARE(v->punkte().size(), 2);
        QVERIFY(QLineF(v->punkte().value(5), Ballmitte(5)).length() < 1.5);
        const auto punktzeile = [v] {
            return v->findChild<QLabel*>(QStringLiteral("punktzeile"))->text();
        };
        QCOMPARE(punktzeile(), QStringLiteral("2 Bilder mit Ball (t = 0,100 s bis 0,167 s)"));
        // Slow motion: the film's times divided by the factor.
        v->findChild<QSpinBox*>(QStringLiteral("zeitlupe"))->setValue(4);
        QCOMPARE(punktzeile(), QStringLiteral("2 Bilder mit Ball (t = 0,025 s bis 0,042 s)"));
        QCOMPARE(zeile(), QStringLiteral("Bild 6 von 15 · t = 0,042 s"));
        QCOMPARE(v->findChild<QLabel*>(QStringLiteral("abstand"))->text(),
                 QStringLiteral("= 0,000 s")); // a stretch of one frame
        taste(Qt::Key_Delete);
        QCOMPARE(v->punkte().keys(), QList<int>{3});
        taste(Qt::Key_Left);
        taste(Qt::Key_Left);
        taste(Qt::Key_Backspace);
        QVERIFY(v->punkte().isEmpty());
        QVERIFY(meldungen.meldungen.isEmpty());
    }

    // Every n-th frame's ball over the still background, and their points as the series, each
    // at its own time divided by the slow-motion factor.
    void stroboskopbild()
    {
        Meldungsfaenger meldungen;
        auto f = NeuesFenster();
        auto& stand = *f->findChild<Messreihenstand*>();
        const QList<double> zeiten{0, 0.05, 0.1, 0.2, 0.25, 0.3, 0.4, 0.45, 0.5, 0.6, 0.7, 0.8};
        QVERIFY(OeffneVideo(Anschluss(*f), *f->findChild<Fotomessung*>(), stand,
                            Baue(QStringLiteral("strobo.mp4"), Auftrag(zeiten))));
        Videofenster* v = OffenesVideofenster();
        QVERIFY(v);
        for (int i = 0; i < zeiten.size(); ++i)
            v->SetzePunkt(i, Ballmitte(i));
        v->Zeige(1);
        v->MarkiereAnfang();
        v->Zeige(10);
        v->MarkiereEnde();
        v->findChild<QSpinBox*>(QStringLiteral("zeitlupe"))->setValue(2);
        v->findChild<QSpinBox*>(QStringLiteral("jedes"))->setValue(3);
        v->findChild<QPushButton*>(QStringLiteral("uebernehmen"))->click();
        QVERIFY(meldungen.meldungen.isEmpty());

        const QImage foto = Anschluss(*f).Stand().foto;
        QCOMPARE(foto.size(), QSize(96, 32));
        const QList<int> genommen{1, 4, 7, 10};
        for (int i = 0; i < 12; ++i) {
            // The square's right half, which only the next frame's square covers too.
            const QPoint stelle = Ballmitte(i).toPoint() + QPoint(3, 0);
            if (stelle.x() >= foto.width())
                continue;
            const bool ball = genommen.contains(i) || genommen.contains(i + 1);
            QVERIFY2(Nahe(foto.pixel(stelle), ball ? 0xffffffff : grund),
                     qPrintable(QString::number(i)));
        }
        QVERIFY(Nahe(foto.pixel(2, 28), grund));
        QCOMPARE(stand.reihe().size(), genommen.size());
        QCOMPARE(stand.fotopunkte().size(), genommen.size());
        for (int k = 0; k < genommen.size(); ++k) {
            QCOMPARE(stand.fotopunkte()[k], Ballmitte(genommen[k]));
            QVERIFY(std::abs(stand.reihe()[k].t - (zeiten[genommen[k]] - zeiten[1]) / 2) < 1e-6);
        }
        // The crosses stand on the balls: each point where the picture shows its frame's ball.
        const Fensterstand s = Anschluss(*f).Stand();
        for (int k = 0; k < genommen.size(); ++k) {
            const QPointF ball = Ballmitte(genommen[k]) * s.fotofaktor;
            const QPointF kreuz(s.xBild(float(stand.reihe()[k].x)),
                                s.yBild(float(stand.reihe()[k].y)));
            QVERIFY2(QLineF(ball, kreuz).length() < 1.5, qPrintable(QString::number(k)));
        }
        // Again with another n: both replaced.
        v->findChild<QSpinBox*>(QStringLiteral("jedes"))->setValue(2);
        v->Uebernehmen();
        QCOMPARE(stand.reihe().size(), 5);
        QVERIFY(Nahe(Anschluss(*f).Stand().foto.pixel(Ballmitte(3).toPoint() + QPoint(3, 0)),
                     0xffffffff));
        QVERIFY(v->isVisible());
    }

    // A film mirrored, with wide pixels: the points are the shown frame's, and so is the strobe
    // picture, its balls under them.
    void stroboskopbildAusgerichtet()
    {
        Meldungsfaenger meldungen;
        auto f = NeuesFenster();
        auto& stand = *f->findChild<Messreihenstand*>();
        Filmauftrag a = Auftrag(Gleichmaessig(6, 10));
        a.pixelform = {2, 1};
        a.gespiegelt = true;
        QVERIFY(OeffneVideo(Anschluss(*f), *f->findChild<Fotomessung*>(), stand,
                            Baue(QStringLiteral("strobo-ausgerichtet.mp4"), a)));
        Videofenster* v = OffenesVideofenster();
        QVERIFY(v);
        // Twice as wide, and from the right.
        const auto gezeigt = [](int i) { return QPointF(192 - 2 * Ballmitte(i).x(), 12); };
        for (int i = 0; i < 6; ++i)
            v->SetzePunkt(i, gezeigt(i));
        v->findChild<QSpinBox*>(QStringLiteral("jedes"))->setValue(2);
        v->Uebernehmen();
        QVERIFY(meldungen.meldungen.isEmpty());
        const QImage foto = Anschluss(*f).Stand().foto;
        QCOMPARE(foto.size(), QSize(192, 32));
        for (int i : {0, 2, 4})
            QVERIFY2(Nahe(foto.pixel(gezeigt(i).toPoint()), 0xffffffff, 40),
                     qPrintable(QString::number(i)));
        QVERIFY(Nahe(foto.pixel(40, 12), grund));
        QVERIFY(Nahe(foto.pixel(gezeigt(1).toPoint() + QPoint(0, 14)), grund));
        QCOMPARE(stand.fotopunkte(), (QList<QPointF>{gezeigt(0), gezeigt(2), gezeigt(4)}));
        // The background was made in a frame's pixels, but never in the frames the window keeps:
        // the first frame still shows its ball.
        v->Zeige(0);
        const QImage gezeigtesBild = v->Bildflaeche().grab().toImage();
        QVERIFY(Nahe(gezeigtesBild.pixel(v->StelleVon(gezeigt(0)) + QPoint(0, 4)), 0xffffffff, 40));
    }
};

QTEST_MAIN(TestVideo)
#include "test_video.moc"
