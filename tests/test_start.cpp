// SPDX-License-Identifier: GPL-3.0-or-later
// Smoke test: the window opens with the first picture.
#include "Hauptprogramm/form1.h"
#include "testhilfe.h"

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
};

QTEST_MAIN(TestStart)
#include "test_start.moc"
