// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/ausgabetext.h"

#include "modell/parameter.h"

#include <QCoreApplication>
#include <QDate>
#include <algorithm>

namespace {

QStringList Zellen(const Messzeile& z, const QLocale& ort)
{
    return {Zahltext(z.t, 2, ort), Zahltext(z.x, 1, ort), Zahltext(z.yWurf, 1, ort),
            Zahltext(z.yFall, 1, ort), Zahltext(z.yGleichf, 1, ort)};
}

QString CsvZelle(QString text, QChar trenner)
{
    if (!text.contains(trenner) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString Zahltext(double wert, int stellen, const QLocale& ort)
{
    QLocale ohneGruppen = ort;
    ohneGruppen.setNumberOptions(ort.numberOptions() | QLocale::OmitGroupSeparator);
    const QString text = ohneGruppen.toString(wert, 'f', stellen);
    const QString null = ohneGruppen.toString(0.0, 'f', stellen);
    const auto nurNullen = [&](const QString& t) {
        return std::ranges::all_of(t, [&](QChar c) { return !c.isDigit() || c == null.front(); });
    };
    return nurNullen(text) ? null : text;
}

QStringList Spaltenkoepfe()
{
    return {QCoreApplication::translate("Ausgabetext", "t in s"),
            QCoreApplication::translate("Ausgabetext", "x in cm"),
            QCoreApplication::translate("Ausgabetext", "y Wurf in cm"),
            QCoreApplication::translate("Ausgabetext", "y Fall in cm"),
            QCoreApplication::translate("Ausgabetext", "y gleichförmig in cm")};
}

QString Tabellentext(const std::vector<Messzeile>& zeilen, const QLocale& ort)
{
    const QChar tab(QLatin1Char('\t'));
    QString text = Spaltenkoepfe().join(tab) + QLatin1Char('\n');
    for (const Messzeile& z : zeilen)
        text += Zellen(z, ort).join(tab) + QLatin1Char('\n');
    return text;
}

QString CsvText(const std::vector<Messzeile>& zeilen, const QLocale& ort)
{
    const QChar trenner =
        ort.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
    const auto zeile = [&](const QStringList& zellen) {
        QStringList teile;
        for (const QString& zelle : zellen)
            teile.append(CsvZelle(zelle, trenner));
        return teile.join(trenner) + QStringLiteral("\r\n");
    };
    QString text = zeile(Spaltenkoepfe());
    for (const Messzeile& z : zeilen)
        text += zeile(Zellen(z, ort));
    return text;
}

QString Markentext(float t, float x, float y, const QLocale& ort)
{
    // A real minus sign reads better than a hyphen in running text.
    const auto mitMinus = [&](QString zahl) {
        if (zahl.startsWith(QLatin1Char('-')))
            zahl.replace(0, 1, QChar(0x2212));
        return zahl;
    };
    return QCoreApplication::translate("Ausgabetext", "t = %1 s; x = %2 cm; y = %3 cm")
        .arg(Zahltext(t, 2, ort), mitMinus(Zahltext(x, 1, ort)), mitMinus(Zahltext(y, 1, ort)));
}

QString Parameterzeile(const Parameter& p, const QDate& datum, const QLocale& ort)
{
    const auto ganz = [&](int wert) { return Zahltext(wert, 0, ort); };
    return QCoreApplication::translate(
               "Ausgabetext",
               "Geschwindigkeit %1 cm/s, Startwinkel %2°, Starthöhe %3 cm, Bildhöhe %4 cm, "
               "Stroboskopblitz alle %5 s, Zeitlupe Faktor %6 – %7")
        .arg(ganz(p.vgleichf), ganz(p.Winkel), ganz(p.Hoehe), ganz(p.yMax), Zahltext(p.dt, 2, ort),
             ganz(p.FaktZeit), ort.toString(datum, QLocale::ShortFormat));
}
