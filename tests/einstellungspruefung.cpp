// SPDX-License-Identifier: GPL-3.0-or-later
#include "einstellungspruefung.h"

#include "modell/einstellungsdatei.h"
#include "modell/meldungstext.h"

namespace {

// Empty when `text` is a bounded message without control characters.
std::string PruefeMeldung(const char* was, const QString& text, qsizetype hoechstens)
{
    // A text of exactly the cap passes, and so does an empty one.
    if (text.size() > hoechstens)
        return std::string(was) + " longer than " + std::to_string(hoechstens) + ": " +
               std::to_string(text.size());
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return std::string(was) + " holds a control character: " + text.toStdString();
    return {};
}

} // namespace

// Reads the bytes as a settings file and checks the messages first, since a refused file has
// nothing more to check. Values taken must lie in their ranges; they are then put into a complete
// set of settings, written out, read again and compared with that set. Returns the first fault
// found.
std::string PruefeEinstellungen(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const Einstellungslesung l = LiesEinstellungen(bytes);
    if (std::string f = PruefeMeldung("message", l.fehler, MeldungHoechstens); !f.empty())
        return f;
    // Checked ahead of the return for a refused file, so the unknown keys of such a file are
    // covered too.
    for (const QString& schluessel : l.unbekannt)
        if (std::string f = PruefeMeldung("unknown key", schluessel, ZitatHoechstens + 20);
            !f.empty())
            return f;
    if (!l.fehler.isEmpty())
        return {};

    Einstellungen e;
    for (std::size_t i = 0; i < wertebereiche.size(); ++i) {
        const Wertebereich& b = wertebereiche[i];
        if (l.werte[i] && (*l.werte[i] < b.min || *l.werte[i] > b.max))
            return std::string("value out of range: ") + b.option + "=" +
                   std::to_string(*l.werte[i]);
        // A key the file leaves out gets its minimum, so every field of the table holds a value in
        // range before the set is written.
        SetzeFeldwert(e.parameter, b.einstellung, l.werte[i].value_or(b.min));
    }
    if (l.zeichnen)
        e.zeichnen = *l.zeichnen;
    // What the file leaves open comes from a default world, so the checks below see a complete
    // one.
    e.umgebung = l.umgebung.Auf({});
    if (l.ursprung)
        e.ursprung = *l.ursprung;
    if (e.umgebung.g < kleinstesG || e.umgebung.g > groesstesG)
        return "gravity out of range: " + std::to_string(e.umgebung.g);
    if (e.umgebung.luft == Luft::eigen && !(e.umgebung.k > 0 && e.umgebung.k <= groesstesK))
        return "drag out of range: " + std::to_string(e.umgebung.k);
    const QByteArray geschrieben = Einstellungstext(e);
    const Einstellungslesung wieder = LiesEinstellungen(geschrieben);
    // An unknown key counts as a failure here: the writer may use only keys that the reader knows.
    if (!wieder.fehler.isEmpty() || !wieder.unbekannt.isEmpty())
        return "the written file is refused: " + wieder.fehler.toStdString();
    // Indexes by the setting itself, where the loop above used the row number, so the two must
    // agree. A value missing after the second reading is unequal to any number and is reported as
    // well.
    for (const Wertebereich& b : wertebereiche)
        if (wieder.werte[std::size_t(b.einstellung)] != Feldwert(e.parameter, b.einstellung))
            return std::string("read back differently: ") + b.option;
    if (wieder.zeichnen != e.zeichnen)
        return "draw read back differently: " + geschrieben.toStdString();
    if (wieder.umgebung.Auf({}) != e.umgebung)
        return "the world read back differently: " + geschrieben.toStdString();
    // With two decimals, and not at all at the start's place.
    if (Ursprungstext(wieder.ursprung.value_or(Ursprungsangabe{})) != Ursprungstext(e.ursprung))
        return "the origin read back differently: " + geschrieben.toStdString();
    return {};
}
