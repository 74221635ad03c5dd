// SPDX-License-Identifier: GPL-3.0-or-later
// The world a throw is made in: its gravity and the air it meets. The command line, settings
// files and the dialog all name it with the same words and bounds.
#pragma once

#include "modell/fallbeschleunigung.h"
#include "modell/luftwiderstand.h"

#include <QLocale>
#include <QString>
#include <optional>

struct Umgebung {
    int g = erdG; // cm/s^2
    Luft luft = Luft::ohne;
    double k = 0;     // 1/m, a value of one's own; counts only with Luft::eigen
    Ballwerte ball{}; // counts only with Luft::ball

    bool operator==(const Umgebung&) const = default;
};

// k in 1/m that the throw meets: 0 without air.
double Widerstand(const Umgebung& umgebung);

// What a command line or a settings file says of the world; what it leaves out stays.
struct Umgebungsangabe {
    std::optional<int> g{};
    std::optional<Luft> luft{}; // Luft::eigen with k, Luft::ball with ball
    double k = 0;
    Ballwerte ball{};

    bool operator==(const Umgebungsangabe&) const = default;
    bool leer() const { return !g && !luft; }
    // `basis` with what is given put over it.
    Umgebung Auf(Umgebung basis) const;
};

// A k of one's own: above 0, up to this.
inline constexpr double groesstesK = 10;

// The words of "--air" and of a settings file's "air": none, table-tennis, tennis, football,
// shuttlecock. A value of one's own has none; it is given as "drag".
QString Luftwort(Luft luft);
std::optional<Luft> LuftAusWort(const QString& wort);
// "none|table-tennis|…", for messages.
QString Luftwoerter();

// A whole g in cm/s^2 as typed: digits only, in its bounds.
std::optional<int> LiesFallbeschleunigung(const QString& text);
// A k of one's own as typed: digits with a decimal point, or a comma where `komma` allows
// one; above 0 and up to groesstesK.
std::optional<double> LiesWiderstand(const QString& text, bool komma = false);
// k as a settings file holds it: the shortest text that reads back the same, with a point.
QString Widerstandstext(double k);

// One value of a ball of one's own as typed: a decimal number above 0, with a point or a comma
// where `komma` allows one.
std::optional<double> LiesBallwert(const QString& text, bool komma = false);
// A ball whose k lies above 0 and up to groesstesK; none for any other.
std::optional<Ballwerte> BallMitK(const Ballwerte& ball);
// "MASS,DIAMETER,CW" of "--ball" and a settings file's "ball", with decimal points.
std::optional<Ballwerte> LiesBall(const QString& text);
QString Balltext(const Ballwerte& ball);

// What the dialog "Umgebung" shows: the buttons chosen and the texts in the two fields for
// values of one's own.
struct Umgebungsauswahl {
    int koerper = 0; // index in himmelskoerper; -1 a value of one's own
    QString gText;
    Luft luft = Luft::ohne;
    QString kText;
    // A ball of one's own: mass in g, diameter in mm, c_w.
    QString masseText{};
    QString durchmesserText{};
    QString cwText{};

    bool operator==(const Umgebungsauswahl&) const = default;
};
// The dialog for a world: a g of a celestial body chooses its button, any other fills the field.
Umgebungsauswahl AuswahlFuer(const Umgebung& umgebung, const QLocale& ort = QLocale());
// The world the dialog's choice gives; none while a field chosen holds no allowed value. The
// decimal comma counts where the locale writes one.
std::optional<Umgebung> UmgebungAus(const Umgebungsauswahl& auswahl,
                                    const QLocale& ort = QLocale());
// The k of the dialog's ball of one's own as its fields stand, in its bounds or not; none while
// a field holds no number above 0.
std::optional<double> BallKAus(const Umgebungsauswahl& auswahl, const QLocale& ort = QLocale());
