// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout: every control with its place, size, settings and bindings.
#include "Hauptprogramm/form1.h"

#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/hilfetext.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/fensterstil.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/tastenvorschau.h"
#include "hilfsmittel/verdeckung.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/bewegungen.h"
#include "modell/wertebereiche.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

// The design's font: 8 points at 96 dpi, a character height of 11 pixels. A character the
// font lacks on a user's system is taken from another font, rather than shown as a box.
QFont Schrift(int pixel, bool fett)
{
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                         QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

template <class T> T* Platziert(T* w, int links, int oben, int breite, int hoehe)
{
    w->setGeometry(links, oben, breite, hoehe);
    return w;
}

Beschriftung* Bildbeschriftung(const QString& text, QWidget* eltern, int links, int oben)
{
    auto* l = new Beschriftung(text, eltern);
    l->move(links, oben);
    // The mouse keeps talking to the picture beneath, so dragging and the read-out work
    // over the labels too.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

Scheibe* Bildscheibe(QWidget* eltern, int links, int oben, Bewegung bewegung)
{
    const QColor farbe = QColor::fromRgba(Stil(bewegung).scheibenfarbe);
    auto* s = Platziert(new Scheibe(farbe, eltern), links, oben, 10, 10);
    s->hide();
    return s;
}

QLineEdit* Feld(const QString& text, QWidget* eltern, int links, int oben)
{
    // The text follows once the field has the panel's font: one given to the constructor is
    // first laid out in the application's font, for nothing.
    auto* e = Platziert(new QLineEdit(eltern), links, oben, 53, 18);
    e->setText(text);
    e->setFixedHeight(18);
    return e;
}

QScrollBar* Rollbalken(QWidget* eltern, QStyle* stil, int links, int oben, Einstellung wert,
                       int position)
{
    auto* s = Platziert(new QScrollBar(Qt::Horizontal, eltern), links, oben, 97, 18);
    s->setStyle(stil);
    const Wertebereich& b = BereichVon(wert);
    s->setRange(b.min, b.max);
    s->setValue(position);
    s->setSingleStep(1);
    s->setPageStep(10);
    s->setFocusPolicy(Qt::StrongFocus);
    return s;
}

QPushButton* Knopf(const QString& text, const QString& bild, QWidget* eltern, int links, int oben,
                   int breite, int hoehe)
{
    auto* b = Platziert(new QPushButton(QIcon(QPixmap(bild, "PNG")), text, eltern), links, oben,
                        breite, hoehe);
    b->setIconSize(QSize(16, 16));
    return b;
}

} // namespace

void TForm1::Baue()
{
    Form1 = this;
    setWindowTitle(QStringLiteral("Parabolix"));
    // The sizes a window manager draws a window's icon in; larger ones (task switchers, docks)
    // come from the installed icon theme through the desktop file name. Every size given here
    // is decoded and sent to the window manager at start. The program's images are read as the
    // PNGs they are: with the format left open, Qt would first ask every image plugin.
    QIcon symbol;
    for (const int groesse : {16, 22, 24, 32, 48, 64})
        symbol.addPixmap(QPixmap(QStringLiteral(":/bilder/icon-%1.png").arg(groesse), "PNG"));
    setWindowIcon(symbol);
    setFont(Schrift(11, false));
    resize(792, 553);
    move(0, 0);

    BaueRechteTafel();
    BaueLinkeTafel();
    T_Uhr = new Zeitgeber(this);
    Verbinde();
    SetzeTabulatorfolge();
    SetzeZugang();
    anschluss = new Fensteranschluss(*this);
    E_vgleichf->setFocus();

    FormCreate();
}

TForm1::~TForm1()
{
    // Destroying the controls moves the focus; this window's handlers are gone by then.
    disconnect(qApp, nullptr, this, nullptr);
    // The drawing aids must not draw on a picture that is gone.
    Zeichenziel = {};
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::BaueRechteTafel()
{
    Panel1 = Platziert(new QFrame(this), 192, 0, 600, 553);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    // The labels on the picture are bold, as the left panel's controls are. Set here rather
    // than on each label, so that nothing in the panel is first laid out in the window's
    // plain font, which no visible text uses.
    Panel1->setFont(Schrift(11, true));

    Image1 = new Bildfeld(QSize(597, 545), Panel1);
    Image1->move(1, 5);
    L_yOben = Bildbeschriftung(QStringLiteral("L_yOben"), Panel1, 176, 4);
    L_yUnten = Bildbeschriftung(QStringLiteral("L_yUnten"), Panel1, 160, 536);
    L_xRechts = Bildbeschriftung(QStringLiteral("L_xRechts"), Panel1, 548, 268);
    L_xLinks = Bildbeschriftung(QStringLiteral("L_xLinks"), Panel1, 4, 264);
    L_Y2 = Bildbeschriftung(QStringLiteral("L_y2"), Panel1, 232, 240);
    L_X1 = Bildbeschriftung(QStringLiteral("L_x1"), Panel1, 180, 292);
    L_x2 = Bildbeschriftung(QStringLiteral("L_x2"), Panel1, 292, 296);
    L_Koordinaten = Bildbeschriftung(QStringLiteral(" "), Panel1, 488, 4);
    L_Koordinaten->setFont(Schrift(13, true));
    L_Koordinaten->adjustSize();
    SH_Ueberl = Bildscheibe(Panel1, 204, 72, Bewegung::Wurf);
    Sh_Fall = Bildscheibe(Panel1, 260, 72, Bewegung::Fall);
    SH_Gleichf = Bildscheibe(Panel1, 232, 72, Bewegung::Gleichf);
    SH_Luft = Bildscheibe(Panel1, 204, 72, Bewegung::Luft);
    L_y1 = Bildbeschriftung(QStringLiteral("L_y1"), Panel1, 232, 356);

    Memo1 = Platziert(new Hinweisfeld(Schrift(16, true), Panel1), 8, 8, 577, 537);
    Memo1->hide();
}

// The right panel keeps to the right edge and both panels run the full height; what they hold
// keeps its place, so the picture and its mapping do not change.
void TForm1::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    Panel1->setGeometry(width() - Panel1->width(), 0, Panel1->width(), height());
    Panel2->setGeometry(0, 0, Panel2->width(), height());
}

void TForm1::BaueLinkeTafel()
{
    Panel2 = Platziert(new QFrame(this), 0, 0, 185, 553);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setLineWidth(1);
    Panel2->setFont(Schrift(11, true));

    const auto beschriftung = [this](const QString& text, int links, int oben) {
        auto* l = new Beschriftung(text, Panel2);
        l->move(links, oben);
        return l;
    };
    Label1 = beschriftung(tr("gleichf. Geschw.  in cm/s"), 12, 8);
    Label4 = beschriftung(tr("Stroboskopblitz nach je 1/100s"), 12, 172);
    Label5 = beschriftung(tr("Bildhöhe in cm"), 12, 132);
    Label2 = beschriftung(tr("Zeitlupe Faktor"), 12, 216);
    m_stil = new Fensterstil(Panel2);
    Markenzeichen = Platziert(new QLabel(Panel2), 96, 460, 81, 89);
    Markenzeichen->setPixmap(QPixmap(QStringLiteral(":/bilder/logo.png"), "PNG"));
    Markenzeichen->setScaledContents(true);

    BitBtn1 = Knopf(tr("Ende"), QStringLiteral(":/bilder/glyph-ende.png"), Panel2, 16, 524, 70, 26);
    BitBtn1->setFocusPolicy(Qt::ClickFocus);
    E_vgleichf = Feld(QStringLiteral("E_vgleichf"), Panel2, 12, 24);
    SB_vgleichf = Rollbalken(Panel2, m_stil, 68, 24, Einstellung::vgleichf, 0);
    E_yMax = Feld(QStringLiteral("E_yMax"), Panel2, 12, 148);
    SB_yMax = Rollbalken(Panel2, m_stil, 68, 148, Einstellung::yMax, 10);
    StaticText1 = Platziert(new QLabel(tr("Startwinkel in °"), Panel2), 12, 52, 91, 17);
    BB_Stop = Knopf(tr("Stop"), QStringLiteral(":/bilder/glyph-stop.png"), Panel2, 16, 492, 65, 26);
    BB_los = Knopf(tr("Los!"), QStringLiteral(":/bilder/glyph-los.png"), Panel2, 16, 492, 70, 26);
    BB_los->setFocusPolicy(Qt::ClickFocus);
    // While "Los!" covers it, "Stop" is no Tab stop and not on the screen for screen readers.
    new Verdeckung(*BB_Stop, *BB_los);
    StaticText2 = Platziert(new QLabel(tr("Starthöhe in cm"), Panel2), 12, 92, 94, 17);
    GB_Kurvenauswahl = Platziert(new QGroupBox(tr("Zeichnen"), Panel2), 8, 260, 169, 193);
    BaueKurvenauswahl();
    E_Winkel = Feld(QStringLiteral("Winkel"), Panel2, 12, 67);
    SB_Winkel = Rollbalken(Panel2, m_stil, 68, 68, Einstellung::Winkel, 0);
    E_FaktZeit = Feld(QStringLiteral("FaktZeit"), Panel2, 12, 232);
    SB_FaktZeit = Rollbalken(Panel2, m_stil, 68, 233, Einstellung::FaktZeit, 10);
    E_dt = Feld(QStringLiteral("dt"), Panel2, 12, 190);
    SB_dt = Rollbalken(Panel2, m_stil, 68, 191, Einstellung::dt, 10);
    E_Hoehe = Feld(QStringLiteral("Höhe"), Panel2, 12, 109);
    SB_Hoehe = Rollbalken(Panel2, m_stil, 68, 110, Einstellung::Hoehe, 0);
    BB_Hilfe = Knopf(tr("&Hinweis"), QStringLiteral(":/bilder/glyph-hinweis.png"), Panel2, 16, 460,
                     70, 26);
}

void TForm1::BaueKurvenauswahl()
{
    QGroupBox* gb = GB_Kurvenauswahl;
    SB_Anpassen = Platziert(new QToolButton(gb), 8, 16, 153, 25);
    SB_Anpassen->setText(tr("anpassen bei Änderungen"));
    SB_Anpassen->setCheckable(true);
    SB_Anpassen->setFocusPolicy(Qt::NoFocus);
    const auto kasten = [gb, this](const QString& text, int links, int oben, int breite,
                                   int hoehe) {
        auto* k = Platziert(new QCheckBox(text, gb), links, oben, breite, hoehe);
        k->setStyle(m_stil);
        return k;
    };
    CB_gleichf = kasten(tr("gleichförmige Bewegung"), 8, 48, 149, 17);
    CB_Fall = kasten(tr("Fallbewegung"), 8, 80, 97, 17);
    CB_Ueberl = kasten(tr("Überlagerung"), 8, 112, 97, 17);
    CB_Ueberl->setChecked(true);
    // As high as their font needs, so the descenders are not cut off.
    const int verbindung = QFontMetrics(gb->font()).height();
    CB_VerbGleich = kasten(tr("Verbindung"), 28, 64, 97, verbindung);
    CB_VerbFall = kasten(tr("Verbindung"), 28, 96, 97, verbindung);
    CB_Raster = kasten(tr("Raster"), 8, 132, 97, 17);
    BB_loeschen =
        Knopf(tr("löschen"), QStringLiteral(":/bilder/glyph-loeschen.png"), gb, 8, 156, 153, 29);
}

void TForm1::Verbinde()
{
    connect(SB_vgleichf, &QScrollBar::valueChanged, this, &TForm1::SB_vgleichfChange);
    connect(SB_Winkel, &QScrollBar::valueChanged, this, &TForm1::SB_WinkelChange);
    connect(SB_Hoehe, &QScrollBar::valueChanged, this, &TForm1::SB_HoeheChange);
    connect(SB_yMax, &QScrollBar::valueChanged, this, &TForm1::SB_yMaxChange);
    connect(SB_dt, &QScrollBar::valueChanged, this, &TForm1::SB_dtChange);
    connect(SB_FaktZeit, &QScrollBar::valueChanged, this, &TForm1::SB_FaktZeitChange);
    connect(E_Hoehe, &QLineEdit::textChanged, this, &TForm1::E_HoeheChange);
    connect(BB_Hilfe, &QPushButton::clicked, this, &TForm1::BB_HilfeClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BB_los, &QPushButton::clicked, this, &TForm1::BB_losClick);
    connect(BB_Stop, &QPushButton::clicked, this, &TForm1::BB_StopClick);
    connect(BB_loeschen, &QPushButton::clicked, this, &TForm1::BB_loeschenClick);
    connect(T_Uhr, &Zeitgeber::tick, this, &TForm1::T_UhrTimer);
    connect(Image1, &Bildfeld::mausBewegt, this, &TForm1::Image1MouseMove);

    m_tasten = new Tastenvorschau(this, [this](QWidget*, QChar& key) { FormKeyPress(key); });
    m_tasten->setzeAbbrechknoepfe({BB_Stop, BB_loeschen, BB_Hilfe}, Memo1);
    for (QLineEdit* feld : {E_vgleichf, E_Winkel, E_Hoehe, E_yMax, E_dt, E_FaktZeit}) {
        m_tasten->setzeZeichenbehandlung(
            feld, [this](QWidget* sender, QChar& key) { E_vgleichfKeyPress(sender, key); });
        m_tasten->setzeLoslassbehandlung(
            feld, [this](QWidget* sender, int key) { E_vgleichfKeyUp(sender, key); });
    }
    connect(qApp, &QApplication::focusChanged, this, &TForm1::FokusWechsel);
    for (QScrollBar* balken : {SB_vgleichf, SB_Winkel, SB_Hoehe, SB_yMax, SB_dt, SB_FaktZeit})
        balken->installEventFilter(this);
}

void TForm1::SetzeTabulatorfolge()
{
    QWidget* const folge[] = {Memo1,       E_vgleichf,  SB_vgleichf, E_yMax,        SB_yMax,
                              BB_Stop,     CB_Ueberl,   CB_gleichf,  CB_VerbGleich, CB_Fall,
                              CB_VerbFall, CB_Raster,   BB_loeschen, E_Winkel,      SB_Winkel,
                              E_FaktZeit,  SB_FaktZeit, E_dt,        SB_dt,         E_Hoehe,
                              SB_Hoehe,    BB_Hilfe};
    for (std::size_t i = 1; i < std::size(folge); ++i)
        setTabOrder(folge[i - 1], folge[i]);
}

void TForm1::FormCreate()
{
    Grundwerte();
    Zeichenziel.Bild = Image1;
    Zeichenziel.L_X1 = L_X1;
    Zeichenziel.L_x2 = L_x2;
    Zeichenziel.L_y1 = L_y1;
    Zeichenziel.L_Y2 = L_Y2;
    Zeichenziel.Scheiben = {SH_Ueberl, Sh_Fall, SH_Gleichf, SH_Luft};
    Zeichenziel.Hintergrund = nullptr;
    Zeichenziel.BeimLoeschen = [this] {
        Szene.WinkelAlt = -1;
        Q_EMIT anschluss->bildGeleert();
    };
    BildLoeschen(Zeichenziel.Bild);
    Anzeigen();
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
        if (qobject_cast<QScrollBar*>(objekt) && !OffeneEingabeBestaetigt())
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TForm1::BB_HilfeClick()
{
    Memo1->setHidden(!Memo1->isHidden());
}

void TForm1::BitBtn1Click()
{
    close();
}

void TForm1::FormKeyPress(QChar& key)
{
    if (key == QChar(13))
        key = QChar(0);
}
