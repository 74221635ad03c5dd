// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/bildspeicher.h"

#include <cstdlib>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

constexpr qsizetype grosseSeite = qsizetype(2) << 20;

void GibFrei(void* speicher)
{
    std::free(speicher);
}

} // namespace

QImage Bildspeicher(QSize groesse, QImage::Format format)
{
#ifdef Q_OS_LINUX
    // Rows padded to 32 bits, as QImage lays them out.
    const int tiefe = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype zeile = (qsizetype(groesse.width()) * tiefe + 31) / 32 * 4;
    const qsizetype bytes = zeile * groesse.height();
    // Below half a huge page, the rounding up would cost more memory than it saves time.
    if (groesse.isValid() && bytes >= grosseSeite / 2) {
        const qsizetype gerundet = (bytes + grosseSeite - 1) / grosseSeite * grosseSeite;
        if (void* speicher = std::aligned_alloc(std::size_t(grosseSeite), std::size_t(gerundet))) {
            madvise(speicher, std::size_t(gerundet), MADV_HUGEPAGE);
            return QImage(static_cast<uchar*>(speicher), groesse.width(), groesse.height(), zeile,
                          format, GibFrei, speicher);
        }
    }
#endif
    return QImage(groesse, format);
}
