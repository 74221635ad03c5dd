// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's windows open beside the main window, at the sizes they have: on the
// screens of a classroom none covers the picture, and each stays on the screen.
#include "modell/nebenplatz.h"

#include <QTest>

namespace {

// The main window's frame and its picture, which begins 193 pixels from its left edge.
constexpr QSize hauptgroesse(796, 557);
QRect BildIn(const QRect& haupt)
{
    return {haupt.topLeft() + QPoint(193, 5), QSize(597, 545)};
}

// The windows as they open: "Diagramme", "Anpassung" with its rows, "Kennwerte".
const QList<QSize> fenster{{603, 740}, {460, 374}, {420, 300}};

QString Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestNebenplatz : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void klassenzimmer_data()
    {
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<QPoint>("ecke"); // the main window's
        for (const QSize bildschirm : {QSize(1280, 1024), QSize(1366, 768)}) {
            const QRect frei(QPoint(), bildschirm);
            const auto zeile = [&](const char* wo, QPoint ecke) {
                QTest::addRow("%d×%d, main window %s", bildschirm.width(), bildschirm.height(), wo)
                    << frei << ecke;
            };
            zeile("top left", {0, 0});
            zeile("in the middle", {(bildschirm.width() - hauptgroesse.width()) / 2,
                                    (bildschirm.height() - hauptgroesse.height()) / 2});
            zeile("top right", {bildschirm.width() - hauptgroesse.width(), 0});
            // Below a panel of the desktop, its free area begins lower.
            zeile("under a top bar", {0, 0});
        }
    }
    // Each window opened after the others: clear of the picture, on the screen, and given
    // up a third of its size at most.
    void klassenzimmer()
    {
        QFETCH(QRect, frei);
        QFETCH(QPoint, ecke);
        if (QByteArray(QTest::currentDataTag()).endsWith("top bar")) {
            frei.setTop(27);
            ecke.setY(27);
        }
        Nebenlage lage{QRect(ecke, hauptgroesse), BildIn(QRect(ecke, hauptgroesse)), frei, {}};
        for (const QSize groesse : fenster) {
            const QRect r = Nebenplatz(groesse, lage);
            QVERIFY2(frei.contains(r), qPrintable(Text(r)));
            QVERIFY2(!r.intersects(lage.bild), qPrintable(Text(r)));
            QVERIFY2(r.width() * 3 >= groesse.width() * 2 && r.height() * 3 >= groesse.height() * 2,
                     qPrintable(Text(r)));
            QVERIFY2(r.width() <= groesse.width() && r.height() <= groesse.height(),
                     qPrintable(Text(r)));
            for (const QRect& anderes : lage.belegt)
                QVERIFY2(r.topLeft() != anderes.topLeft(), qPrintable(Text(r)));
            lage.belegt << r;
        }
    }

    // The order of the places: beside the main window at its own size, right before left and
    // below; over the panel left of the picture; smaller beside the main window.
    void reihenfolge_data()
    {
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<QPoint>("ecke");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QRect>("platz");
        const QRect breit(0, 0, 1920, 1080);
        QTest::newRow("right") << breit << QPoint(0, 0) << QSize(603, 740)
                               << QRect(804, 0, 603, 740);
        QTest::newRow("left") << breit << QPoint(1124, 100) << QSize(603, 740)
                              << QRect(513, 100, 603, 740);
        QTest::newRow("below") << QRect(0, 0, 1280, 1024) << QPoint(400, 0) << QSize(460, 374)
                               << QRect(400, 565, 460, 374);
        QTest::newRow("over the panel") << QRect(0, 0, 1280, 1024) << QPoint(242, 233)
                                        << QSize(420, 300) << QRect(15, 233, 420, 300);
        QTest::newRow("narrower on the right") << QRect(0, 0, 1280, 1024) << QPoint(0, 0)
                                               << QSize(603, 740) << QRect(804, 0, 476, 740);
        QTest::newRow("lower, held on the screen") << QRect(0, 0, 1920, 600) << QPoint(0, 40)
                                                   << QSize(603, 740) << QRect(804, 0, 603, 600);
    }
    void reihenfolge()
    {
        QFETCH(QRect, frei);
        QFETCH(QPoint, ecke);
        QFETCH(QSize, groesse);
        QFETCH(QRect, platz);
        const QRect haupt(ecke, hauptgroesse);
        QCOMPARE(Nebenplatz(groesse, {haupt, BildIn(haupt), frei, {}}), platz);
    }

    // Where nothing keeps clear of the picture, as little of it is covered as can be; with no
    // screen known, the window simply opens to the right.
    void keinPlatz()
    {
        const QRect frei(0, 0, 800, 600);
        const QRect haupt(QPoint(2, 0), hauptgroesse);
        const QRect r = Nebenplatz({603, 740}, {haupt, BildIn(haupt), frei, {}});
        QVERIFY2(frei.contains(r), qPrintable(Text(r)));
        const QRect rechts(QPoint(800 - 603, 0), QSize(603, 600));
        const auto flaeche = [](const QRect& a) { return a.width() * a.height(); };
        QVERIFY2(flaeche(r.intersected(BildIn(haupt))) < flaeche(rechts.intersected(BildIn(haupt))),
                 qPrintable(Text(r)));
        QCOMPARE(Nebenplatz({420, 300}, {haupt, BildIn(haupt), QRect(), {}}),
                 QRect(806, 0, 420, 300));
    }
};

QTEST_GUILESS_MAIN(TestNebenplatz)
#include "test_nebenplatz.moc"
