// SPDX-License-Identifier: GPL-3.0-or-later
#include "befehlszeilenpruefung.h"

#include "modell/befehlszeile.h"
#include "modell/meldungstext.h"
#include "modell/schluessel.h"

#include <QStringList>

namespace {

// The name, the program's frame ("parabolix: ", the pointer to the help) and the message.
constexpr qsizetype textHoechstens = MeldungHoechstens + 100;

} // namespace

// Reads the bytes as one command line and sorts the result three ways. A refused one has only its
// message checked, one that neither fails nor starts the program passes at once, and one that
// starts it must hold values within their ranges. That last kind is then written out as options,
// parsed a second time and compared with the first reading. The first rule broken is returned as
// text, so later checks may rely on the earlier ones.
std::string PruefeBefehlszeile(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    QStringList argumente{QStringLiteral("parabolix")};
    // Bytes "a", NUL, "b" give two arguments after the program's name; empty input still gives
    // one, an empty string. Bytes that are not valid UTF-8 become replacement characters.
    for (const QByteArray& teil : bytes.split('\0'))
        argumente << QString::fromUtf8(teil);
    const Befehlszeile b = LiesBefehlszeile(argumente);
    if (b.art == Befehlszeile::Art::Fehler) {
        if (b.text.size() > textHoechstens)
            return "message longer than its cap: " + std::to_string(b.text.size());
        for (const QChar c : b.text)
            if (c != QLatin1Char('\n') && c.category() == QChar::Other_Control)
                return "message holds a control character: " + b.text.toStdString();
        return {};
    }
    if (b.art != Befehlszeile::Art::Starten)
        return {};
    // Written as a negated range so that NaN, for which every comparison is false, is reported
    // too.
    if (!(b.zoom >= 1 && b.zoom <= 4))
        return "zoom out of range: " + std::to_string(b.zoom);

    // Row i of the table bounds value i; an option not given holds no value and passes.
    for (std::size_t i = 0; i < wertebereiche.size(); ++i) {
        const Wertebereich& b2 = wertebereiche[i];
        if (const auto& wert = b.werte[i]; wert && (*wert < b2.min || *wert > b2.max))
            return std::string("value out of range: ") + b2.option + " " + std::to_string(*wert);
    }
    const Umgebungsangabe& u = b.umgebung;
    if (u.g && (*u.g < kleinstesG || *u.g > groesstesG))
        return "gravity out of range: " + std::to_string(*u.g);
    if (u.luft == Luft::eigen && !(u.k > 0 && u.k <= groesstesK))
        return "drag out of range: " + std::to_string(u.k);

    if (const auto& o = b.ursprung; o && !(o->x >= 0 && o->x <= 1 && o->y >= 0 && o->y <= 1))
        return "origin out of range: " + Ursprungstext(*o).toStdString();

    // Written out as options, every key of the table, the result reads back the same.
    QStringList wieder{QStringLiteral("parabolix")};
    const Angaben angaben{b.werte, b.zeichnen, b.umgebung, b.ursprung};
    for (const Schluessel& s : schluesseltafel)
        if (const auto wert = Werttext(s, angaben))
            wieder << QStringLiteral("--") + QLatin1String(s.name) + QLatin1Char('=') + *wert;
    // 17 significant digits bring a double back exactly, which the plain comparison of the zooms
    // below needs.
    if (b.zoom != 1)
        wieder << QStringLiteral("--zoom=") + QString::number(b.zoom, 'g', 17);
    // After the bare "--" a file name that begins with a dash is not taken for an option.
    if (!b.datei.isEmpty())
        wieder << QStringLiteral("--") << b.datei;
    const Befehlszeile w = LiesBefehlszeile(wieder);
    if (w.art != Befehlszeile::Art::Starten)
        return "written back, refused: " + w.text.toStdString();
    if (w.werte != b.werte || w.zeichnen != b.zeichnen || w.zoom != b.zoom || w.datei != b.datei ||
        w.umgebung != b.umgebung)
        return "read back differently: " + wieder.join(QLatin1Char(' ')).toStdString();
    // The origin is written with two decimals: read back as written.
    if (w.ursprung.has_value() != b.ursprung.has_value() ||
        (w.ursprung && Ursprungstext(*w.ursprung) != Ursprungstext(*b.ursprung)))
        return "origin read back differently: " + wieder.join(QLatin1Char(' ')).toStdString();
    return {};
}
