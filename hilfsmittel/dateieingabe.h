// SPDX-License-Identifier: GPL-3.0-or-later
// The one way in from files: everything the program reads from outside comes through here.
// Only regular files are read, their size is checked before a byte is read, and nothing
// waits: a pipe, a device or a socket is refused without being read.
#pragma once

#include <QByteArray>
#include <QString>

// The file's bytes, or a reason why it is not read, in the user's words.
struct Gelesen {
    QByteArray daten;
    QString grund;
};
// Refuses a file larger than `hoechstens` bytes unread.
Gelesen LiesDatei(const QString& name, qint64 hoechstens);
