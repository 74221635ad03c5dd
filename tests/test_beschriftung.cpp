// SPDX-License-Identifier: GPL-3.0-or-later
// The label on the picture: sized to its text at once, and opaque.
#include "hilfsmittel/beschriftung.h"

#include <QImage>
#include <QTest>

class TestBeschriftung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void beschriftung()
    {
        QWidget eltern;
        eltern.setAutoFillBackground(true);
        QPalette rot = eltern.palette();
        rot.setColor(QPalette::Window, Qt::red);
        eltern.setPalette(rot);
        eltern.resize(300, 100);
        // The picture panel's font; a label is as wide as its text, and a line high.
        QFont schrift(QStringLiteral("Liberation Sans"));
        schrift.setPixelSize(11);
        schrift.setBold(true);
        eltern.setFont(schrift);
        Beschriftung b(QStringLiteral("20"), &eltern);
        QCOMPARE(b.size(), QSize(13, 13));

        // The new size is there at once, before any event is processed.
        b.setzeText(QStringLiteral("-20000"));
        QCOMPARE(b.size(), QSize(35, 13));
        b.setzeText(QStringLiteral("1"));
        QCOMPARE(b.size(), QSize(7, 13));

        // Opaque: the parent's red does not show through the label's corners.
        const QImage bild = eltern.grab().toImage();
        QCOMPARE(bild.pixelColor(b.width() + 5, 1), QColor(Qt::red));
        QVERIFY(bild.pixelColor(0, 0) != QColor(Qt::red));
        QVERIFY(bild.pixelColor(b.width() - 1, b.height() - 1) != QColor(Qt::red));
    }
};

QTEST_MAIN(TestBeschriftung)
#include "test_beschriftung.moc"
