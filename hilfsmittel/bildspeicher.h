// SPDX-License-Identifier: GPL-3.0-or-later
// Memory for a large picture that is filled at once. Fresh memory costs a page fault for
// every 4 KiB on first touch, about 4 ms for the canvas at the program's start; where the
// system offers huge pages on request, a large picture takes its memory as one of them.
#pragma once

#include <QImage>
#include <QSize>

// An image of the given size and format; its contents are undefined, as with QImage.
QImage Bildspeicher(QSize groesse, QImage::Format format);
