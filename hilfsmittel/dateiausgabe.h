// SPDX-License-Identifier: GPL-3.0-or-later
// The one way into the files the user chooses, for the picture, the values and the diagrams:
// the save dialog, writing all or nothing, and why a file could not be written, in the user's
// words.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QImage;
class QWidget;

// Called once at the start: a write beyond the system's limit on a file's size then fails with
// its message, where the system would otherwise end the program unasked (SIGXFSZ), taking the
// session's unsaved work with it.
void BereiteDateiausgabeVor();

// Asks for the file to write into; empty when the user cancels. `endung` is the suffix to add
// when the user types none.
using Speicherwahl =
    std::function<QString(QWidget* eltern, const QString& titel, const QString& vorschlag,
                          const QString& filter, const QString& endung)>;
// The real save dialog unless a test put its own answer in place.
Speicherwahl& Dateiauswahl();

// Asks for a file, writes `inhalt` into it all or nothing, and shows a failure with its reason
// in a message box titled `titel`. True when the file was written.
bool SpeichereDatei(QWidget* eltern, const QString& titel, const QString& vorschlag,
                    const QString& filter, const QString& endung, const QByteArray& inhalt);
// The same, with the content depending on the file chosen, such as its format on its suffix.
bool SpeichereDatei(QWidget* eltern, const QString& titel, const QString& vorschlag,
                    const QString& filter, const QString& endung,
                    const std::function<QByteArray(const QString& name)>& inhalt);

// Asks for an existing file to read; empty when the user cancels.
using Oeffnungswahl =
    std::function<QString(QWidget* eltern, const QString& titel, const QString& filter)>;
// The real open dialog unless a test put its own answer in place.
Oeffnungswahl& Oeffnungsauswahl();

// The open dialog, in the folder of the last file chosen in this session.
QString Oeffnungsdialog(QWidget* eltern, const QString& titel, const QString& filter);

// A picture as PNG, telling other programs its size on the screen: 96 dots per logical inch.
QByteArray PngDaten(const QImage& bild);

// The save dialog, adding `endung` when the user types no suffix. It opens in the folder of
// the last file chosen in this session (the documents folder at first). Empty when cancelled.
QString Speicherdialog(QWidget* eltern, const QString& titel, const QString& vorschlag,
                       const QString& filter, const QString& endung);

// `name` with ".endung" when it has no suffix and is no folder; dots at its end are dropped.
QString MitEndung(const QString& name, const QString& endung);

// Why `name` is not written: its suffix is none of those in `filter` ("*.pdf", "*.svg"), whose
// types are the only ones written. Empty when it is one of them.
QString Endungsgrund(const QString& name, const QString& filter);

// Asks for the file to write into, adds `endung` when the user typed no suffix, and refuses a
// suffix the filter does not offer with a message box titled `titel`. Empty when cancelled or
// refused.
QString Speichername(QWidget* eltern, const QString& titel, const QString& vorschlag,
                     const QString& filter, const QString& endung);

// Every byte reaches the disk before an existing file is replaced; nothing is left behind when
// anything fails. Returns the reason of a failure, or an empty string.
QString SchreibeDatei(const QString& name, const QByteArray& inhalt);

// The message of a failed save: the file and the reason.
QString Speicherfehler(const QString& name, const QString& grund);
