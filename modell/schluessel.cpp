// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/schluessel.h"

#include "modell/umwandlung.h"
#include "modell/zahltext.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

// Puts the rows of schluesseltafel to work: reads a key's text into Angaben, writes it back, and
// words the refusals and the help. TrageEin and Werttext both switch on the row's ziel and mirror
// each other, so a new Ziel needs a case in each. The table's texts are only marked for
// translation; they are translated when used and then get their bounds or words from Einsetzen.
// The list of "draw" goes through one pairing of words and boxes, shared by its reader and its
// writer.
QString Uebersetzt(const char* text)
{
    return QCoreApplication::translate("Schluessel", text);
}

// Only Dezimalzahl keeps decimals; for the other kinds the bound is cut to a whole number, so
// origin's 0 and 1 appear as "0" and "1".
QString Zahl(const Schluessel& s, double wert)
{
    return s.art == Wertart::Dezimalzahl ? Widerstandstext(wert) : IntText(std::int64_t(wert), 0);
}

// The placeholders %1 and %2 of a key's texts: its bounds, or its words but the last and the
// last. For the help each word comes with what it means, joined by no-break spaces so that
// the two stay on one line.
std::pair<QString, QString> Einsetzen(const Schluessel& s, bool fuerHilfe)
{
    if (s.woerter.empty())
        return {Zahl(s, s.min), Zahl(s, s.max)};
    QStringList woerter;
    for (const Schluesselwort& w : s.woerter) {
        QString text = QLatin1String(w.wort);
        // A hint that only repeats the word, as English does for "none", says nothing.
        if (fuerHilfe && w.hinweis && Uebersetzt(w.hinweis) != text)
            text = QStringLiteral("%1 (%2)")
                       .arg(text, Uebersetzt(w.hinweis))
                       .replace(QLatin1Char(' '), QChar(0x00A0));
        woerter << text;
    }
    // takeLast needs an entry, which the check for empty woerter above ensures. For "air" the four
    // words before "shuttlecock" become %1 and that word %2.
    const QString letztes = woerter.takeLast();
    return {woerter.join(QStringLiteral(", ")), letztes};
}

} // namespace

const Schluessel* SchluesselNamens(const QString& name)
{
    // The result points into the table itself, which Unvertraeglich relies on when it compares
    // addresses.
    const auto s = std::ranges::find_if(
        schluesseltafel, [&](const Schluessel& s) { return name == QLatin1String(s.name); });
    return s == schluesseltafel.end() ? nullptr : &*s;
}

bool TrageEin(const Schluessel& s, const QString& text, Angaben& angaben)
{
    switch (s.ziel) {
    case Ziel::Startwert:
    case Ziel::Fallbeschleunigung: {
        const Umwandlung u = WandleGanzzahl(text);
        // The empty text is refused on its own, whatever code the conversion gives it; the bounds
        // themselves are allowed.
        if (u.code != 0 || text.isEmpty() || u.zahl < s.min || u.zahl > s.max)
            return false;
        if (s.ziel == Ziel::Startwert)
            angaben.werte[std::size_t(s.einstellung)] = u.zahl;
        else
            angaben.umgebung.g = u.zahl;
        return true;
    }
    case Ziel::Zeichnen: {
        const auto wahl = LiesZeichenliste(text);
        if (wahl)
            angaben.zeichnen = wahl;
        return wahl.has_value();
    }
    case Ziel::Luft: {
        const auto luft = LuftAusWort(text);
        if (luft)
            angaben.umgebung.luft = luft;
        return luft.has_value();
    }
    case Ziel::Widerstand: {
        const auto k = LiesWiderstand(text);
        if (k) {
            // The key sets the kind of air along with its number, since Werttext and
            // Umgebungsangabe::Auf use k only for Luft::eigen. A later "air" or "ball" would
            // replace the kind: the conflicts in gegen are not checked here.
            angaben.umgebung.luft = Luft::eigen;
            angaben.umgebung.k = *k;
        }
        return k.has_value();
    }
    case Ziel::Ball: {
        const auto ball = LiesBall(text);
        if (ball) {
            angaben.umgebung.luft = Luft::ball;
            angaben.umgebung.ball = *ball;
        }
        return ball.has_value();
    }
    case Ziel::Ursprung: {
        const auto u = LiesUrsprung(text);
        if (u)
            angaben.ursprung = u;
        return u.has_value();
    }
    }
    return false;
}

std::optional<QString> Werttext(const Schluessel& s, const Angaben& angaben)
{
    const Umgebungsangabe& u = angaben.umgebung;
    switch (s.ziel) {
    case Ziel::Startwert:
        if (const auto& wert = angaben.werte[std::size_t(s.einstellung)])
            return IntText(*wert, 0);
        break;
    case Ziel::Zeichnen:
        if (angaben.zeichnen)
            return Zeichenlistentext(*angaben.zeichnen);
        break;
    case Ziel::Fallbeschleunigung:
        if (u.g)
            return IntText(*u.g, 0);
        break;
    case Ziel::Luft:
        // One field holds the kind of air for three keys, so an own k or ball is left to "drag"
        // and "ball", and at most one of the three gives a text.
        if (u.luft && *u.luft != Luft::eigen && *u.luft != Luft::ball)
            return Luftwort(*u.luft);
        break;
    case Ziel::Widerstand:
        if (u.luft == Luft::eigen)
            return Widerstandstext(u.k);
        break;
    case Ziel::Ball:
        if (u.luft == Luft::ball)
            return Balltext(u.ball);
        break;
    case Ziel::Ursprung:
        if (angaben.ursprung)
            return Ursprungstext(*angaben.ursprung);
        break;
    }
    return std::nullopt;
}

QString Erlaubt(const Schluessel& s)
{
    const auto [eins, zwei] = Einsetzen(s, false);
    return Uebersetzt(s.erlaubt).arg(eins, zwei);
}

// Both must be rows of schluesseltafel, not copies, since their addresses give the order: "drag"
// followed by "air" still names air first.
QString Unvertraeglich(const Schluessel& s, const Schluessel& anderer, const QString& schreibweise)
{
    // In the table's order, whichever of the two came first.
    const bool zuerst = &s < &anderer;
    const QString a = schreibweise.arg(QLatin1String(zuerst ? s.name : anderer.name));
    const QString b = schreibweise.arg(QLatin1String(zuerst ? anderer.name : s.name));
    return Uebersetzt(QT_TRANSLATE_NOOP("Schluessel", "%1 und %2 gehen nicht zusammen")).arg(a, b);
}

namespace {

// The keys a key cannot go with, for its help: "--air oder --ball".
QString Gegen(const Schluessel& s)
{
    QStringList namen;
    for (const char* name : s.gegen)
        if (name)
            namen << QStringLiteral("--") + QLatin1String(name);
    // Needs at least one name in gegen; Hilfezeilen calls this only for a text with %3.
    const QString letzter = namen.takeLast();
    if (namen.isEmpty())
        return letzter;
    return Uebersetzt(QT_TRANSLATE_NOOP("Schluessel", "%1 oder %2"))
        .arg(namen.join(QStringLiteral(", ")), letzter);
}

QString Kopf(const Schluessel& s)
{
    return QStringLiteral("--%1 %2").arg(QLatin1String(s.name), Uebersetzt(s.wertname));
}

// Broken at blanks into lines of at most `breite` columns, the first after `anfang`, the others
// indented to `spalte`. A word longer than a line stands alone.
QString Umbrochen(const QString& anfang, const QString& text, qsizetype spalte, qsizetype breite)
{
    QString ergebnis = anfang;
    qsizetype zeile = anfang.size();
    bool erstesWort = true;
    for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word: with 79 columns, after column 70 a word of 8 just
        // fits and one of 9 goes to the next line.
        if (!erstesWort && zeile + 1 + wort.size() > breite) {
            ergebnis += QLatin1Char('\n') + QString(spalte, QLatin1Char(' '));
            zeile = spalte;
        } else if (!erstesWort) {
            ergebnis += QLatin1Char(' ');
            ++zeile;
        }
        ergebnis += wort;
        zeile += wort.size();
        erstesWort = false;
    }
    // Only now may the no-break spaces become blanks; any earlier, the split above would part a
    // word from its hint.
    ergebnis.replace(QChar(0x00A0), QLatin1Char(' '));
    return ergebnis + QLatin1Char('\n');
}

} // namespace

QString Hilfezeilen(Schluesselgruppe gruppe)
{
    constexpr qsizetype breite = 79;
    qsizetype laengster = 0;
    // Measured over all groups, not just this one, so that the texts of separate calls line up.
    for (const Schluessel& s : schluesseltafel)
        laengster = std::max(laengster, Kopf(s).size());
    const qsizetype spalte = 2 + laengster + 2;
    QString zeilen;
    for (const Schluessel& s : schluesseltafel) {
        if (s.gruppe != gruppe)
            continue;
        const auto [eins, zwei] = Einsetzen(s, true);
        QString text = Uebersetzt(s.hilfe);
        text = text.contains(QStringLiteral("%3")) ? text.arg(eins, zwei, Gegen(s))
                                                   : text.arg(eins, zwei);
        // The two blanks and the padded head together fill `spalte` columns: with a longest head
        // of 20, 2 + 22 = 24.
        zeilen += Umbrochen(QStringLiteral("  ") + Kopf(s).leftJustified(spalte - 2), text, spalte,
                            breite);
    }
    return zeilen;
}

namespace {

// The words of "--draw" with the box each ticks.
template <class Wahl> auto Zeichenwoerter(Wahl& z)
{
    // Words and boxes are paired by position alone: the assertion catches a changed count, but not
    // a changed order. The pairs point into `z`, which must outlive them.
    const auto& w = zeichenwoerter;
    static_assert(w.size() == 12, "a box for each word");
    return std::array{
        std::pair{w[0].wort, &z.auswahl.gleichf},  std::pair{w[1].wort, &z.auswahl.fall},
        std::pair{w[2].wort, &z.auswahl.ueberl},   std::pair{w[3].wort, &z.auswahl.verbGleich},
        std::pair{w[4].wort, &z.auswahl.verbFall}, std::pair{w[5].wort, &z.auswahl.raster},
        std::pair{w[6].wort, &z.anpassen},         std::pair{w[7].wort, &z.amBoden},
        std::pair{w[8].wort, &z.auswahl.pfeile},   std::pair{w[9].wort, &z.auswahl.zerlegen},
        std::pair{w[10].wort, &z.flugbahn},        std::pair{w[11].wort, &z.kraeftig}};
}

} // namespace

std::optional<Zeichenwahl> LiesZeichenliste(const QString& text)
{
    Zeichenwahl wahl;
    // The list alone decides, so "throw" is not ticked unless it is named.
    wahl.auswahl.ueberl = false;
    const auto woerter = Zeichenwoerter(wahl);
    for (const QString& teil : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = teil.trimmed();
        const auto gefunden = std::ranges::find_if(
            woerter, [&](const auto& w) { return name == QLatin1String(w.first); });
        // An unknown word drops the whole list. Empty parts are skipped, so "fall,,grid" works,
        // but a part of blanks alone trims to nothing and counts as unknown.
        if (gefunden == woerter.end())
            return std::nullopt;
        *gefunden->second = true;
    }
    return wahl;
}

QString Zeichenlistentext(const Zeichenwahl& wahl)
{
    QStringList namen;
    for (const auto& [name, an] : Zeichenwoerter(wahl))
        if (*an)
            namen << QLatin1String(name);
    // With nothing ticked this is the empty text, which LiesZeichenliste takes as a list that
    // names nothing.
    return namen.join(QLatin1Char(','));
}
