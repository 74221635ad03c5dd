// SPDX-License-Identifier: GPL-3.0-or-later
#include "testhilfe.h"

#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/leinwand.h"
#include "hilfsmittel/stoppuhr.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/messwerte.h"
#include "programm/ausstattung.h"
#include "unterricht/vorhersageuebung.h"
#include "zugang/bildbeschreiber.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolButton>
#include <cmath>

// Lets tests drive the real main window without a user: it builds a window from reset global
// state, steps a run by hand, answers message boxes and file dialogs, and reads back pixels,
// captions, files and GIF frames. In a run the test clock is set first and the timer's tick
// emitted after it, so the window works with exactly the time the test gave. The stopwatch counter
// and the save dialog are process-wide hooks that a fixture takes over in its constructor and
// gives up in its destructor. Fixtures for the same hook must therefore go in the reverse order of
// their making.
Meldungsfaenger::Meldungsfaenger()
{
    // An interval of 0 fires whenever the event loop is idle, also in the nested loop of an open
    // box. That is how Pruefe() gets to run while the code that opened the box is still waiting.
    m_takt.setInterval(0);
    connect(&m_takt, &QTimer::timeout, this, &Meldungsfaenger::Pruefe);
    m_takt.start();
}

Meldungsfaenger::~Meldungsfaenger() = default;

void Meldungsfaenger::Pruefe()
{
    // Counted before anything is closed, since one pass answers only the active modal box.
    int offen = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            ++offen;
    }
    hoechstensGleichzeitig = std::max(hoechstensGleichzeitig, offen);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    Meldung m;
    m.titel = box->windowTitle();
    m.text = box->text();
    m.symbol = box->icon();
    m.knoepfe = box->standardButtons();
    m.hatEigentuemer = box->parentWidget() != nullptr;
    m.format = box->textFormat();
    m.einzelheiten = box->detailedText();
    // The details open below the text; the box must fit with them open.
    if (!m.einzelheiten.isEmpty()) {
        // The button QMessageBox adds for the details has the action role; clicking it unfolds
        // them without closing the box.
        for (QAbstractButton* knopf : box->buttons())
            if (box->buttonRole(knopf) == QMessageBox::ActionRole)
                knopf->click();
        box->adjustSize();
    }
    // Without a screen the size is invalid (-1 by -1), so the box counts as not fitting.
    const QSize frei = box->screen() ? box->screen()->availableGeometry().size() : QSize();
    const QSize groesse = box->frameGeometry().size();
    m.passtAufBildschirm = groesse.width() <= frei.width() && groesse.height() <= frei.height();
    // Stored before the callback and the click: `beimOeffnen` already finds this entry, and the
    // box need not outlive its closing.
    meldungen.append(m);
    if (beimOeffnen)
        beimOeffnen(*box);
    // A box without Ok, such as a yes/no question, is rejected, so that its event loop ends too.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

namespace {
std::int64_t testzeit = 0; // nanoseconds
}

Testuhr::Testuhr()
{
    testzeit = 0;
    // The rate of 1000000000 counts a second matches `testzeit` in nanoseconds. The lambda
    // captures nothing, so the time is shared by all instances.
    SetzeUhrZaehler([] { return testzeit; }, 1000000000);
}

Testuhr::~Testuhr()
{
    SetzeUhrZaehler({}, 0);
}

void Testuhr::stelle(double sekunden)
{
    m_sekunden = sekunden;
    // Rounded, not cut, so a product just below a whole number loses no nanosecond: 0.05 s gives
    // 50000000.
    testzeit = std::llround(sekunden * 1e9);
}

void Grundzustand()
{
    Szene = {};
    Weltfenster = {};
    Messwerte().Neu(0, 0, {}, {});
}

std::unique_ptr<TForm1> NeuesFenster(bool zeigen)
{
    // Must come before the constructor, or the window would start from what an earlier test left
    // in the globals.
    Grundzustand();
    auto fenster = std::make_unique<TForm1>();
    Ausstatten(*fenster->anschluss);
    if (zeigen) {
        fenster->show();
        fenster->activateWindow();
        // Activation is asynchronous. A failure only warns, and the test still gets its window.
        if (!QTest::qWaitForWindowActive(fenster.get()))
            qWarning("window did not become active");
    }
    return fenster;
}

// The catcher and the clock are declared before `f`, so they exist while the window is built and
// outlive it.
Lauf::Lauf()
    : f(NeuesFenster())
{
    // Returns true without starting the QTimer, so no real tick comes between those of Tick().
    f->T_Uhr->starten = [](QTimer&, int) { return true; };
}

Lauf::~Lauf() = default;

void Lauf::Los()
{
    f->BB_los->click();
}

void Lauf::Tick(double sekunden)
{
    uhr.stelle(sekunden);
    Q_EMIT f->T_Uhr->tick();
}

void Lauf::BisZumEnde(double schritt)
{
    // Times are multiples of the step counted from 0, not sums, so rounding errors do not pile up:
    // 0.05 gives 0, 0.05, 0.1. There is no upper bound; only the end of the run stops the loop.
    for (int i = 0; Laeuft(); ++i)
        Tick(i * schritt);
}

bool Lauf::Laeuft() const
{
    // The interval alone marks a run. If the program's running interval changes, this must follow,
    // or BisZumEnde() returns without a tick.
    return f->T_Uhr->intervall() == 3;
}

QImage Lauf::Bild() const
{
    return f->Image1->leinwand().bild();
}

Parameterpaar ParameterZu(const QString& name)
{
    TForm1& f = *Form1;
    // Same order as `namen` below, because the index found there picks the pair. The values are
    // copies taken at this call.
    const Parameterpaar paare[] = {
        {f.E_vgleichf, f.SB_vgleichf, double(Szene.vgleichf)},
        {f.E_dt, f.SB_dt, double(Szene.dt)},
        {f.E_yMax, f.SB_yMax, double(Szene.yMax)},
        {f.E_Winkel, f.SB_Winkel, double(Szene.Winkel)},
        {f.E_FaktZeit, f.SB_FaktZeit, double(Szene.FaktZeit)},
        {f.E_Hoehe, f.SB_Hoehe, double(Szene.Hoehe)},
    };
    // "SB_yMax" becomes "yMax". Without an underscore indexOf() gives -1 and the whole name is
    // kept.
    const QString parameter = name.mid(name.indexOf(QLatin1Char('_')) + 1);
    static const char* const namen[] = {"vgleichf", "dt", "yMax", "Winkel", "FaktZeit", "Hoehe"};
    for (std::size_t i = 0; i < std::size(namen); ++i) {
        if (parameter == QLatin1String(namen[i]))
            return paare[i];
    }
    qFatal("no parameter behind %s", qPrintable(name));
}

QColor Bildpunkt(int x, int y)
{
    return Form1->Image1->leinwand().pixel(x, y);
}

bool IstSilber(const QColor& c)
{
    return c == QColor(192, 192, 192);
}

namespace {

QString Ueberstand(const QWidget& w, const QString& text, int noetig, int frei)
{
    // An exact fit is fine: 80 needed of 80 passes, 81 is reported.
    if (noetig <= frei)
        return {};
    return QStringLiteral("%1 \"%2\": %3 pixels needed, %4 available")
        .arg(w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                      : w.objectName(),
             text)
        .arg(noetig)
        .arg(frei);
}

// The caption's width as the style draws it, the mnemonic's "&" left out.
int Textbreite(const QWidget& w, const QString& text)
{
    return w.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

QString KnopfUeberstand(const QAbstractButton& b)
{
    const QString text = b.text();
    if (auto* kasten = qobject_cast<const QCheckBox*>(&b)) {
        QStyleOptionButton option;
        option.initFrom(kasten);
        option.text = text;
        const QRect inhalt =
            b.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, kasten);
        // The contents start right of the indicator, so left() already includes it: 20 before a
        // text of 70 needs 90 of the full width.
        return Ueberstand(b, text, inhalt.left() + Textbreite(b, text), b.width());
    }
    if (auto* knopf = qobject_cast<const QPushButton*>(&b)) {
        QStyleOptionButton option;
        option.initFrom(knopf);
        option.text = text;
        option.icon = knopf->icon();
        option.iconSize = knopf->iconSize();
        const QRect inhalt =
            b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, knopf);
        // An icon of 16 pixels takes 20 from the room for the text.
        const int symbol = knopf->icon().isNull() ? 0 : knopf->iconSize().width() + 4;
        return Ueberstand(b, text, symbol + Textbreite(b, text), inhalt.width());
    }
    if (auto* werkzeug = qobject_cast<const QToolButton*>(&b)) {
        QStyleOptionToolButton option;
        option.initFrom(werkzeug);
        option.text = text;
        option.toolButtonStyle = werkzeug->toolButtonStyle();
        // Here the style adds its margins to the text, so the result is compared with the outer
        // width.
        const QSize noetig = b.style()->sizeFromContents(
            QStyle::CT_ToolButton, &option, QSize(Textbreite(b, text), b.fontMetrics().height()),
            werkzeug);
        return Ueberstand(b, text, noetig.width(), b.width());
    }
    return {};
}

} // namespace

QStringList UeberstehendeBeschriftungen(const QWidget& wurzel)
{
    QStringList zeilen;
    // Searches all levels and includes hidden controls, but not `wurzel` itself.
    for (const QWidget* w : wurzel.findChildren<QWidget*>()) {
        QString zeile;
        if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
            zeile = KnopfUeberstand(*b);
        } else if (auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty()) {
            // A negative indent means QLabel chooses it, and counts as none here. Width 100,
            // margin 2 and indent 5 leave 91.
            const int frei = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
            zeile = Ueberstand(*l, l->text(), Textbreite(*l, l->text()), frei);
        }
        if (!zeile.isEmpty())
            zeilen.append(zeile);
    }
    return zeilen;
}

namespace {

// The execute right lets the owner still enter the folder and read the file in it.
constexpr QFileDevice::Permissions nurLesen = QFileDevice::ReadOwner | QFileDevice::ExeOwner;

// Every entry below `ordner`, as paths relative to it.
QStringList Eintraege(const QString& ordner)
{
    QStringList eintraege;
    const QDir wurzel(ordner);
    // QDir sorts by name by default, and a folder's contents follow it directly; Veraendert()
    // relies on this order.
    for (const QString& name : wurzel.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        eintraege << name;
        if (QFileInfo(wurzel.filePath(name)).isDir()) {
            for (const QString& innen : Eintraege(wurzel.filePath(name)))
                eintraege << name + QLatin1Char('/') + innen;
        }
    }
    return eintraege;
}

} // namespace

QByteArray Dateiinhalt(const QString& name)
{
    QFile datei(name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

Dateiantwort::Dateiantwort()
    : m_vorher(Dateiauswahl())
{
    // `datei` is read at each call, so a test can set it after construction. The lambda holds
    // `this`, so the fixture must stay where it is.
    Dateiauswahl() = [this](QWidget* e, const QString& t, const QString& vorschlag,
                            const QString& f, const QString&) {
        eltern = e;
        titel.append(t);
        vorschlaege.append(vorschlag);
        filter.append(f);
        return datei;
    };
}

Dateiantwort::~Dateiantwort()
{
    Dateiauswahl() = m_vorher;
}

Speicherordner::Speicherordner()
{
    QDir(m_ordner.path()).mkdir(QStringLiteral("ordner"));
    QDir(m_ordner.path()).mkdir(QStringLiteral("nurlesen"));
    // Written before the folder loses its write permission; afterwards the file could not be
    // created.
    QFile datei(Vorhanden());
    if (datei.open(QIODevice::WriteOnly))
        datei.write("alt");
    datei.close();
    QFile::setPermissions(Pfad(QStringLiteral("nurlesen")), nurLesen);
}

Speicherordner::~Speicherordner()
{
    // Runs before `m_ordner` is destroyed, which could not delete the file from a read-only
    // folder.
    QFile::setPermissions(Pfad(QStringLiteral("nurlesen")), nurLesen | QFileDevice::WriteOwner);
}

bool Speicherordner::NurLesenWirkt() const
{
    return !QFileInfo(Pfad(QStringLiteral("nurlesen"))).isWritable();
}

QString Speicherordner::Veraendert() const
{
    const QStringList soll = {QStringLiteral("nurlesen"), QStringLiteral("nurlesen/vorhanden.dat"),
                              QStringLiteral("ordner")};
    const QStringList ist = Eintraege(m_ordner.path());
    if (ist != soll)
        return QStringLiteral("entries: ") + ist.join(QLatin1Char(' '));
    QFile datei(Vorhanden());
    if (!datei.open(QIODevice::ReadOnly) || datei.readAll() != "alt")
        return QStringLiteral("the existing file changed");
    return {};
}

void Speicherfehlschlaege(const QString& endung)
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("grund");
    QTest::newRow("a folder as the name")
        << QStringLiteral("ordner") << QStringLiteral("gibt es einen Ordner");
    QTest::newRow("a missing folder")
        << QStringLiteral("fehlt/neu.") + endung << QStringLiteral("gibt es nicht");
    // With "dat" the target is the file already there, with another suffix a new one.
    QTest::newRow("a read-only folder") << QStringLiteral("nurlesen/vorhanden.") + endung
                                        << QStringLiteral("nicht geschrieben werden");
}

QString SpeicherzielOderSys(const Speicherordner& ordner, const QString& ziel, QString& grund)
{
    if (ziel.startsWith(QStringLiteral("nurlesen/")) && !ordner.NurLesenWirkt()) {
        // Every text contains the empty string, so the check of the reason in
        // PruefeSpeicherfehler() then accepts any message.
        grund.clear();
        return QStringLiteral("/sys/parabolix-test.") + QFileInfo(ziel).suffix();
    }
    return ordner.Pfad(ziel);
}

void PruefeSpeicherfehler(Meldungsfaenger& meldungen, const std::function<void()>& speichern,
                          const QString& titel, QString* datei)
{
    QFETCH(QString, ziel);
    QFETCH(QString, grund);
    Speicherordner ordner;
    Dateiantwort antworten;
    antworten.datei = SpeicherzielOderSys(ordner, ziel, grund);
    if (datei)
        *datei = antworten.datei;

    speichern();

    // Counts everything since the catcher was made, so its list must be empty before the call.
    QCOMPARE(meldungen.meldungen.size(), 1);
    const auto& m = meldungen.meldungen.front();
    QCOMPARE(m.titel, titel);
    QCOMPARE(m.symbol, QMessageBox::Critical);
    QVERIFY2(m.text.contains(grund), qPrintable(m.text));
    QVERIFY2(ordner.Veraendert().isEmpty(), qPrintable(ordner.Veraendert()));
}

GifInhalt LiesGif(const QByteArray& gif)
{
    QBuffer puffer;
    puffer.setData(gif);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, "gif");
    GifInhalt g;
    g.groesse = leser.size();
    g.schleifen = leser.loopCount();
    // The delay is asked after each read and belongs to that frame, so both lists stay equally
    // long. Unreadable data leaves them empty.
    for (QImage bild; leser.read(&bild);) {
        g.bilder.append(bild.convertToFormat(QImage::Format_RGB32));
        g.dauern.append(leser.nextImageDelay());
    }
    return g;
}

Hauptfenster& Anschluss(TForm1& f)
{
    return *f.anschluss;
}

QAction* AktionNamens(TForm1& f, const QString& text)
{
    // The comparison is exact, so a mnemonic's "&" and the current language count.
    for (QAction* a : f.findChildren<QAction*>())
        if (a->text() == text)
            return a;
    qFatal("no entry %s", qPrintable(text));
}

Vorhersageuebung& Vorhersage(TForm1& f)
{
    return *f.findChild<Vorhersageuebung*>();
}

Bildbeschreiber& Beschreiber(TForm1& f)
{
    return *f.findChild<Bildbeschreiber*>();
}

Englisch::Englisch(bool zahlen)
    : m_zahlen(zahlen)
{
    // The translator is installed only if loading succeeded; `m_geladen` needs both.
    m_geladen = m_uebersetzer.load(QStringLiteral(":/i18n/parabolix_en.qm")) &&
                QCoreApplication::installTranslator(&m_uebersetzer);
    if (m_zahlen)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

Englisch::~Englisch()
{
    // Sets German outright, not the locale found at construction.
    if (m_zahlen)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication::removeTranslator(&m_uebersetzer);
}
