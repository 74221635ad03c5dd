// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one of the program's own PNG images. The format is known, so Qt need not ask every
// image plugin installed on the system first, which is a noticeable part of the start.
#pragma once

#include <QImage>
#include <QString>

QImage PngBild(const QString& pfad);
