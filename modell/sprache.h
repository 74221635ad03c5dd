// SPDX-License-Identifier: GPL-3.0-or-later
// The interface language: German as written, any other from a translation built into the
// program (a translations/parabolix_*.ts file listed in CMakeLists.txt).
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The translations built into the program, each by the name its file carries after
// "parabolix_" ("en"), in alphabetical order. German, the language of the texts, has none.
QStringList EingebauteUebersetzungen();

// Which of `verfuegbar` the interface speaks, or an empty string for German. The first of the
// user's interface languages (QLocale::uiLanguages) decides: its own translation if there is
// one, the most specific first (pt_BR before pt), else another of its language; without any,
// German, even when a later interface language has one. The "C" locale (`gebietsname`, as
// QLocale::name gives it) keeps German even with LANGUAGE set, as gettext has it.
QString WaehleUebersetzung(const QString& gebietsname, const QStringList& oberflaechensprachen,
                           const QStringList& verfuegbar);

// The program's translation and Qt's own for its dialogs, loaded once and installed into each
// application object in turn.
class Sprache
{
public:
    // Chooses among the built-in translations; main passes the system's locale.
    Sprache(const QString& gebietsname, const QStringList& oberflaechensprachen);
    // The translation loaded, as EingebauteUebersetzungen names it; empty for German.
    QString uebersetzung() const { return m_uebersetzung; }
    // Installs the translations into the current application object.
    void installiere();
    // The locale for number texts that follow the interface language.
    QLocale gebietsschema() const { return m_gebietsschema; }

private:
    QTranslator m_programm;
    QTranslator m_qt;
    QLocale m_gebietsschema;
    QString m_uebersetzung;
};
