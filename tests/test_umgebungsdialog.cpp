// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Umgebung" with a ball of one's own: its fields, typing into them chooses it, and
// the k they give is shown as they are typed.
#include "unterricht/umgebungsdialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestUmgebungsdialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void eigenerBall()
    {
        Umgebungsdialog dialog(Umgebung{}, nullptr);
        QAbstractButton* ball = dialog.luftwahl()->button(int(Luft::ball));
        QVERIFY(ball);
        QCOMPARE(ball->text(), QStringLiteral("eigener Ball:"));
        QVERIFY(dialog.luftwahl()->button(int(Luft::ohne))->isChecked());
        QCOMPARE(dialog.masseFeld()->accessibleName(), QStringLiteral("Masse in g"));
        QCOMPARE(dialog.durchmesserFeld()->accessibleName(), QStringLiteral("Durchmesser in mm"));
        QCOMPARE(dialog.cwFeld()->accessibleName(), QStringLiteral("c_w"));
        QCOMPARE(dialog.masseFeld()->text(), QString());
        QCOMPARE(dialog.cwFeld()->text(), QStringLiteral("0,45"));
        QCOMPARE(dialog.ballK()->text(), QStringLiteral("k = –"));
        QPushButton* ok = dialog.knoepfe()->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());

        // Typing chooses the ball; without its diameter it is none yet.
        QTest::keyClicks(dialog.masseFeld(), QStringLiteral("57"));
        QVERIFY(ball->isChecked());
        QVERIFY(!ok->isEnabled());
        QCOMPARE(dialog.ballK()->text(), QStringLiteral("k = –"));
        QTest::keyClicks(dialog.durchmesserFeld(), QStringLiteral("67"));
        QCOMPARE(dialog.ballK()->text(), QStringLiteral("k = 0,0167 1/m"));
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.umgebung(), std::optional(Umgebung{erdG, Luft::ball, 0, {57, 67, 0.45}}));

        // A k beyond a k of one's own is shown, and turns "OK" off.
        dialog.masseFeld()->clear();
        QTest::keyClicks(dialog.masseFeld(), QStringLiteral("2"));
        dialog.durchmesserFeld()->clear();
        QTest::keyClicks(dialog.durchmesserFeld(), QStringLiteral("300"));
        dialog.cwFeld()->clear();
        QTest::keyClicks(dialog.cwFeld(), QStringLiteral("0,5"));
        QCOMPARE(dialog.ballK()->text(), QStringLiteral("k = 10,6 1/m, mehr als 10"));
        QVERIFY(!ok->isEnabled());
        QVERIFY(!dialog.umgebung());

        // Another ball leaves the fields as they are, and they no longer count.
        dialog.luftwahl()->button(int(Luft::tennis))->click();
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.umgebung(), std::optional(Umgebung{erdG, Luft::tennis}));
    }

    // A world with a ball of one's own opens with its values.
    void oeffnetMitBall()
    {
        const Umgebung welt{162, Luft::ball, 0, {2.7, 40, 0.6}};
        Umgebungsdialog dialog(welt, nullptr);
        QVERIFY(dialog.luftwahl()->button(int(Luft::ball))->isChecked());
        QCOMPARE(dialog.masseFeld()->text(), QStringLiteral("2,7"));
        QCOMPARE(dialog.durchmesserFeld()->text(), QStringLiteral("40"));
        QCOMPARE(dialog.cwFeld()->text(), QStringLiteral("0,6"));
        QCOMPARE(dialog.ballK()->text(), QStringLiteral("k = 0,168 1/m"));
        QCOMPARE(dialog.umgebung(), std::optional(welt));
    }
};

QTEST_MAIN(TestUmgebungsdialog)
#include "test_umgebungsdialog.moc"
