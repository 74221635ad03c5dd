// SPDX-License-Identifier: GPL-3.0-or-later
// The README's picture of a filmed throw: a film of a thrown ball made here, opened in the
// window "Video", the ball's point set in each frame, and every third frame taken over as the
// strobe picture behind the main picture; both windows saved side by side as one PNG.
//   videobild OUT.png
#include "Hauptprogramm/form1.h"
#include "experiment/fotomessung.h"
#include "experiment/videoeintrag.h"
#include "experiment/videofenster.h"
#include "experiment/videomodul.h"
#include "filmbauer.h"
#include "modell/messreihenstand.h"
#include "testhilfe.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr QSize groesse{640, 360};
constexpr int bilder = 19;

// Thrown from the left, filmed at 30 frames a second: 3 m/s at 55° from 40 cm, on a wall 2 m
// wide, down to the floor.
QPointF Ball(int i)
{
    const double t = i / 30.0;
    const double proMeter = groesse.width() / 2.0;
    const double winkel = 55 * std::numbers::pi / 180;
    return {proMeter * (0.25 + 3 * std::cos(winkel) * t),
            groesse.height() - proMeter * (0.4 + 3 * std::sin(winkel) * t - 4.905 * t * t)};
}

// A pale wall with a metre rule, a floor, and the ball.
QImage Wurfbild(int i)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(QColor(214, 208, 196));
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(QRect(0, groesse.height() - 24, groesse.width(), 24), QColor(120, 96, 72));
    for (int dm = 0; dm < 10; ++dm)
        maler.fillRect(QRectF(20 + dm * 32.0, 24, 32, 8),
                       dm % 2 ? QColor(250, 250, 250) : QColor(200, 40, 40));
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(235, 120, 20));
    maler.drawEllipse(Ball(i), 10, 10);
    return bild;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "videobild OUT.png\n");
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetzeVideomodulverzeichnis(QStringLiteral(PARABOLIX_VIDEOMODULVERZEICHNIS));
    QTemporaryDir ordner;
    const QString film = ordner.filePath(QStringLiteral("wurf.mp4"));
    Filmauftrag a;
    a.breite = groesse.width();
    a.hoehe = groesse.height();
    for (int i = 0; i < bilder; ++i)
        a.zeiten.append(i / 30.0);
    a.bild = Wurfbild;
    a.qp = 18;
    if (const QString fehler = BaueFilm(film, a); !fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    auto f = NeuesFenster();
    if (!OeffneVideo(Anschluss(*f), *f->findChild<Fotomessung*>(),
                     *f->findChild<Messreihenstand*>(), film))
        return 1;
    Videofenster* v = OffenesVideofenster();
    for (int i = 0; i < bilder; ++i)
        v->SetzePunkt(i, Ball(i));
    v->findChild<QSpinBox*>(QStringLiteral("jedes"))->setValue(3);
    v->Uebernehmen();
    v->Zeige(10);
    v->resize(560, 520);
    QTest::qWait(300);
    const QPixmap links = f->grab();
    const QPixmap rechts = v->grab();
    QPixmap beide(links.width() + 12 + rechts.width(), std::max(links.height(), rechts.height()));
    beide.fill(QColor(60, 60, 60));
    QPainter maler(&beide);
    maler.drawPixmap(0, 0, links);
    maler.drawPixmap(links.width() + 12, 0, rechts);
    maler.end();
    return beide.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
