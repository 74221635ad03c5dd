// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>

// Settles the language once, in the constructor, and hands the loaded translators to an
// application object whenever installiere is called.
bool SpricheEnglisch(const QString& gebietsname, const QStringList& oberflaechensprachen)
{
    return QLocale(gebietsname).language() != QLocale::C && !oberflaechensprachen.isEmpty() &&
           QLocale(oberflaechensprachen.front()).language() == QLocale::English;
}

Sprache::Sprache(const QString& gebietsname, const QStringList& oberflaechensprachen)
{
    // The file is loaded only if English is wanted. If loading fails, m_englisch is false, so
    // texts and number format both stay German.
    m_englisch = SpricheEnglisch(gebietsname, oberflaechensprachen) &&
                 m_programm.load(QStringLiteral(":/i18n/parabolix_en.qm"));
    m_gebietsschema = m_englisch ? QLocale(oberflaechensprachen.front())
                                 : QLocale(QLocale::German, QLocale::Germany);
    // Qt's dialogs in the same language, when the system has its translations.
    (void)m_qt.load(QLocale(m_englisch ? QLocale::English : QLocale::German),
                    QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Sprache::installiere()
{
    // Qt asks the translator installed last first, so the program's own texts take precedence.
    // Both are members and are not copied, so this object must outlive their use.
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
    if (m_englisch)
        QCoreApplication::installTranslator(&m_programm);
}
