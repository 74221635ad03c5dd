// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/anschluss.h"

#include "Hauptprogramm/benutzeraktion.h"
#include "Hauptprogramm/bildmodi.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/hilfetext.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/fotogrund.h"
#include "hilfsmittel/meldung.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/schichtflaeche.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/abbildung.h"
#include "modell/bewegungen.h"
#include "modell/messwerte.h"

#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>
#include <array>

// Carries out on the main window what its additions ask for through the Hauptfenster interface.
// Reading calls gather from the window's controls and from the shared Szene, Zeichenziel and
// Weltfenster, while setters write into these and announce the change. Layers, the photo and the
// additions' labels are kept here; the photo reaches the drawing code through a function placed in
// Zeichenziel.Hintergrund. Picture modes are handed on to Bildmodi. The panel, the picture and the
// help text must exist before construction, since Bildmodi lays its instruction on the picture at
// once.
Fensteranschluss::Fensteranschluss(TForm1& fenster)
    : Hauptfenster(&fenster)
    , m_fenster(fenster)
{
    // A run or redraw draws over what a clearing took away.
    connect(&Messwerte(), &TMesswerte::begonnen, this,
            [this] { m_fenster.wiederherstellung.Vergiss(); });
    m_modi = new Bildmodi(*this, *fenster.Image1, fenster.Tasten());
}

Fensteranschluss::~Fensteranschluss()
{
    // The background function that SetzeFoto installs captures this object, so it has to go before
    // the object does. Without a photo there is none of ours to take away.
    if (!m_foto.isNull())
        Zeichenziel.Hintergrund = nullptr;
}

Fensterstand Fensteranschluss::Stand() const
{
    const TForm1& f = m_fenster;
    Fensterstand s;
    s.werte = Parameterwerte(Szene);
    s.auswahl = f.Auswahl();
    s.anpassen = f.SB_Anpassen->isChecked();
    s.amBoden = f.AmBodenAnhalten();
    s.flugbahn = m_flugbahn;
    s.kraeftig = Zeichenziel.Kraeftig;
    s.xUrsprung = Szene.xUrsprung;
    s.yUrsprung = Szene.yUrsprung;
    const Bildfeld& bild = *f.Image1;
    for (QObject* kind : f.Panel1->children()) {
        auto* b = qobject_cast<Beschriftung*>(kind);
        // The coordinate read-out counts as a label for outputs in InAusgaben, so it has to be
        // left out here by name.
        if (!b || b->isHidden() || b == f.L_Koordinaten || !InAusgaben(*b))
            continue;
        // Label and picture are both placed on the panel, so the difference is the label's corner
        // in picture pixels. It is stored beside its world coordinates in the window of this
        // moment.
        const QPoint ecke = b->pos() - bild.pos();
        s.texte.push_back(
            {b->text(), ecke, b->size(),
             QPointF(BildZuWelt(ecke.x(), Weltfenster.Links, Weltfenster.Rechts, bild.width()),
                     BildZuWelt(ecke.y(), Weltfenster.Oben, Weltfenster.Unten, bild.height()))});
    }
    s.welt = Weltfenster;
    s.umgebung = Szene.umgebung;
    s.zeiger = Szene.WinkelAlt;
    s.lauf = LaufJetzt();
    s.zeilen = Messwerte().zeilen();
    s.zeilenauswahl = Messwerte().auswahl();
    // A throw in the table brings its own flash interval; the scene's dt stands in only when there
    // is none.
    s.blitzabstand = Messwerte().wurf() ? Messwerte().wurf()->dt : Szene.dt;
    s.leinwand = bild.leinwand();
    // The copied canvas must not carry the live one's geaendert along into the snapshot.
    s.leinwand.geaendert = nullptr;
    s.bildgroesse = bild.size();
    s.schichten = Schichten();
    if (!m_foto.isNull()) {
        s.foto = m_foto;
        s.fotofaktor = Fotofaktor();
    }
    return s;
}

const TMesswerte& Fensteranschluss::Messtabelle() const
{
    return Messwerte();
}

QWidget& Fensteranschluss::Fenster()
{
    return m_fenster;
}

QWidget& Fensteranschluss::Bildflaeche()
{
    return *m_fenster.Image1;
}

void Fensteranschluss::Starte()
{
    // Takes the button's own click handler, so a start from an addition runs the same steps as one
    // from the button. Anhalten and SchalteHinweis do likewise.
    m_fenster.BB_losClick();
}

void Fensteranschluss::Anhalten()
{
    m_fenster.BB_StopClick();
}

void Fensteranschluss::SchalteHinweis()
{
    m_fenster.BB_HilfeClick();
}

void Fensteranschluss::SetzeWerte(
    const std::array<std::optional<std::int32_t>, einstellungen>& werte,
    const std::optional<Zeichenwahl>& zeichnen)
{
    // The two choices of the picture's menu that the window keeps come first, so that the
    // frame the values draw has the colours asked for.
    const Benutzeraktion aktion;
    // Changes reported in here fall inside `aktion`, so they are only noted. The additions hear
    // once, when the outermost action ends, after Startwerte has run.
    if (zeichnen) {
        SetzeFlugbahn(zeichnen->flugbahn);
        if (zeichnen->kraeftig != Zeichenziel.Kraeftig) {
            Zeichenziel.Kraeftig = zeichnen->kraeftig;
            Benutzeraktion::WerteGeaendert();
        }
    }
    m_fenster.Startwerte(werte, zeichnen);
}

void Fensteranschluss::SetzeUmgebung(const Umgebung& umgebung)
{
    // An equal value causes neither a redraw nor a signal, so an addition may answer
    // werteGeaendert by setting the same value again without starting a loop.
    if (umgebung == Szene.umgebung)
        return;
    Szene.umgebung = umgebung;
    // As after a changed field: redrawn when the picture follows changes, and told.
    const Benutzeraktion aktion;
    // Anzeigen reports the change, but `aktion` holds the signal back until Rahmen has drawn too.
    Anzeigen();
    Rahmen();
}

void Fensteranschluss::SetzeUrsprung(const Ursprungsangabe& ursprung)
{
    if (ursprung == Ursprungsangabe{Szene.xUrsprung, Szene.yUrsprung})
        return;
    m_fenster.SetzeUrsprung(ursprung.x, ursprung.y);
}

void Fensteranschluss::SetzeAmBoden(bool an)
{
    if (an == m_fenster.amBoden)
        return;
    m_fenster.amBoden = an;
    // Sent directly, not through Benutzeraktion, so it goes out at once even inside a running
    // action.
    Q_EMIT werteGeaendert();
}

void Fensteranschluss::SetzePfeile(bool an, bool zerlegen)
{
    // Splitting counts only with the arrows on: (false, true) becomes (false, false), and if that
    // is already the state, the call ends below without a signal.
    zerlegen = an && zerlegen;
    if (an == m_fenster.pfeile && zerlegen == m_fenster.zerlegen)
        return;
    m_fenster.pfeile = an;
    m_fenster.zerlegen = zerlegen;
    Q_EMIT werteGeaendert();
}

void Fensteranschluss::SetzeFlugbahn(bool an)
{
    if (an == m_flugbahn)
        return;
    m_flugbahn = an;
    // Nothing is redrawn here. Going through Benutzeraktion lets SetzeWerte call this without a
    // signal of its own.
    Benutzeraktion::WerteGeaendert();
}

void Fensteranschluss::SetzeKraeftig(bool an)
{
    if (an == Zeichenziel.Kraeftig)
        return;
    Zeichenziel.Kraeftig = an;
    // As after a changed field: redrawn when the picture follows changes, and told.
    const Benutzeraktion aktion;
    Anzeigen();
    Rahmen();
}

void Fensteranschluss::SetzeBildzeiger(Qt::CursorShape zeiger)
{
    m_fenster.bildzeiger = zeiger;
    m_fenster.Image1->setCursor(zeiger);
}

bool Fensteranschluss::KannWiederherstellen() const
{
    return m_fenster.wiederherstellung.Moeglich(m_fenster);
}

void Fensteranschluss::Wiederherstellen()
{
    if (!KannWiederherstellen())
        return;
    // Asked before Zurueck runs, so the answer describes the restoring about to happen.
    const bool verschoben = m_fenster.wiederherstellung.VerschiebtUrsprung();
    m_fenster.wiederherstellung.Zurueck(m_fenster);
    if (verschoben)
        Q_EMIT ursprungVerschoben();
    Q_EMIT bildWiederhergestellt();
}

void Fensteranschluss::ZeigeMeldung(const QString& titel, const QString& text)
{
    ZeigeHinweis(titel, text);
}

bool Fensteranschluss::Laeuft() const
{
    // An interval of zero is the stopped clock.
    return m_fenster.T_Uhr->intervall() != 0;
}

QImage Fensteranschluss::Bildschirmbild() const
{
    const TForm1& f = m_fenster;
    // The grabbed picture keeps the screen's pixel ratio, so the painter works in logical
    // coordinates: with the picture at (100, 40) on the panel, a label at (130, 60) is drawn at
    // (30, 20).
    QPixmap bild = f.Image1->grab();
    QPainter maler(&bild);
    // The labels are the picture's siblings on the panel, in stacking order; one without
    // text, the empty read-out, would stand as a bare grey notch.
    for (QObject* kind : f.Panel1->children()) {
        auto* beschriftung = qobject_cast<Beschriftung*>(kind);
        if (beschriftung && !beschriftung->isHidden() &&
            !beschriftung->text().trimmed().isEmpty() && InAusgaben(*beschriftung))
            maler.drawPixmap(beschriftung->pos() - f.Image1->pos(), beschriftung->grab());
    }
    // The painter must let go of the pixmap before it is converted.
    maler.end();
    return bild.toImage();
}

namespace {

// At the screen's device pixels, as the canvas holds them.
QImage Abbild(QWidget& w, QWidget::RenderFlags art)
{
    const qreal faktor = w.devicePixelRatioF();
    // A widget of 100 x 40 at a ratio of 1.5 gets 150 x 60 pixels. The ratio is set before
    // rendering, so the widget fills them all, and the fill clears what a new image leaves
    // undefined.
    QImage bild((QSizeF(w.size()) * faktor).toSize(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(faktor);
    bild.fill(Qt::transparent);
    w.render(&bild, QPoint(), QRegion(), art);
    return bild;
}

} // namespace

std::vector<Auflage> Fensteranschluss::Auflagen() const
{
    const TForm1& f = m_fenster;
    const QPoint bildecke = f.Image1->pos();
    // Indexed by Nummer(b) below, so the order here must match the numbering of the motions.
    const std::array<Scheibe*, scheibenarten> scheiben{f.SH_Ueberl, f.Sh_Fall, f.SH_Gleichf,
                                                       f.SH_Luft};
    std::vector<Auflage> auflagen;
    for (QObject* kind : f.Panel1->children()) {
        // A label without text, the empty read-out, would stand as a bare grey notch.
        if (auto* beschriftung = qobject_cast<Beschriftung*>(kind);
            beschriftung && !beschriftung->isHidden() &&
            !beschriftung->text().trimmed().isEmpty() && InAusgaben(*beschriftung)) {
            // Drawn with its window background, unlike the discs, and tied to no motion.
            auflagen.push_back(
                {Abbild(*beschriftung, QWidget::DrawWindowBackground | QWidget::DrawChildren),
                 beschriftung->pos() - bildecke, std::nullopt});
        }
        // The discs stand on the panel where the picture's coordinates put them.
        for (const Bewegung b : bewegungen) {
            // The corners outside the circle stay clear.
            if (Scheibe* scheibe = scheiben[size_t(Nummer(b))]; kind == scheibe)
                auflagen.push_back({Abbild(*scheibe, QWidget::DrawChildren), -bildecke, b});
        }
    }
    return auflagen;
}

void Fensteranschluss::LegeAufBild(QWidget& w)
{
    // The panel now owns the widget. Qt hides a widget when its parent changes, so the caller has
    // to show it afterwards.
    w.setParent(m_fenster.Panel1);
    // The help text still covers the whole picture.
    w.stackUnder(m_fenster.Memo1);
}

void Fensteranschluss::LegeTextAufBild(Beschriftung& text, bool inAusgaben)
{
    LegeAufBild(text);
    // Drops entries whose label has been deleted, and an earlier entry for this one, so a second
    // call replaces the choice instead of adding to it.
    std::erase_if(m_texte, [&text](const auto& t) { return !t.first || t.first == &text; });
    m_texte.emplace_back(&text, inAusgaben);
}

bool Fensteranschluss::InAusgaben(const Beschriftung& text) const
{
    const TForm1& f = m_fenster;
    const std::array<const Beschriftung*, 9> eigene{f.L_yOben,  f.L_yUnten, f.L_xRechts,
                                                    f.L_xLinks, f.L_Y2,     f.L_X1,
                                                    f.L_x2,     f.L_y1,     f.L_Koordinaten};
    if (std::find(eigene.begin(), eigene.end(), &text) != eigene.end())
        return true;
    // A label that was never registered stays out. The mode's instruction is one, as Bildmodi lays
    // it with LegeAufBild alone.
    return std::any_of(m_texte.begin(), m_texte.end(),
                       [&text](const auto& t) { return t.first == &text && t.second; });
}

bool Fensteranschluss::BeginneModus(Bildmodus modus)
{
    // False means the running mode gave a reason to stay; the user has been shown it and the new
    // mode is dropped.
    return m_modi->Beginne(std::move(modus));
}

void Fensteranschluss::BeendeModus()
{
    m_modi->Beende();
}

QString Fensteranschluss::Modusname() const
{
    return m_modi->Name();
}

const Beschriftung& Fensteranschluss::Anweisung() const
{
    return m_modi->Anweisung();
}

std::vector<Bildschicht> Fensteranschluss::Schichten() const
{
    std::vector<Bildschicht> schichten;
    // The map sorts by name, so the names decide the order of the layers, not the order in which
    // they were set.
    for (const auto& [name, schicht] : m_schichten)
        schichten.push_back(schicht);
    return schichten;
}

void Fensteranschluss::SetzeBildschicht(const QString& name, Bildschicht schicht)
{
    // An empty function removes the layer of that name.
    if (schicht)
        m_schichten[name] = std::move(schicht);
    else
        m_schichten.erase(name);
    if (!m_schichtflaeche && !m_schichten.empty())
        m_schichtflaeche = new Schichtflaeche(*m_fenster.Image1, [] { return Weltfenster; });
    // Once made, the surface stays; after the last layer has gone it is given an empty list.
    if (m_schichtflaeche)
        m_schichtflaeche->SetzeSchichten(Schichten());
    Q_EMIT schichtenGeaendert();
}

double Fensteranschluss::Fotofaktor() const
{
    // Without a placing function the photo keeps its own scale.
    return m_fotolage ? m_fotolage(Szene.yMax, m_fenster.Image1->size()) : 1.0;
}

QImage Fensteranschluss::Fotogrund()
{
    const double faktor = Fotofaktor();
    if (m_fotogrund.isNull() || faktor != m_grundfaktor) {
        // At the canvas's device pixels, so the photo is as sharp as the screen allows.
        const Leinwand& leinwand = m_fenster.Image1->leinwand();
        // With a factor of 0.5 and a canvas ratio of 2 the photo is scaled by 1.0; the ratio set
        // next brings it back to half size in logical pixels.
        m_fotogrund = ::Fotogrund(m_foto, faktor * leinwand.faktor(), leinwand.bild().size());
        m_fotogrund.setDevicePixelRatio(leinwand.faktor());
        m_grundfaktor = faktor;
    }
    return m_fotogrund;
}

void Fensteranschluss::SetzeFoto(QImage foto, Fotolage lage)
{
    m_foto = std::move(foto);
    m_fotolage = std::move(lage);
    // A new photo can have the same factor as the old one, which Fotogrund would take for
    // unchanged, so the kept picture is dropped here.
    m_fotogrund = QImage();
    if (m_foto.isNull())
        Zeichenziel.Hintergrund = nullptr;
    else
        Zeichenziel.Hintergrund = [this] { return Fotogrund(); };
    // As a drag of the origin draws it: a throw shown while adapting is drawn again.
    if (m_fenster.SB_Anpassen->isChecked() && Szene.BahnGezeigt) {
        Nachzeichnen();
    } else {
        // Clearing comes first, as the frame drawn before it would be lost.
        BildLoeschen(Zeichenziel.Bild);
        Rahmen();
    }
}

void Fensteranschluss::SetzeBildmenue(const QMenu* menue)
{
    m_fenster.Memo1->SetzeMenue(menue);
}

std::unique_ptr<QWidget> NeuesHauptfenster()
{
    return std::make_unique<TForm1>();
}

Hauptfenster& AnschlussVon(QWidget& hauptfenster)
{
    // The window's interface is its direct child, made with the window as parent. The result is
    // dereferenced unchecked, so pass only a main window such as NeuesHauptfenster returns.
    return *hauptfenster.findChild<Hauptfenster*>(QString(), Qt::FindDirectChildrenOnly);
}
