// SPDX-License-Identifier: GPL-3.0-or-later
// The edit field as the window relies on it: when it reports a changed text.
#include <QLineEdit>
#include <QTest>

class TestEingabefeld : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eingabefeldSetzen()
    {
        // The change event comes at once for a different text, even when never shown.
        QLineEdit feld;
        QStringList texte;
        connect(&feld, &QLineEdit::textChanged, [&](const QString& t) { texte.append(t); });
        feld.setText(QStringLiteral("200"));
        QCOMPARE(texte, QStringList{"200"});
        feld.setText(QStringLiteral("200"));
        QCOMPARE(texte.size(), 1);
        feld.setText(QString());
        QCOMPARE(texte, (QStringList{"200", ""}));
        QTest::keyClicks(&feld, QStringLiteral("7"));
        QCOMPARE(texte, (QStringList{"200", "", "7"}));
    }
};

QTEST_MAIN(TestEingabefeld)
#include "test_eingabefeld.moc"
