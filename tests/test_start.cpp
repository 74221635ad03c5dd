// SPDX-License-Identifier: GPL-3.0-or-later
// Smoke test: the window opens with the first picture, and without the film module or FFmpeg,
// which are loaded only when a film is first opened.
#include "Hauptprogramm/form1.h"
#include "testhilfe.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

class TestStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ersterRahmen()
    {
        auto f = NeuesFenster();
        QCOMPARE(f->E_vgleichf->text(), QStringLiteral("200"));
        QCOMPARE(Bildpunkt(60, 300), QColor(Qt::black));
        QCOMPARE(Bildpunkt(300, 54), QColor(Qt::black));
        QVERIFY(IstSilber(Bildpunkt(300, 300)));
    }

    void ohneFilmmodul()
    {
        auto f = NeuesFenster();
        QFile karte(QStringLiteral("/proc/self/maps"));
        QVERIFY(karte.open(QIODevice::ReadOnly));
        const QByteArray geladen = karte.readAll();
        QVERIFY(geladen.contains("libQt6Widgets"));
        QVERIFY(!geladen.contains("libavcodec"));
        QVERIFY(!geladen.contains("libavformat"));
        QVERIFY(!geladen.contains("parabolix_video"));
    }
};

QTEST_MAIN(TestStart)
#include "test_start.moc"
