// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries the program is built with, each with its version: Qt's of the running
// library, the others' as they were when the program was built.
#pragma once

#include <QString>
#include <vector>

struct Bibliothek {
    QString name;
    QString version;
};

std::vector<Bibliothek> Bibliotheken();
