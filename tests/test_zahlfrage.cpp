// SPDX-License-Identifier: GPL-3.0-or-later
// A number asked for within a range: one outside is answered with the range and asked for
// again, as the input fields do; the photo's scale takes its length so.
#include "Hauptprogramm/form1.h"
#include "experiment/fotomessung.h"
#include "experiment/zahlfrage.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/dateiausgabe.h"
#include "modell/fotomassstab.h"
#include "schnittstelle/hauptfenster.h"
#include "testhilfe.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers the number questions from a list, then cancels, and keeps what stood in the field.
struct Zahlantworten {
    // The current question function is saved before the body replaces it, so the destructor can
    // put it back.
    Zahlantworten()
        : m_zahl(Zahlfrage())
    {
        // The function holds a pointer to this object and must not be called after its end. Of the
        // arguments it records only the text offered in the field.
        Zahlfrage() = [this](QWidget*, const QString&, const QString&, const QString& v) {
            vorschlaege.append(v);
            // An exhausted list answers as a cancel. Without that, a caller that repeats its
            // question after each refusal would never finish.
            return zahlen.isEmpty() ? std::nullopt : zahlen.takeFirst();
        };
    }
    ~Zahlantworten() { Zahlfrage() = m_zahl; }
    // A copy would not be the object the installed function points to, and its destructor would
    // restore the old function too early.
    Zahlantworten(const Zahlantworten&) = delete;
    Zahlantworten& operator=(const Zahlantworten&) = delete;

    QList<std::optional<double>> zahlen;
    QStringList vorschlaege;

private:
    Zahlabfrage m_zahl;
};

} // namespace

using Antworten = QList<std::optional<double>>;
// Lets the list of answers serve as a column type in the test data. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Antworten)

class TestZahlfrage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { Grundzustand(); }

    void bereich_data()
    {
        QTest::addColumn<Antworten>("antworten");
        QTest::addColumn<double>("zahl"); // 0: none
        QTest::addColumn<int>("meldungen");
        // Both limits belong to the range: they are accepted without a message.
        QTest::newRow("least") << Antworten{StreckeMinCm} << StreckeMinCm << 0;
        QTest::newRow("most") << Antworten{StreckeMaxCm} << StreckeMaxCm << 0;
        QTest::newRow("cancelled") << Antworten{} << 0.0 << 0;
        // Would underflow the scale to 0.
        QTest::newRow("least double, then cancelled") << Antworten{5e-324} << 0.0 << 1;
        // 0.099 and 100000.5 are each refused with a message, then 50 is accepted: three
        // questions, two messages.
        QTest::newRow("below, above, then within")
            << Antworten{0.099, 100'000.5, 50.0} << 50.0 << 2;
    }
    void bereich()
    {
        QFETCH(Antworten, antworten);
        QFETCH(double, zahl);
        QFETCH(int, meldungen);
        Meldungsfaenger faenger;
        Zahlantworten fragen;
        // The questions use up this copy. The fetched list stays whole for the comparison with the
        // suggestions below.
        fragen.zahlen = antworten;
        const std::optional<double> antwort =
            ZahlZwischen(StreckeMinCm, StreckeMaxCm, nullptr, QStringLiteral("Titel"),
                         QStringLiteral("Frage"), QStringLiteral("vorher"));
        // A cancel is compared as 0, which no accepted answer can be, as the range starts above
        // it.
        QCOMPARE(antwort.value_or(0), zahl);
        QCOMPARE(faenger.meldungen.size(), meldungen);
        for (const Meldungsfaenger::Meldung& m : std::as_const(faenger.meldungen)) {
            QCOMPARE(m.titel, QStringLiteral("Titel"));
            QCOMPARE(m.text,
                     QStringLiteral("Der Wert muß zwischen %1 und %2 liegen!")
                         .arg(QLocale().toString(0.1), QLocale().toString(100'000.0, 'f', 0)));
        }
        // Asked again with the number refused in the field.
        QCOMPARE(fragen.vorschlaege.value(0), QStringLiteral("vorher"));
        // Question i follows the refusal of answer i - 1, so that answer exists and holds a
        // number. This also covers a last question that was cancelled.
        for (int i = 1; i < fragen.vorschlaege.size(); ++i)
            QCOMPARE(fragen.vorschlaege[i], QLocale().toString(*antworten[i - 1]));
    }

    // The photo's scale takes no length outside the range.
    void massstab()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("foto.png"));
        QImage foto(200, 100, QImage::Format_RGB32);
        foto.fill(Qt::darkBlue);
        QVERIFY(foto.save(datei));
        Lauf lauf;
        TForm1& form = *lauf.f;
        auto* messung = form.findChild<Fotomessung*>();
        QVERIFY(messung);
        const Oeffnungswahl vorher = Oeffnungsauswahl();
        // The file dialog is replaced for this one action only and put back right after it, since
        // the function refers to the local path.
        Oeffnungsauswahl() = [&datei](QWidget*, const QString&, const QString&) { return datei; };
        AktionNamens(form, QStringLiteral("F&oto öffnen …"))->trigger();
        Oeffnungsauswahl() = vorher;
        Zahlantworten fragen;
        // One round of setting the scale: new answers, the menu action, then clicks on two points
        // 100 pixels apart. Assigning the list discards whatever an earlier round left over.
        const auto setze = [&](const Antworten& antworten) {
            fragen.zahlen = antworten;
            AktionNamens(form, QStringLiteral("Foto-&Maßstab festlegen"))->trigger();
            QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(110, 10));
        };
        // The tiny length is refused, then the empty list cancels the repeated question: one
        // message and no scale.
        setze({5e-324});
        QCOMPARE(lauf.meldungen.meldungen.size(), 1);
        QVERIFY(!messung->hatMassstab());
        // One million is above the limit and is refused, 50 is accepted. The message count runs on
        // from the first round, hence 2.
        setze({1e6, 50.0});
        QCOMPARE(lauf.meldungen.meldungen.size(), 2);
        QVERIFY(messung->hatMassstab());
        // A missing scale would count as 0 here and fail, as would one that had shrunk to 0.
        QVERIFY(messung->cmJeFotopixel().value_or(0) > 0);
    }
};

// The form and the simulated mouse clicks need a full widget application.
QTEST_MAIN(TestZahlfrage)
#include "test_zahlfrage.moc"
