// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/messreihenleser.h"

#include "modell/ausgabetext.h"
#include "modell/meldungstext.h"
#include "modell/runden.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Larger values (cm or s) are refused: the picture and the fit would lose all precision.
constexpr double WertHoechstens = 1e9;

// Tab, Semikolon and Komma separate at each occurrence, so empty cells keep their place; with
// Leerraum a run of blanks is one separator and no cell is empty.
enum class Trenner { Tab, Semikolon, Komma, Leerraum };

// The view points into the text given to LiesMessreihe and is valid only as long as that text; the
// same goes for the cells cut from it.
struct Textzeile {
    QStringView text;
    int nummer; // 1-based, as an editor counts
};

// Sorting by time loses the file order, so zeile keeps the way back to the line's text and number
// for a message about a repeated time.
struct Rohpunkt {
    Messpunkt punkt;
    qsizetype zeile; // index into the lines
};

// An index below 0 means that the header has not named the column yet; LiesKopf uses this to keep
// the first of several equal names.
struct Spalte {
    qsizetype index = -1;
    QString name; // as the header writes it, for messages
    std::optional<QString> einheit;
    double faktor = 1; // to s or cm
};

// Includes the no-break space U+00A0.
bool IstLeerraum(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x00A0);
}

// The lines with anything in them; a lone CR ends a line too.
std::vector<Textzeile> Zeilen(QStringView text)
{
    std::vector<Textzeile> zeilen;
    int nummer = 1;
    qsizetype anfang = 0;
    const auto ende = [&](qsizetype bis) {
        // Untrimmed: a leading tab is an empty first cell.
        const QStringView zeile = text.mid(anfang, bis - anfang);
        // Blank lines are dropped but still counted, so nummer agrees with the file.
        if (!zeile.trimmed().isEmpty())
            zeilen.push_back({zeile, nummer});
        ++nummer;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        ende(i);
        // CR and LF together are one line end; without the skip each such line would be counted
        // twice.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    // The last line may lack a line end. After a final line end this part is empty and is dropped.
    ende(text.size());
    return zeilen;
}

// Refills the caller's vector, so reading many lines reuses its storage. The cells are views into
// zeile.
void Zerlege(QStringView zeile, Trenner trenner, std::vector<QStringView>& zellen)
{
    zellen.clear();
    if (trenner == Trenner::Leerraum) {
        qsizetype i = 0;
        while (i < zeile.size()) {
            while (i < zeile.size() && IstLeerraum(zeile[i]))
                ++i;
            const qsizetype anfang = i;
            while (i < zeile.size() && !IstLeerraum(zeile[i]))
                ++i;
            // Blanks at the end of the line leave nothing here and must not produce an empty cell.
            if (i > anfang)
                zellen.push_back(zeile.mid(anfang, i - anfang));
        }
        return;
    }
    const QChar zeichen = trenner == Trenner::Tab         ? QLatin1Char('\t')
                          : trenner == Trenner::Semikolon ? QLatin1Char(';')
                                                          : QLatin1Char(',');
    // A spreadsheet quotes a cell that holds the separator.
    bool zitiert = false;
    qsizetype anfang = 0;
    // Runs one past the end, so the last cell is closed like the others: "1;2;" gives three cells,
    // the last one empty.
    for (qsizetype i = 0; i <= zeile.size(); ++i) {
        // A doubled quote inside a quoted cell switches twice and so leaves the state as it was.
        if (i < zeile.size() && zeile[i] == QLatin1Char('"'))
            zitiert = !zitiert;
        if (i < zeile.size() && (zitiert || zeile[i] != zeichen))
            continue;
        QStringView zelle = zeile.mid(anfang, i - anfang).trimmed();
        // Takes off one enclosing pair: "1,5" in quotes becomes 1,5, which Zahl can read.
        if (zelle.size() >= 2 && zelle.front() == QLatin1Char('"') &&
            zelle.back() == QLatin1Char('"'))
            zelle = zelle.mid(1, zelle.size() - 2).trimmed();
        zellen.push_back(zelle);
        anfang = i + 1;
    }
}

// A data line shows the separator best; a title may hold anything. Commas between cells
// that hold blanks are decimal commas in a table separated by blanks.
Trenner Trennerwahl(QStringView zeile)
{
    // Tab and semicolon come before the comma, because beside them a comma may be a decimal one,
    // as in 0,1;2,5;3,0.
    if (zeile.contains(QLatin1Char('\t')))
        return Trenner::Tab;
    if (zeile.contains(QLatin1Char(';')))
        return Trenner::Semikolon;
    if (!zeile.contains(QLatin1Char(',')))
        return Trenner::Leerraum;
    std::vector<QStringView> zellen;
    Zerlege(zeile, Trenner::Komma, zellen);
    // Split at commas, "0,1 2,5 3,0" gives the cell "1 2" with a blank inside, so blanks separate.
    // In "0.1, 2.5, 3.0" the blanks are trimmed away and the comma separates.
    const bool leerraumInZelle = std::ranges::any_of(
        zellen, [](QStringView z) { return std::ranges::any_of(z, IstLeerraum); });
    return leerraumInZelle ? Trenner::Leerraum : Trenner::Komma;
}

// A decimal point or comma, an exponent, a minus or U+2212; nothing else, so neither "inf"
// nor a thousands separator passes.
std::optional<double> Zahl(QStringView zelle)
{
    // Each character of the cell writes at most one byte, so the length check is enough to keep n
    // inside the buffer.
    char puffer[64];
    if (zelle.size() >= qsizetype(sizeof puffer))
        return std::nullopt;
    int n = 0;
    bool ziffern = false, marke = false, exponent = false, exponentZiffern = false;
    for (qsizetype i = 0; i < zelle.size(); ++i) {
        const char16_t c = zelle[i].unicode();
        // A sign may stand at the start or directly after the exponent's e.
        const bool vorzeichenErlaubt = i == 0 || (n > 0 && puffer[n - 1] == 'e');
        if (c >= u'0' && c <= u'9') {
            puffer[n++] = char(c);
            (exponent ? exponentZiffern : ziffern) = true;
        } else if ((c == u'-' || c == 0x2212) && vorzeichenErlaubt) {
            // U+2212 becomes the ASCII minus, the only one from_chars knows.
            puffer[n++] = '-';
        } else if (c == u'+' && vorzeichenErlaubt) {
            if (i > 0) // from_chars takes no plus before the number
                puffer[n++] = '+';
        } else if ((c == u'.' || c == u',') && !marke && !exponent) {
            // Comma and point both become a point, and only one may occur: "1.234,5" fails at the
            // second mark.
            puffer[n++] = '.';
            marke = true;
        } else if ((c == u'e' || c == u'E') && ziffern && !exponent) {
            puffer[n++] = 'e';
            exponent = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone sign or mark, and an exponent without digits such as "1e" or "1e-".
    if (!ziffern || (exponent && !exponentZiffern))
        return std::nullopt;
    double wert = 0;
    // from_chars ignores the locale, which is why the decimal mark was unified before. A value too
    // large for a double, such as 1e999, comes back as an error.
    const auto [ende, fehler] = std::from_chars(puffer, puffer + n, wert);
    if (fehler != std::errc() || ende != puffer + n || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

// "x", "x in m", "x (m)", "x [m]", "x/m": the name and, when written, the unit.
struct Kopfzelle {
    QString name;
    std::optional<QString> einheit;
};
// Matches the whole cell: a name without blank, slash or opening bracket, then at most one of the
// four ways to write a unit. The look-behind demands a blank before "in", so "xin m" is not read
// as x in m.
std::optional<Kopfzelle> LiesKopfzelle(const QString& zelle)
{
    static const QRegularExpression muster(
        QStringLiteral(R"(^([^\s/(\[]+?)\s*(?:(?<=\s)in\s+(\S.*?)|/\s*(\S.*?)|)"
                       R"(\(\s*(.*?)\s*\)|\[\s*(.*?)\s*\])?$)"),
        QRegularExpression::CaseInsensitiveOption);
    // Bounds the work of the pattern on a long cell.
    if (zelle.size() > 64)
        return std::nullopt;
    const QRegularExpressionMatch treffer = muster.match(zelle);
    if (!treffer.hasMatch())
        return std::nullopt;
    Kopfzelle k{treffer.captured(1), std::nullopt};
    // The four spellings are alternatives, so at most one of the groups 2 to 5 has captured
    // something.
    for (int gruppe = 2; gruppe <= 5; ++gruppe)
        if (treffer.hasCaptured(gruppe))
            k.einheit = treffer.captured(gruppe);
    return k;
}

// Between blanks, "x in m" or "x (m)" falls apart into words that are put together again.
QStringList Kopfzellen(QStringView zeile, Trenner trenner)
{
    // The joined cells must line up with the data columns, because their positions become the
    // column indices.
    std::vector<QStringView> teile;
    Zerlege(zeile, trenner, teile);
    QStringList zellen;
    for (const QStringView teil : teile) {
        const auto offen = [](const QString& z, char auf, char zu) {
            return z.count(QLatin1Char(auf)) > z.count(QLatin1Char(zu));
        };
        // "t in s x in m" becomes "t in s" and "x in m": "in" joins t, s joins because the cell
        // ends in " in", and x starts a new cell. An open bracket likewise draws in the words up
        // to its close, as in "x ( m )".
        const bool anhaengen =
            trenner == Trenner::Leerraum && !zellen.isEmpty() &&
            (teil.compare(QLatin1String("in"), Qt::CaseInsensitive) == 0 ||
             teil.startsWith(QLatin1Char('(')) || teil.startsWith(QLatin1Char('[')) ||
             teil.startsWith(QLatin1Char('/')) || zellen.back().endsWith(QLatin1Char('/')) ||
             zellen.back().endsWith(QLatin1String(" in"), Qt::CaseInsensitive) ||
             offen(zellen.back(), '(', ')') || offen(zellen.back(), '[', ']'));
        if (anhaengen)
            zellen.back() += QLatin1Char(' ') + teil.toString();
        else
            zellen.append(teil.toString());
    }
    return zellen;
}

struct Kopf {
    Spalte t, x, y;
};

// The header's columns t, x and y, when the line names all three.
std::optional<Kopf> LiesKopf(QStringView zeile, Trenner trenner)
{
    // A longer line is data, and would cost the word joining and the pattern dearly.
    if (zeile.size() > 4096)
        return std::nullopt;
    Kopf kopf;
    const QStringList zellen = Kopfzellen(zeile, trenner);
    for (qsizetype i = 0; i < zellen.size(); ++i) {
        const std::optional<Kopfzelle> k = LiesKopfzelle(zellen.at(i));
        // A cell that is no header, like a column with another name, is passed over but still
        // counts in i: in "Nr;t;x;y" t gets index 1.
        if (!k)
            continue;
        const QString name = k->name.toLower();
        Spalte* spalte = name == QLatin1String("t")   ? &kopf.t
                         : name == QLatin1String("x") ? &kopf.x
                         : name == QLatin1String("y") ? &kopf.y
                                                      : nullptr;
        // The first column of a name wins; a second x is ignored.
        if (!spalte || spalte->index >= 0)
            continue;
        spalte->index = i;
        spalte->name = k->name;
        spalte->einheit = k->einheit;
    }
    // Without all three the line is no header, and the caller treats it as a title or as data.
    if (kopf.t.index < 0 || kopf.x.index < 0 || kopf.y.index < 0)
        return std::nullopt;
    return kopf;
}

// Units are case-sensitive: "Ms" or "M" would be other units.
std::optional<double> Faktor(const QString& einheit, bool zeit)
{
    if (zeit) {
        if (einheit == QLatin1String("s"))
            return 1;
        if (einheit == QLatin1String("ms"))
            return 1e-3;
        return std::nullopt;
    }
    // Lengths are converted to cm, so 1.5 m becomes 150.
    if (einheit == QLatin1String("m"))
        return 100;
    if (einheit == QLatin1String("cm"))
        return 1;
    if (einheit == QLatin1String("mm"))
        return 0.1;
    return std::nullopt;
}

QString InZelle(int zeile, const QString& spalte, const QString& grund)
{
    // The column name and the reason go in with one call of arg, so a %3 inside the name is not
    // taken for a placeholder.
    return QCoreApplication::translate("Messreihenleser", "Zeile %1, Spalte „%2“: %3")
        .arg(zeile)
        .arg(Zitat(spalte), grund);
}

// The factors of the units the header names; the message when one is unknown.
QString SetzeEinheiten(Kopf& kopf, int zeile)
{
    // Works on pointers into kopf, so the factors land in the caller's columns. A column without a
    // unit keeps its factor for the caller to settle.
    for (Spalte* s : {&kopf.t, &kopf.x, &kopf.y}) {
        if (!s->einheit)
            continue;
        // The address tells the time column from the lengths, which allow other units.
        const bool zeit = s == &kopf.t;
        if (const std::optional<double> faktor = Faktor(*s->einheit, zeit)) {
            s->faktor = *faktor;
            continue;
        }
        const QString erlaubt =
            zeit ? QCoreApplication::translate("Messreihenleser", "s und ms")
                 : QCoreApplication::translate("Messreihenleser", "m, cm und mm");
        return InZelle(zeile, s->name,
                       QCoreApplication::translate("Messreihenleser",
                                                   "die Einheit „%1“ kennt dieses Programm nicht; "
                                                   "es kennt %2.")
                           .arg(Zitat(*s->einheit), erlaubt));
    }
    return {};
}

double Laengenfaktor(Laengeneinheit e)
{
    switch (e) {
    case Laengeneinheit::m:
        return 100;
    case Laengeneinheit::cm:
        return 1;
    case Laengeneinheit::mm:
        return 0.1;
    }
    return 1;
}

// True when no two times of the series fall together at `stellen` decimals.
bool ZeitenGetrennt(const Messreihe& reihe, int stellen)
{
    std::vector<double> zeiten;
    zeiten.reserve(std::size_t(reihe.size()));
    for (const Messpunkt& p : reihe)
        zeiten.push_back(Gerundet(p.t, stellen));
    // Sorting brings equal rounded times next to each other, where adjacent_find can see them.
    std::ranges::sort(zeiten);
    return std::ranges::adjacent_find(zeiten) == zeiten.end();
}

} // namespace

// Splits the text into lines, finds separator and header, reads each row into cm and s, then sorts
// by time and checks. The result carries a message in fehler, or einheitFehlt, or the points.
// After einheitFehlt the caller can call again with the same text and a unit.
Messreihenlesung LiesMessreihe(const QString& text, std::optional<Laengeneinheit> ohneEinheit)
{
    Messreihenlesung ergebnis;
    if (text.size() > MessreihendateiHoechstens) {
        ergebnis.fehler = QCoreApplication::translate(
            "Messreihenleser", "Der Text ist zu lang für eine Messreihe (mehr als 16 MiB).");
        return ergebnis;
    }
    QStringView rest(text);
    // A byte order mark would otherwise stick to the first cell and spoil the name or number
    // there.
    if (rest.startsWith(QChar(0xFEFF)))
        rest = rest.mid(1);
    const std::vector<Textzeile> zeilen = Zeilen(rest);
    // Taken from the last line, the one least likely to be a title or header, and then used for
    // all lines.
    const Trenner trenner = zeilen.empty() ? Trenner::Leerraum : Trennerwahl(zeilen.back().text);

    // A header in the first line, or in the second after a title; else the columns in order.
    Kopf kopf;
    // The order that applies without a header; the names then serve only for messages.
    kopf.t = {.index = 0, .name = QStringLiteral("t"), .einheit = {}};
    kopf.x = {.index = 1, .name = QStringLiteral("x"), .einheit = {}};
    kopf.y = {.index = 2, .name = QStringLiteral("y"), .einheit = {}};
    std::size_t erste = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, zeilen.size()); ++i) {
        if (const std::optional<Kopf> k = LiesKopf(zeilen[i].text, trenner)) {
            kopf = *k;
            erste = i + 1;
            break;
        }
    }
    // erste is above 0 only when a header was found, which then is the line at erste - 1.
    if (erste > 0) {
        ergebnis.fehler = SetzeEinheiten(kopf, zeilen[erste - 1].nummer);
        if (!ergebnis.fehler.isEmpty())
            return ergebnis;
    }
    // A unit written for one of x and y holds for the other.
    const bool einheitGenannt = kopf.x.einheit || kopf.y.einheit;
    // With "x in mm" and a plain "y", y takes the factor 0.1 from x. When both name a unit,
    // neither assignment runs.
    if (!kopf.x.einheit)
        kopf.x.faktor = kopf.y.faktor;
    if (!kopf.y.einheit)
        kopf.y.faktor = kopf.x.faktor;
    if (!einheitGenannt) {
        // Checked as in metres, the largest unit, so no later answer finds a value too large.
        kopf.x.faktor = kopf.y.faktor = Laengenfaktor(ohneEinheit.value_or(Laengeneinheit::m));
    }

    std::vector<Rohpunkt> punkte;
    // Bounded by the largest number of points accepted, so a text of very many lines does not
    // reserve for all of them.
    punkte.reserve(std::min(zeilen.size(), std::size_t(MesspunkteHoechstens)));
    std::vector<QStringView> zellen;
    // A row with fewer cells than the header counts as having empty ones there. Reads whatever
    // zellen holds at the time of the call.
    const auto zelle = [&](const Spalte& s) {
        return s.index < qsizetype(zellen.size()) ? zellen[std::size_t(s.index)] : QStringView();
    };
    for (std::size_t i = erste; i < zeilen.size(); ++i) {
        const int nummer = zeilen[i].nummer;
        Zerlege(zeilen[i].text, trenner, zellen);
        // A row of separators only, such as ";;", is no skipped point and is not counted.
        if (std::ranges::all_of(zellen, [](QStringView z) { return z.isEmpty(); }))
            continue;
        // Tested before the time, so a row that lacks both a place and the time is skipped rather
        // than refused.
        if (zelle(kopf.x).isEmpty() || zelle(kopf.y).isEmpty()) {
            ++ergebnis.uebersprungen;
            continue;
        }
        if (zelle(kopf.t).isEmpty()) {
            ergebnis.fehler =
                InZelle(nummer, kopf.t.name,
                        QCoreApplication::translate("Messreihenleser", "die Zeit fehlt."));
            return ergebnis;
        }
        Messpunkt p;
        for (const auto& [spalte, wert] :
             {std::pair{&kopf.t, &p.t}, std::pair{&kopf.x, &p.x}, std::pair{&kopf.y, &p.y}}) {
            const QStringView z = zelle(*spalte);
            const std::optional<double> zahl = Zahl(z);
            if (!zahl) {
                ergebnis.fehler =
                    InZelle(nummer, spalte->name,
                            QCoreApplication::translate("Messreihenleser", "„%1“ ist keine Zahl.")
                                .arg(Zitat(z.toString())));
                return ergebnis;
            }
            *wert = *zahl * spalte->faktor;
            // Compared after conversion: 2e7 in metres is 2e9 cm and refused, 2e7 in cm passes.
            if (std::abs(*wert) > WertHoechstens) {
                ergebnis.fehler =
                    InZelle(nummer, spalte->name,
                            QCoreApplication::translate("Messreihenleser", "„%1“ ist zu groß.")
                                .arg(Zitat(z.toString())));
                return ergebnis;
            }
        }
        // Tested before the point is added, so exactly MesspunkteHoechstens points are still
        // accepted and the next one is refused.
        if (qsizetype(punkte.size()) == MesspunkteHoechstens) {
            ergebnis.fehler =
                QCoreApplication::translate(
                    "Messreihenleser", "Zeile %1: mehr als %2 Messpunkte; mehr nimmt das Programm "
                                       "nicht.")
                    .arg(nummer)
                    .arg(MesspunkteHoechstens);
            return ergebnis;
        }
        punkte.push_back({p, qsizetype(i)});
    }

    // Stable, so of two equal times the one from the earlier line stays first, and the message
    // below can name the right line as the repetition.
    std::ranges::stable_sort(punkte, {}, [](const Rohpunkt& r) { return r.punkt.t; });
    // Compares the converted numbers, so "0.1" and "0,10" are the same time.
    const auto gleich = std::ranges::adjacent_find(
        punkte, [](const Rohpunkt& a, const Rohpunkt& b) { return a.punkt.t == b.punkt.t; });
    if (gleich != punkte.end()) {
        const Textzeile& frueher = zeilen[std::size_t(gleich->zeile)];
        const Textzeile& spaeter = zeilen[std::size_t(std::next(gleich)->zeile)];
        // zellen still holds the last row read; splitting this line again lets the message quote
        // the time as it was written.
        Zerlege(spaeter.text, trenner, zellen);
        ergebnis.fehler = InZelle(
            spaeter.nummer, kopf.t.name,
            QCoreApplication::translate("Messreihenleser", "die Zeit „%1“ steht schon in Zeile %2.")
                .arg(Zitat(zelle(kopf.t).toString()))
                .arg(frueher.nummer));
        return ergebnis;
    }
    if (qsizetype(punkte.size()) < MesspunkteMindestens) {
        ergebnis.fehler = QCoreApplication::translate(
                              "Messreihenleser",
                              "Zu wenige Messpunkte (%1); eine Messreihe braucht mindestens %2.")
                              .arg(punkte.size())
                              .arg(MesspunkteMindestens);
        return ergebnis;
    }
    // Comes after all other checks, so a unit is asked for only when the series is otherwise
    // readable.
    if (!einheitGenannt && !ohneEinheit) {
        ergebnis.einheitFehlt = true;
        return ergebnis;
    }
    ergebnis.punkte.reserve(qsizetype(punkte.size()));
    for (const Rohpunkt& r : punkte)
        ergebnis.punkte.append(r.punkt);
    return ergebnis;
}

// Writes a table that LiesMessreihe can read again, with lengths in cm and lines ended by CR LF.
QString MessreiheText(const Messreihe& reihe, const QLocale& ort)
{
    // Where the locale writes a decimal comma, the semicolon keeps the cells apart.
    const QChar trenner =
        ort.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
    // Times 0.00001 and 0.00002 fall together at 4 decimals and separate at 5, so 5 are written.
    // The search ends at 9 even if times still coincide.
    int stellen = 4;
    while (stellen < 9 && !ZeitenGetrennt(reihe, stellen))
        ++stellen;
    // A translation must keep the names t, x and y and the form with "in", or LiesKopf will not
    // recognise the header.
    QString text = QStringList{QCoreApplication::translate("Messreihenleser", "t in s"),
                               QCoreApplication::translate("Messreihenleser", "x in cm"),
                               QCoreApplication::translate("Messreihenleser", "y in cm")}
                       .join(trenner) +
                   QStringLiteral("\r\n");
    for (const Messpunkt& p : reihe)
        text += Zahltext(p.t, stellen, ort) + trenner + Zahltext(p.x, 2, ort) + trenner +
                Zahltext(p.y, 2, ort) + QStringLiteral("\r\n");
    return text;
}
