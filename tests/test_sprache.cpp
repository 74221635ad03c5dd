// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own windows speak the program's language: the save dialog's buttons and labels.
#include "hilfsmittel/dateiausgabe.h"
#include "modell/sprache.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Opens the program's save dialog once per language and checks that Qt's own texts in it are
// translated. Each data row gives a region, a language and the expected words. The test installs
// the language first and then opens the dialog, whose call returns only after the dialog has
// closed. A timer therefore reads the texts while the dialog is open and closes it, and the
// comparisons follow on the collected lists.
class TestSprache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void speicherdialog_data();
    void speicherdialog();
};

void TestSprache::speicherdialog_data()
{
    QTest::addColumn<QString>("gebiet");
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("speichern");
    QTest::addColumn<QString>("abbrechen");
    QTest::addColumn<QString>("dateiname");
    QTest::newRow("deutsch") << "de_DE"
                             << "de-DE"
                             << "Speichern"
                             << "Abbrechen"
                             << "Dateiname:";
    QTest::newRow("englisch") << "en_GB"
                              << "en-GB"
                              << "Save"
                              << "Cancel"
                              << "File name:";
}

void TestSprache::speicherdialog()
{
    QFETCH(QString, gebiet);
    QFETCH(QString, sprache);
    QFETCH(QString, speichern);
    QFETCH(QString, abbrechen);
    QFETCH(QString, dateiname);
    Sprache gewaehlt(gebiet, {sprache});
    gewaehlt.installiere();

    QStringList knoepfe;
    QStringList beschriftungen;
    QTimer nachsehen;
    // Runs inside the dialog's own event loop. While no file dialog is the active modal widget it
    // does nothing, and the next tick looks again 10 ms later.
    connect(&nachsehen, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The ampersand marks the shortcut letter, so "&Save" has to become "Save" before it can
        // match a row.
        for (const QPushButton* knopf : dialog->findChildren<QPushButton*>())
            knoepfe << knopf->text().remove(QLatin1Char('&'));
        for (const QLabel* beschriftung : dialog->findChildren<QLabel*>())
            beschriftungen << beschriftung->text().remove(QLatin1Char('&'));
        // Ends the modal call below; without it the test would wait for a user.
        dialog->reject();
    });
    nachsehen.start(10);
    // A rejected dialog must give an empty file name.
    QCOMPARE(Speicherdialog(nullptr, QStringLiteral("Bild speichern"), QStringLiteral("wurf.png"),
                            QStringLiteral("PNG (*.png)"), QStringLiteral("png")),
             QString());
    QVERIFY2(knoepfe.contains(speichern), qPrintable(knoepfe.join(QLatin1String(", "))));
    QVERIFY2(knoepfe.contains(abbrechen), qPrintable(knoepfe.join(QLatin1String(", "))));
    QVERIFY2(beschriftungen.contains(dateiname),
             qPrintable(beschriftungen.join(QLatin1String(", "))));
}

QTEST_MAIN(TestSprache)
#include "test_sprache.moc"
