// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/einstellungsdatei.h"

#include "modell/meldungstext.h"
#include "modell/umwandlung.h"
#include "modell/zahltext.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringConverter>
#include <QStringList>
#include <algorithm>

namespace {

// Writes the settings as key=value lines under one group header and reads such text back. The
// reader decodes all the bytes first, then walks the lines, and the key decides which branch
// checks the value. The first error ends the reading with a message in fehler, while unknown keys
// are only collected in unbekannt. Keys may stand in any order, so whether group and version were
// there is settled after the last line. Values read before an error stay in the result, so fehler
// has to be looked at first.
const char* const gruppe = "[Parabolix]";

// The line number goes in first, then key and reason in one call: that way a "%3" inside the
// quoted key is not taken for a placeholder.
QString InZeile(int zeile, const QString& schluessel, const QString& grund)
{
    return QCoreApplication::translate("Einstellungsdatei", "Zeile %1, „%2“: %3")
        .arg(zeile)
        .arg(Zitat(schluessel), grund);
}

} // namespace

// Keys and order of the numeric lines come from wertebereiche, the table the reader searches too,
// so a new entry there is written and recognised without a change here.
QByteArray Einstellungstext(const Einstellungen& e)
{
    QString text = QLatin1String(gruppe) + QLatin1Char('\n');
    text += QStringLiteral("version=%1\n").arg(Einstellungsversion);
    for (const Wertebereich& b : wertebereiche)
        text += QStringLiteral("%1=%2\n").arg(QLatin1String(b.option),
                                              IntText(Feldwert(e.parameter, b.einstellung), 0));
    text += QStringLiteral("draw=%1\n").arg(Zeichenlistentext(e.zeichnen));
    const Umgebung& u = e.umgebung;
    // The Earth's value is not written; a file without this line leaves umgebung.g empty when
    // read.
    if (u.g != erdG)
        text += QStringLiteral("gravity=%1\n").arg(u.g);
    // At most one of drag and air is written, since the reader refuses a file with both. No air at
    // all writes neither.
    if (u.luft == Luft::eigen)
        text += QStringLiteral("drag=%1\n").arg(Widerstandstext(u.k));
    else if (u.luft != Luft::ohne)
        text += QStringLiteral("air=%1\n").arg(Luftwort(u.luft));
    return text.toUtf8();
}

Einstellungslesung LiesEinstellungen(const QByteArray& daten)
{
    Einstellungslesung l;
    if (daten.size() > EinstellungsdateiHoechstens) {
        l.fehler = QCoreApplication::translate(
            "Einstellungsdatei", "Die Datei ist zu groß für Einstellungen (mehr als 64 KiB).");
        return l;
    }
    // Stateless: a sequence cut off at the end is an error too, not a wait for more bytes.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is turned into a QString. Keeping the result in an
    // auto variable would let hasError() be asked before anything was decoded.
    const QString text = decoder(daten);
    // A zero character is valid UTF-8, so the decoder alone would let binary data of that kind
    // through.
    if (decoder.hasError() || text.contains(QChar(0))) {
        l.fehler = QCoreApplication::translate("Einstellungsdatei",
                                               "Das ist keine Textdatei mit Einstellungen.");
        return l;
    }
    bool inGruppe = false;
    bool gruppeGefunden = false;
    bool versionGefunden = false;
    QSet<QString> gesehen;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int nummer = 1; nummer <= zeilen.size(); ++nummer) {
        // Trimming also takes off the carriage return that a CRLF line end leaves behind.
        QString zeile = zeilen.at(nummer - 1).trimmed();
        // trimmed() does not count a byte order mark as white space; one left here would keep the
        // first line from matching the group header.
        if (nummer == 1 && zeile.startsWith(QChar(0xFEFF)))
            zeile = zeile.mid(1).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char(';')) ||
            zeile.startsWith(QLatin1Char('#')))
            continue;
        // Another group's header switches reading off, and its lines are skipped whatever they
        // hold. The group may be opened again later; gesehen carries on, so a key repeated there
        // is still a duplicate.
        if (zeile.startsWith(QLatin1Char('['))) {
            inGruppe = zeile == QLatin1String(gruppe);
            gruppeGefunden = gruppeGefunden || inGruppe;
            continue;
        }
        if (!inGruppe)
            continue;
        // Only the first equals sign divides: "a=b=c" is key "a" with value "b=c".
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich < 0) {
            l.fehler = QCoreApplication::translate("Einstellungsdatei",
                                                   "Zeile %1: „Schlüssel=Wert“ erwartet.")
                           .arg(nummer);
            return l;
        }
        const QString schluessel = zeile.left(gleich).trimmed();
        const QString wert = zeile.mid(gleich + 1).trimmed();
        if (gesehen.contains(schluessel)) {
            l.fehler =
                InZeile(nummer, schluessel,
                        QCoreApplication::translate("Einstellungsdatei", "kommt zweimal vor."));
            return l;
        }
        // Noted before the key is recognised, so an unknown key given twice is an error too,
        // although once it is merely reported.
        gesehen.insert(schluessel);
        if (schluessel == QLatin1String("version")) {
            const Umwandlung u = WandleGanzzahl(wert);
            if (u.code != 0 || wert.isEmpty() || u.zahl != Einstellungsversion) {
                l.fehler =
                    InZeile(nummer, schluessel,
                            QCoreApplication::translate(
                                "Einstellungsdatei", "Version „%1“ kennt dieses Programm nicht; es "
                                                     "liest Version %2.")
                                .arg(Zitat(wert), QString::number(Einstellungsversion)));
                return l;
            }
            versionGefunden = true;
            continue;
        }
        if (schluessel == QLatin1String("draw")) {
            l.zeichnen = LiesZeichenliste(wert);
            if (!l.zeichnen) {
                l.fehler =
                    InZeile(nummer, schluessel,
                            QCoreApplication::translate(
                                "Einstellungsdatei", "erlaubt sind uniform, fall, throw, "
                                                     "uniform-lines, fall-lines, grid, adapt und "
                                                     "stop-at-ground, durch Kommas getrennt, nicht "
                                                     "„%1“.")
                                .arg(Zitat(wert)));
                return l;
            }
            continue;
        }
        if (schluessel == QLatin1String("gravity")) {
            l.umgebung.g = LiesFallbeschleunigung(wert);
            if (!l.umgebung.g) {
                l.fehler =
                    InZeile(nummer, schluessel,
                            QCoreApplication::translate("Einstellungsdatei",
                                                        "erlaubt sind ganze Zahlen von %1 bis "
                                                        "%2, nicht „%3“.")
                                .arg(IntText(kleinstesG, 0), IntText(groesstesG, 0), Zitat(wert)));
                return l;
            }
            continue;
        }
        // The duplicate check above sees two different keys here, so a filled luft is the sign
        // that the other one came first. An accepted air word fills it whichever it is.
        if (schluessel == QLatin1String("air") || schluessel == QLatin1String("drag")) {
            // Both name the air; which one was meant is anyone's guess.
            if (l.umgebung.luft) {
                l.fehler =
                    InZeile(nummer, schluessel,
                            QCoreApplication::translate("Einstellungsdatei",
                                                        "„air“ und „drag“ gehen nicht zusammen."));
                return l;
            }
            if (schluessel == QLatin1String("air")) {
                l.umgebung.luft = LuftAusWort(wert);
                if (!l.umgebung.luft) {
                    l.fehler = InZeile(nummer, schluessel,
                                       QCoreApplication::translate(
                                           "Einstellungsdatei",
                                           "erlaubt sind none, table-tennis, tennis, football "
                                           "und shuttlecock, nicht „%1“.")
                                           .arg(Zitat(wert)));
                    return l;
                }
            } else {
                // Read into a local first, so that luft and k are set together and only for a
                // valid number.
                const auto k = LiesWiderstand(wert);
                if (!k) {
                    l.fehler =
                        InZeile(nummer, schluessel,
                                QCoreApplication::translate("Einstellungsdatei",
                                                            "erlaubt sind Zahlen über 0 bis 10 mit "
                                                            "Dezimalpunkt, nicht „%1“.")
                                    .arg(Zitat(wert)));
                    return l;
                }
                l.umgebung.luft = Luft::eigen;
                l.umgebung.k = *k;
            }
            continue;
        }
        const auto bereich = std::ranges::find_if(wertebereiche, [&](const Wertebereich& b) {
            return schluessel == QLatin1String(b.option);
        });
        // An unknown key does not stop the reading, so the other settings in the file still count.
        if (bereich == wertebereiche.end()) {
            l.unbekannt << QCoreApplication::translate("Einstellungsdatei", "Zeile %1: „%2“")
                               .arg(nummer)
                               .arg(Zitat(schluessel));
            continue;
        }
        const Wertebereich& b = *bereich;
        // The entry's place in wertebereiche is its index in werte, so the two have to keep the
        // same order.
        const auto i = std::size_t(bereich - wertebereiche.begin());
        const Umwandlung u = WandleGanzzahl(wert);
        // Both limits are allowed values; a number beyond them is refused, not moved to the
        // nearest limit.
        if (u.code != 0 || wert.isEmpty() || u.zahl < b.min || u.zahl > b.max) {
            l.fehler =
                InZeile(nummer, schluessel,
                        QCoreApplication::translate(
                            "Einstellungsdatei", "erlaubt sind ganze Zahlen von %1 bis %2, nicht "
                                                 "„%3“.")
                            .arg(IntText(b.min, 0), IntText(b.max, 0), Zitat(wert)));
            return l;
        }
        l.werte[i] = u.zahl;
    }
    // Without the group no version line can have been seen either, so the missing group is named
    // first as the cause.
    if (!gruppeGefunden)
        l.fehler =
            QCoreApplication::translate("Einstellungsdatei", "Die Gruppe [Parabolix] fehlt.");
    else if (!versionGefunden)
        l.fehler =
            QCoreApplication::translate("Einstellungsdatei", "Der Schlüssel „version“ fehlt.");
    return l;
}
