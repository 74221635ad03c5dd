// SPDX-License-Identifier: GPL-3.0-or-later
// The interface language: German as written, English from the embedded translation.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// True when the first of the user's interface languages (QLocale::uiLanguages) is English.
// Everything else keeps the German program, and so does the "C" locale (`gebietsname`, as
// QLocale::name gives it) even with LANGUAGE set, as gettext has it.
bool SpricheEnglisch(const QString& gebietsname, const QStringList& oberflaechensprachen);

// The program's translation and Qt's own for its dialogs, loaded once and installed into each
// application object in turn.
class Sprache
{
public:
    // Decides with SpricheEnglisch; main passes the system's locale.
    Sprache(const QString& gebietsname, const QStringList& oberflaechensprachen);
    bool englisch() const { return m_englisch; }
    // Installs the translations into the current application object.
    void installiere();
    // The locale for number texts that follow the interface language.
    QLocale gebietsschema() const { return m_gebietsschema; }

private:
    QTranslator m_programm;
    QTranslator m_qt;
    QLocale m_gebietsschema;
    bool m_englisch = false;
};
