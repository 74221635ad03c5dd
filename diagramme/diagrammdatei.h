// SPDX-License-Identifier: GPL-3.0-or-later
// A chart out of the window: onto the clipboard, or into a PNG file the user chooses.
#pragma once

#include <QString>
#include <functional>

class QImage;
class QWidget;

// Asks for the file to save into; empty when the user cancels. Tests put their own in place.
using Dateiwahl = std::function<QString(QWidget* eltern, const QString& titel)>;
// An empty function puts the real file dialog back.
void SetzeDateiwahl(Dateiwahl wahl);

// Writes all or nothing: an existing file stays as it was when anything fails. Returns the
// reason of a failure, or an empty string.
QString SchreibePng(const QImage& bild, const QString& pfad);

void DiagrammKopieren(QWidget& diagramm);
// The dialog "Diagramm speichern", then the file; a failure is shown in a message box.
void DiagrammSpeichern(QWidget& diagramm);
