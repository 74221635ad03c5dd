// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the command line and a settings file share: each key's name (an option without its
// dashes, a key of the file), what it takes (a range or words), the key it cannot go with and
// the texts that say so. Both readers and "--help" take them from here; the man pages cannot,
// so a test holds them to it.
#pragma once

#include "modell/fallbeschleunigung.h"
#include "modell/umgebung.h"
#include "modell/ursprungsangabe.h"
#include "modell/wertebereiche.h"
#include "modell/zeichenwahl.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>

// A word a key takes, with what it means where the help says it (translated; none if plain).
struct Schluesselwort {
    const char* wort;
    const char* hinweis;
};

// What "--draw" ticks, in the order of the window.
inline constexpr std::array<Schluesselwort, 12> zeichenwoerter{{
    {"uniform", nullptr},
    {"fall", nullptr},
    {"throw", nullptr},
    {"uniform-lines", nullptr},
    {"fall-lines", nullptr},
    {"grid", nullptr},
    {"adapt", QT_TRANSLATE_NOOP("Schluessel", "anpassen bei Änderungen")},
    {"stop-at-ground", QT_TRANSLATE_NOOP("Schluessel", "Am Boden anhalten")},
    {"velocity", QT_TRANSLATE_NOOP("Schluessel", "Geschwindigkeitspfeile")},
    {"components", QT_TRANSLATE_NOOP("Schluessel", "Pfeile zerlegen")},
    {"path", QT_TRANSLATE_NOOP("Schluessel", "Flugbahn")},
    {"strong", QT_TRANSLATE_NOOP("Schluessel", "Kräftige Farben")},
}};
// The balls of "--air", in the order of Luft.
inline constexpr std::array<Schluesselwort, 5> luftwoerter{{
    {"none", QT_TRANSLATE_NOOP("Schluessel", "ohne")},
    {"table-tennis", nullptr},
    {"tennis", nullptr},
    {"football", nullptr},
    {"shuttlecock", nullptr},
}};
static_assert(int(Luft::eigen) == int(luftwoerter.size()), "a word for each ball");

// Where a key's value goes.
enum class Ziel { Startwert, Zeichnen, Fallbeschleunigung, Luft, Widerstand, Ball, Ursprung };
// What a key takes: a whole number from min to max, a number above min up to max with a
// decimal point, one of its words, or a list of them separated by commas (none for nothing);
// a ball's mass, diameter and c_w, numbers above 0 separated by commas, whose k lies above
// min up to max; or two numbers from min to max with a decimal point, separated by a comma.
enum class Wertart { Ganzzahl, Dezimalzahl, Wort, Wortliste, Ball, Dezimalpaar };
// Where "--help" lists a key.
enum class Schluesselgruppe { Startwerte, Bild, Umgebung };

struct Schluessel {
    const char* name;
    Ziel ziel;
    Wertart art;
    Schluesselgruppe gruppe;
    const char* erlaubt;          // why a value is refused, %1 %2 as below
    const char* wertname;         // for "--help"
    const char* hilfe;            // for "--help", %1 %2 as below, %3 the key it cannot go with
    Einstellung einstellung = {}; // of a Startwert
    // A number's bounds; the words of Wort and Wortliste, whose texts get the words but the
    // last as %1 and the last as %2.
    double min = 0;
    double max = 0;
    std::span<const Schluesselwort> woerter = {};
    std::array<const char*, 2> gegen = {}; // the keys it cannot go with
};

namespace schluesseltexte {
inline constexpr const char* ganzzahlen =
    QT_TRANSLATE_NOOP("Schluessel", "erlaubt sind ganze Zahlen von %1 bis %2");

constexpr Schluessel Startwert(Einstellung e, const char* hilfe)
{
    const Wertebereich& b = BereichVon(e);
    return {.name = b.option,
            .ziel = Ziel::Startwert,
            .art = Wertart::Ganzzahl,
            .gruppe = Schluesselgruppe::Startwerte,
            .erlaubt = ganzzahlen,
            .wertname = QT_TRANSLATE_NOOP("Schluessel", "WERT"),
            .hilfe = hilfe,
            .einstellung = e,
            .min = double(b.min),
            .max = double(b.max)};
}
} // namespace schluesseltexte

// In the order the help lists them and a file holds them.
inline constexpr std::array<Schluessel, 12> schluesseltafel{{
    schluesseltexte::Startwert(
        Einstellung::vgleichf,
        QT_TRANSLATE_NOOP("Schluessel", "Geschwindigkeit in cm/s, %1 bis %2")),
    schluesseltexte::Startwert(Einstellung::Winkel,
                               QT_TRANSLATE_NOOP("Schluessel", "Startwinkel in Grad, %1 bis %2")),
    schluesseltexte::Startwert(Einstellung::Hoehe,
                               QT_TRANSLATE_NOOP("Schluessel", "Starthöhe in cm, %1 bis %2")),
    schluesseltexte::Startwert(Einstellung::yMax,
                               QT_TRANSLATE_NOOP("Schluessel", "Bildhöhe in cm, %1 bis %2")),
    schluesseltexte::Startwert(
        Einstellung::dt,
        QT_TRANSLATE_NOOP("Schluessel", "Stroboskopblitz alle WERT/100 s, %1 bis %2")),
    schluesseltexte::Startwert(Einstellung::FaktZeit,
                               QT_TRANSLATE_NOOP("Schluessel", "Zeitlupe Faktor, %1 bis %2")),
    {.name = "draw",
     .ziel = Ziel::Zeichnen,
     .art = Wertart::Wortliste,
     .gruppe = Schluesselgruppe::Startwerte,
     .erlaubt = QT_TRANSLATE_NOOP("Schluessel", "erlaubt sind %1 und %2, durch Kommas getrennt"),
     .wertname = QT_TRANSLATE_NOOP("Schluessel", "LISTE"),
     .hilfe = QT_TRANSLATE_NOOP("Schluessel", "was angekreuzt ist, durch Kommas getrennt: %1, %2"),
     .woerter = zeichenwoerter},
    {.name = "origin",
     .ziel = Ziel::Ursprung,
     .art = Wertart::Dezimalpaar,
     .gruppe = Schluesselgruppe::Bild,
     .erlaubt = QT_TRANSLATE_NOOP(
         "Schluessel", "erlaubt sind zwei Zahlen von %1 bis %2 mit Dezimalpunkt, durch ein Komma "
                       "getrennt"),
     .wertname = QT_TRANSLATE_NOOP("Schluessel", "X,Y"),
     .hilfe = QT_TRANSLATE_NOOP("Schluessel",
                                "der Ursprung als Bruchteile der Bildbreite von links und der "
                                "Bildhöhe von oben, je %1 bis %2 mit Dezimalpunkt (0.10,0.75)"),
     .max = 1},
    {.name = "gravity",
     .ziel = Ziel::Fallbeschleunigung,
     .art = Wertart::Ganzzahl,
     .gruppe = Schluesselgruppe::Umgebung,
     .erlaubt = schluesseltexte::ganzzahlen,
     .wertname = QT_TRANSLATE_NOOP("Schluessel", "WERT"),
     .hilfe =
         QT_TRANSLATE_NOOP("Schluessel", "Fallbeschleunigung in cm/s², %1 bis %2 (ganze Zahl)"),
     .min = kleinstesG,
     .max = groesstesG},
    {.name = "air",
     .ziel = Ziel::Luft,
     .art = Wertart::Wort,
     .gruppe = Schluesselgruppe::Umgebung,
     .erlaubt = QT_TRANSLATE_NOOP("Schluessel", "erlaubt sind %1 und %2"),
     .wertname = QT_TRANSLATE_NOOP("Schluessel", "BALL"),
     .hilfe = QT_TRANSLATE_NOOP("Schluessel", "Luftwiderstand eines Balls: %1 oder %2"),
     .woerter = luftwoerter,
     .gegen = {"drag", "ball"}},
    {.name = "drag",
     .ziel = Ziel::Widerstand,
     .art = Wertart::Dezimalzahl,
     .gruppe = Schluesselgruppe::Umgebung,
     .erlaubt =
         QT_TRANSLATE_NOOP("Schluessel", "erlaubt sind Zahlen über %1 bis %2 mit Dezimalpunkt"),
     .wertname = QT_TRANSLATE_NOOP("Schluessel", "K"),
     .hilfe =
         QT_TRANSLATE_NOOP("Schluessel", "eigener Luftwiderstand k in 1/m, über %1 bis %2, mit "
                                         "Dezimalpunkt (0.02); nicht mit %3"),
     .max = groesstesK,
     .gegen = {"air", "ball"}},
    {.name = "ball",
     .ziel = Ziel::Ball,
     .art = Wertart::Ball,
     .gruppe = Schluesselgruppe::Umgebung,
     .erlaubt = QT_TRANSLATE_NOOP("Schluessel",
                                  "erlaubt sind Masse in g, Durchmesser in mm und c_w, Zahlen über "
                                  "0 mit Dezimalpunkt, durch Kommas getrennt, deren k über %1 bis "
                                  "%2 1/m liegt"),
     .wertname = QT_TRANSLATE_NOOP("Schluessel", "M,D,CW"),
     .hilfe = QT_TRANSLATE_NOOP("Schluessel",
                                "eigener Ball, dessen k über %1 bis %2 1/m liegt: Masse M in g, "
                                "Durchmesser D in mm und c_w, mit Dezimalpunkt (57,67,0.45); "
                                "nicht mit %3"),
     .max = groesstesK,
     .gegen = {"air", "drag"}},
}};

// The key of that name; none for a name no key has.
const Schluessel* SchluesselNamens(const QString& name);

// What a command line or a settings file gives: only the keys it holds.
struct Angaben {
    std::array<std::optional<std::int32_t>, einstellungen> werte{};
    std::optional<Zeichenwahl> zeichnen{};
    Umgebungsangabe umgebung{};
    std::optional<Ursprungsangabe> ursprung{};
    bool operator==(const Angaben&) const = default;
};
// `text` as `s` takes it, put into `angaben`; false, and nothing put, when `s` refuses it.
bool TrageEin(const Schluessel& s, const QString& text, Angaben& angaben);

// The value `angaben` gives for `s` as the key is written, read back the same; none when it
// gives none.
std::optional<QString> Werttext(const Schluessel& s, const Angaben& angaben);

// Why a value is refused: what `s` allows ("erlaubt sind ganze Zahlen von 0 bis 90").
QString Erlaubt(const Schluessel& s);
// Why two keys are refused together, `schreibweise` putting each name as its reader quotes it
// ("„--%1“" or "„%1“"): "„--air“ und „--drag“ gehen nicht zusammen".
QString Unvertraeglich(const Schluessel& s, const Schluessel& anderer, const QString& schreibweise);

// The help's lines of a group, each "  --NAME WERT  text" with the text broken to fit
// 79 columns; the texts of all keys begin in the same column.
QString Hilfezeilen(Schluesselgruppe gruppe);

// "--draw"'s list: the words of what is ticked, separated by commas; the rest is not ticked.
// Empty for a word it does not know.
std::optional<Zeichenwahl> LiesZeichenliste(const QString& text);
QString Zeichenlistentext(const Zeichenwahl& wahl);
