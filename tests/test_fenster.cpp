// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its layout, the start-up picture, the keys and the scroll-bar handlers.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/hilfetext.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>

namespace {

// Each test builds a fresh main window with NeuesFenster, acts on it by mouse, key or scroll bar,
// and compares its controls, its picture and the shared Szene with fixed numbers. Data rows name
// controls as text, often through the row's own tag, and the helpers turn that name into the
// widget. What a handler did to the picture is read from pixels: a mark that vanishes means
// cleared, a gap in the axis that closes means the frame was drawn again. Picture helpers go
// through the global Form1 and are therefore called only after the window exists.
QWidget* Steuerelement(const TForm1& f, const QString& name)
{
    // Built anew on each call, because the pointers belong to the window passed in. The window
    // itself is listed too, so that it can be named as a parent.
    const QHash<QString, QWidget*> alle{
        {QStringLiteral("Form1"), const_cast<TForm1*>(&f)},
        {QStringLiteral("Panel1"), f.Panel1},
        {QStringLiteral("Image1"), f.Image1},
        {QStringLiteral("SH_Ueberl"), f.SH_Ueberl},
        {QStringLiteral("Sh_Fall"), f.Sh_Fall},
        {QStringLiteral("SH_Gleichf"), f.SH_Gleichf},
        {QStringLiteral("Memo1"), f.Memo1},
        {QStringLiteral("Panel2"), f.Panel2},
        {QStringLiteral("Label1"), f.Label1},
        {QStringLiteral("Label4"), f.Label4},
        {QStringLiteral("Label5"), f.Label5},
        {QStringLiteral("Label2"), f.Label2},
        {QStringLiteral("Markenzeichen"), f.Markenzeichen},
        {QStringLiteral("BitBtn1"), f.BitBtn1},
        {QStringLiteral("E_vgleichf"), f.E_vgleichf},
        {QStringLiteral("SB_vgleichf"), f.SB_vgleichf},
        {QStringLiteral("E_yMax"), f.E_yMax},
        {QStringLiteral("SB_yMax"), f.SB_yMax},
        {QStringLiteral("StaticText1"), f.StaticText1},
        {QStringLiteral("BB_Stop"), f.BB_Stop},
        {QStringLiteral("BB_los"), f.BB_los},
        {QStringLiteral("StaticText2"), f.StaticText2},
        {QStringLiteral("GB_Kurvenauswahl"), f.GB_Kurvenauswahl},
        {QStringLiteral("E_Winkel"), f.E_Winkel},
        {QStringLiteral("SB_Winkel"), f.SB_Winkel},
        {QStringLiteral("E_FaktZeit"), f.E_FaktZeit},
        {QStringLiteral("SB_FaktZeit"), f.SB_FaktZeit},
        {QStringLiteral("E_dt"), f.E_dt},
        {QStringLiteral("SB_dt"), f.SB_dt},
        {QStringLiteral("E_Hoehe"), f.E_Hoehe},
        {QStringLiteral("SB_Hoehe"), f.SB_Hoehe},
        {QStringLiteral("BB_Hilfe"), f.BB_Hilfe},
        {QStringLiteral("SB_Anpassen"), f.SB_Anpassen},
        {QStringLiteral("CB_gleichf"), f.CB_gleichf},
        {QStringLiteral("CB_Fall"), f.CB_Fall},
        {QStringLiteral("CB_Ueberl"), f.CB_Ueberl},
        {QStringLiteral("CB_VerbGleich"), f.CB_VerbGleich},
        {QStringLiteral("CB_VerbFall"), f.CB_VerbFall},
        {QStringLiteral("CB_Raster"), f.CB_Raster},
        {QStringLiteral("BB_loeschen"), f.BB_loeschen},
    };
    // value() gives nullptr for an unlisted name; the fatal stop below turns a misspelt data row
    // into a clear message instead of a null pointer in some later line.
    QWidget* w = alle.value(name);
    if (!w)
        qFatal("unknown control %s", qPrintable(name));
    return w;
}

// A listed control that is no scroll bar gives nullptr.
QScrollBar* Balken(const TForm1& f, const QString& name)
{
    return qobject_cast<QScrollBar*>(Steuerelement(f, name));
}

// Push buttons and check boxes both come through QAbstractButton. A scroll bar matches no branch
// and gives an empty text, so a before and after comparison on it holds trivially.
QString Beschriftungstext(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    return {};
}

// This is the live picture, which the next drawing changes. A test that needs the earlier state
// has to take a copy() first.
const QImage& Bitmap()
{
    return Form1->Image1->leinwand().bild();
}

// Paints a silver patch over the y axis, so a redrawn frame shows as black there again.
void LueckeInYAchse()
{
    Leinwand& l = Form1->Image1->leinwand();
    // The brush colour belongs to the canvas and is used by later drawing, so it is put back after
    // the patch.
    const QColor pinsel = l.pinselfarbe;
    l.pinselfarbe = QColor(192, 192, 192);
    l.FuelleRechteck(55, 200, 66, 211);
    l.pinselfarbe = pinsel;
}
// The middle of the patch: column 60 is the y axis at the starting origin, and row 205 lies well
// inside 200 to 211.
constexpr int lueckeX = 60, lueckeY = 205;

// A style that, as some desktop themes do, makes a click in a scroll bar's trough jump there.
class Springstil : public QProxyStyle
{
public:
    // The base style is created by name, and the flag decides what this one reports for clicks in
    // the trough.
    Springstil(const QString& name, bool springt)
        : QProxyStyle(name)
        , m_springt(springt)
    {
    }
    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override
    {
        // Answered for both values of the flag, so the base style's own opinion never counts.
        if (hinweis == SH_ScrollBar_LeftClickAbsolutePosition)
            return m_springt;
        return QProxyStyle::styleHint(hinweis, option, widget, antwort);
    }

private:
    bool m_springt;
};

// Counts the key presses of one key that reach a control past the window's key preview.
class Tastenzaehler : public QObject
{
public:
    Tastenzaehler(QWidget* ziel, int taste)
        : m_taste(taste)
    {
        // The filter sits on the control itself, so it sees only what is delivered there. A key
        // swallowed earlier by the window leaves anzahl at 0.
        ziel->installEventFilter(this);
    }
    int anzahl = 0;

    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(ereignis)->key() == m_taste)
            ++anzahl;
        // Returning false passes the key on; the counter watches and does not alter what the
        // control does.
        return false;
    }

private:
    int m_taste;
};

} // namespace

class TestFenster : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. Windows are closed again and again here, and the application
    // must not take the last closing as its signal to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void fenster()
    {
        auto f = NeuesFenster();
        QCOMPARE(f->windowTitle(), QStringLiteral("Parabolix"));
        QCOMPARE(f->size(), QSize(792, 553));
        // frameGeometry includes the window manager's frame, unlike geometry.
        QCOMPARE(f->frameGeometry().topLeft(), QPoint(0, 0));
        // Every image is found and decoded: the icon in the sizes a window manager draws.
        QCOMPARE(f->windowIcon().availableSizes(),
                 (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
        for (QPushButton* b : {f->BB_los, f->BB_Stop, f->BB_Hilfe, f->BitBtn1, f->BB_loeschen})
            QVERIFY(!b->icon().pixmap(16, 16).isNull());
        QVERIFY(!f->Markenzeichen->pixmap().isNull());

        // The captions' fonts: bold, 11 pixels high, the read-out 13.
        const auto schrift = [](const QWidget* w) {
            // pixelSize is -1 for a font set in points, so this also proves that the size was
            // given in pixels.
            return std::pair{w->font().pixelSize(), w->font().bold()};
        };
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 f->L_yOben, f->L_yUnten, f->L_xRechts, f->L_xLinks, f->L_Y2, f->L_X1, f->L_x2,
                 f->L_y1, f->Label1, f->StaticText1, f->BB_los, f->CB_gleichf, f->E_vgleichf})
            QCOMPARE(schrift(w), std::pair(11, true));
        QCOMPARE(schrift(f->L_Koordinaten), std::pair(13, true));
    }

    void lage_data()
    {
        QTest::addColumn<QString>("eltern");
        QTest::addColumn<QPoint>("lage");
        QTest::addColumn<QSize>("groesse"); // invalid: sizes itself to its text
        QTest::addColumn<QString>("text");  // empty: not checked

        // The name serves as the row's tag and as the key for Steuerelement. A negative width
        // becomes an invalid QSize, which tells lage to leave the size unchecked.
        const auto zeile = [](const char* name, const char* eltern, int x, int y, int b, int h,
                              const QString& text = {}) {
            QTest::newRow(name) << QString::fromLatin1(eltern) << QPoint(x, y)
                                << (b < 0 ? QSize() : QSize(b, h)) << text;
        };
        // Positions count from the parent's corner. The right panel starts at 192 and is 600 wide,
        // which gives the window's 792; the left one ends at 185, leaving a gap of 7 pixels.
        zeile("Panel1", "Form1", 192, 0, 600, 553);
        zeile("Panel2", "Form1", 0, 0, 185, 553);
        zeile("Image1", "Panel1", 1, 5, 597, 545);
        zeile("SH_Ueberl", "Panel1", 204, 72, 10, 10);
        zeile("Sh_Fall", "Panel1", 260, 72, 10, 10);
        zeile("SH_Gleichf", "Panel1", 232, 72, 10, 10);
        zeile("Memo1", "Panel1", 8, 8, 577, 537);
        zeile("Label1", "Panel2", 12, 8, -1, -1, QStringLiteral("gleichf. Geschw.  in cm/s"));
        zeile("Label4", "Panel2", 12, 172, -1, -1,
              QStringLiteral("Stroboskopblitz nach je 1/100s"));
        zeile("Label5", "Panel2", 12, 132, -1, -1, QStringLiteral("Bildhöhe in cm"));
        zeile("Label2", "Panel2", 12, 216, -1, -1, QStringLiteral("Zeitlupe Faktor"));
        zeile("Markenzeichen", "Panel2", 96, 460, 81, 89);
        zeile("BitBtn1", "Panel2", 16, 524, 70, 26, QStringLiteral("Ende"));
        zeile("E_vgleichf", "Panel2", 12, 24, 53, 18);
        zeile("SB_vgleichf", "Panel2", 68, 24, 97, 18);
        zeile("E_yMax", "Panel2", 12, 148, 53, 18);
        zeile("SB_yMax", "Panel2", 68, 148, 97, 18);
        zeile("StaticText1", "Panel2", 12, 52, 91, 17, QStringLiteral("Startwinkel in °"));
        // This button and the next share the corner (16, 492). "Los!" is five pixels wider, so
        // when it is on top it covers "Stop" completely.
        zeile("BB_Stop", "Panel2", 16, 492, 65, 26, QStringLiteral("Stop"));
        zeile("BB_los", "Panel2", 16, 492, 70, 26, QStringLiteral("Los!"));
        zeile("StaticText2", "Panel2", 12, 92, 94, 17, QStringLiteral("Starthöhe in cm"));
        zeile("GB_Kurvenauswahl", "Panel2", 8, 260, 169, 193, QStringLiteral("Zeichnen"));
        // The field stands one pixel above its bar, 67 against 68, as in the pairs for FaktZeit,
        // dt and Hoehe. In the pairs for speed and picture height both tops agree, so the offsets
        // are not to be evened out.
        zeile("E_Winkel", "Panel2", 12, 67, 53, 18);
        zeile("SB_Winkel", "Panel2", 68, 68, 97, 18);
        zeile("E_FaktZeit", "Panel2", 12, 232, 53, 18);
        zeile("SB_FaktZeit", "Panel2", 68, 233, 97, 18);
        zeile("E_dt", "Panel2", 12, 190, 53, 18);
        zeile("SB_dt", "Panel2", 68, 191, 97, 18);
        zeile("E_Hoehe", "Panel2", 12, 109, 53, 18);
        zeile("SB_Hoehe", "Panel2", 68, 110, 97, 18);
        zeile("BB_Hilfe", "Panel2", 16, 460, 70, 26, QStringLiteral("&Hinweis"));
        zeile("SB_Anpassen", "GB_Kurvenauswahl", 8, 16, 153, 25,
              QStringLiteral("anpassen bei Änderungen"));
        zeile("CB_gleichf", "GB_Kurvenauswahl", 8, 48, 149, 17,
              QStringLiteral("gleichförmige Bewegung"));
        zeile("CB_Fall", "GB_Kurvenauswahl", 8, 80, 97, 17, QStringLiteral("Fallbewegung"));
        zeile("CB_Ueberl", "GB_Kurvenauswahl", 8, 112, 97, 17, QStringLiteral("Überlagerung"));
        // Their height follows the font: see verbindungGanz.
        zeile("CB_VerbGleich", "GB_Kurvenauswahl", 28, 64, -1, -1, QStringLiteral("Verbindung"));
        zeile("CB_VerbFall", "GB_Kurvenauswahl", 28, 96, -1, -1, QStringLiteral("Verbindung"));
        zeile("CB_Raster", "GB_Kurvenauswahl", 8, 132, 97, 17, QStringLiteral("Raster"));
        zeile("BB_loeschen", "GB_Kurvenauswahl", 8, 156, 153, 29, QStringLiteral("löschen"));
    }
    void lage()
    {
        QFETCH(QString, eltern);
        QFETCH(QPoint, lage);
        QFETCH(QSize, groesse);
        QFETCH(QString, text);
        auto f = NeuesFenster();
        // The row's tag is the control's name, so a row cannot be renamed freely.
        QWidget* w = Steuerelement(*f, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(w->parentWidget(), Steuerelement(*f, eltern));
        QCOMPARE(w->pos(), lage);
        if (groesse.isValid())
            QCOMPARE(w->size(), groesse);
        if (!text.isEmpty())
            QCOMPARE(Beschriftungstext(w), text);
    }

    // The two "Verbindung" boxes are as high as their font needs, descenders included, and as
    // wide as designed; the boxes below them keep their places.
    void verbindungGanz()
    {
        auto f = NeuesFenster();
        for (const QCheckBox* k : {f->CB_VerbGleich, f->CB_VerbFall}) {
            const QFontMetrics mass(k->font());
            QCOMPARE(k->width(), 97);
            QCOMPARE(k->height(), mass.height());
            QVERIFY(k->height() >= mass.ascent() + mass.descent());
        }
        // bottom() is y + height - 1. The box starts at 64 and the next one at 80, so it may be at
        // most 16 pixels high; the second pair, 96 and 112, leaves the same room.
        QVERIFY(f->CB_VerbGleich->geometry().bottom() < f->CB_Fall->y());
        QVERIFY(f->CB_VerbFall->geometry().bottom() < f->CB_Ueberl->y());
    }

    void folgtDenKanten_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("larger") << QSize(1000, 700);
        QTest::newRow("design size") << QSize(792, 553);
        QTest::newRow("smaller") << QSize(400, 300);
        QTest::newRow("tiny") << QSize(1, 1);
    }
    void folgtDenKanten()
    {
        QFETCH(QSize, groesse);
        auto f = NeuesFenster();
        // Moves the picture away from the starting state, so that a window falling back to its
        // start-up picture on resizing would be noticed.
        f->SB_Winkel->setValue(30);
        const QImage vorher = Bitmap().copy();
        // Grabs what the form shows where Image1 stands at the moment of the call, labels
        // included. The same lambda therefore finds the picture again after the panel has moved.
        const auto bildschirm = [&f] {
            return f->grab(QRect(f->Image1->mapTo(f.get(), QPoint(0, 0)), QSize(597, 545)))
                .toImage();
        };
        const QImage schirmVorher = bildschirm();
        // Field and group box are compared by their geometry inside the parent, which must not
        // follow the window's size.
        const QRect feld = f->E_vgleichf->geometry();
        const QRect gruppe = f->GB_Kurvenauswahl->geometry();

        // Resizing to the present size would change nothing. The detour by 7 pixels makes the row
        // "design size" a real change as well.
        f->resize(groesse.width() + 7, groesse.height() + 7);
        f->resize(groesse);
        QCoreApplication::processEvents();

        // The right panel keeps its width and sticks to the right edge, even beyond the left one:
        // 1000 gives x = 400, 400 gives -200 and 1 gives -599. Only its height follows the window.
        QCOMPARE(f->Panel1->geometry(), QRect(groesse.width() - 600, 0, 600, groesse.height()));
        QCOMPARE(f->Panel2->geometry(), QRect(0, 0, 185, groesse.height()));
        QCOMPARE(f->Image1->geometry(), QRect(1, 5, 597, 545));
        QCOMPARE(f->E_vgleichf->geometry(), feld);
        QCOMPARE(f->GB_Kurvenauswahl->geometry(), gruppe);
        QCOMPARE(Bitmap(), vorher);
        QCOMPARE(xBild(0), 60);
        QCOMPARE(yBild(0), 54);
        // On the screen the picture with its labels stands unchanged against the right edge.
        if (groesse.width() >= 792 && groesse.height() >= 553) {
            // The panel's x of width - 600 plus the picture's 1 inside it makes width - 599, for
            // example 401 at a width of 1000.
            QCOMPARE(f->Image1->mapTo(f.get(), QPoint(0, 0)), QPoint(groesse.width() - 599, 5));
            QCOMPARE(bildschirm(), schirmVorher);
        }
    }

    void balkenbereich_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("SB_vgleichf") << 0 << 100000;
        QTest::newRow("SB_Winkel") << 0 << 90;
        QTest::newRow("SB_Hoehe") << 0 << 10000;
        QTest::newRow("SB_yMax") << 10 << 100000;
        // Counted in hundredths of a second, so the flashes lie between 0.05 s and 1 s apart.
        QTest::newRow("SB_dt") << 5 << 100;
        // The slow motion factor starts at 1, not 0.
        QTest::newRow("SB_FaktZeit") << 1 << 100;
    }
    void balkenbereich()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        auto f = NeuesFenster();
        const QScrollBar* b = Balken(*f, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(b->orientation(), Qt::Horizontal);
        QCOMPARE(b->minimum(), min);
        QCOMPARE(b->maximum(), max);
        QCOMPARE(b->singleStep(), 1);
        QCOMPARE(b->pageStep(), 10);
    }

    void startzustand()
    {
        // Created before the window, so that a message raised while the window is being built is
        // caught too.
        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        QVERIFY(faenger.meldungen.isEmpty());

        const std::pair<QLineEdit*, QScrollBar*> paare[] = {{f->E_vgleichf, f->SB_vgleichf},
                                                            {f->E_Winkel, f->SB_Winkel},
                                                            {f->E_Hoehe, f->SB_Hoehe},
                                                            {f->E_yMax, f->SB_yMax},
                                                            {f->E_dt, f->SB_dt},
                                                            {f->E_FaktZeit, f->SB_FaktZeit}};
        // In the order of paare; the two lists have to be changed together.
        const int werte[] = {200, 0, 0, 150, 10, 1};
        for (std::size_t i = 0; i < std::size(paare); ++i) {
            QCOMPARE(paare[i].first->text(), QString::number(werte[i]));
            QCOMPARE(paare[i].second->value(), werte[i]);
        }

        QCOMPARE(Szene.vgleichf, 200);
        // A bar value of 10 stands for 10 * 0.01 s. The parameter is a float, hence the literal
        // with f.
        QCOMPARE(Szene.dt, 0.1f);
        QCOMPARE(Szene.yMax, 150);
        QCOMPARE(Szene.Hoehe, 0);
        QCOMPARE(Szene.Winkel, 0);
        QCOMPARE(Szene.WinkelAlt, 0);
        QCOMPARE(Szene.FaktZeit, 1);
        // The origin lies a tenth of the way into the picture in both directions, which in 597 by
        // 545 pixels is column 60 and row 54.
        QCOMPARE(Szene.xUrsprung, 0.1f);
        QCOMPARE(Szene.yUrsprung, 0.1f);
        QCOMPARE(Szene.BahnGezeigt, false);
        QCOMPARE(Szene.Blitzzahl, 0);

        QVERIFY(f->Memo1->isHidden());
        QVERIFY(f->SH_Ueberl->isHidden());
        QVERIFY(f->Sh_Fall->isHidden());
        QVERIFY(f->SH_Gleichf->isHidden());
        QVERIFY(f->BB_los->isVisible());
        QVERIFY(f->BB_Stop->isVisible());
        // Both buttons are visible and lie on this point; childAt returns the upper one, so "Los!"
        // is what a click would hit.
        QCOMPARE(f->Panel2->childAt(20, 500), f->BB_los);
        QCOMPARE(f->T_Uhr->intervall(), 0);

        QVERIFY(f->CB_Ueberl->isChecked());
        for (QCheckBox* k :
             {f->CB_gleichf, f->CB_Fall, f->CB_VerbGleich, f->CB_VerbFall, f->CB_Raster})
            QVERIFY(!k->isChecked());
        QVERIFY(f->SB_Anpassen->isCheckable());
        QVERIFY(!f->SB_Anpassen->isChecked());

        // The frame alone: axes through the origin, no grid and no direction indicator.
        const QImage& bild = Bitmap();
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                // Column 60 and row 54 are the axes and are left out here; one pixel of each is
                // tested after the loop.
                if (x != 60 && y != 54)
                    QVERIFY2(IstSilber(bild.pixelColor(x, y)),
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
        QCOMPARE(Bildpunkt(60, 300), QColor(Qt::black));
        QCOMPARE(Bildpunkt(300, 54), QColor(Qt::black));
        const QImage start = bild.copy();
        // Clearing and drawing the frame again must give the same picture to the pixel, so the
        // start-up picture holds nothing else.
        BildLoeschen(f->Image1);
        Rahmen();
        QCOMPARE(Bitmap(), start);
    }

    void hilfetext()
    {
        auto f = NeuesFenster();
        // The lines are compared exactly, trailing blanks included; the empty strings are the gaps
        // between paragraphs.
        const QStringList soll{
            QStringLiteral("Das Programm zeigt die Zerlegung von Wurfbewegungen in eine "),
            QStringLiteral("gleichförmige und eine gleichmäßig beschleunigte Bewegung."),
            QString(),
            QStringLiteral(
                "Gezeichnet wird in \"Echtzeit\", d.h. die reale Bewegung dauert so lange "),
            QStringLiteral("wie auf dem Bildschirm. Da das natürlich für Untersuchungen zu "),
            QStringLiteral("schnell ist, kann mit Zeitlupe gerechnet werden."),
            QString(),
            QStringLiteral("Die meisten Möglichkeiten, die das Programm bietet, sind hoffentlich "),
            QStringLiteral("selbsterklärend -wenigstens nach kurzen Probieren. Hinweisen möchte "),
            QStringLiteral("ich aber darauf, daß das Koordinatensystem im Ursprung angefaßt und "),
            QStringLiteral("verschoben werden kann."),
            QString(),
        };
        // The text is laid out on first showing, whichever way the field is shown.
        f->Memo1->show();
        const QStringList zeilen = f->Memo1->toPlainText().split(QLatin1Char('\n'));
        // The twelve lines above, at least one of the closing paragraph and the empty one at the
        // end make 14 or more. That also keeps the indices used below in range.
        QVERIFY(zeilen.size() > soll.size() + 1);
        QCOMPARE(zeilen.mid(0, soll.size()), soll);
        // A closing paragraph, then one empty line.
        QVERIFY(!zeilen.at(soll.size()).isEmpty());
        QVERIFY(zeilen.last().isEmpty());
        QVERIFY(!zeilen.at(zeilen.size() - 2).isEmpty());
    }

    void hinweisSchaltetHilfetext()
    {
        auto f = NeuesFenster();
        // A mark makes the picture differ from the empty frame, so a redraw behind the help text
        // would show up in the comparison.
        Marke(50, -50);
        const QImage vorher = Bitmap().copy();
        const QPoint mitte(300, 300);
        QCOMPARE(f->Panel1->childAt(mitte), f->Image1);

        QTest::mouseClick(f->BB_Hilfe, Qt::LeftButton);
        QVERIFY(f->Memo1->isVisible());
        // Shown, it covers the picture and the labels.
        QWidget* oben = f->Panel1->childAt(mitte);
        QVERIFY(oben == f->Memo1 || f->Memo1->isAncestorOf(oben));
        // Qt keeps child widgets in stacking order with the topmost last, so a smaller index means
        // lying underneath.
        const QObjectList stapel = f->Panel1->children();
        for (QWidget* l :
             std::initializer_list<QWidget*>{f->L_yOben, f->L_yUnten, f->L_xRechts, f->L_xLinks,
                                             f->L_X1, f->L_x2, f->L_y1, f->L_Y2, f->L_Koordinaten})
            QVERIFY(stapel.indexOf(l) < stapel.indexOf(f->Memo1));
        QCOMPARE(Bitmap(), vorher);

        QTest::mouseClick(f->BB_Hilfe, Qt::LeftButton);
        QVERIFY(f->Memo1->isHidden());
        QCOMPARE(Bitmap(), vorher);

        f->E_vgleichf->setFocus();
        // Alt+H is the accelerator from the caption "&Hinweis". It is sent while a number field
        // has the focus, and the field's text below proves that no letter got into it.
        QTest::keyClick(f->E_vgleichf, Qt::Key_H, Qt::AltModifier);
        // A button's accelerator clicks it animated, after a short delay.
        QTRY_VERIFY(f->Memo1->isVisible());
        QCOMPARE(f->E_vgleichf->text(), QStringLiteral("200"));
    }

    void endeSchliesst()
    {
        Meldungsfaenger faenger;
        auto f = NeuesFenster();
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        // The test still owns the window through f, so it can be asked about its state after
        // closing.
        QVERIFY(!f->isVisible());
        QVERIFY(faenger.meldungen.isEmpty());
    }

    void enterFuegtNichtsEin_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("Geschwindigkeit") << QStringLiteral("E_vgleichf");
        QTest::newRow("Höhe") << QStringLiteral("E_Hoehe");
        QTest::newRow("Winkelbalken") << QStringLiteral("SB_Winkel");
        QTest::newRow("Raster") << QStringLiteral("CB_Raster");
        QTest::newRow("Hilfetext") << QStringLiteral("Memo1");
    }
    void enterFuegtNichtsEin()
    {
        QFETCH(QString, ziel);
        auto f = NeuesFenster();
        // A hidden widget cannot take the focus, so the help text is shown for its own row; the
        // other rows are not disturbed by it.
        f->Memo1->show();
        QWidget* w = Steuerelement(*f, ziel);
        w->setFocus();
        QVERIFY(w->hasFocus());
        const QString text = Beschriftungstext(w);
        const bool raster = f->CB_Raster->isChecked();
        // Both counters are in place before the first key and go before the window does, being
        // declared after it.
        Tastenzaehler enter(w, Qt::Key_Return);
        Tastenzaehler ziffer(w, Qt::Key_7);

        QTest::keyClick(w, Qt::Key_Return);
        // Stronger than the unchanged text: Enter does not even arrive at the control.
        QCOMPARE(enter.anzahl, 0);
        QCOMPARE(Beschriftungstext(w), text);
        QCOMPARE(f->CB_Raster->isChecked(), raster);
        // Other keys still get through.
        QTest::keyClick(w, Qt::Key_7);
        QCOMPARE(ziffer.anzahl, 1);
    }

    void escHaeltAnDannLoeschtEs()
    {
        auto f = NeuesFenster();
        // The keys go to whatever has the focus after the start, as they would for a user; the
        // preview in the window has to work from there.
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        // Set by hand, so the window takes a throw as shown without one having to run.
        Szene.BahnGezeigt = true;
        Marke(50, -50);
        const int mx = xBild(50), my = yBild(-50);
        const QImage vorher = Bitmap().copy();

        // The first press only stops: "Stop" disappears, and the picture and BahnGezeigt stay as
        // they were.
        QTest::keyClick(fokus, Qt::Key_Escape);
        QVERIFY(f->BB_Stop->isHidden());
        QVERIFY(f->BB_los->isVisible());
        QCOMPARE(Bitmap(), vorher);
        QVERIFY(Szene.BahnGezeigt);

        // The second press clears. The silver mark proves the clearing and the black axis that the
        // frame was drawn again afterwards.
        QTest::keyClick(fokus, Qt::Key_Escape);
        QVERIFY(IstSilber(Bildpunkt(mx, my)));
        QCOMPARE(Bildpunkt(60, 300), QColor(Qt::black));
        QVERIFY(!Szene.BahnGezeigt);
        QVERIFY(f->BB_los->isVisible());
    }

    void escImHilfetextTutNichts()
    {
        auto f = NeuesFenster();
        QTest::mouseClick(f->BB_Hilfe, Qt::LeftButton);
        f->Memo1->setFocus();
        QVERIFY(f->Memo1->hasFocus());
        Szene.BahnGezeigt = true;
        Marke(50, -50);
        const QImage vorher = Bitmap().copy();

        QTest::keyClick(f->Memo1, Qt::Key_Escape);
        // "Stop" still being visible shows that the first stage of Esc was not carried out either;
        // the mark and BahnGezeigt cover the second.
        QVERIFY(f->BB_Stop->isVisible());
        QVERIFY(f->Memo1->isVisible());
        QVERIFY(Szene.BahnGezeigt);
        QCOMPARE(Bitmap(), vorher);
    }

    void rollbalken_data()
    {
        QTest::addColumn<QString>("balken");
        QTest::addColumn<int>("wert");
        QTest::addColumn<double>("parameter");
        QTest::addColumn<bool>("loescht");
        QTest::addColumn<bool>("rahmen");
        QTest::newRow("Geschwindigkeit")
            << QStringLiteral("SB_vgleichf") << 300 << 300.0 << false << true;
        QTest::newRow("Winkel") << QStringLiteral("SB_Winkel") << 30 << 30.0 << false << true;
        QTest::newRow("Höhe") << QStringLiteral("SB_Hoehe") << 20 << 20.0 << false << true;
        // The only row that clears: a new picture height changes the scale, and what was drawn at
        // the old one would no longer fit.
        QTest::newRow("Bildhöhe") << QStringLiteral("SB_yMax") << 300 << 300.0 << true << true;
        // 0.11 has no exact binary form, and the parameter is a float. Widening 0.11f gives the
        // value to compare with; the double 0.11 is a different number.
        QTest::newRow("dt") << QStringLiteral("SB_dt") << 11 << double(0.11f) << false << false;
        QTest::newRow("Zeitlupe") << QStringLiteral("SB_FaktZeit") << 5 << 5.0 << false << false;
    }
    void rollbalken()
    {
        QFETCH(QString, balken);
        QFETCH(int, wert);
        QFETCH(double, parameter);
        QFETCH(bool, loescht);
        QFETCH(bool, rahmen);
        auto f = NeuesFenster();
        Marke(50, -50);
        // Worked out before the bar moves, because the conversion follows the picture height: at
        // 300 the same centimetres land on another pixel than at 150.
        const int mx = xBild(50), my = yBild(-50);
        // The axis is already black from the start, so only a gap in it can show whether the frame
        // is drawn again.
        LueckeInYAchse();
        const QImage vorher = Bitmap().copy();

        Balken(*f, balken)->setValue(wert);
        QCOMPARE(ParameterZu(balken).feld->text(), QString::number(wert));
        QCOMPARE(ParameterZu(balken).wert, parameter);
        // The mark is black as long as nothing was cleared, so the comparison must come out
        // opposite to loescht.
        QCOMPARE(Bildpunkt(mx, my) == QColor(Qt::black), !loescht);
        QCOMPARE(Bildpunkt(lueckeX, lueckeY) == QColor(Qt::black), rahmen);
        // For dt and the slow motion factor not a single pixel may change, which is more than the
        // two samples above can tell.
        if (!loescht && !rahmen)
            QCOMPARE(Bitmap(), vorher);
    }

    void bildhoeheNeuerRahmen()
    {
        auto f = NeuesFenster();
        f->SB_yMax->setValue(300);
        // A tenth of the height lies above the origin and nine tenths below: of 300 cm, 30 and
        // 270.
        QCOMPARE(f->L_yOben->text(), QStringLiteral("30cm"));
        QCOMPARE(f->L_yUnten->text(), QStringLiteral("-270cm"));
        QCOMPARE(Szene.yUnten, -270.0f);
        QCOMPARE(Bildpunkt(60, 300), QColor(Qt::black));
    }

    void hoeheLaesstAltenBoden()
    {
        auto f = NeuesFenster();
        f->SB_Hoehe->setValue(20);
        const int alt = yBild(-20);
        f->SB_Hoehe->setValue(40);
        const int neu = yBild(-40);
        // At 150 cm on 545 pixels a centimetre is about 3.63 pixels, so 20 cm down from row 54 is
        // row 127 and 40 cm is row 199.
        QCOMPARE(alt, 127);
        QCOMPARE(neu, 199);
        // Near the left edge, in the middle and in the last column, 596 of 0 to 596: the ground
        // line spans the picture. The old line stays because a new height draws the frame without
        // clearing first.
        for (int x : {1, 300, 596}) {
            QCOMPARE(Bildpunkt(x, alt), QColor(Qt::black));
            QCOMPARE(Bildpunkt(x, neu), QColor(Qt::black));
        }
        QCOMPARE(f->E_Hoehe->text(), QStringLiteral("40"));
    }

    void schritte_data()
    {
        QTest::addColumn<QString>("balken");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("aktion");
        QTest::addColumn<int>("ziel");
        const auto zeile = [](const char* name, const char* balken, int start,
                              QAbstractSlider::SliderAction aktion, int ziel) {
            // The action travels through the table as an int and is cast back in schritte.
            QTest::newRow(name) << QString::fromLatin1(balken) << start << int(aktion) << ziel;
        };
        zeile("Minimum", "SB_FaktZeit", 50, QAbstractSlider::SliderToMinimum, 1);
        zeile("Maximum", "SB_FaktZeit", 50, QAbstractSlider::SliderToMaximum, 100);
        zeile("Pfeil rechts", "SB_FaktZeit", 50, QAbstractSlider::SliderSingleStepAdd, 51);
        zeile("Pfeil links", "SB_FaktZeit", 50, QAbstractSlider::SliderSingleStepSub, 49);
        zeile("Seite rechts", "SB_FaktZeit", 50, QAbstractSlider::SliderPageStepAdd, 60);
        zeile("Seite links", "SB_FaktZeit", 50, QAbstractSlider::SliderPageStepSub, 40);
        // A page is 10 steps: 95 + 10 would be 105 and is held at 100. In the next row 5 - 10 is
        // held at 1.
        zeile("Seite über Maximum", "SB_FaktZeit", 95, QAbstractSlider::SliderPageStepAdd, 100);
        zeile("Seite unter Minimum", "SB_FaktZeit", 5, QAbstractSlider::SliderPageStepSub, 1);
        zeile("Pfeil am Maximum", "SB_FaktZeit", 100, QAbstractSlider::SliderSingleStepAdd, 100);
        zeile("Pfeil am Minimum", "SB_FaktZeit", 1, QAbstractSlider::SliderSingleStepSub, 1);
        // The lower limit is the bar's own: 8 - 10 ends at 5, not at 1 as for the slow motion.
        zeile("dt unter Minimum", "SB_dt", 8, QAbstractSlider::SliderPageStepSub, 5);
    }
    void schritte()
    {
        QFETCH(QString, balken);
        QFETCH(int, start);
        QFETCH(int, aktion);
        QFETCH(int, ziel);
        auto f = NeuesFenster();
        QScrollBar* b = Balken(*f, balken);
        b->setValue(start);
        // Takes the way of the arrow keys and trough clicks through QAbstractSlider, so the
        // handlers run as they do for a user.
        b->triggerAction(QAbstractSlider::SliderAction(aktion));
        QCOMPARE(b->value(), ziel);
        QCOMPARE(ParameterZu(balken).feld->text(), QString::number(ziel));
        // dt is computed in double, rounded to float and widened again; the expected value has to
        // take the same steps to match. The other parameters equal the bar's value.
        QCOMPARE(ParameterZu(balken).wert, balken == QLatin1String("SB_dt")
                                               ? double(static_cast<float>(ziel * 0.01))
                                               : double(ziel));
    }

    void troggSchrittInJedemStil_data()
    {
        QTest::addColumn<QString>("stil");
        QTest::addColumn<bool>("springt");
        for (const char* stil : {"Fusion", "Windows"}) {
            QTest::newRow(stil) << QString::fromLatin1(stil) << false;
            // The second row for each style has the application's style ask for jumping, which the
            // bar must ignore.
            QTest::newRow(QByteArray(stil) + ", theme jumps") << QString::fromLatin1(stil) << true;
        }
    }
    void troggSchrittInJedemStil()
    {
        QFETCH(QString, stil);
        QFETCH(bool, springt);
        // The name is kept and not the pointer, because setStyle deletes the style it replaces.
        const QString vorher = QApplication::style()->name();
        QApplication::setStyle(new Springstil(stil, springt));
        // Runs on every way out, also when a failed check returns early. The window is declared
        // later and so is gone before the style changes back.
        const auto zurueck = qScopeGuard([&vorher] { QApplication::setStyle(vorher); });
        auto f = NeuesFenster();
        QScrollBar* b = f->SB_FaktZeit;
        // The rest of the window keeps the application's style.
        QCOMPARE(f->E_FaktZeit->style(), QApplication::style());
        const QStyle* grund = b->style();
        // The bar has a style of its own wrapped around another. Unwrapping down to the last base
        // shows that it still draws in the look under test.
        while (const auto* proxy = qobject_cast<const QProxyStyle*>(grund))
            grund = proxy->baseStyle();
        QCOMPARE(grund->name().toLower(), stil.toLower());

        // The order matters. The bar starts at its minimum 1, where there is no trough left of the
        // slider to click; a page right leads to 11 and makes room for the page back to 1.
        for (const auto& [teil, ziel] : {std::pair{QStyle::SC_ScrollBarAddPage, 11},
                                         std::pair{QStyle::SC_ScrollBarSubPage, 1}}) {
            // Filled anew in each pass, because the trough's rectangles depend on where the slider
            // stands now.
            QStyleOptionSlider option;
            option.initFrom(b);
            option.orientation = Qt::Horizontal;
            option.minimum = b->minimum();
            option.maximum = b->maximum();
            option.sliderPosition = option.sliderValue = b->value();
            option.singleStep = b->singleStep();
            option.pageStep = b->pageStep();
            option.subControls = QStyle::SC_All;
            const QRect trog = b->style()->subControlRect(QStyle::CC_ScrollBar, &option, teil, b);
            QVERIFY(!trog.isEmpty());
            // Near the trough's far end, where a jump would land well away from a step.
            const QPoint wo(teil == QStyle::SC_ScrollBarAddPage ? trog.right() - 1
                                                                : trog.left() + 1,
                            trog.center().y());
            QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, wo);
            // Releasing at once ends the press before the bar's auto-repeat can add a second step.
            QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, wo);
            QCOMPARE(b->value(), ziel);
            QCOMPARE(Szene.FaktZeit, ziel);
        }
    }

    void balkenAusserhalbWirdBegrenzt()
    {
        auto f = NeuesFenster();
        // The bar clamps the value before its handler runs, so field and parameter receive 100
        // and, further down, 1.
        f->SB_FaktZeit->setValue(1000);
        QCOMPARE(f->E_FaktZeit->text(), QStringLiteral("100"));
        f->SB_FaktZeit->setValue(-5);
        QCOMPARE(f->E_FaktZeit->text(), QStringLiteral("1"));
        QCOMPARE(Szene.FaktZeit, 1);
    }

    void hoeheTippenZeichnetRahmen()
    {
        auto f = NeuesFenster();
        f->E_Hoehe->setFocus();
        QVERIFY(f->E_Hoehe->hasFocus());
        // Wipes the axes away, so that finding them black below proves that the keystroke drew
        // them.
        BildLoeschen(f->Image1);

        QTest::keyClick(f->E_Hoehe, Qt::Key_5);
        // Whether the digit replaces the old 0 or joins it depends on the selection, so only its
        // presence is asked for.
        QVERIFY(f->E_Hoehe->text().contains(QLatin1Char('5')));
        QCOMPARE(Bildpunkt(60, 300), QColor(Qt::black));
        QCOMPARE(Bildpunkt(300, 54), QColor(Qt::black));
        // The typed height is not taken over yet: no ground line 5 cm down.
        QCOMPARE(Szene.Hoehe, 0);
        QCOMPARE(f->SB_Hoehe->value(), 0);
        // About 18 pixels below the x axis, where a ground line would run if the 5 had been taken
        // over.
        QVERIFY(IstSilber(Bildpunkt(300, yBild(-5))));
    }

    void kaestchenAendernNichts()
    {
        auto f = NeuesFenster();
        // With a shown throw, "anpassen" would redraw at the next change, not at once.
        Szene.BahnGezeigt = true;
        Marke(50, -50);
        // With the mark and the gap in place, both a clearing and a redrawn frame would change the
        // picture compared below.
        LueckeInYAchse();
        const QImage vorher = Bitmap().copy();

        // Each box is turned over from its own starting state, so "Überlagerung" goes off while
        // the others go on.
        for (QCheckBox* k : {f->CB_Raster, f->CB_gleichf, f->CB_Fall, f->CB_Ueberl,
                             f->CB_VerbGleich, f->CB_VerbFall})
            k->setChecked(!k->isChecked());
        f->SB_Anpassen->click();
        QVERIFY(f->SB_Anpassen->isChecked());
        QCOMPARE(Bitmap(), vorher);
        QVERIFY(f->L_X1->isHidden());
        // Switching off is tested as well, as it runs through the same button with the opposite
        // state.
        f->SB_Anpassen->click();
        QVERIFY(!f->SB_Anpassen->isChecked());
        QCOMPARE(Bitmap(), vorher);
    }
};

// Creates the application object and runs the slots above. The moc file included after it is
// needed because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(TestFenster)
#include "test_fenster.moc"
