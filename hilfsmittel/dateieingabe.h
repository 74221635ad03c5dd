// SPDX-License-Identifier: GPL-3.0-or-later
// The one way in from files: everything the program reads from outside comes through here.
// Only regular files are read, their size is checked before a byte is read, and nothing
// waits: a pipe, a device or a socket is refused without being read.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

// The file's bytes, or a reason why it is not read, in the user's words.
struct Gelesen {
    QByteArray daten;
    QString grund;
};
// Refuses a file larger than `hoechstens` bytes unread.
Gelesen LiesDatei(const QString& name, qint64 hoechstens);

// A file too large to be read whole, opened for reading through the same checks: a regular
// file of at most `hoechstens` bytes, its size taken from the opened file.
struct Geoeffnet {
    std::unique_ptr<QFile> datei;
    qint64 groesse = 0;
    QString grund;
};
Geoeffnet OeffneDatei(const QString& name, qint64 hoechstens);
