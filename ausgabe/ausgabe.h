// SPDX-License-Identifier: GPL-3.0-or-later
// Getting the picture and the values out: to the clipboard, into files and onto paper.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;
class Hauptfenster;

// Lets the user choose and set up the printer; `drucken` paints the page on the printer the
// user accepted. False when cancelled. Replaceable so that a test gives the answer.
using Druckwahl = std::function<bool(QWidget* eltern, QPrinter& drucker,
                                     const std::function<void(QPrinter&)>& drucken)>;
Druckwahl& Druckdialog();

// The picture as the user sees it, with the labels that have text on it, without the moving
// discs and the help text; with the screen's device pixels.
QImage BildMitBeschriftung(const Hauptfenster& f);

void BildKopieren(const Hauptfenster& f);
void BildSpeichern(Hauptfenster& f);
void BildDrucken(Hauptfenster& f);
void MesswerteKopieren(const Hauptfenster& f);
void MesswerteSpeichern(Hauptfenster& f);

// One printed page inside `seite`: the picture as wide as the page allows, aspect kept and
// pixels unsmoothed, and the text line under it.
void MaleDruckseite(QPainter& maler, const QRectF& seite, const QImage& bild, const QString& zeile);
