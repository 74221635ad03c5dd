// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/fotomessung.h"

#include "experiment/zahlfrage.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/lupe.h"
#include "modell/feinzeiger.h"
#include "modell/fotomassstab.h"
#include "modell/messreihenstand.h"
#include "modell/wertebereiche.h"
#include "schnittstelle/hauptfenster.h"

#include <QCoreApplication>
#include <QLineF>
#include <QLocale>

namespace {

// Measures on a photo lying behind the picture. Beginne registers a mode with the window, whose
// callbacks pass pointer steps to Zeiger and keys to Taste, while clicks gather in m_klicks as
// photo pixels. Two clicks and a length give m_cmJeFotopixel, without which PunkteSetzen does not
// start; the points clicked there go to the Messreihenstand through Uebernimm. Fotofaktor links
// photo pixels to picture pixels, and world positions are worked out from it when needed.
QString Massstabanweisung()
{
    return QCoreApplication::translate(
        "Foto", "Klicken Sie auf die beiden Enden einer bekannten Strecke im Foto.");
}

const QString linienschicht = QStringLiteral("fotomassstab");
const QString punkteschicht = QStringLiteral("fotopunkte");

Bildausschnitt Ausschnitt(const Fensterstand& s)
{
    return {s.welt.Links, s.welt.Rechts, s.welt.Oben, s.welt.Unten, s.bildgroesse};
}

// Where the picture now shows points of a photo of that size and scale.
QList<QPointF> Weltpunkte(const Hauptfenster& fenster, QSize foto, std::optional<double> cm,
                          const QList<QPointF>& punkte)
{
    // Read afresh on each call: size, origin and yMax may have changed since the last one.
    const Fensterstand s = fenster.Stand();
    const double faktor = Fotofaktor(foto, s.bildgroesse, cm, s.werte.yMax);
    QList<QPointF> welt;
    welt.reserve(punkte.size());
    for (const QPointF& p : punkte)
        welt.append(FotoZuWelt(p, faktor, Ausschnitt(s)));
    return welt;
}

} // namespace

Fotomessung::Fotomessung(Hauptfenster& fenster, Messreihenstand& stand)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_stand(stand)
{
    // A photo's points follow the picture's origin and scale.
    for (const auto signal : {&Hauptfenster::werteGeaendert, &Hauptfenster::ursprungVerschoben})
        connect(&fenster, signal, this, [this] {
            // Clicks are kept in photo pixels, so a moved origin or a new yMax needs only a new
            // conversion, for the finished series and for clicks still in progress.
            m_stand.Nachmessen();
            if (m_modus != Modus::aus)
                ZeigeKlicks();
        });
}

const Beschriftung& Fotomessung::anweisung() const
{
    return m_fenster.Anweisung();
}

double Fotomessung::Faktor() const
{
    const Fensterstand s = m_fenster.Stand();
    return Fotofaktor(m_foto.size(), s.bildgroesse, m_cmJeFotopixel, s.werte.yMax);
}

QList<QPointF> Fotomessung::ZuWelt(const QList<QPointF>& fotopunkte) const
{
    return Weltpunkte(m_fenster, m_foto.size(), m_cmJeFotopixel, fotopunkte);
}

void Fotomessung::ZeigeFoto()
{
    if (m_foto.isNull()) {
        m_fenster.SetzeFoto({}, {});
        return;
    }
    // Size and scale are copied into the function, so a new scale reaches the window only through
    // another call of ZeigeFoto.
    m_fenster.SetzeFoto(m_foto,
                        [groesse = m_foto.size(), cm = m_cmJeFotopixel](int hoehe, QSize bild) {
                            return Fotofaktor(groesse, bild, cm, hoehe);
                        });
}

void Fotomessung::SetzeFoto(QImage foto)
{
    // The running mode ends first, since its clicks are pixels of the old photo. The scale is
    // cleared before ZeigeFoto copies it, and the signal comes last so that listeners see the
    // final state.
    Beende();
    m_foto = std::move(foto);
    m_cmJeFotopixel.reset();
    ZeigeFoto();
    Q_EMIT geaendert();
}

void Fotomessung::MassstabFestlegen()
{
    if (!hatFoto())
        return;
    Beginne(Modus::massstab, QCoreApplication::translate("Foto", "Foto-Maßstab"),
            Massstabanweisung());
}

void Fotomessung::PunkteSetzen()
{
    if (!hatMassstab())
        return;
    // Ended before the question, so a cancelled one leaves no mode running.
    Beende();
    const std::optional<double> dt =
        Zahlfrage()(&m_fenster.Fenster(), QCoreApplication::translate("Foto", "Punkte setzen"),
                    QCoreApplication::translate("Foto", "Zeit zwischen zwei Aufnahmen in s:"),
                    QLocale().toString(0.05));
    if (!dt)
        return;
    m_dt = *dt;
    Beginne(Modus::punkte, QCoreApplication::translate("Foto", "Punkte setzen"),
            QCoreApplication::translate(
                "Foto", "Klicken Sie in jeder Aufnahme auf den Ball. Eingabetaste: fertig, "
                        "Rücktaste: einen zurück."));
}

void Fotomessung::Beginne(Modus modus, const QString& name, const QString& anweisung)
{
    Bildmodus b;
    b.name = name;
    b.anweisung = anweisung;
    // The clicks are ours: none drags the origin or names a prediction.
    b.zeiger = [this](Zeigerschritt schritt, QPointF stelle) { Zeiger(schritt, stelle); };
    b.taste = [this](int taste) { return Taste(taste); };
    // Points clicked are not thrown away for another mode.
    b.belegt = [this] {
        return m_modus == Modus::punkte && !m_klicks.isEmpty()
                   ? QCoreApplication::translate("Foto",
                                                 "Erst die Punkte im Foto fertig setzen: die "
                                                 "Eingabetaste übernimmt sie.")
                   : QString();
    };
    // Leaves m_klicks alone; Beginne empties them for the next mode.
    b.beendet = [this] {
        m_modus = Modus::aus;
        m_druck.reset();
        VerbergeLupe();
        m_fenster.SetzeBildschicht(linienschicht, {});
        m_fenster.SetzeBildschicht(punkteschicht, {});
    };
    // Mode and clicks are set only once the window has accepted; a refusal leaves both as they
    // were.
    if (!m_fenster.BeginneModus(std::move(b)))
        return;
    m_modus = modus;
    m_klicks.clear();
}

void Fotomessung::Beende()
{
    // Ends only a mode of this object, not one the window may be running for something else.
    if (m_modus != Modus::aus)
        m_fenster.BeendeModus();
}

void Fotomessung::ZeigeKlicks(std::optional<QPointF> kreuz)
{
    QList<QPointF> punkte = m_klicks;
    // The first end of the length waits for the second: the line follows the cross.
    if (m_modus == Modus::massstab && punkte.size() == 1 && kreuz)
        punkte.append(*kreuz);
    const QList<QPointF> welt = ZuWelt(punkte);
    if (m_modus == Modus::massstab) {
        // With fewer than two points there is no line, and the empty layer replaces an earlier
        // one.
        m_fenster.SetzeBildschicht(
            linienschicht,
            welt.size() < 2 ? Bildschicht() : [welt](Schichtzeichner& z) { z.Bahn(welt); });
        return;
    }
    m_fenster.SetzeBildschicht(
        punkteschicht, welt.isEmpty() ? Bildschicht() : [welt](Schichtzeichner& z) {
            for (const QPointF& p : welt)
                z.Kreuz(p.x(), p.y());
        });
}

QPointF Fotomessung::Kreuz(QPointF stelle) const
{
    // Picture pixels per photo pixel, with the photo starting at the picture's top left. At a
    // factor of 0.5 the position (100, 50) is the photo's (200, 100), and a held move of 8 to the
    // right goes to Feinpunkt as 16 photo pixels.
    const double faktor = Faktor();
    if (!m_druck)
        return stelle / faktor;
    // Kept on the picture, also where the photo does not reach.
    const QSizeF bild = QSizeF(m_fenster.Stand().bildgroesse) / faktor;
    return Feinpunkt(m_druck->second, (stelle - m_druck->first) / faktor, bild);
}

void Fotomessung::Zeiger(Zeigerschritt schritt, QPointF stelle)
{
    switch (schritt) {
    case Zeigerschritt::weg:
        if (!m_druck)
            VerbergeLupe();
        return;
    case Zeigerschritt::druck: {
        // Cleared so that Kreuz converts the press directly and not relative to an older one.
        m_druck.reset();
        const QPointF gedrueckt = Kreuz(stelle);
        m_druck.emplace(stelle, gedrueckt);
        break;
    }
    case Zeigerschritt::los: {
        // A release without a press taken in this mode sets no point.
        if (!m_druck)
            return;
        // The point is read while the press still counts. The magnifier comes before Klick, which
        // may ask for the length and end the mode; shown afterwards, it would stay behind.
        const QPointF punkt = Kreuz(stelle);
        m_druck.reset();
        ZeigeLupe(punkt, stelle);
        Klick(punkt);
        return;
    }
    case Zeigerschritt::ueber:
    case Zeigerschritt::zug:
        break;
    }
    const QPointF kreuz = Kreuz(stelle);
    ZeigeLupe(kreuz, stelle);
    if (m_modus == Modus::massstab && m_klicks.size() == 1)
        ZeigeKlicks(kreuz);
}

void Fotomessung::ZeigeLupe(QPointF kreuz, QPointF stelle)
{
    // Beside the photo there is nothing to magnify, but a held button keeps its cross.
    if (!m_druck && !QRectF(m_foto.rect()).contains(kreuz)) {
        VerbergeLupe();
        return;
    }
    if (!m_lupe) {
        m_lupe = new Lupe(&m_fenster.Bildflaeche());
        m_fenster.LegeAufBild(*m_lupe);
    }
    // The geometry is in the parent's coordinates, so the pointer is shifted by the picture's
    // corner: with the picture at (10, 20), (100, 50) becomes (110, 70).
    const QRect bild = m_fenster.Bildflaeche().geometry();
    m_lupe->Zeige(m_foto, kreuz, bild.topLeft() + stelle.toPoint(), bild);
}

void Fotomessung::VerbergeLupe()
{
    if (m_lupe)
        m_lupe->hide();
}

void Fotomessung::Klick(QPointF punkt)
{
    // A second click on the first end gives no length to measure.
    if (m_modus == Modus::massstab && !m_klicks.isEmpty() && m_klicks.first() == punkt)
        return;
    m_klicks.append(punkt);
    // Drawn before Massstab asks, so the finished line is set while the user enters its length.
    ZeigeKlicks();
    if (m_modus == Modus::massstab && m_klicks.size() == 2)
        Massstab();
}

void Fotomessung::Massstab()
{
    VerbergeLupe();
    // Not zero, because Klick refuses a second point equal to the first; the division below relies
    // on it.
    const double pixel = QLineF(m_klicks[0], m_klicks[1]).length();
    const std::optional<double> laenge =
        ZahlZwischen(StreckeMinCm, StreckeMaxCm, &m_fenster.Fenster(),
                     QCoreApplication::translate("Foto", "Foto-Maßstab"),
                     QCoreApplication::translate("Foto", "Länge der Strecke in cm:"), QString());
    // The mode ends whether or not a length was given; a cancelled question keeps the former
    // scale.
    Beende();
    if (!laenge)
        return;
    // Must be taken before the new scale is stored, as Faktor depends on it. Ends 400 photo pixels
    // apart and a length of 100 cm then give 0.25 cm per pixel.
    const double vorher = Faktor();
    m_cmJeFotopixel = *laenge / pixel;
    const Fensterstand s = m_fenster.Stand();
    const int hoehe = BildhoeheFuerMassstab(*m_cmJeFotopixel, vorher, s.bildgroesse);
    // The photo at the new scale first, so the picture height drawn next already shows it.
    ZeigeFoto();
    std::array<std::optional<std::int32_t>, einstellungen> werte{};
    werte[std::size_t(Einstellung::yMax)] = hoehe;
    m_fenster.SetzeWerte(werte, std::nullopt);
    Q_EMIT geaendert();
}

void Fotomessung::Uebernimm()
{
    const QList<QPointF> punkte = m_klicks;
    Beende();
    // Finishing without a point leaves the present series untouched.
    if (punkte.isEmpty())
        return;
    // The photo's size and scale as they were: the series stays where it was clicked, also
    // when another photo is opened or this one removed.
    m_stand.SetzeFotopunkte(punkte, m_dt,
                            [&f = m_fenster, groesse = m_foto.size(), cm = m_cmJeFotopixel](
                                const QList<QPointF>& p) { return Weltpunkte(f, groesse, cm, p); });
}

bool Fotomessung::Taste(int taste)
{
    switch (taste) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Escape also takes the points over here, like the Enter keys, instead of discarding them.
        if (m_modus == Modus::punkte) {
            Uebernimm();
            return true;
        }
        // Esc ends the scale's clicks as any mode's.
        return taste != Qt::Key_Escape;
    case Qt::Key_Backspace:
        if (m_modus == Modus::punkte && !m_klicks.isEmpty()) {
            m_klicks.removeLast();
            ZeigeKlicks();
        }
        // Also true with no point left to remove, so the key counts as handled throughout the
        // mode.
        return true;
    default:
        return false;
    }
}
