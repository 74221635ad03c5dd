// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/hilfetext.h"

#include <QCoreApplication>
#include <QPalette>

namespace {

// Trailing blanks are part of the lines: the field joins them by wrapping. Each line is
// translated on its own, so a translation keeps the German rows.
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
                      "das Bild kopieren, speichern oder drucken, die Messwerte der Marken "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "(Zeit, Orte und Geschwindigkeiten) kopieren oder als CSV-Datei für die "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Tabellenkalkulation speichern, sie als Diagramme über der Zeit und als "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Tabelle zeigen, die Kennwerte des Wurfs (Steigzeit, Scheitel, Flugzeit, "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Wurfweite, Auftreffen) ablesen und ein gelöschtes Bild wiederherstellen. "),
    QT_TRANSLATE_NOOP("Hilfetext",
                      "Ruht die Maus auf einer Marke, zeigt ein kleines Fenster ihre Zeit, ihren "),
    QT_TRANSLATE_NOOP("Hilfetext", "Ort und ihre Geschwindigkeit. "),
    QT_TRANSLATE_NOOP("Hilfetext", "\"Hinweis\" blendet diesen Text wieder aus."),
    "",
};

} // namespace

QStringList Hilfetext()
{
    QStringList text;
    for (const char* zeile : zeilen)
        text.append(*zeile ? QCoreApplication::translate("Hilfetext", zeile) : QString());
    return text;
}

Hinweisfeld::Hinweisfeld(const QFont& schrift, QWidget* eltern)
    : QPlainTextEdit(eltern)
    , m_schrift(schrift)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QPalette grau = palette();
    grau.setColor(QPalette::Base, grau.color(QPalette::Button));
    setPalette(grau);
}

void Hinweisfeld::showEvent(QShowEvent* ereignis)
{
    if (document()->isEmpty()) {
        setFont(m_schrift);
        setPlainText(Hilfetext().join(QLatin1Char('\n')));
    }
    QPlainTextEdit::showEvent(ereignis);
}
