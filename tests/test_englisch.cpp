// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English: no German left anywhere the user reads or hears, and every caption
// fits its control.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/hilfetext.h"
#include "Hauptprogramm/szene.h"
#include "ausgabe/arbeitsblatt.h"
#include "ausgabe/ausgabe.h"
#include "ausgabe/vektorbild.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/eingabe.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/abbildung.h"
#include "modell/ausgabetext.h"
#include "modell/kennwerte.h"
#include "modell/vorhersage.h"
#include "testhilfe.h"
#include "unterricht/bildmenue.h"
#include "unterricht/vorhersageuebung.h"
#include "unterricht/wurfvergleichmenue.h"
#include "unterricht/zielwurf.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct Fundstelle {
    QString wo;
    QString text;
};

// Every text of the window a user reads or a screen reader speaks: captions and contents of
// the shown controls, the help text, tool tips, accessible names and descriptions. The
// placeholders of hidden labels are never seen and left out.
QList<Fundstelle> Fenstertexte(TForm1& f)
{
    QList<Fundstelle> texte;
    const auto neu = [&texte](const QWidget* w, const char* was, const QString& text) {
        if (!text.trimmed().isEmpty())
            texte.append({QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                              QString::fromLatin1(was),
                          text});
    };
    QList<QWidget*> alle = f.findChildren<QWidget*>();
    alle.prepend(&f);
    for (const QWidget* w : std::as_const(alle)) {
        neu(w, "windowTitle", w->windowTitle());
        neu(w, "toolTip", w->toolTip());
        neu(w, "accessibleName", w->accessibleName());
        neu(w, "accessibleDescription", w->accessibleDescription());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            neu(w, "text", b->text());
        if (const auto* l = qobject_cast<const QLabel*>(w); l && l->isVisibleTo(&f))
            neu(w, "text", l->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w))
            neu(w, "title", g->title());
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            neu(w, "text", e->text());
        if (const auto* m = qobject_cast<const QPlainTextEdit*>(w))
            neu(w, "text", m->toPlainText());
    }
    return texte;
}

// Each of the program's message boxes once: the two of the checked entry, the bounds guard
// and the missing timer.
QList<Fundstelle> Meldungstexte()
{
    Meldungsfaenger faenger;
    {
        QLineEdit feld;
        std::int32_t code = 0;
        feld.setText(QStringLiteral("12a"));
        PruefeEingabe(&feld, 0, 90, code);
        feld.setText(QStringLiteral("200"));
        PruefeEingabe(&feld, 0, 90, code);
    }
    {
        Testuhr uhr;
        auto f = NeuesFenster();
        f->T_Uhr->starten = [](QTimer&, int) { return false; };
        f->BB_los->click();
        SetzeGrenzenX(3, 3);
        xWelt(100);
    }

    QList<Fundstelle> texte;
    for (const Meldungsfaenger::Meldung& m : std::as_const(faenger.meldungen))
        texte << Fundstelle{QStringLiteral("Titel"), m.titel}
              << Fundstelle{QStringLiteral("Text"), m.text};
    return texte;
}

// The additions around the picture: its menu, the value table's headers, the printed line
// and the titles and file names of the save dialogs.
QList<Fundstelle> Zusatztexte()
{
    auto f = NeuesFenster();
    QList<Fundstelle> texte;
    for (const QAction* a : f->findChild<Bildmenue*>()->menue()->actions()) {
        if (!a->isSeparator())
            texte << Fundstelle{QStringLiteral("Menü"), a->text()};
    }
    Bildmenue& menue = *f->findChild<Bildmenue*>();
    for (const QAction* a :
         Wurfvergleichmenue(Anschluss(*f), nullptr, menue.vergleich(), f.get())->actions())
        texte << Fundstelle{QStringLiteral("Würfe vergleichen"), a->text()};
    texte << Fundstelle{QStringLiteral("Ziel"), Zielwurf::Anweisungstext()};
    for (const QString& kopf : Spaltenkoepfe())
        texte << Fundstelle{QStringLiteral("Spaltenkopf"), kopf};
    texte << Fundstelle{QStringLiteral("Vorhersage"), Vorhersageuebung::Anweisungstext()}
          << Fundstelle{QStringLiteral("Urteil"), Vorhersageurteil(150, 176.3)}
          << Fundstelle{QStringLiteral("Urteil"), Vorhersageurteil(176, 176.3)};
    texte << Fundstelle{QStringLiteral("Druckzeile"),
                        Parameterzeile(Parameterwerte(Szene), QDate(2026, 12, 15))};
    texte << Fundstelle{QStringLiteral("Kennwerte"), Wurfzeile(Parameterwerte(Szene))};

    {
        const Dateiantwort antwort;
        BildSpeichern(Anschluss(*f));
        MesswerteSpeichern(Anschluss(*f));
        VektorbildSpeichern(Anschluss(*f));
        for (qsizetype i = 0; i < antwort.titel.size(); ++i)
            texte << Fundstelle{QStringLiteral("Dialogtitel"), antwort.titel.at(i)}
                  << Fundstelle{QStringLiteral("Dateityp"), antwort.filter.at(i)}
                  << Fundstelle{QStringLiteral("Dateiname"), antwort.vorschlaege.at(i)};
    }
    const Vorschauanzeige vorher = Arbeitsblattanzeige();
    Arbeitsblattanzeige() = [&texte](QPrintPreviewDialog& vorschau) {
        texte << Fundstelle{QStringLiteral("Arbeitsblatt"), vorschau.windowTitle()};
        if (const auto* k = vorschau.findChild<QCheckBox*>())
            texte << Fundstelle{QStringLiteral("Arbeitsblatt"), k->text()};
    };
    ArbeitsblattDrucken(Anschluss(*f));
    Arbeitsblattanzeige() = vorher;
    return texte;
}

// The words of an SVG document, one text element a line.
QString SvgText(const QByteArray& svg)
{
    QString text;
    QXmlStreamReader leser(svg);
    while (!leser.atEnd()) {
        if (leser.readNext() == QXmlStreamReader::StartElement && leser.name() == u"text")
            text += leser.readElementText(QXmlStreamReader::IncludeChildElements) + u'\n';
    }
    return text;
}

// What the vector picture and the worksheet's page say, as SVG text.
QString Papiertexte()
{
    auto f = NeuesFenster();
    const QDate datum(2026, 12, 15);
    QString text = SvgText(Vektorbild(Anschluss(*f).Stand(), Vektorformat::Svg, datum));
    QByteArray blatt;
    QBuffer puffer(&blatt);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setResolution(254);
    svg.setSize(QSize(2100, 2970));
    {
        QPainter maler(&svg);
        MaleArbeitsblatt(maler, QRectF(150, 150, 1800, 2670), 10, Anschluss(*f).Stand(), false,
                         datum);
    }
    return text + SvgText(blatt);
}

// Texts that read the same in both languages: the name, "Stop", numbers and units, and the
// headers "t in s", "x in cm" and "vx in cm/s".
bool IstSprachneutral(const QString& text)
{
    static const QRegularExpression zahlMitEinheit(QStringLiteral("^[-0-9.,() /]*(cm)?$"));
    static const QRegularExpression groesse(QStringLiteral("^(t in s|x in cm|vx in cm/s)$"));
    return text == QStringLiteral("Parabolix") || groesse.match(text).hasMatch() ||
           text == QStringLiteral("Stop") || zahlMitEinheit.match(text).hasMatch();
}

// `englisch` must differ from `deutsch` unless the text is the same in both languages, and must
// hold no letter or quotation mark that only German uses.
void PruefeUebersetzt(const QList<Fundstelle>& deutsch, const QList<Fundstelle>& englisch)
{
    QCOMPARE(englisch.size(), deutsch.size());
    static const QRegularExpression deutscheZeichen(QStringLiteral("[äöüÄÖÜß„“]"));
    for (qsizetype i = 0; i < deutsch.size(); ++i) {
        const QString& de = deutsch[i].text;
        const QString& en = englisch[i].text;
        QCOMPARE(englisch[i].wo, deutsch[i].wo);
        QVERIFY2(en != de || IstSprachneutral(de),
                 qPrintable(deutsch[i].wo + QStringLiteral(" unübersetzt: ") + de));
        QVERIFY2(!deutscheZeichen.match(en).hasMatch(),
                 qPrintable(deutsch[i].wo + QStringLiteral(" deutsch: ") + en));
    }
}

} // namespace

class TestEnglisch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_englisch.load(QStringLiteral(":/i18n/parabolix_en.qm"))); }

    void cleanup() { QCoreApplication::removeTranslator(&m_englisch); }

    void keinDeutschImFenster()
    {
        const QList<Fundstelle> deutsch = Fenstertexte(*NeuesFenster());
        QCoreApplication::installTranslator(&m_englisch);
        auto f = NeuesFenster();
        const QList<Fundstelle> englisch = Fenstertexte(*f);
        PruefeUebersetzt(deutsch, englisch);
        if (QTest::currentTestFailed())
            return;

        // The captions the user is told about, and Alt+H still reaching the help button.
        QCOMPARE(f->BB_Hilfe->text(), QStringLiteral("&Help"));
        QCOMPARE(f->BitBtn1->text(), QStringLiteral("Quit"));
        QCOMPARE(f->BB_loeschen->text(), QStringLiteral("Clear"));
        QCOMPARE(f->BB_los->text(), QStringLiteral("Start!"));
        QCOMPARE(f->BB_Stop->text(), QStringLiteral("Stop"));
        f->E_vgleichf->setFocus();
        QTest::keyClick(f->E_vgleichf, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(f->Memo1->isVisible()); // the accelerator clicks animated, a moment later
    }

    // German keeps its twelve stored lines, then its closing paragraph; English comes in
    // paragraphs. Either breaks them at the field's width, so no line ends after a word or two.
    void hilfetextInAbsaetzen()
    {
        const QStringList deutsch = Hilfetext();
        QCOMPARE(deutsch.at(0),
                 QStringLiteral("Das Programm zeigt die Zerlegung von Wurfbewegungen in eine "));
        QCOMPARE(deutsch.at(10), QStringLiteral("verschoben werden kann."));
        QCOMPARE(deutsch.size(), 14);
        QVERIFY(deutsch.at(12).startsWith(QStringLiteral("Bedienung: ")));
        QVERIFY(
            deutsch.at(12).endsWith(QStringLiteral("\"Hinweis\" blendet diesen Text wieder aus.")));
        QCoreApplication::installTranslator(&m_englisch);
        const QStringList englisch = Hilfetext();
        QCOMPARE(englisch.count(QString()), deutsch.count(QString()));
        QCOMPARE(englisch.size(), 2 * englisch.count(QString()));
        for (const QString& absatz : englisch)
            QVERIFY2(absatz.isEmpty() || !absatz.endsWith(QLatin1Char(' ')), qPrintable(absatz));
        QVERIFY(englisch.at(0).startsWith(QStringLiteral("The program shows how a throw")));
    }

    void keinDeutschInMeldungen()
    {
        const QList<Fundstelle> deutsch = Meldungstexte();
        QCOMPARE(deutsch.size(), 8);
        QCoreApplication::installTranslator(&m_englisch);
        const QList<Fundstelle> englisch = Meldungstexte();
        PruefeUebersetzt(deutsch, englisch);
        QCOMPARE(englisch[1].text, QStringLiteral("Please enter a whole number."));
        QCOMPARE(englisch[3].text, QStringLiteral("Please enter a whole number from 0 to 90."));
    }

    void keinDeutschInDenZusaetzen()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QList<Fundstelle> deutsch = Zusatztexte();
        QCoreApplication::installTranslator(&m_englisch);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QList<Fundstelle> englisch = Zusatztexte();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        PruefeUebersetzt(deutsch, englisch);
    }

    // On paper too: the scale, the title and the table's heads.
    void keinDeutschAufPapier()
    {
        QCoreApplication::installTranslator(&m_englisch);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QString englisch = Papiertexte();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        for (const QString& soll :
             {QStringLiteral("Scale 1 : 10"), QStringLiteral("Strobe photograph of a throw"),
              QStringLiteral("No."), QStringLiteral("Launch speed"), QStringLiteral("Class:")}) {
            QVERIFY2(englisch.contains(soll), qPrintable(soll + QLatin1Char('\n') + englisch));
        }
        static const QRegularExpression deutsch(QStringLiteral("[äöüÄÖÜß„“]|Maßstab|Nr\\."));
        QVERIFY2(!deutsch.match(englisch).hasMatch(), qPrintable(englisch));
    }

    // One word for one thing in every English text: the translations, the English man page,
    // the README and the metainfo. "Los!" is the German button, which only the README and the
    // metainfo, describing the German program, may name.
    void einWortFuerEineSache_data()
    {
        QTest::addColumn<QString>("verworfen");
        QTest::addColumn<bool>("nurEnglisch");
        QTest::newRow("Throw, not Superposition") << "Superposition" << false;
        QTest::newRow("apex height, not peak height") << "peak height" << false;
        QTest::newRow("time of flight, not flight time") << "flight time" << false;
        QTest::newRow("launch angle in °") << "(°)" << false;
        QTest::newRow("x of the apex") << "Apex at" << false;
        QTest::newRow("Start!, not Los!") << "Los!" << true;
    }

    void einWortFuerEineSache()
    {
        QFETCH(QString, verworfen);
        QFETCH(bool, nurEnglisch);
        const auto lies = [](const QString& name) {
            QFile datei(QStringLiteral(PARABOLIX_QUELLEN "/") + name);
            return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
        };
        QStringList texte;
        QXmlStreamReader ts(lies(QStringLiteral("translations/parabolix_en.ts")));
        while (!ts.atEnd())
            if (ts.readNext() == QXmlStreamReader::StartElement &&
                ts.name() == QLatin1String("translation"))
                texte << ts.readElementText();
        QVERIFY(texte.size() > 100);
        texte << lies(QStringLiteral("data/parabolix.en.1.in"));
        if (!nurEnglisch)
            texte << lies(QStringLiteral("README.md"))
                  << lies(QStringLiteral("data/de.parabolix.Parabolix.metainfo.xml"));
        for (const QString& text : std::as_const(texte))
            QVERIFY2(!text.contains(verworfen), qPrintable(text));
    }

    void beschriftungenPassen()
    {
        QCoreApplication::installTranslator(&m_englisch);
        auto f = NeuesFenster();
        const QStringList zuBreit = UeberstehendeBeschriftungen(*f);
        QVERIFY2(zuBreit.isEmpty(), qPrintable(zuBreit.join(QLatin1Char('\n'))));
    }

private:
    QTranslator m_englisch;
};

QTEST_MAIN(TestEnglisch)
#include "test_englisch.moc"
