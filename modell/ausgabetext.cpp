// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/ausgabetext.h"

#include "modell/fallbeschleunigung.h"
#include "modell/parameter.h"
#include "modell/runden.h"

#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

namespace {

// The value table's columns: a quantity of a motion each, those of the throw in air last, as
// they come only while the run met air. The throw and the uniform motion share x and vx.
struct Wertespalte {
    std::optional<Bewegung> bewegung; // none: the time, which every row has
    Groesse groesse;
    const char* kopf;
    int stellen;
};
// A column's number is its index here, the one Zelle and Zellentext take. The four air entries
// must stay at the end: Spaltenzahl gives only a count, 9 without air and 13 with it, and Zellen
// fills that many columns from the left.
constexpr Wertespalte wertespalten[] = {
    {std::nullopt, Groesse::T, QT_TRANSLATE_NOOP("Ausgabetext", "t in s"), 2},
    {Bewegung::Wurf, Groesse::X, QT_TRANSLATE_NOOP("Ausgabetext", "x in cm"), 1},
    {Bewegung::Wurf, Groesse::Y, QT_TRANSLATE_NOOP("Ausgabetext", "y Wurf in cm"), 1},
    {Bewegung::Fall, Groesse::Y, QT_TRANSLATE_NOOP("Ausgabetext", "y Fall in cm"), 1},
    {Bewegung::Gleichf, Groesse::Y, QT_TRANSLATE_NOOP("Ausgabetext", "y gleichförmig in cm"), 1},
    {Bewegung::Wurf, Groesse::Vx, QT_TRANSLATE_NOOP("Ausgabetext", "vx in cm/s"), 1},
    {Bewegung::Wurf, Groesse::Vy, QT_TRANSLATE_NOOP("Ausgabetext", "vy Wurf in cm/s"), 1},
    {Bewegung::Fall, Groesse::Vy, QT_TRANSLATE_NOOP("Ausgabetext", "vy Fall in cm/s"), 1},
    {Bewegung::Gleichf, Groesse::Vy, QT_TRANSLATE_NOOP("Ausgabetext", "vy gleichförmig in cm/s"),
     1},
    {Bewegung::Luft, Groesse::X, QT_TRANSLATE_NOOP("Ausgabetext", "x Luft in cm"), 1},
    {Bewegung::Luft, Groesse::Y, QT_TRANSLATE_NOOP("Ausgabetext", "y Luft in cm"), 1},
    {Bewegung::Luft, Groesse::Vx, QT_TRANSLATE_NOOP("Ausgabetext", "vx Luft in cm/s"), 1},
    {Bewegung::Luft, Groesse::Vy, QT_TRANSLATE_NOOP("Ausgabetext", "vy Luft in cm/s"), 1},
};

// An empty optional equals no motion, so the time column counts as not belonging to the air and
// stays in every table.
bool LuftSpalte(const Wertespalte& spalte)
{
    return spalte.bewegung == Bewegung::Luft;
}

// Columns of a table with or without those of the throw in air.
int Spaltenzahl(bool mitLuft)
{
    return int(std::ranges::count_if(
        wertespalten, [mitLuft](const Wertespalte& s) { return mitLuft || !LuftSpalte(s); }));
}

// `zahl` is settled once for the whole table, not per row, so every line has as many cells as the
// header even where a row has no values for the air.
QStringList Zellen(const Messzeile& z, int zahl, const QLocale& ort)
{
    QStringList zellen;
    for (int spalte = 0; spalte < zahl; ++spalte)
        zellen.append(Zelle(z, spalte, ort));
    return zellen;
}

// Quotes a cell only when it holds the separator, a quote or a line break. With `;` as separator,
// a;b becomes "a;b" while 1,5 stays bare.
QString CsvZelle(QString text, QChar trenner)
{
    if (!text.contains(trenner) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    // Inner quotes are doubled before the outer ones are put on; the other way round the enclosing
    // pair would be doubled too.
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The locale's short date with the year in full: a printed page is kept for years.
QString Datumstext(const QDate& datum, const QLocale& ort)
{
    // A format such as dd.MM.yy becomes dd.MM.yyyy. One that already has four letters must be left
    // alone, since replace would find yy in it twice and make eight.
    QString format = ort.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return ort.toString(datum, format);
}

} // namespace

// Rounds to `stellen` places and writes the number without group separators. A result that shows
// only zeros loses its sign: -0.04 with one place gives 0,0 in a German locale, not -0,0.
QString Zahltext(double wert, int stellen, const QLocale& ort)
{
    QLocale ohneGruppen = ort;
    // Added to the caller's options on a copy, so its other number settings hold. In a locale that
    // groups with commas, a grouped number would also contain CsvText's separator.
    ohneGruppen.setNumberOptions(ort.numberOptions() | QLocale::OmitGroupSeparator);
    // Qt would round the binary value, which lies on either side of a decimal half.
    const QString text = ohneGruppen.toString(Gerundet(wert, stellen), 'f', stellen);
    const QString null = ohneGruppen.toString(0.0, 'f', stellen);
    const auto nurNullen = [&](const QString& t) {
        // The text of 0.0 begins with the locale's own zero digit, so this works for other digit
        // sets too; signs and the decimal mark are passed over.
        return std::ranges::all_of(t, [&](QChar c) { return !c.isDigit() || c == null.front(); });
    };
    return nurNullen(text) ? null : text;
}

QStringList Spaltenkoepfe(bool mitLuft)
{
    QStringList koepfe;
    for (const Wertespalte& spalte : wertespalten)
        if (mitLuft || !LuftSpalte(spalte))
            koepfe.append(QCoreApplication::translate("Ausgabetext", spalte.kopf));
    return koepfe;
}

// One row with air is enough to bring the air columns for all rows; an empty list has none.
bool MitLuft(const std::vector<Messzeile>& zeilen)
{
    return std::ranges::any_of(zeilen, [](const Messzeile& z) { return z.luft.has_value(); });
}

QString Zelle(const Messzeile& z, int spalte, const QLocale& ort)
{
    // The sign is tested first, as a negative index would turn into a huge one when converted.
    if (spalte < 0 || std::size_t(spalte) >= std::size(wertespalten))
        return {};
    const Wertespalte& s = wertespalten[std::size_t(spalte)];
    // The time belongs to no motion, so it is dealt with before `bewegung` is dereferenced below.
    if (!s.bewegung)
        return Zahltext(z.genau.t, s.stellen, ort);
    const std::optional<Bewegungswerte> werte = WerteIn(*s.bewegung, z);
    return werte ? Zahltext(Wert(*werte, s.groesse), s.stellen, ort) : QString();
}

// Copies a selection as the grid of the rows and columns it touches, with gaps left empty. Cells
// (2,3) and (0,1) give two lines of two cells: the first filled on the left, the second on the
// right; row 1 and column 2 do not appear.
QString Zellentext(const std::vector<Messzeile>& zeilen,
                   const std::vector<std::pair<int, int>>& zellen, const QLocale& ort)
{
    // The sets sort the selection and drop duplicates, so the order in which cells were picked
    // does not matter.
    std::set<std::pair<int, int>> gewaehlt;
    std::set<int> reihen, spaltenMit;
    const int zahl = Spaltenzahl(MitLuft(zeilen));
    for (const auto& [reihe, spalte] : zellen) {
        // Cells outside the table are skipped, including air columns 9 to 12 when no row has air.
        if (reihe < 0 || std::size_t(reihe) >= zeilen.size() || spalte < 0 || spalte >= zahl)
            continue;
        gewaehlt.insert({reihe, spalte});
        reihen.insert(reihe);
        spaltenMit.insert(spalte);
    }
    QString text;
    for (const int reihe : reihen) {
        QStringList teile;
        for (const int spalte : spaltenMit)
            teile.append(gewaehlt.contains({reihe, spalte})
                             ? Zelle(zeilen[std::size_t(reihe)], spalte, ort)
                             : QString());
        text += teile.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString Tabellentext(const std::vector<Messzeile>& zeilen, const QLocale& ort)
{
    const QChar tab(QLatin1Char('\t'));
    const bool mitLuft = MitLuft(zeilen);
    const int zahl = Spaltenzahl(mitLuft);
    QString text = Spaltenkoepfe(mitLuft).join(tab) + QLatin1Char('\n');
    for (const Messzeile& z : zeilen)
        text += Zellen(z, zahl, ort).join(tab) + QLatin1Char('\n');
    return text;
}

QString CsvText(const std::vector<Messzeile>& zeilen, const QLocale& ort)
{
    // A decimal comma would clash with a comma as separator, so such locales get the semicolon.
    const QChar trenner =
        ort.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
    const auto zeile = [&](const QStringList& zellen) {
        QStringList teile;
        for (const QString& zelle : zellen)
            teile.append(CsvZelle(zelle, trenner));
        return teile.join(trenner) + QStringLiteral("\r\n");
    };
    const bool mitLuft = MitLuft(zeilen);
    const int zahl = Spaltenzahl(mitLuft);
    QString text = zeile(Spaltenkoepfe(mitLuft));
    for (const Messzeile& z : zeilen)
        text += zeile(Zellen(z, zahl, ort));
    return text;
}

QString Markentext(Bewegung b, const Messzeile& z, const QLocale& ort)
{
    // A real minus sign reads better than a hyphen in running text.
    const auto zahl = [&](double wert) {
        QString text = Zahltext(wert, 1, ort);
        // Zahltext has already taken the sign off a zero, so no minus can appear before 0,0.
        if (text.startsWith(QLatin1Char('-')))
            text.replace(0, 1, QChar(0x2212));
        return text;
    };
    // Where WerteIn gives nothing for the motion, the text still shows the row's time, with zeros
    // for the other quantities.
    const Bewegungswerte w = WerteIn(b, z).value_or(Bewegungswerte{z.genau.t, 0, 0, 0, 0});
    return QCoreApplication::translate("Ausgabetext",
                                       "%1: t = %2 s; x = %3 cm; y = %4 cm; vx = %5 cm/s; "
                                       "vy = %6 cm/s")
        .arg(Name(b), Zahltext(w.t, 2, ort), zahl(w.x), zahl(w.y), zahl(w.vx), zahl(w.vy));
}

QString Parameterzeile(const Parameter& p, const QDate& datum, const QLocale& ort)
{
    const auto ganz = [&](int wert) { return Zahltext(wert, 0, ort); };
    // The Earth goes without saying.
    if (p.g == erdG)
        return QCoreApplication::translate(
                   "Ausgabetext",
                   "Geschwindigkeit %1 cm/s, Startwinkel %2°, Starthöhe %3 cm, Bildhöhe %4 cm, "
                   "Stroboskopblitz alle %5 s, Zeitlupe Faktor %6 – %7")
            .arg(ganz(p.vgleichf), ganz(p.Winkel), ganz(p.Hoehe), ganz(p.yMax),
                 Zahltext(p.dt, 2, ort), ganz(p.FaktZeit), Datumstext(datum, ort));
    // Here g takes place 7 and the date moves to 8; the arguments must keep the order of the
    // places in both sentences.
    return QCoreApplication::translate(
               "Ausgabetext",
               "Geschwindigkeit %1 cm/s, Startwinkel %2°, Starthöhe %3 cm, Bildhöhe %4 cm, "
               "Stroboskopblitz alle %5 s, Zeitlupe Faktor %6, g = %7 cm/s² – %8")
        .arg(ganz(p.vgleichf), ganz(p.Winkel), ganz(p.Hoehe), ganz(p.yMax), Zahltext(p.dt, 2, ort),
             ganz(p.FaktZeit), ganz(p.g), Datumstext(datum, ort));
}
