// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The help text shown over the picture, one entry per stored line.
QStringList Hilfetext();
