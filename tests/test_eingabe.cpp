// SPDX-License-Identifier: GPL-3.0-or-later
// The checked entry with its message boxes.
#include "hilfsmittel/eingabe.h"
#include "testhilfe.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Runs PruefeEingabe on one field per table row and checks the returned number, the status code,
// the boxes shown, the untouched text and the focus. The rows supply text, bounds and the expected
// boxes in order. A Meldungsfaenger records the boxes, and Box joins title and text the same way
// for the expected and recorded ones, so one list comparison covers number, order and wording.
QString Box(const QString& titel, const QString& text)
{
    return titel + QStringLiteral(": ") + text;
}

QString Syntaxbox()
{
    return Box(QStringLiteral("fehlerhafte Eingabe"), QStringLiteral("Fehler im Ausdruck"));
}

QString Bereichsbox(int min, int max)
{
    return Box(QStringLiteral("Falscher Wertebereich"),
               QStringLiteral("Der Wert muß zwischen %1 und %2 liegen!").arg(min).arg(max));
}

} // namespace

class TestEingabe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pruefen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("boxen");

        QTest::newRow("valid") << "45" << 0 << 90 << 45 << 0 << QStringList{};
        QTest::newRow("at min") << "10" << 10 << 100000 << 10 << 0 << QStringList{};
        QTest::newRow("at max") << "100000" << 10 << 100000 << 100000 << 0 << QStringList{};
        QTest::newRow("empty, min above 0")
            << "" << 10 << 100000 << 0 << -1 << QStringList{Syntaxbox(), Bereichsbox(10, 100000)};
        // The value left by an empty text is 0. That lies inside 0 to 90, so the syntax box stands
        // alone and the code stays 1; with a minimum of 10 the range box follows and -1 replaces
        // the code.
        QTest::newRow("empty, 0 to 90") << "" << 0 << 90 << 0 << 1 << QStringList{Syntaxbox()};
        QTest::newRow("-5") << "-5" << 0 << 90 << -5 << -1 << QStringList{Bereichsbox(0, 90)};
        QTest::newRow("12.5") << "12.5" << 0 << 90 << 12 << 3 << QStringList{Syntaxbox()};
        QTest::newRow("200 in 1 to 100")
            << "200" << 1 << 100 << 200 << -1 << QStringList{Bereichsbox(1, 100)};
        // The expected number is the text without its last digit, 214748364. It is above 100000,
        // so the syntax box is followed by the range box and the code ends as -1.
        QTest::newRow("too big for 32 bits") << "2147483648" << 0 << 100000 << 214748364 << -1
                                             << QStringList{Syntaxbox(), Bereichsbox(0, 100000)};
        QTest::newRow("negative bounds")
            << "9" << -5 << 5 << 9 << -1 << QStringList{Bereichsbox(-5, 5)};
        QTest::newRow("hex") << "$10" << 0 << 90 << 16 << 0 << QStringList{};
    }

    void pruefen()
    {
        QFETCH(QString, text);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, zahl);
        QFETCH(int, code);
        QFETCH(QStringList, boxen);

        Meldungsfaenger faenger;
        QWidget fenster;
        auto* anderes = new QLineEdit(&fenster);
        auto* feld = new QLineEdit(text, &fenster);
        auto* anordnung = new QVBoxLayout(&fenster);
        anordnung->addWidget(anderes);
        anordnung->addWidget(feld);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        // The focus starts in the other field, so finding it in feld after a box proves that the
        // call moved it there.
        anderes->setFocus();

        // No row expects 12345, so a call that leaves status unwritten fails the comparison.
        std::int32_t status = 12345;
        QCOMPARE(PruefeEingabe(feld, min, max, status), zahl);
        QCOMPARE(status, code);
        QStringList gezeigt;
        for (const auto& m : faenger.meldungen) {
            gezeigt << Box(m.titel, m.text);
            QCOMPARE(m.symbol, QMessageBox::Critical);
            QCOMPARE(m.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY(!m.hatEigentuemer);
        }
        QCOMPARE(gezeigt, boxen);
        QCOMPARE(feld->text(), text);
        // The field is the window's focus, whether or not the window is active again yet.
        if (!boxen.isEmpty())
            QCOMPARE(fenster.focusWidget(), feld);
    }
};

QTEST_MAIN(TestEingabe)
#include "test_eingabe.moc"
