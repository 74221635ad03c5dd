// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/messreihenleser.h"

#include "modell/meldungstext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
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

// The separator of a line that holds data: three numbers or more and nothing but numbers.
std::optional<Trenner> Datentrenner(QStringView zeile)
{
    const Trenner trenner = Trennerwahl(zeile);
    std::vector<QStringView> zellen;
    Zerlege(zeile, trenner, zellen);
    int zahlen = 0;
    for (const QStringView z : zellen) {
        if (z.isEmpty())
            continue;
        if (!Zahl(z))
            return std::nullopt;
        ++zahlen;
    }
    return zahlen >= 3 ? std::optional(trenner) : std::nullopt;
}

// The first data rows decide, the most of up to three of them; a title, the header or a note
// after the data may hold any separator. Without data, the line after a title and a header.
Trenner Trennerwahl(const std::vector<Textzeile>& zeilen)
{
    constexpr std::size_t gesucht = 3, durchsucht = 16;
    std::vector<Trenner> gefunden;
    for (std::size_t i = 0; i < std::min(zeilen.size(), durchsucht) && gefunden.size() < gesucht;
         ++i)
        if (const std::optional<Trenner> t = Datentrenner(zeilen[i].text))
            gefunden.push_back(*t);
    if (gefunden.empty())
        return zeilen.empty()
                   ? Trenner::Leerraum
                   : Trennerwahl(zeilen[std::min<std::size_t>(2, zeilen.size() - 1)].text);
    return *std::ranges::max_element(gefunden, {},
                                     [&](Trenner t) { return std::ranges::count(gefunden, t); });
}

// "x", "x in m", "x (m)", "x [m]", "x/m": the name and, when written, the unit.
struct Kopfzelle {
    QString name;
    std::optional<QString> einheit;
};
std::optional<Kopfzelle> LiesKopfzelle(const QString& zelle)
{
    static const QRegularExpression muster(
        QStringLiteral(R"(^([^\s/(\[]+?)\s*(?:(?<=\s)in\s+(\S.*?)|/\s*(\S.*?)|)"
                       R"(\(\s*(.*?)\s*\)|\[\s*(.*?)\s*\])?$)"),
        QRegularExpression::CaseInsensitiveOption);
    // A column of the program's own value table: "y Wurf in cm" is the throw's y, as "x in cm"
    // is its x; the other motions' columns ("y Fall in cm") are no t, x or y of a series.
    static const QRegularExpression eigen(QStringLiteral(R"(^([txy])\s+(\S+)\s+in\s+(\S.*?)$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (zelle.size() > 64)
        return std::nullopt;
    if (const QRegularExpressionMatch treffer = muster.match(zelle); treffer.hasMatch()) {
        Kopfzelle k{treffer.captured(1), std::nullopt};
        for (int gruppe = 2; gruppe <= 5; ++gruppe)
            if (treffer.hasCaptured(gruppe))
                k.einheit = treffer.captured(gruppe);
        return k;
    }
    const QRegularExpressionMatch treffer = eigen.match(zelle);
    const QString wer = treffer.captured(2);
    if (wer.compare(QLatin1String("Wurf"), Qt::CaseInsensitive) != 0 &&
        wer.compare(QLatin1String("throw"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return Kopfzelle{treffer.captured(1), treffer.captured(3)};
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

// The cells of a line that names the time column as a header does, but not both x and y;
// none for any other line.
std::optional<QStringList> KopfOhneOrt(QStringView zeile, Trenner trenner)
{
    if (zeile.size() > 4096)
        return std::nullopt;
    const QStringList zellen = Kopfzellen(zeile, trenner);
    const bool zeit = std::ranges::any_of(zellen, [](const QString& z) {
        const std::optional<Kopfzelle> k = LiesKopfzelle(z);
        return k && k->name.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0;
    });
    if (!zeit || LiesKopf(zeile, trenner))
        return std::nullopt;
    return zellen;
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

// The shortest text that reads back to the same double, with the locale's decimal comma where
// it has one. Plain decimals from a millionth up to 1e15; beyond, where they would run long, an
// exponent as "1,5e-10", which spreadsheets and this reader take.
QString Kurzzahl(double wert, QChar komma)
{
    if (wert == 0)
        return QStringLiteral("0"); // also for -0
    char puffer[64];
    const double betrag = std::abs(wert);
    const std::chars_format art =
        betrag >= 1e-6 && betrag < 1e15 ? std::chars_format::fixed : std::chars_format::scientific;
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, art);
    if (fehler != std::errc())
        return QString::number(wert, 'g', 17);
    std::string_view ziffern(puffer, std::size_t(ende - puffer));
    QString text;
    if (const std::size_t e = ziffern.find('e'); e != std::string_view::npos) {
        // "1e-10", "1e-7", "2e20": no plus and no leading zero in the exponent.
        std::string_view exponent = ziffern.substr(e + 1);
        const bool negativ = exponent.front() == '-';
        exponent.remove_prefix(exponent.front() == '-' || exponent.front() == '+' ? 1 : 0);
        while (exponent.size() > 1 && exponent.front() == '0')
            exponent.remove_prefix(1);
        text = QString::fromLatin1(ziffern.data(), qsizetype(e)) +
               QLatin1String(negativ ? "e-" : "e") +
               QString::fromLatin1(exponent.data(), qsizetype(exponent.size()));
    } else {
        text = QString::fromLatin1(ziffern.data(), qsizetype(ziffern.size()));
    }
    text.replace(QLatin1Char('.'), komma);
    return text;
}

} // namespace

Messreihenlesung LiesMessreihe(const QString& text, std::optional<Laengeneinheit> ohneEinheit)
{
    Messreihenlesung ergebnis;
    if (text.size() > MessreihendateiHoechstens) {
        ergebnis.fehler = QCoreApplication::translate(
            "Messreihenleser", "Der Text ist zu lang für eine Messreihe (mehr als 16 MiB).");
        return ergebnis;
    }
    QStringView rest(text);
    if (rest.startsWith(QChar(0xFEFF)))
        rest = rest.mid(1);
    const std::vector<Textzeile> zeilen = Zeilen(rest);
    const Trenner trenner = Trennerwahl(zeilen);

    // A header in the first line, or in the second after a title; else the columns in order.
    Kopf kopf;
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
    if (erste == 0 && !zeilen.empty()) {
        if (const std::optional<QStringList> gefunden = KopfOhneOrt(zeilen[0].text, trenner)) {
            QStringList genannt;
            for (const QString& z : *gefunden)
                genannt << QCoreApplication::translate("Messreihenleser", "„%1“").arg(Zitat(z));
            ergebnis.fehler =
                QCoreApplication::translate(
                    "Messreihenleser",
                    "Zeile %1: Die Kopfzeile nennt keine Spalte x und y. Gefundene Spalten: %2.")
                    .arg(zeilen[0].nummer)
                    .arg(genannt.join(QStringLiteral(", ")));
            return ergebnis;
        }
    }
    if (erste > 0) {
        ergebnis.fehler = SetzeEinheiten(kopf, zeilen[erste - 1].nummer);
        if (!ergebnis.fehler.isEmpty())
            return ergebnis;
    }
    // A unit written for one of x and y holds for the other.
    const bool einheitGenannt = kopf.x.einheit || kopf.y.einheit;
    if (!kopf.x.einheit)
        kopf.x.faktor = kopf.y.faktor;
    if (!kopf.y.einheit)
        kopf.y.faktor = kopf.x.faktor;
    if (!einheitGenannt) {
        // Checked as in metres, the largest unit, so no later answer finds a value too large.
        kopf.x.faktor = kopf.y.faktor = Laengenfaktor(ohneEinheit.value_or(Laengeneinheit::m));
    }

    std::vector<Rohpunkt> punkte;
    punkte.reserve(std::min(zeilen.size(), std::size_t(MesspunkteHoechstens)));
    std::vector<QStringView> zellen;
    const auto zelle = [&](const Spalte& s) {
        return s.index < qsizetype(zellen.size()) ? zellen[std::size_t(s.index)] : QStringView();
    };
    const std::array<const Spalte*, 3> spalten{&kopf.t, &kopf.x, &kopf.y};
    // Lines that are no data after the last that is (a note, "Ende") are skipped and counted;
    // the first one's message stands when data follows.
    QString nachDaten;
    int nachDatenZeilen = 0;
    for (std::size_t i = erste; i < zeilen.size(); ++i) {
        const int nummer = zeilen[i].nummer;
        Zerlege(zeilen[i].text, trenner, zellen);
        if (std::ranges::all_of(zellen, [](QStringView z) { return z.isEmpty(); }))
            continue;
        std::array<std::optional<double>, 3> zahlen;
        bool keineZahl = false;
        for (std::size_t k = 0; k < spalten.size() && !keineZahl; ++k) {
            const QStringView z = zelle(*spalten[k]);
            if (z.isEmpty() || (zahlen[k] = Zahl(z)))
                continue;
            const QString grund =
                InZelle(nummer, spalten[k]->name,
                        QCoreApplication::translate("Messreihenleser", "„%1“ ist keine Zahl.")
                            .arg(Zitat(z.toString())));
            // A line whose time is text may be a note at the table's end; a bad value in a row,
            // or a row of data in another separator, is refused at once.
            if (k > 0 || Datentrenner(zeilen[i].text)) {
                ergebnis.fehler = grund;
                return ergebnis;
            }
            if (nachDaten.isEmpty())
                nachDaten = grund;
            ++nachDatenZeilen;
            keineZahl = true;
        }
        if (keineZahl)
            continue;
        if (zelle(kopf.x).isEmpty() || zelle(kopf.y).isEmpty()) {
            ++ergebnis.uebersprungen;
            continue;
        }
        // Data after a line that is none: that line was no note.
        if (!nachDaten.isEmpty()) {
            ergebnis.fehler = nachDaten;
            return ergebnis;
        }
        if (zelle(kopf.t).isEmpty()) {
            ergebnis.fehler =
                InZelle(nummer, kopf.t.name,
                        QCoreApplication::translate("Messreihenleser", "die Zeit fehlt."));
            return ergebnis;
        }
        Messpunkt p;
        const std::array<double*, 3> werte{&p.t, &p.x, &p.y};
        for (std::size_t k = 0; k < spalten.size(); ++k) {
            *werte[k] = *zahlen[k] * spalten[k]->faktor;
            if (std::abs(*werte[k]) > WertHoechstens) {
                ergebnis.fehler =
                    InZelle(nummer, spalten[k]->name,
                            QCoreApplication::translate("Messreihenleser", "„%1“ ist zu groß.")
                                .arg(Zitat(zelle(*spalten[k]).toString())));
                return ergebnis;
            }
        }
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

    ergebnis.uebersprungen += nachDatenZeilen;

    std::ranges::stable_sort(punkte, {}, [](const Rohpunkt& r) { return r.punkt.t; });
    const auto gleich = std::ranges::adjacent_find(
        punkte, [](const Rohpunkt& a, const Rohpunkt& b) { return a.punkt.t == b.punkt.t; });
    if (gleich != punkte.end()) {
        const Textzeile& frueher = zeilen[std::size_t(gleich->zeile)];
        const Textzeile& spaeter = zeilen[std::size_t(std::next(gleich)->zeile)];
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
    if (!einheitGenannt && !ohneEinheit) {
        ergebnis.einheitFehlt = true;
        return ergebnis;
    }
    ergebnis.punkte.reserve(qsizetype(punkte.size()));
    for (const Rohpunkt& r : punkte)
        ergebnis.punkte.append(r.punkt);
    return ergebnis;
}

QString MessreiheText(const Messreihe& reihe, const QLocale& ort)
{
    const bool dezimalkomma = ort.decimalPoint() == QStringLiteral(",");
    const QChar trenner = dezimalkomma ? QLatin1Char(';') : QLatin1Char(',');
    const QChar komma = dezimalkomma ? QLatin1Char(',') : QLatin1Char('.');
    QString text = QStringList{QCoreApplication::translate("Messreihenleser", "t in s"),
                               QCoreApplication::translate("Messreihenleser", "x in cm"),
                               QCoreApplication::translate("Messreihenleser", "y in cm")}
                       .join(trenner) +
                   QStringLiteral("\r\n");
    for (const Messpunkt& p : reihe)
        text += Kurzzahl(p.t, komma) + trenner + Kurzzahl(p.x, komma) + trenner +
                Kurzzahl(p.y, komma) + QStringLiteral("\r\n");
    return text;
}
