// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/hilfetext.h"

QStringList Hilfetext()
{
    // Trailing blanks are part of the lines: the field joins them by wrapping.
    return {
        QStringLiteral("Das Programm zeigt die Zerlegung von Wurfbewegungen in eine "),
        QStringLiteral("gleichförmige und eine gleichmäßig beschleunigte Bewegung."),
        QString(),
        QStringLiteral("Gezeichnet wird in \"Echtzeit\", d.h. die reale Bewegung dauert so lange "),
        QStringLiteral("wie auf dem Bildschirm. Da das natürlich für Untersuchungen zu "),
        QStringLiteral("schnell ist, kann mit Zeitlupe gerechnet werden."),
        QString(),
        QStringLiteral("Die meisten Möglichkeiten, die das Programm bietet, sind hoffentlich "),
        QStringLiteral("selbsterklärend -wenigstens nach kurzen Probieren. Hinweisen möchte "),
        QStringLiteral("ich aber darauf, daß das Koordinatensystem im Ursprung angefaßt und "),
        QStringLiteral("verschoben werden kann."),
        QString(),
        QStringLiteral("Bedienung: Werte mit den Schiebern einstellen oder eintippen und mit "),
        QStringLiteral(
            "der Eingabetaste bestätigen. \"Los!\" startet den Wurf, \"Stop\" oder die "),
        QStringLiteral("Esc-Taste halten ihn an, \"löschen\" räumt das Bild ab. Ist \"anpassen "),
        QStringLiteral("bei Änderungen\" gedrückt, wird das Stroboskopbild nach jeder Änderung "),
        QStringLiteral("neu gezeichnet. Mit \"Raster\" zeigt das Bild oben rechts die Lage der "),
        QStringLiteral("Maus in Zentimetern. Die rechte Maustaste öffnet auf dem Bild ein Menü: "),
        QStringLiteral("das Bild kopieren, speichern oder drucken, die Messwerte der Marken "),
        QStringLiteral("(Zeit und Orte) kopieren oder als CSV-Datei für die Tabellenkalkulation "),
        QStringLiteral("speichern. Ruht die Maus auf einer Marke, zeigt ein kleines Fenster ihre "),
        QStringLiteral("Zeit und ihren Ort. \"Hinweis\" blendet diesen Text wieder aus."),
        QString(),
    };
}
