// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/hilfetext.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPalette>
#include <algorithm>
#include <iterator>

namespace {

// Trailing blanks are part of the lines: a line that ends in one goes on in the next. Each
// line is translated on its own.
const char* const zeilen[] = {
    QT_TRANSLATE_NOOP("Hilfetext", "Das Programm zeigt die Zerlegung von Wurfbewegungen in eine "),
    QT_TRANSLATE_NOOP("Hilfetext", "gleichförmige und eine gleichmäßig beschleunigte Bewegung."),
    "",
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Gezeichnet wird in \"Echtzeit\", d.h. die reale Bewegung dauert so lange "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "wie auf dem Bildschirm. Da das natürlich für Untersuchungen zu "),
    QT_TRANSLATE_NOOP("Hilfetext", "schnell ist, kann mit Zeitlupe gerechnet werden."),
    "",
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Die meisten Möglichkeiten, die das Programm bietet, sind hoffentlich "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "selbsterklärend -wenigstens nach kurzen Probieren. Hinweisen möchte "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "ich aber darauf, daß das Koordinatensystem im Ursprung angefaßt und "),
    QT_TRANSLATE_NOOP("Hilfetext", "verschoben werden kann."),
    "",
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Bedienung: Werte mit den Schiebern einstellen oder eintippen und mit "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "der Eingabetaste bestätigen. \"Los!\" startet den Wurf, \"Stop\" oder die "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Esc-Taste halten ihn an, \"löschen\" räumt das Bild ab. Ist \"anpassen "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "bei Änderungen\" gedrückt, wird das Stroboskopbild nach jeder Änderung "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "neu gezeichnet. Mit \"Raster\" zeigt das Bild oben rechts die Lage der "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Maus in Zentimetern. Die rechte Maustaste öffnet auf dem Bild ein Menü: "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "das Bild kopieren, speichern oder drucken, es als Vektorgrafik in "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "wahrem Maßstab zum Nachmessen speichern, ein Arbeitsblatt mit Tabelle "),
    QT_TRANSLATE_NOOP("Hilfetext", "drucken, die Messwerte der Marken "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "(Zeit, Orte und Geschwindigkeiten) kopieren oder als CSV-Datei für die "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Tabellenkalkulation speichern, sie als Diagramme über der Zeit und als "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Tabelle zeigen, die Kennwerte des Wurfs (Steigzeit, Scheitel, Flugzeit, "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Wurfweite, Auftreffen) ablesen und ein gelöschtes Bild wiederherstellen. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Den letzten Wurf speichert das Menü auch als GIF-Animation, etwa für "),
    QT_TRANSLATE_NOOP("Hilfetext", "eine Präsentation. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Ruht die Maus auf einer Marke, zeigt ein kleines Fenster ihre Zeit, ihren "),
    QT_TRANSLATE_NOOP("Hilfetext", "Ort und ihre Geschwindigkeit. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Mit \"Vorhersage\" fragt \"Los!\" zuerst, wo der Wurf die Bodenlinie "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "trifft: Ein Klick auf das Bild setzt die Vorhersage, beim Auftreffen "),
    QT_TRANSLATE_NOOP("Hilfetext", "zeigt das Bild, wie nah sie lag. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Mit \"Am Boden anhalten\" endet der Wurf, wo er die Bodenlinie trifft. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Unter \"Umgebung\" fallen die Bewegungen mit der Fallbeschleunigung "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "von Mond, Mars oder Jupiter oder einem eigenen Wert statt mit den 981 "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "cm/s² der Erde, und ein Ball kann gegen die Luft geworfen werden: "),
    QT_TRANSLATE_NOOP(
        "Hilfetext", "a = −g·ŷ − k·|v|·v mit k = ρ·c_w·A/(2m), ρ = 1,2 kg/m³, c_w = 0,45 für die "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Bälle und 0,6 für den Federball, A der Querschnitt und m die Masse des "),
    QT_TRANSLATE_NOOP("Hilfetext", "Balls. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Der Wurf mit Luftwiderstand erscheint dann neben dem idealen: schwarze "),
    QT_TRANSLATE_NOOP("Hilfetext", "Ringe bei jedem Blitz und eine orange Scheibe. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Das Untermenü \"Experiment\" legt eine gemessene Wurfreihe aus einer "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Datei oder der Zwischenablage als rote Kreuze neben das Modell und passt "),
    QT_TRANSLATE_NOOP("Hilfetext", "das Modell an sie an. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Im Untermenü \"Experiment\" liegt ein Stroboskopfoto hinter dem Bild: "),
    QT_TRANSLATE_NOOP(
        "Hilfetext", "\"Foto öffnen …\", dann mit \"Foto-Maßstab festlegen\" zwei Klicks auf die "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Enden einer bekannten Strecke und ihre Länge, dann mit \"Punkte im Foto "),
    QT_TRANSLATE_NOOP(
        "Hilfetext",
        "setzen\" ein Klick auf den Ball in jeder Aufnahme (Rücktaste: einen zurück); "),
    QT_TRANSLATE_NOOP("Hilfetext", "die Eingabetaste macht daraus die Messreihe. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Beim Klicken zeigt eine Lupe neben dem Mauszeiger die Pixel des Fotos "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "oder Films vierfach; bei gehaltener Maustaste wandert ihr Kreuz viermal "),
    QT_TRANSLATE_NOOP("Hilfetext", "langsamer, und Loslassen nimmt diese Stelle. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Im Fenster \"Video\" folgt \"Ball verfolgen\" nach einem Klick auf den "),
    QT_TRANSLATE_NOOP("Hilfetext", "Ball ihm von selbst durch die Bilder des Films. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Tasten: Strg+Eingabe startet den Wurf oder hält ihn an, wo der Fokus auch "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "steht; F1 zeigt oder verbirgt diesen Text; Strg+Q beendet das Programm. "),
    QT_TRANSLATE_NOOP("Hilfetext", "\"Hinweis\" blendet diesen Text wieder aus."),
    "",
};

} // namespace

// Turns the line table into the strings showEvent puts into the note field, one per line or
// paragraph, without line ends of their own. In German that makes 14: the first 12 table entries,
// the joined operating paragraph and the closing empty line.
QStringList Hilfetext()
{
    // The German text's first twelve lines stand as they are stored. The closing paragraph,
    // and a translation's lines, which are as long as the German ones only by chance, are
    // joined into paragraphs that break at the field's width.
    constexpr std::size_t gespeichert = 12;
    // QCoreApplication::translate hands the source text back when no translation is found, so a
    // differing first line stands for the whole table. The Latin-1 comparison works because this
    // line is plain ASCII; a line with umlauts would differ even untranslated, since translate
    // reads its source as UTF-8.
    const bool uebersetzt =
        QCoreApplication::translate("Hilfetext", zeilen[0]) != QLatin1String(zeilen[0]);
    QStringList text;
    for (std::size_t i = 0; i < std::size(zeilen); ++i) {
        // An entry without characters skips the lookup and stays an empty string, which marks a
        // paragraph's end below.
        const QString z =
            *zeilen[i] ? QCoreApplication::translate("Hilfetext", zeilen[i]) : QString();
        const bool verbinden = uebersetzt || i >= gespeichert;
        // The trailing blank is both the mark for going on and the gap between the words, so
        // nothing is put in between. In German, entry 12 starts a string of its own because entry
        // 11 ends in no blank, and entry 13 is then added to it. With a translation, the blank at
        // the end of the translated line decides, so a translator who drops it breaks the
        // paragraph there. The check for an empty list protects back() on the very first line,
        // which is a candidate for joining only when translated.
        if (verbinden && !z.isEmpty() && !text.isEmpty() && text.back().endsWith(QLatin1Char(' ')))
            text.back() += z;
        else
            text.append(z);
    }
    return text;
}

// Lists the picture menu as text: a heading first, then one line per action, with a tab before the
// shortcut where there is one. showEvent relies on this form, as it skips the first line and
// measures up to the tab. A submenu appears by its title alone, since the loop does not go down
// into it.
QStringList Menuetabelle(const QList<QAction*>& eintraege)
{
    QStringList tabelle{QCoreApplication::translate("Hilfetext", "Das Menü des Bildes (rechte "
                                                                 "Maustaste) und seine Tasten:")};
    for (const QAction* eintrag : eintraege) {
        if (eintrag->isSeparator())
            continue;
        // text() returns a copy, so taking the mnemonic marks out leaves the menu itself as it
        // was.
        QString zeile = eintrag->text().remove(QLatin1Char('&'));
        // NativeText spells the keys as the platform and language show them. An action without a
        // shortcut gets no tab.
        if (!eintrag->shortcut().isEmpty())
            zeile += QLatin1Char('\t') + eintrag->shortcut().toString(QKeySequence::NativeText);
        tabelle.append(zeile);
    }
    return tabelle;
}

// The font is only kept here, and no text is set. Both wait for the first showEvent, so a start
// with the note hidden does not pay for translating and laying out the text.
Hinweisfeld::Hinweisfeld(const QFont& schrift, QWidget* eltern)
    : QPlainTextEdit(eltern)
    , m_schrift(schrift)
{
    setReadOnly(true);
    // Has to follow setReadOnly, which chooses interaction flags itself and would replace these.
    // With the keyboard flag the text can also be selected and copied without a mouse.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QPalette grau = palette();
    // The background takes the button colour, so the field looks like a panel rather than a place
    // to type. The shade is read from the current colour group and set for all of them, so it
    // stays the same when the window loses the activation.
    grau.setColor(QPalette::Base, grau.color(QPalette::Button));
    setPalette(grau);
}

// Fills the field the first time it is shown; later shows find text in the document and go
// straight to the base class. The menu is therefore listed as it stood at that first show, and
// actions added afterwards do not appear.
void Hinweisfeld::showEvent(QShowEvent* ereignis)
{
    if (document()->isEmpty()) {
        // Comes before the measuring below, because fontMetrics() answers for the font the widget
        // has at that moment.
        setFont(m_schrift);
        QStringList text = Hilfetext();
        if (m_menue) {
            // Before the closing empty line; the shortcuts in a column of their own.
            const QStringList tabelle = Menuetabelle(m_menue->actions());
            // With the 14 German strings the separating empty line goes to index 13 and pushes the
            // closing one to 14. The heading then lands at 14 and the first action at 15: size() -
            // 1 moves on with each insertion, which keeps the table in order.
            text.insert(text.size() - 1, QString());
            for (qsizetype i = 0; i < tabelle.size(); ++i)
                text.insert(text.size() - 1, tabelle.at(i));
            // Finds the widest label. The heading at index 0 is left out, as no shortcut stands
            // beside it; a line without a tab counts in full.
            int breit = 0;
            for (qsizetype i = 1; i < tabelle.size(); ++i)
                breit = std::max(breit, fontMetrics().horizontalAdvance(
                                            tabelle.at(i).section(QLatin1Char('\t'), 0, 0)));
            // One tab stop beyond every label puts the shortcuts in one column. With a widest
            // label of 180 pixels and an average character of 8, the stop lies at 204. A stop
            // narrower than some label would send that line's shortcut on to the next multiple.
            setTabStopDistance(breit + fontMetrics().averageCharWidth() * 3);
        }
        // Each string becomes a paragraph of the document, and the field wraps the long ones at
        // its own width.
        setPlainText(text.join(QLatin1Char('\n')));
    }
    QPlainTextEdit::showEvent(ereignis);
}
