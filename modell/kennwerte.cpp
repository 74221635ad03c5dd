// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/kennwerte.h"

#include "modell/ausgabetext.h"
#include "modell/bewegung.h"
#include "modell/fallbeschleunigung.h"
#include "modell/luftwurf.h"
#include "modell/parameter.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

// Computes the values of a throw without air in closed form and lays them out as table rows and
// tab-separated text. LuftKennwerteVon supplies the same struct for the throw in air, so
// Kennwertzeilen can put both side by side. KennwerteText joins headers and rows, and
// KennwerteKopie sets the line naming the throw above them. Since g is a divisor here, it must not
// be 0.
Kennwerte BerechneKennwerte(const Parameter& p)
{
    const double g = p.g;
    const auto [vx, vy] = GenaueStartgeschwindigkeit(p.vgleichf, p.Winkel);
    const double h = p.Hoehe;

    Kennwerte k;
    // A throw that does not rise has its apex at the start, so all three apex values are 0. With
    // vy = 490.5 and g = 981 the rise takes 0.5 s and reaches 122.625 cm.
    k.steigzeit = vy > 0 ? vy / g : 0;
    k.scheitelhoehe = vy > 0 ? vy * vy / (2 * g) : 0;
    k.scheitelX = vx * k.steigzeit;
    // The positive root of vy t - g/2 t^2 = -h.
    k.flugzeit = (vy + std::sqrt(vy * vy + 2 * g * h)) / g;
    k.wurfweite = vx * k.flugzeit;
    // Negative on the way down, hence the sign change in the angle: vx = 100 and vyEnde = -100
    // give 45 degrees.
    const double vyEnde = vy - g * k.flugzeit;
    k.auftreffgeschwindigkeit = std::hypot(vx, vyEnde);
    // Straight down where there is no horizontal motion, also for a throw that never moves.
    k.auftreffwinkel = vx == 0 ? 90.0 : std::atan2(-vyEnde, vx) * 180 / std::numbers::pi;
    return k;
}

QList<Kennwertzeile> Kennwertzeilen(const Kennwerte& k, const QLocale& ort,
                                    const std::optional<Kennwerte>& luft)
{
    // A throw in air that never reaches the ground has no landing values.
    const auto text = [&](double wert, int stellen) {
        // Infinity and NaN both become a dash.
        return std::isfinite(wert) ? Zahltext(wert, stellen, ort) : QStringLiteral("–");
    };
    // The member pointer reads the same field from both sets, so a value and its counterpart in
    // air cannot get mixed up. Without `luft` that cell stays an empty string.
    const auto zeile = [&](const char* name, double Kennwerte::*wert, int stellen,
                           const char* einheit) {
        return Kennwertzeile{QCoreApplication::translate("Kennwerte", name), text(k.*wert, stellen),
                             QString::fromUtf8(einheit),
                             luft ? text((*luft).*wert, stellen) : QString()};
    };
    // The macro only marks the names for lupdate, which cannot find them behind the variable
    // `name`; the lookup happens in `zeile`, whose context must therefore stay "Kennwerte" as
    // here.
    return {
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Steigzeit"), &Kennwerte::steigzeit, 3, "s"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Scheitelhöhe über dem Start"),
              &Kennwerte::scheitelhoehe, 1, "cm"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Scheitel bei x"), &Kennwerte::scheitelX, 1, "cm"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Flugzeit bis zur Bodenlinie"), &Kennwerte::flugzeit,
              3, "s"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Wurfweite"), &Kennwerte::wurfweite, 1, "cm"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Auftreffgeschwindigkeit"),
              &Kennwerte::auftreffgeschwindigkeit, 1, "cm/s"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Auftreffwinkel"), &Kennwerte::auftreffwinkel, 1, "°"),
    };
}

QStringList Kennwertkoepfe(bool mitLuft)
{
    QStringList koepfe{QCoreApplication::translate("Kennwerte", "Größe"),
                       QCoreApplication::translate("Kennwerte", "Wert")};
    // The air column goes before the unit, in the order in which KennwerteText writes its cells;
    // change both together.
    if (mitLuft)
        koepfe << QCoreApplication::translate("Kennwerte", "mit Luftwiderstand");
    koepfe << QCoreApplication::translate("Kennwerte", "Einheit");
    return koepfe;
}

QString Wurfzeile(const Parameter& p, const QLocale& ort)
{
    // The numbers become text here, so that they follow `ort` and arg only has to insert them.
    const QString v = Zahltext(p.vgleichf, 0, ort);
    const QString winkel = Zahltext(p.Winkel, 0, ort);
    const QString hoehe = Zahltext(p.Hoehe, 0, ort);
    // The Earth goes without saying.
    if (p.g == erdG)
        return QCoreApplication::translate("Kennwerte",
                                           "Wurf mit %1 cm/s unter %2°, Starthöhe %3 cm")
            .arg(v, winkel, hoehe);
    return QCoreApplication::translate("Kennwerte",
                                       "Wurf mit %1 cm/s unter %2°, Starthöhe %3 cm, g = %4 cm/s²")
        .arg(v, winkel, hoehe, Zahltext(p.g, 0, ort));
}

QString KennwerteText(const Kennwerte& werte, const QLocale& ort,
                      const std::optional<Kennwerte>& luft)
{
    const QChar tab(QLatin1Char('\t'));
    // The header gets its air column under the same condition as the rows below, which keeps the
    // cells aligned. Each line ends in a line feed, the last one too.
    QString text = Kennwertkoepfe(luft.has_value()).join(tab) + QLatin1Char('\n');
    for (const Kennwertzeile& z : Kennwertzeilen(werte, ort, luft))
        text += z.groesse + tab + z.wert + tab + (luft ? z.luft + tab : QString()) + z.einheit +
                QLatin1Char('\n');
    return text;
}

QString KennwerteKopie(const Parameter& wurf, const Kennwerte& werte, const QLocale& ort,
                       const std::optional<Kennwerte>& luft)
{
    return Wurfzeile(wurf, ort) + QLatin1Char('\n') + KennwerteText(werte, ort, luft);
}

std::optional<Kennwerte> LuftKennwerteVon(const Parameter& p)
{
    // Written as a negation so that a NaN also counts as no air.
    if (!(p.k > 0))
        return std::nullopt;
    return LuftKennwerte(p, p.g, p.k);
}
