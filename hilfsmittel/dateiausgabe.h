// SPDX-License-Identifier: GPL-3.0-or-later
// Files the user chose: the save dialog, writing all or nothing, and why a file could not be
// written, in the user's words. Shared by the program and the diagram module.
#pragma once

#include <QString>

class QByteArray;
class QWidget;

// The save dialog, adding `endung` when the user types no suffix. It opens in the folder of
// the last file chosen in this session (the documents folder at first). Empty when cancelled.
QString Speicherdialog(QWidget* eltern, const QString& titel, const QString& vorschlag,
                       const QString& filter, const QString& endung);

// `name` with ".endung" when it has no suffix and is no folder.
QString MitEndung(const QString& name, const QString& endung);

// An existing file is replaced only once the new one is complete; nothing is left behind when
// anything fails. Returns the reason of a failure, or an empty string.
QString SchreibeDatei(const QString& name, const QByteArray& inhalt);

// The message of a failed save: the file and the reason.
QString Speicherfehler(const QString& name, const QString& grund);
