// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/sprache.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// Where qt_add_translations puts the compiled translations among the resources.
const QString ordner = QStringLiteral(":/i18n/");
const QString vorsilbe = QStringLiteral("parabolix_");
const QString endung = QStringLiteral(".qm");

} // namespace

QStringList EingebauteUebersetzungen()
{
    QStringList namen =
        QDir(ordner).entryList({vorsilbe + QLatin1Char('*') + endung}, QDir::Files, QDir::Name);
    // Leaves what stands between prefix and ending: "parabolix_en.qm" has 15 characters, less 10
    // and 3 leaves the 2 of "en".
    for (QString& name : namen)
        name = name.mid(vorsilbe.size(), name.size() - vorsilbe.size() - endung.size());
    return namen;
}

QString WaehleUebersetzung(const QString& gebietsname, const QStringList& oberflaechensprachen,
                           const QStringList& verfuegbar)
{
    if (QLocale(gebietsname).language() == QLocale::C || oberflaechensprachen.isEmpty())
        return {};
    const QLocale::Language sprache = QLocale(oberflaechensprachen.front()).language();
    if (sprache == QLocale::C || sprache == QLocale::German)
        return {};
    // Qt lists each language most specific first ("en-GB", "en-Latn-GB", "en").
    QStringList formen;
    // Forms of the user's other languages are left out here. Hyphens become underscores, as in the
    // file names: "pt-BR" finds pt_BR.
    for (const QString& form : oberflaechensprachen)
        if (QLocale(form).language() == sprache)
            formen.append(QString(form).replace(QLatin1Char('-'), QLatin1Char('_')));
    // The bare code comes last, so a translation for the whole language is found even if the list
    // holds only forms with a country.
    formen.append(QLocale::languageToCode(sprache));
    for (const QString& form : formen)
        for (const QString& name : verfuegbar)
            if (name.compare(form, Qt::CaseInsensitive) == 0)
                return name;
    // Brazilian Portuguese reads better than German to a reader from Portugal.
    for (const QString& name : verfuegbar)
        if (QLocale(name).language() == sprache)
            return name;
    return {};
}

Sprache::Sprache(const QString& gebietsname, const QStringList& oberflaechensprachen)
{
    const QString gewaehlt =
        WaehleUebersetzung(gebietsname, oberflaechensprachen, EingebauteUebersetzungen());
    // The name is kept only once the file has loaded; a failed load leaves the whole interface
    // German, number format and the choice for Qt's dialogs included.
    if (!gewaehlt.isEmpty() && m_programm.load(ordner + vorsilbe + gewaehlt + endung))
        m_uebersetzung = gewaehlt;
    // The user's own form, not the translation's: with en-GB and the translation "en", numbers
    // follow en-GB. front() has an element here, as an empty list never yields a translation.
    m_gebietsschema = m_uebersetzung.isEmpty() ? QLocale(QLocale::German, QLocale::Germany)
                                               : QLocale(oberflaechensprachen.front());
    // Qt's dialogs in the same language, when the system has its translations.
    (void)m_qt.load(m_uebersetzung.isEmpty() ? QLocale(QLocale::German) : QLocale(m_uebersetzung),
                    QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Qt keeps only pointers to the translators, so this object must outlive their use. Translators
// installed later are asked first, so the program's texts go before Qt's.
void Sprache::installiere()
{
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
    if (!m_uebersetzung.isEmpty())
        QCoreApplication::installTranslator(&m_programm);
}
