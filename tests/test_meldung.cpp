// SPDX-License-Identifier: GPL-3.0-or-later
// The error message box.
#include "hilfsmittel/meldung.h"
#include "testhilfe.h"

#include <QTest>
#include <QWidget>

class TestMeldung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zeigeFehler()
    {
        QWidget aktivesFenster;
        aktivesFenster.show();
        Meldungsfaenger faenger;
        bool modal = false;
        faenger.beimOeffnen = [&](QMessageBox& box) { modal = box.isModal(); };
        ZeigeFehler(QStringLiteral("Fehler im Ausdruck"), QStringLiteral("Text äöü"));
        QCOMPARE(faenger.meldungen.size(), 1);
        const Meldungsfaenger::Meldung& m = faenger.meldungen.front();
        QCOMPARE(m.titel, QStringLiteral("Fehler im Ausdruck"));
        QCOMPARE(m.text, QStringLiteral("Text äöü"));
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QCOMPARE(m.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!m.hatEigentuemer);
        QVERIFY(modal);
    }
};

QTEST_MAIN(TestMeldung)
#include "test_meldung.moc"
