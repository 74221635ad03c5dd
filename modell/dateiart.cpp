// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/dateiart.h"

#include <QFileInfo>

namespace {

// Sorts a file name into a kind by comparing its lower-cased last suffix with a small table; the
// file itself is not opened. New suffixes must be entered in lower case, at most six to a kind,
// because DateiartVon lowers only the name's side.
const struct {
    Dateiart art;
    const char* endungen[6];
} arten[] = {
    {Dateiart::Einstellungen, {"parabolix"}},
    {Dateiart::Messreihe, {"csv", "tsv", "txt"}},
    {Dateiart::Foto, {"png", "jpg", "jpeg"}},
    {Dateiart::Film, {"mp4", "mov", "m4v", "webm", "mkv", "avi"}},
};

} // namespace

Dateiart DateiartVon(const QString& name)
{
    const QString datei = QFileInfo(name).fileName();
    const qsizetype punkt = datei.lastIndexOf(QLatin1Char('.'));
    // ".csv" alone is a hidden file's name, not a suffix.
    if (punkt <= 0)
        return Dateiart::Unbekannt;
    // Only the last suffix counts: "lauf.tar.CSV" gives "csv", and a name ending in a dot gives an
    // empty suffix that matches no entry.
    const QString endung = datei.mid(punkt + 1).toLower();
    for (const auto& a : arten) {
        for (const char* e : a.endungen) {
            // Slots a kind leaves unused are null and must be skipped before the comparison.
            if (e && endung == QLatin1String(e))
                return a.art;
        }
    }
    return Dateiart::Unbekannt;
}
