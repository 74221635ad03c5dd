// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/ausgabetext.h"

#include "modell/fallbeschleunigung.h"
#include "modell/parameter.h"
#include "modell/runden.h"

#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <set>

namespace {

// Columns 0 to 8 are in every table, 9 to 12 only where a row holds the throw in air. The headers
// in Spaltenkoepfe and the member tables in Zelle must keep these counts and the same order.
constexpr int spalten = 9;
constexpr int luftspalten = 4;

// The caller sets `zahl` for the whole table, 9 or 13, so a row without air still gives its empty
// cells and stays aligned with the headers.
QStringList Zellen(const Messzeile& z, int zahl, const QLocale& ort)
{
    QStringList zellen;
    for (int spalte = 0; spalte < zahl; ++spalte)
        zellen.append(Zelle(z, spalte, ort));
    return zellen;
}

// Quotes a cell only when it holds the separator, a quote or a line break. With ";" as separator
// the number 1,5 therefore stays bare.
QString CsvZelle(QString text, QChar trenner)
{
    if (!text.contains(trenner) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    // Inner quotes are doubled before the outer ones are added; the other way round, the enclosing
    // quotes would be doubled as well.
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The locale's short date with the year in full: a printed page is kept for years.
QString Datumstext(const QDate& datum, const QLocale& ort)
{
    QString format = ort.dateFormat(QLocale::ShortFormat);
    // A format such as dd.MM.yy becomes dd.MM.yyyy. Without the test, a year already in full would
    // match "yy" twice and grow to eight letters.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return ort.toString(datum, format);
}

} // namespace

QString Zahltext(double wert, int stellen, const QLocale& ort)
{
    QLocale ohneGruppen = ort;
    // The option is added to those the caller's locale already has, so its other number settings
    // stay in force.
    ohneGruppen.setNumberOptions(ort.numberOptions() | QLocale::OmitGroupSeparator);
    // Qt would round the binary value, which lies on either side of a decimal half.
    const QString text = ohneGruppen.toString(Gerundet(wert, stellen), 'f', stellen);
    // Zero in the same format serves twice: its first character is the locale's own zero digit,
    // and the whole text replaces a result that has nothing but zeros.
    const QString null = ohneGruppen.toString(0.0, 'f', stellen);
    const auto nurNullen = [&](const QString& t) {
        return std::ranges::all_of(t, [&](QChar c) { return !c.isDigit() || c == null.front(); });
    };
    // In "-0,0" the sign and the comma are no digits and both digits are zeros, so the text
    // becomes "0,0". "-0,1" holds another digit and keeps its sign.
    return nurNullen(text) ? null : text;
}

QStringList Spaltenkoepfe(bool mitLuft)
{
    QStringList koepfe{QCoreApplication::translate("Ausgabetext", "t in s"),
                       QCoreApplication::translate("Ausgabetext", "x in cm"),
                       QCoreApplication::translate("Ausgabetext", "y Wurf in cm"),
                       QCoreApplication::translate("Ausgabetext", "y Fall in cm"),
                       QCoreApplication::translate("Ausgabetext", "y gleichförmig in cm"),
                       QCoreApplication::translate("Ausgabetext", "vx in cm/s"),
                       QCoreApplication::translate("Ausgabetext", "vy Wurf in cm/s"),
                       QCoreApplication::translate("Ausgabetext", "vy Fall in cm/s"),
                       QCoreApplication::translate("Ausgabetext", "vy gleichförmig in cm/s")};
    // These follow the nine others in the order of `luftwerte` in Zelle; a header moved here alone
    // would stand over the wrong values.
    if (mitLuft)
        koepfe << QCoreApplication::translate("Ausgabetext", "x Luft in cm")
               << QCoreApplication::translate("Ausgabetext", "y Luft in cm")
               << QCoreApplication::translate("Ausgabetext", "vx Luft in cm/s")
               << QCoreApplication::translate("Ausgabetext", "vy Luft in cm/s");
    return koepfe;
}

bool MitLuft(const std::vector<Messzeile>& zeilen)
{
    // One row with air is enough to widen the whole table; an empty table has no air columns.
    return std::ranges::any_of(zeilen, [](const Messzeile& z) { return z.luft.has_value(); });
}

QString Zelle(const Messzeile& z, int spalte, const QLocale& ort)
{
    // Pointers to members, indexed by column number: entry 2 reads yWurf, under the third header.
    static constexpr double Genauwerte::*werte[spalten] = {
        &Genauwerte::t,      &Genauwerte::x,        &Genauwerte::yWurf,
        &Genauwerte::yFall,  &Genauwerte::yGleichf, &Genauwerte::vx,
        &Genauwerte::vyWurf, &Genauwerte::vyFall,   &Genauwerte::vyGleichf};
    static constexpr double Luftzustand::*luftwerte[luftspalten] = {
        &Luftzustand::x, &Luftzustand::y, &Luftzustand::vx, &Luftzustand::vy};
    // Keeps both table lookups below within their arrays; a column outside 0 to 12 gives an empty
    // text.
    if (spalte < 0 || spalte >= spalten + luftspalten)
        return {};
    // Column 10 becomes index 1, the y of the throw in air. This test stands before the one for
    // the ideal throw, so a row with air alone still shows its air values.
    if (spalte >= spalten)
        return z.luft ? Zahltext((*z.luft).*luftwerte[spalte - spalten], 1, ort) : QString();
    // Column 0 is exempt, because the time belongs to the row whichever throw it holds.
    if (spalte > 0 && !z.ideal)
        return {};
    return Zahltext(z.genau.*werte[spalte], spalte == 0 ? 2 : 1, ort);
}

QString Zellentext(const std::vector<Messzeile>& zeilen,
                   const std::vector<std::pair<int, int>>& zellen, const QLocale& ort)
{
    // The sets sort the choice and drop duplicates, so the text does not depend on the order in
    // which the cells were chosen.
    std::set<std::pair<int, int>> gewaehlt;
    std::set<int> reihen, spaltenMit;
    const int zahl = MitLuft(zeilen) ? spalten + luftspalten : spalten;
    for (const auto& [reihe, spalte] : zellen) {
        // Pairs outside the table are skipped, which keeps the row access below in bounds. Air
        // columns count as outside when no row holds air.
        if (reihe < 0 || std::size_t(reihe) >= zeilen.size() || spalte < 0 || spalte >= zahl)
            continue;
        gewaehlt.insert({reihe, spalte});
        reihen.insert(reihe);
        spaltenMit.insert(spalte);
    }
    QString text;
    // The cells (0, 1) and (2, 3) give two lines of two cells: the first has its value before the
    // tab, the second after it. Row 1 and column 2 do not appear. With no valid cell the text is
    // empty.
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
    // Must come from the same flag as the headers, or rows and header line would differ in length.
    const int zahl = mitLuft ? spalten + luftspalten : spalten;
    QString text = Spaltenkoepfe(mitLuft).join(tab) + QLatin1Char('\n');
    for (const Messzeile& z : zeilen)
        text += Zellen(z, zahl, ort).join(tab) + QLatin1Char('\n');
    return text;
}

QString CsvText(const std::vector<Messzeile>& zeilen, const QLocale& ort)
{
    // A decimal comma would clash with a comma as separator and force quotes around nearly every
    // number.
    const QChar trenner =
        ort.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
    // Headers and rows both pass through here, so quoting, separator and line end are the same for
    // all lines.
    const auto zeile = [&](const QStringList& zellen) {
        QStringList teile;
        for (const QString& zelle : zellen)
            teile.append(CsvZelle(zelle, trenner));
        return teile.join(trenner) + QStringLiteral("\r\n");
    };
    const bool mitLuft = MitLuft(zeilen);
    const int zahl = mitLuft ? spalten + luftspalten : spalten;
    QString text = zeile(Spaltenkoepfe(mitLuft));
    for (const Messzeile& z : zeilen)
        text += zeile(Zellen(z, zahl, ort));
    return text;
}

QString Markentext(Bewegungsart art, const Messzeile& z, const QLocale& ort)
{
    // A real minus sign reads better than a hyphen in running text.
    const auto zahl = [&](double wert) {
        QString text = Zahltext(wert, 1, ort);
        // Zahltext has already taken the sign off a value that rounds to zero, so no minus can
        // appear before 0.0 here.
        if (text.startsWith(QLatin1Char('-')))
            text.replace(0, 1, QChar(0x2212));
        return text;
    };
    QString name;
    const Genauwerte& g = z.genau;
    // The throw's values are the starting point; each case replaces only what differs. The uniform
    // motion keeps x and vx, and the throw changes nothing but the name.
    double x = g.x, y = g.yWurf, vx = g.vx, vy = g.vyWurf;
    switch (art) {
    case Bewegungsart::Wurf:
        name = QCoreApplication::translate("Ausgabetext", "Wurf");
        break;
    case Bewegungsart::Fall:
        name = QCoreApplication::translate("Ausgabetext", "Fall");
        // The free fall goes straight down at x = 0, so it must not keep the throw's x and vx.
        x = 0;
        y = g.yFall;
        vx = 0;
        vy = g.vyFall;
        break;
    case Bewegungsart::Gleichf:
        name = QCoreApplication::translate("Ausgabetext", "gleichförmige Bewegung");
        y = g.yGleichf;
        vy = g.vyGleichf;
        break;
    case Bewegungsart::Luft: {
        name = QCoreApplication::translate("Ausgabetext", "Wurf mit Luftwiderstand");
        // A row without air gives a default state here instead of an access to an empty optional.
        const Luftzustand luft = z.luft.value_or(Luftzustand{});
        x = luft.x;
        y = luft.y;
        vx = luft.vx;
        vy = luft.vy;
        break;
    }
    }
    // All six texts go in with one call, so a percent sign inside an inserted text is not taken
    // for a marker.
    return QCoreApplication::translate("Ausgabetext",
                                       "%1: t = %2 s; x = %3 cm; y = %4 cm; vx = %5 cm/s; "
                                       "vy = %6 cm/s")
        .arg(name, Zahltext(g.t, 2, ort), zahl(x), zahl(y), zahl(vx), zahl(vy));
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
    // Here g takes %7 and the date moves on to %8; the two formats need their arguments in
    // different orders.
    return QCoreApplication::translate(
               "Ausgabetext",
               "Geschwindigkeit %1 cm/s, Startwinkel %2°, Starthöhe %3 cm, Bildhöhe %4 cm, "
               "Stroboskopblitz alle %5 s, Zeitlupe Faktor %6, g = %7 cm/s² – %8")
        .arg(ganz(p.vgleichf), ganz(p.Winkel), ganz(p.Hoehe), ganz(p.yMax), Zahltext(p.dt, 2, ort),
             ganz(p.FaktZeit), ganz(p.g), Datumstext(datum, ort));
}
