// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/kennwerte.h"

#include "modell/ausgabetext.h"
#include "modell/bewegung.h"
#include "modell/fallbeschleunigung.h"
#include "modell/parameter.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

Kennwerte BerechneKennwerte(const Parameter& p)
{
    const double g = p.g;
    const auto [vx, vy] = GenaueStartgeschwindigkeit(p.vgleichf, p.Winkel);
    const double h = p.Hoehe;

    Kennwerte k;
    k.steigzeit = vy > 0 ? vy / g : 0;
    k.scheitelhoehe = vy > 0 ? vy * vy / (2 * g) : 0;
    k.scheitelX = vx * k.steigzeit;
    // The positive root of vy t - g/2 t^2 = -h.
    k.flugzeit = (vy + std::sqrt(vy * vy + 2 * g * h)) / g;
    k.wurfweite = vx * k.flugzeit;
    const double vyEnde = vy - g * k.flugzeit;
    k.auftreffgeschwindigkeit = std::hypot(vx, vyEnde);
    // Straight down where there is no horizontal motion, also for a throw that never moves.
    k.auftreffwinkel = vx == 0 ? 90.0 : std::atan2(-vyEnde, vx) * 180 / std::numbers::pi;
    return k;
}

QList<Kennwertzeile> Kennwertzeilen(const Kennwerte& k, const QLocale& ort)
{
    const auto zeile = [&](const char* name, double wert, int stellen, const char* einheit) {
        return Kennwertzeile{QCoreApplication::translate("Kennwerte", name),
                             Zahltext(wert, stellen, ort), QString::fromUtf8(einheit)};
    };
    return {
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Steigzeit"), k.steigzeit, 3, "s"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Scheitelhöhe über dem Start"), k.scheitelhoehe, 1,
              "cm"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Scheitel bei x"), k.scheitelX, 1, "cm"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Flugzeit bis zur Bodenlinie"), k.flugzeit, 3, "s"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Wurfweite"), k.wurfweite, 1, "cm"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Auftreffgeschwindigkeit"), k.auftreffgeschwindigkeit,
              1, "cm/s"),
        zeile(QT_TRANSLATE_NOOP("Kennwerte", "Auftreffwinkel"), k.auftreffwinkel, 1, "°"),
    };
}

QStringList Kennwertkoepfe()
{
    return {QCoreApplication::translate("Kennwerte", "Größe"),
            QCoreApplication::translate("Kennwerte", "Wert"),
            QCoreApplication::translate("Kennwerte", "Einheit")};
}

QString Wurfzeile(const Parameter& p, const QLocale& ort)
{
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

QString KennwerteText(const Kennwerte& werte, const QLocale& ort)
{
    const QChar tab(QLatin1Char('\t'));
    QString text = Kennwertkoepfe().join(tab) + QLatin1Char('\n');
    for (const Kennwertzeile& z : Kennwertzeilen(werte, ort))
        text += z.groesse + tab + z.wert + tab + z.einheit + QLatin1Char('\n');
    return text;
}
