// SPDX-License-Identifier: GPL-3.0-or-later
// The ball followed by itself: films of a throw the test makes, with camera noise, motion blur
// and someone walking past behind the ball, followed through the film module to within a pixel
// of the ball's true centre, and the fit of the points; stopping it, and in the window "Video"
// the picking click, the progress dialog, its cancelling, and closing or replacing the film
// while it works.
#include "Hauptprogramm/form1.h"
#include "experiment/fotomessung.h"
#include "experiment/videoeintrag.h"
#include "experiment/videofenster.h"
#include "experiment/videomodul.h"
#include "filmbauer.h"
#include "hilfsmittel/dateieingabe.h"
#include "modell/anpassung.h"
#include "modell/messreihenstand.h"
#include "schnittstelle/videoschnittstelle.h"
#include "testhilfe.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// A throw filmed at 200 pixels a metre: g is 9.81 m/s² there.
constexpr double pixelJeMeter = 200;
constexpr double g = 9.81 * pixelJeMeter;
constexpr double radius = 10;
constexpr QRgb ballfarbe = 0xfff07820;

struct Szene {
    int breite = 1280;
    int hoehe = 720;
    double fps = 30;
    int bilder = 31;
    QPointF start;   // the ball at t = 0, in pixels, y downward
    QPointF geschw;  // pixels a second, y downward
    int drehung = 0; // as the film is stored
};
} // namespace
Q_DECLARE_METATYPE(Szene)
namespace {

// A throw that lands at its start's height in the film's last frame.
Szene Wurf(int breite, int hoehe, double fps, double dauer, int drehung = 0)
{
    Szene s;
    s.breite = breite;
    s.hoehe = hoehe;
    s.fps = fps;
    s.bilder = int(std::lround(dauer * fps)) + 1;
    s.drehung = drehung;
    s.start = {0.12 * breite, 0.8 * hoehe};
    s.geschw = {0.72 * breite / dauer, -g * dauer / 2};
    return s;
}

QPointF Ball(const Szene& s, double t)
{
    return s.start + s.geschw * t + QPointF(0, g * t * t / 2);
}

// A wall of stones and leaves, without the ball's colour.
QImage Hintergrund(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(0xff5a6e64);
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> x(0, groesse.width()), y(0, groesse.height()), r(4, 40),
        rot(40, 130), gruen(60, 160), blau(60, 170);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        maler.setBrush(QColor(rot(zufall), gruen(zufall), blau(zufall)));
        const int a = r(zufall);
        maler.drawEllipse(QPoint(x(zufall), y(zufall)), a, a * 2 / 3);
    }
    return bild;
}

// Someone walking from right to left behind the throw, swinging their legs.
void Person(QPainter& maler, const Szene& s, double t)
{
    const double dauer = (s.bilder - 1) / s.fps;
    const double x = s.breite * (0.9 - 0.6 * t / dauer);
    const double fuss = 0.97 * s.hoehe;
    const double groesse = 0.6 * s.hoehe;
    const double schwung = 0.12 * groesse * std::sin(12 * t);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(40, 50, 110), groesse / 12, Qt::SolidLine, Qt::RoundCap));
    const QPointF huefte(x, fuss - 0.5 * groesse);
    maler.drawLine(huefte, QPointF(x + schwung, fuss));
    maler.drawLine(huefte, QPointF(x - schwung, fuss));
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(60, 60, 90));
    maler.drawRoundedRect(
        QRectF(x - groesse / 9, fuss - 0.85 * groesse, 2 * groesse / 9, 0.4 * groesse), 6, 6);
    maler.setBrush(QColor(170, 150, 140));
    maler.drawEllipse(QPointF(x, fuss - 0.92 * groesse), groesse / 14, groesse / 12);
}

// The ball blurred over half the frame interval, as a camera's exposure smears it: each pixel
// covered for the share of its area and of the exposure the ball lies over it.
void Ballzeichnen(QImage& bild, const Szene& s, double t)
{
    const double belichtung = 0.5 / s.fps;
    constexpr int zeitschritte = 16, teile = 4;
    std::vector<QPointF> orte;
    for (int k = 0; k < zeitschritte; ++k)
        orte.push_back(Ball(s, t + ((k + 0.5) / zeitschritte - 0.5) * belichtung));
    const QPointF mitte = Ball(s, t);
    const double weite = radius + QLineF(orte.front(), orte.back()).length() / 2 + 2;
    const QRect feld =
        QRectF(mitte - QPointF(weite, weite), mitte + QPointF(weite, weite)).toAlignedRect() &
        bild.rect();
    for (int y = feld.top(); y <= feld.bottom(); ++y)
        for (int x = feld.left(); x <= feld.right(); ++x) {
            int innen = 0;
            for (const QPointF& o : orte)
                for (int j = 0; j < teile; ++j)
                    for (int i = 0; i < teile; ++i) {
                        const double dx = x + (i + 0.5) / teile - o.x();
                        const double dy = y + (j + 0.5) / teile - o.y();
                        innen += dx * dx + dy * dy <= radius * radius;
                    }
            if (innen == 0)
                continue;
            const double a = double(innen) / (zeitschritte * teile * teile);
            const QRgb p = bild.pixel(x, y);
            const auto mische = [a](int b, int f) { return int(std::lround(b + a * (f - b))); };
            bild.setPixel(x, y,
                          qRgb(mische(qRed(p), qRed(ballfarbe)),
                               mische(qGreen(p), qGreen(ballfarbe)),
                               mische(qBlue(p), qBlue(ballfarbe))));
        }
}

// Frame i as the camera saw it, with its sensor's noise, and as the film stores it.
class Filmszene
{
public:
    explicit Filmszene(const Szene& s)
        : m_s(s)
        , m_grund(Hintergrund({s.breite, s.hoehe}))
    {
        std::mt19937 zufall(11);
        std::normal_distribution<double> rauschen(0, 3);
        m_rauschen.resize(1 << 22);
        for (auto& r : m_rauschen)
            r = std::int8_t(std::clamp(std::lround(rauschen(zufall)), -12L, 12L));
    }
    QImage Bild(int i) const
    {
        const double t = i / m_s.fps;
        QImage bild = m_grund.copy();
        {
            QPainter maler(&bild);
            Person(maler, m_s, t);
        }
        Ballzeichnen(bild, m_s, t);
        std::size_t stelle = std::size_t(i) * 7919 * 131;
        for (int y = 0; y < bild.height(); ++y) {
            auto* z = reinterpret_cast<std::uint8_t*>(bild.scanLine(y));
            for (int x = 0; x < 4 * bild.width(); ++x) {
                if (x % 4 == 3)
                    continue;
                z[x] = std::uint8_t(
                    std::clamp(z[x] + m_rauschen[stelle++ % m_rauschen.size()], 0, 255));
            }
        }
        if (m_s.drehung == 0)
            return bild;
        return bild.transformed(QTransform().rotate(-m_s.drehung));
    }
    Filmauftrag Auftrag() const
    {
        Filmauftrag a;
        const bool quer = m_s.drehung % 180 != 0;
        a.breite = quer ? m_s.hoehe : m_s.breite;
        a.hoehe = quer ? m_s.breite : m_s.hoehe;
        for (int i = 0; i < m_s.bilder; ++i)
            a.zeiten.append(i / m_s.fps);
        a.bild = [this](int i) { return Bild(i); };
        a.drehung = m_s.drehung;
        a.qp = 18;
        return a;
    }

private:
    Szene m_s;
    QImage m_grund;
    std::vector<std::int8_t> m_rauschen;
};

// The film in the window's hands, held at one frame until the test lets it on: frame `sperre`
// decoded right after the one before it, as following does, waits for `weiter`.
class Schleuse final : public Film
{
public:
    Schleuse(std::unique_ptr<Film> film, int sperre)
        : m_film(std::move(film))
        , m_sperre(sperre)
    {
    }
    int Bilder() const override { return m_film->Bilder(); }
    double Zeit(int i) const override { return m_film->Zeit(i); }
    QImage Bild(int i) override
    {
        if (i == m_sperre && m_zuletzt == i - 1) {
            wartet = true;
            weiter.acquire();
        }
        m_zuletzt = i;
        return m_film->Bild(i);
    }
    int FehltAb() const override { return m_film->FehltAb(); }
    int Drehung() const override { return m_film->Drehung(); }

    QSemaphore weiter;
    std::atomic<bool> wartet = false;

private:
    std::unique_ptr<Film> m_film;
    int m_sperre;
    int m_zuletzt = -1;
};

} // namespace

class TestVerfolgung : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

    Videomodul& Modul()
    {
        QString grund;
        Videomodul* modul = LadeVideomodul(grund);
        if (!modul)
            qFatal("no module: %s", qPrintable(grund));
        return *modul;
    }
    std::unique_ptr<Film> Oeffne(const QString& name, const Szene& s)
    {
        const Filmszene szene(s);
        const QString datei = m_ordner.filePath(name);
        if (const QString fehler = BaueFilm(datei, szene.Auftrag()); !fehler.isEmpty())
            qFatal("film not made: %s", qPrintable(fehler));
        Geoeffnet g = OeffneDatei(datei, FilmdateiHoechstens);
        if (!g.datei)
            qFatal("film not opened: %s", qPrintable(g.grund));
        Filmoeffnung o = Modul().Oeffne(std::move(g.datei));
        if (!o.film)
            qFatal("film refused: %s", qPrintable(o.grund));
        return std::move(o.film);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        SetzeVideomodulverzeichnis(QStringLiteral(PARABOLIX_VIDEOMODULVERZEICHNIS));
    }

    void genau_data()
    {
        QTest::addColumn<Szene>("szene");
        QTest::newRow("30 Bilder/s") << Wurf(1280, 720, 30, 1.0);
        QTest::newRow("60 Bilder/s") << Wurf(1280, 720, 60, 1.0);
        QTest::newRow("aufrecht") << Wurf(720, 1280, 30, 1.0, 90);
    }
    // Every frame from the click to the landing, each point within a pixel of the ball's
    // centre; the fit of them finds the throw.
    void genau()
    {
        QFETCH(Szene, szene);
        const auto film = Oeffne(
            QStringLiteral("%1.mp4").arg(QTest::currentDataTag()).replace(QLatin1Char('/'), u'-'),
            szene);
        QCOMPARE(film->Bilder(), szene.bilder);
        QMap<int, QPointF> punkte;
        // A click a little off the middle, as a hand makes it.
        const QPointF klick = Ball(szene, 0) + QPointF(2.5, -2);
        const Verfolgungsende ende =
            Modul().Verfolge(*film, 0, szene.bilder - 1, klick, [&](int i, QPointF p) {
                punkte.insert(i, p);
                return true;
            });
        QCOMPARE(ende, Verfolgungsende::strecke);
        QCOMPARE(punkte.size(), szene.bilder);
        double quadrate = 0;
        Messreihe reihe;
        for (auto [i, p] : punkte.asKeyValueRange()) {
            // Filmed at i / fps; the film keeps its times to the millisecond.
            const double t = film->Zeit(i);
            const double fehler = QLineF(p, Ball(szene, i / szene.fps)).length();
            QVERIFY2(fehler <= 1, qPrintable(QStringLiteral("frame %1: %2 px").arg(i).arg(fehler)));
            quadrate += fehler * fehler;
            reihe.append({t, 100 * p.x() / pixelJeMeter, -100 * p.y() / pixelJeMeter});
        }
        const double rms = std::sqrt(quadrate / punkte.size());
        QVERIFY2(rms <= 0.5, qPrintable(QString::number(rms)));

        const Anpassung a = PasseModellAn(reihe);
        QCOMPARE(a.fehler, Anpassungsfehler::keiner);
        const double v = 100 * std::hypot(szene.geschw.x(), szene.geschw.y()) / pixelJeMeter;
        const double winkel =
            std::atan2(-szene.geschw.y(), szene.geschw.x()) * 180 / std::numbers::pi;
        QVERIFY2(std::abs(a.v.wert - v) <= 0.01 * v, qPrintable(QString::number(a.v.wert)));
        QVERIFY2(std::abs(a.winkel.wert - winkel) <= 0.5,
                 qPrintable(QString::number(a.winkel.wert)));
    }

    // The caller's stop is answered at once; the ball leaving the frame ends it too, and frames
    // too large for the memory allowed or a click beside the ball begin none.
    void halt()
    {
        Szene s = Wurf(640, 360, 30, 0.6);
        const auto film = Oeffne(QStringLiteral("halt.mp4"), s);
        QList<int> gemeldet;
        QCOMPARE(Modul().Verfolge(*film, 2, s.bilder - 1, Ball(s, 2 / s.fps),
                                  [&](int i, QPointF) {
                                      gemeldet.append(i);
                                      return gemeldet.size() < 4;
                                  }),
                 Verfolgungsende::gestoppt);
        QCOMPARE(gemeldet, (QList<int>{2, 3, 4, 5}));

        // A throw that leaves the frame on the right before it lands.
        s.geschw.rx() *= 2;
        const auto hinaus = Oeffne(QStringLiteral("hinaus.mp4"), s);
        gemeldet.clear();
        QCOMPARE(Modul().Verfolge(*hinaus, 0, s.bilder - 1, Ball(s, 0),
                                  [&](int i, QPointF) {
                                      gemeldet.append(i);
                                      return true;
                                  }),
                 Verfolgungsende::verlassen);
        QCOMPARE(gemeldet.front(), 0);
        QCOMPARE(gemeldet.back() - gemeldet.front() + 1, gemeldet.size());
        // Its blurred streak at the edge in the next frame.
        QVERIFY(Ball(s, (gemeldet.back() + 1) / s.fps).x() + radius + 20 > s.breite - 1);
        // Frames too large to keep a background of in the memory allowed are not followed.
        Filmauftrag gross;
        gross.breite = gross.hoehe = 4096;
        gross.zeiten = {0, 0.04, 0.08};
        gross.bild = [](int) {
            QImage bild(4096, 4096, QImage::Format_RGB32);
            bild.fill(0xff5a6e64);
            return bild;
        };
        const QString grossdatei = m_ordner.filePath(QStringLiteral("gross.mp4"));
        QCOMPARE(BaueFilm(grossdatei, gross), QString());
        Geoeffnet g = OeffneDatei(grossdatei, FilmdateiHoechstens);
        QVERIFY(g.datei);
        const Filmoeffnung grosser = Modul().Oeffne(std::move(g.datei));
        QVERIFY(grosser.film);
        gemeldet.clear();
        QCOMPARE(Modul().Verfolge(*grosser.film, 0, 2, {2048, 2048},
                                  [&](int i, QPointF) {
                                      gemeldet.append(i);
                                      return true;
                                  }),
                 Verfolgungsende::zuGross);
        QVERIFY(gemeldet.isEmpty());
        // A click on the wall finds no ball.
        QCOMPARE(
            Modul().Verfolge(*film, 0, s.bilder - 1, {5, 5}, [](int, QPointF) { return true; }),
            Verfolgungsende::verloren);
    }

    // The button, the picking click and Esc; the dialog, its cancel keeping what was found;
    // closing the window and opening another film while it works.
    void fenster()
    {
        Meldungsfaenger meldungen;
        auto f = NeuesFenster();
        Videofenster v(Anschluss(*f), *f->findChild<Fotomessung*>(),
                       *f->findChild<Messreihenstand*>(), nullptr);
        v.show();
        const Szene s = Wurf(640, 360, 30, 0.6);
        auto eigen = std::make_unique<Schleuse>(Oeffne(QStringLiteral("fenster.mp4"), s), 4);
        Schleuse& schleuse = *eigen;
        v.SetzeFilm(std::move(eigen));
        const auto punktzeile = [&v] {
            return v.findChild<QLabel*>(QStringLiteral("punktzeile"))->text();
        };
        auto* knopf = v.findChild<QPushButton*>(QStringLiteral("verfolgen"));
        QVERIFY(knopf);
        QCOMPARE(knopf->text(), QStringLiteral("Ball &verfolgen"));
        knopf->click();
        QCOMPARE(punktzeile(), QStringLiteral("Klicken Sie auf den Ball."));
        QTest::keyClick(&v.Bildflaeche(), Qt::Key_Escape);
        QVERIFY(!v.waehltBall());
        QVERIFY(v.punkte().isEmpty());
        QVERIFY(punktzeile() != QStringLiteral("Klicken Sie auf den Ball."));

        knopf->click();
        QTest::mouseClick(&v.Bildflaeche(), Qt::LeftButton, {}, v.StelleVon(Ball(s, 0)));
        QVERIFY(v.verfolgt());
        auto* dialog = v.findChild<QProgressDialog*>(QStringLiteral("fortschritt"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Ball verfolgen"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        // The work stands at frame 5 while the user-interface thread shows frames 1 to 4.
        QTRY_COMPARE(v.punkte().size(), 4);
        QVERIFY(schleuse.wartet);
        QCOMPARE(dialog->value(), 4);
        auto* abbrechen = dialog->findChild<QPushButton*>();
        QVERIFY(abbrechen);
        QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
        abbrechen->click();
        schleuse.weiter.release();
        QTRY_VERIFY(!v.verfolgt());
        QCOMPARE(v.punkte().keys(), (QList<int>{0, 1, 2, 3}));
        for (auto [i, p] : v.punkte().asKeyValueRange())
            QVERIFY(QLineF(p, Ball(s, i / s.fps)).length() <= 1);
        QCOMPARE(punktzeile(), QStringLiteral("4 Bilder mit Ball (t = 0,000 s bis 0,100 s)"));
        QTRY_VERIFY(!v.findChild<QProgressDialog*>());
        QVERIFY(meldungen.meldungen.isEmpty());

        // Another film while it works: its points never reach the new one.
        auto zweite = std::make_unique<Schleuse>(Oeffne(QStringLiteral("zweite.mp4"), s), 3);
        Schleuse& zweiteSchleuse = *zweite;
        v.SetzeFilm(std::move(zweite));
        v.VerfolgeAb(0, Ball(s, 0));
        QTRY_VERIFY(zweiteSchleuse.wartet);
        zweiteSchleuse.weiter.release();
        v.SetzeFilm(Oeffne(QStringLiteral("dritte.mp4"), s));
        QVERIFY(!v.verfolgt());
        QCoreApplication::processEvents();
        QVERIFY(v.punkte().isEmpty());

        // Closing the window while it works stops it; a run to the end sets every frame.
        auto vierte = std::make_unique<Schleuse>(Oeffne(QStringLiteral("vierte.mp4"), s), 2);
        Schleuse& vierteSchleuse = *vierte;
        v.SetzeFilm(std::move(vierte));
        v.VerfolgeAb(0, Ball(s, 0));
        QTRY_VERIFY(vierteSchleuse.wartet);
        vierteSchleuse.weiter.release();
        v.close();
        QVERIFY(!v.verfolgt());
        const int gefunden = int(v.punkte().size());
        QCoreApplication::processEvents();
        QCOMPARE(v.punkte().size(), gefunden);

        v.show();
        v.SetzeFilm(Oeffne(QStringLiteral("fuenfte.mp4"), s));
        v.Zeige(1);
        v.WaehleBall();
        QTest::mouseClick(&v.Bildflaeche(), Qt::LeftButton, {}, v.StelleVon(Ball(s, 1 / s.fps)));
        QTRY_VERIFY(!v.verfolgt());
        QCOMPARE(v.punkte().size(), s.bilder - 1);
        QCOMPARE(v.punkte().firstKey(), 1);
        QVERIFY(meldungen.meldungen.isEmpty());
        // A click on the wall: nothing found, and said so.
        v.Zeige(0);
        v.WaehleBall();
        QTest::mouseClick(&v.Bildflaeche(), Qt::LeftButton, {}, v.StelleVon({3, 3}));
        QTRY_VERIFY(!v.verfolgt());
        QTRY_COMPARE(meldungen.meldungen.size(), 1);
        QCOMPARE(meldungen.meldungen.front().titel, QStringLiteral("Ball verfolgen"));
        QCOMPARE(v.punkte().size(), s.bilder - 1);
    }
};

QTEST_MAIN(TestVerfolgung)
#include "test_verfolgung.moc"
