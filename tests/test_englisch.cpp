// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English: no German left anywhere the user reads or hears, and every caption
// fits its control.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/abbildung.h"
#include "hilfsmittel/eingabe.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"
#include "testhilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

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

// Texts that read the same in both languages: the name, "Stop", numbers and units.
bool IstSprachneutral(const QString& text)
{
    static const QRegularExpression zahlMitEinheit(QStringLiteral("^[-0-9.,() /]*(cm)?$"));
    return text == QStringLiteral("Parabolix") || text == QStringLiteral("Stop") ||
           zahlMitEinheit.match(text).hasMatch();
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

// How many pixels a caption needs beyond its control (0 or less: it fits), from the control's
// font and the style's margins. Self-sizing labels must stay inside their panel.
int Ueberstand(const QWidget* w)
{
    const QStyle* stil = w->style();
    const auto breite = [w](const QString& text) {
        return w->fontMetrics().size(Qt::TextShowMnemonic, text).width();
    };
    if (const auto* k = qobject_cast<const QCheckBox*>(w))
        return stil->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
               stil->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) + breite(k->text()) -
               w->width();
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        const int symbol = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return breite(b->text()) + symbol + stil->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
               2 * stil->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) - w->width();
    }
    if (const auto* t = qobject_cast<const QToolButton*>(w))
        return t->sizeHint().width() - w->width();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->minimumSizeHint().width() - w->width();
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty()) {
        const int noetig = l->sizeHint().width();
        return std::max(noetig - l->width(), l->x() + noetig - l->parentWidget()->width());
    }
    return 0;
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

    void hilfetextBehaeltSeineZeilen()
    {
        const int deutsch = NeuesFenster(false)->Memo1->toPlainText().count(QLatin1Char('\n'));
        QCoreApplication::installTranslator(&m_englisch);
        QCOMPARE(NeuesFenster(false)->Memo1->toPlainText().count(QLatin1Char('\n')), deutsch);
    }

    void keinDeutschInMeldungen()
    {
        const QList<Fundstelle> deutsch = Meldungstexte();
        QCOMPARE(deutsch.size(), 8);
        QCoreApplication::installTranslator(&m_englisch);
        const QList<Fundstelle> englisch = Meldungstexte();
        PruefeUebersetzt(deutsch, englisch);
        QCOMPARE(englisch[3].text, QStringLiteral("The value must lie between 0 and 90!"));
    }

    void beschriftungenPassen()
    {
        QCoreApplication::installTranslator(&m_englisch);
        auto f = NeuesFenster();
        for (const QWidget* w : f->Panel2->findChildren<QWidget*>()) {
            const int zuviel = Ueberstand(w);
            QVERIFY2(zuviel <= 0,
                     qPrintable(QStringLiteral("%1 (%2): %3 Pixel zu breit")
                                    .arg(QString::fromLatin1(w->metaObject()->className()),
                                         w->accessibleName())
                                    .arg(zuviel)));
        }
    }

private:
    QTranslator m_englisch;
};

QTEST_MAIN(TestEnglisch)
#include "test_englisch.moc"
