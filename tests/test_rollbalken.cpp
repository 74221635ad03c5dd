// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll bar as the window relies on it: its change events, and how it moves when its
// arrows, its trough and its thumb are used with the window's style.
#include "hilfsmittel/fensterstil.h"

#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

class Rollbalken : public QScrollBar
{
public:
    // A bar as the window lays them out, with its style, and wide enough to hit its parts
    // with the mouse.
    Rollbalken(QWidget* fenster, int min, int max, int wert)
        : QScrollBar(Qt::Horizontal, fenster)
    {
        setStyle(new Fensterstil(fenster));
        setGeometry(0, 0, 197, 18);
        setRange(min, max);
        setSingleStep(1);
        setPageStep(10);
        setValue(wert);
    }
    // The middle of one part of the bar, as the style lays it out.
    QPoint Mitte(QStyle::SubControl teil)
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, teil, this).center();
    }
};

} // namespace

class TestRollbalken : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rollbalkenSetzen()
    {
        // The change event comes at once and only for a real change of the clamped value.
        QScrollBar balken(Qt::Horizontal);
        balken.setRange(1, 100);
        balken.setValue(10);
        QList<int> werte;
        connect(&balken, &QScrollBar::valueChanged, [&](int v) { werte.append(v); });

        balken.setValue(11);
        QCOMPARE(werte, QList<int>{11});
        balken.setValue(11);
        QCOMPARE(werte, QList<int>{11});
        balken.setValue(500);
        QCOMPARE(balken.value(), 100);
        QCOMPARE(werte, (QList<int>{11, 100}));
        balken.setValue(101);
        QCOMPARE(werte.size(), 2);
        balken.setValue(-7);
        QCOMPARE(balken.value(), 1);
        QCOMPARE(werte, (QList<int>{11, 100, 1}));
    }

    void rollbalkenVerschachtelt()
    {
        // A handler that sets another bar runs that bar's handler inside its own call.
        QScrollBar a(Qt::Horizontal), b(Qt::Horizontal);
        QStringList ablauf;
        connect(&a, &QScrollBar::valueChanged, [&](int v) {
            ablauf.append(QStringLiteral("a an"));
            b.setValue(v * 2);
            ablauf.append(QStringLiteral("a aus"));
        });
        connect(&b, &QScrollBar::valueChanged, [&] { ablauf.append(QStringLiteral("b")); });
        a.setValue(5);
        QCOMPARE(ablauf, (QStringList{"a an", "b", "a aus"}));
    }

    void rollbalkenBedienen_data()
    {
        QTest::addColumn<int>("teil");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << 50 << 51;
        QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << 50 << 49;
        QTest::newRow("trough right") << int(QStyle::SC_ScrollBarAddPage) << 50 << 60;
        QTest::newRow("trough left") << int(QStyle::SC_ScrollBarSubPage) << 50 << 40;
        QTest::newRow("arrow at the maximum") << int(QStyle::SC_ScrollBarAddLine) << 100 << 100;
        QTest::newRow("trough near the maximum") << int(QStyle::SC_ScrollBarAddPage) << 95 << 100;
        QTest::newRow("trough near the minimum") << int(QStyle::SC_ScrollBarSubPage) << 4 << 1;
    }
    void rollbalkenBedienen()
    {
        // Arrows step by 1, the trough by 10, never beyond the range.
        QFETCH(int, teil);
        QFETCH(int, start);
        QFETCH(int, erwartet);
        QWidget fenster;
        auto* balken = new Rollbalken(&fenster, 1, 100, start);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QList<int> werte;
        connect(balken, &QScrollBar::valueChanged, [&](int v) { werte.append(v); });

        const QPoint wo = balken->Mitte(QStyle::SubControl(teil));
        QTest::mousePress(balken, Qt::LeftButton, Qt::NoModifier, wo);
        QCOMPARE(balken->value(), erwartet);
        QTest::mouseRelease(balken, Qt::LeftButton, Qt::NoModifier, wo);
        QCOMPARE(balken->value(), erwartet);
        QCOMPARE(werte, erwartet == start ? QList<int>{} : QList<int>{erwartet});
    }

    void rollbalkenZiehen()
    {
        // Dragging the thumb reports each new position while the button is held.
        QWidget fenster;
        auto* balken = new Rollbalken(&fenster, 10, 1000, 10);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QList<int> werte;
        connect(balken, &QScrollBar::valueChanged, [&](int v) { werte.append(v); });

        QPoint wo = balken->Mitte(QStyle::SC_ScrollBarSlider);
        QTest::mousePress(balken, Qt::LeftButton, Qt::NoModifier, wo);
        for (int i = 0; i < 3; ++i) {
            wo += QPoint(20, 0);
            QTest::mouseMove(balken, wo);
            QCOMPARE(werte.size(), i + 1);
            QCOMPARE(balken->value(), werte.back());
        }
        QTest::mouseRelease(balken, Qt::LeftButton, Qt::NoModifier, wo);
        QCOMPARE(werte.size(), 3);
        QVERIFY(werte[0] > 10 && werte[1] > werte[0] && werte[2] > werte[1]);
    }
};

QTEST_MAIN(TestRollbalken)
#include "test_rollbalken.moc"
