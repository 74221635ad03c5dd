// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/einstellungsdatei.h"

#include "modell/meldungstext.h"
#include "modell/schluessel.h"
#include "modell/umwandlung.h"
#include "modell/zahltext.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringConverter>
#include <QStringList>
#include <algorithm>

namespace {

// Turns settings into key=value text and back. Both directions share the key table and an Angaben
// record: Einstellungstext fills the record and lets Werttext word each key, while
// LiesEinstellungen walks the lines and lets TrageEin enter each value. Reading stops at the first
// line it cannot take and says why in `fehler`; unknown keys are merely collected. Callers must
// look at `fehler` before using the values, since a missing group or version is noticed only after
// they have been copied into the result.
const char* const gruppe = "[Parabolix]";

// Key and reason go in with one arg call, so a "%3" inside the key stays as it is instead of being
// replaced by the reason.
QString InZeile(int zeile, const QString& schluessel, const QString& grund)
{
    return QCoreApplication::translate("Einstellungsdatei", "Zeile %1, „%2“: %3")
        .arg(zeile)
        .arg(Zitat(schluessel), grund);
}

} // namespace

QByteArray Einstellungstext(const Einstellungen& e)
{
    // Fields left unset in this record produce no line in the file; that is how the optional keys
    // below stay out.
    Angaben angaben;
    for (const Wertebereich& b : wertebereiche)
        angaben.werte[std::size_t(b.einstellung)] = Feldwert(e.parameter, b.einstellung);
    angaben.zeichnen = e.zeichnen;
    // The origin only where it is not at its start, likewise.
    if (Ursprungstext(e.ursprung) != Ursprungstext({}))
        angaben.ursprung = e.ursprung;
    // The world only where it is not the Earth's without air, so such a file reads as before.
    const Umgebung& u = e.umgebung;
    if (u.g != erdG)
        angaben.umgebung.g = u.g;
    // The drag value and the ball go along only with the air switched on; for a world without air
    // they are not passed on.
    if (u.luft != Luft::ohne) {
        angaben.umgebung.luft = u.luft;
        angaben.umgebung.k = u.k;
        angaben.umgebung.ball = u.ball;
    }
    QString text = QLatin1String(gruppe) + QLatin1Char('\n');
    text += QStringLiteral("version=%1\n").arg(Einstellungsversion);
    for (const Schluessel& s : schluesseltafel)
        if (const auto wert = Werttext(s, angaben))
            text += QStringLiteral("%1=%2\n").arg(QLatin1String(s.name), *wert);
    return text.toUtf8();
}

Einstellungslesung LiesEinstellungen(const QByteArray& daten)
{
    Einstellungslesung l;
    // Checked before decoding, so an oversized file costs no further work; exactly 65536 bytes
    // still pass.
    if (daten.size() > EinstellungsdateiHoechstens) {
        l.fehler = QCoreApplication::translate(
            "Einstellungsdatei", "Die Datei ist zu groß für Einstellungen (mehr als 64 KiB).");
        return l;
    }
    // Stateless: a sequence cut off at the end is an error too, not a wait for more bytes.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(daten);
    // The error state is known only once the text has been decoded above. A null character is
    // valid UTF-8, so it needs a test of its own.
    if (decoder.hasError() || text.contains(QChar(0))) {
        l.fehler = QCoreApplication::translate("Einstellungsdatei",
                                               "Das ist keine Textdatei mit Einstellungen.");
        return l;
    }
    bool inGruppe = false;
    bool gruppeGefunden = false;
    bool versionGefunden = false;
    QSet<QString> gesehen;
    Angaben angaben;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int nummer = 1; nummer <= zeilen.size(); ++nummer) {
        // Lines count from 1 for the messages, and trimming also removes the carriage return of
        // Windows line ends.
        QString zeile = zeilen.at(nummer - 1).trimmed();
        // trimmed() does not take a byte order mark for white space. Left in place, it would hide
        // the bracket of a group header on the first line.
        if (nummer == 1 && zeile.startsWith(QChar(0xFEFF)))
            zeile = zeile.mid(1).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char(';')) ||
            zeile.startsWith(QLatin1Char('#')))
            continue;
        if (zeile.startsWith(QLatin1Char('['))) {
            // Any other header switches reading off, and lines under it are skipped even when
            // malformed. A later [Parabolix] resumes, with the keys seen so far still counting as
            // seen.
            inGruppe = zeile == QLatin1String(gruppe);
            gruppeGefunden = gruppeGefunden || inGruppe;
            continue;
        }
        if (!inGruppe)
            continue;
        // The first equals sign divides the line, so "a=b=c" is key "a" with value "b=c".
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich < 0) {
            l.fehler = QCoreApplication::translate("Einstellungsdatei",
                                                   "Zeile %1: „Schlüssel=Wert“ erwartet.")
                           .arg(nummer);
            return l;
        }
        const QString schluessel = zeile.left(gleich).trimmed();
        const QString wert = zeile.mid(gleich + 1).trimmed();
        // Comes before the key is looked up, so an unknown key given twice is refused as well.
        if (gesehen.contains(schluessel)) {
            l.fehler =
                InZeile(nummer, schluessel,
                        QCoreApplication::translate("Einstellungsdatei", "kommt zweimal vor."));
            return l;
        }
        gesehen.insert(schluessel);
        // The version may stand anywhere in the group; that it was there at all is tested after
        // the loop.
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
        const Schluessel* s = SchluesselNamens(schluessel);
        if (!s) {
            l.unbekannt << QCoreApplication::translate("Einstellungsdatei", "Zeile %1: „%2“")
                               .arg(nummer)
                               .arg(Zitat(schluessel));
            continue;
        }
        // Two keys that cannot go together: which one was meant is anyone's guess.
        for (const char* gegen : s->gegen) {
            // Looks back only at keys already read, so a pair is caught in either order only if
            // each key's table entry names the other. Empty slots are null.
            if (gegen && gesehen.contains(QLatin1String(gegen))) {
                l.fehler = InZeile(
                    nummer, schluessel,
                    Unvertraeglich(*s, *SchluesselNamens(QLatin1String(gegen)),
                                   QCoreApplication::translate("Einstellungsdatei", "„%1“")) +
                        QLatin1Char('.'));
                return l;
            }
        }
        if (!TrageEin(*s, wert, angaben)) {
            l.fehler = InZeile(nummer, schluessel,
                               QCoreApplication::translate("Einstellungsdatei", "%1, nicht „%2“.")
                                   .arg(Erlaubt(*s), Zitat(wert)));
            return l;
        }
    }
    l.werte = angaben.werte;
    l.zeichnen = angaben.zeichnen;
    l.umgebung = angaben.umgebung;
    l.ursprung = angaben.ursprung;
    // Without the group no version can have been read either, so the missing group is reported
    // first, as the cause.
    if (!gruppeGefunden)
        l.fehler =
            QCoreApplication::translate("Einstellungsdatei", "Die Gruppe [Parabolix] fehlt.");
    else if (!versionGefunden)
        l.fehler =
            QCoreApplication::translate("Einstellungsdatei", "Der Schlüssel „version“ fehlt.");
    return l;
}
