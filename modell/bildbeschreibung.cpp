// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/bildbeschreibung.h"

#include "modell/ausgabetext.h"
#include "modell/fallbeschleunigung.h"
#include "modell/kennwerte.h"
#include "modell/parameter.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Assembles a picture's description as one string of translated sentences, joined by single
// blanks. Bildbeschreibung takes the parameters, the mark counts and the display switches, has
// Markentext word the counts and gets the throw's figures from BerechneKennwerte; nothing is kept
// between calls. Numbers pass through Zahltext with the caller's locale, while the words follow
// the application's translators, so the two can differ in language. Vergleichsbeschreibung stands
// apart and may return an empty string, without a leading blank either way.
QString Markentext(const Markenzahl& m, const QLocale& ort)
{
    // QT_TRANSLATE_NOOP only marks the words for extraction; the lookup happens in the loop below,
    // at run time. The order here is the order in the sentence.
    const std::pair<int, const char*> arten[] = {
        {m.wurf, QT_TRANSLATE_NOOP("Bildbeschreibung", "Wurf")},
        {m.fall, QT_TRANSLATE_NOOP("Bildbeschreibung", "Fallbewegung")},
        {m.gleichf, QT_TRANSLATE_NOOP("Bildbeschreibung", "gleichförmige Bewegung")},
    };
    QStringList teile;
    for (const auto& [zahl, name] : arten) {
        // A motion without marks is left out: counts of 5, 0 and 3 give "Marken: 5 Wurf, 3
        // gleichförmige Bewegung."
        if (zahl > 0)
            teile.append(QCoreApplication::translate("Bildbeschreibung", "%1 %2")
                             .arg(Zahltext(zahl, 0, ort),
                                  QCoreApplication::translate("Bildbeschreibung", name)));
    }
    if (teile.isEmpty())
        return QCoreApplication::translate("Bildbeschreibung", "Keine Marken.");
    return QCoreApplication::translate("Bildbeschreibung", "Marken: %1.")
        .arg(teile.join(QStringLiteral(", ")));
}

} // namespace

QString Bildbeschreibung(const Parameter& p, const Markenzahl& marken, bool raster,
                         const QLocale& ort, bool pfeile, bool zerlegen)
{
    const auto zahl = [&ort](double wert, int stellen) { return Zahltext(wert, stellen, ort); };
    QString text = QCoreApplication::translate(
                       "Bildbeschreibung",
                       "Geschwindigkeit %1 cm/s, Startwinkel %2°, Starthöhe %3 cm, Bildhöhe %4 cm, "
                       "Blitzabstand %5 s, Zeitlupenfaktor %6.")
                       .arg(zahl(p.vgleichf, 0), zahl(p.Winkel, 0), zahl(p.Hoehe, 0),
                            zahl(p.yMax, 0), zahl(double(p.dt), 2), zahl(p.FaktZeit, 0));
    // The Earth goes without saying.
    if (p.g != erdG)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("Bildbeschreibung", "Fallbeschleunigung %1 cm/s².")
                    .arg(zahl(p.g, 0));
    text += QLatin1Char(' ') + Markentext(marken, ort);
    // Arrows sit on marks, so without a single mark the sentence is dropped; zerlegen has no
    // effect unless pfeile is set.
    if (pfeile && marken.wurf + marken.fall + marken.gleichf > 0)
        text += QLatin1Char(' ') +
                (zerlegen ? QCoreApplication::translate(
                                "Bildbeschreibung",
                                "An den Marken Geschwindigkeitspfeile, am Wurf mit waagrechtem "
                                "und senkrechtem Teil.")
                          : QCoreApplication::translate("Bildbeschreibung",
                                                        "An den Marken Geschwindigkeitspfeile."));
    // Computed from the parameters alone, so these figures do not depend on which marks are drawn.
    const Kennwerte k = BerechneKennwerte(p);
    text += QLatin1Char(' ') +
            QCoreApplication::translate("Bildbeschreibung",
                                        "Wurfweite %1 cm, Scheitelhöhe %2 cm, Flugzeit %3 s.")
                .arg(zahl(k.wurfweite, 1), zahl(k.scheitelhoehe, 1), zahl(k.flugzeit, 3));
    if (raster)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("Bildbeschreibung", "Raster eingeblendet.");
    return text;
}

QString Vergleichsbeschreibung(const Wurfvergleichsstand& stand)
{
    QStringList saetze;
    if (!stand.behalten.isEmpty())
        saetze.append(QCoreApplication::translate("Bildbeschreibung", "Behaltene Würfe: %1.")
                          .arg(stand.behalten.join(QStringLiteral("; "))));
    // The five angles are fixed text, not read from `stand`: a change to the family's angles has
    // to be made here and in the translations too.
    if (stand.schar)
        saetze.append(QCoreApplication::translate(
            "Bildbeschreibung",
            "Wurfschar unter 15°, 30°, 45°, 60° und 75° mit ihrer Einhüllenden eingeblendet."));
    return saetze.join(QLatin1Char(' '));
}
