// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/bibliotheken.h"

#include <Eigen/Core>
#include <QtGlobal>
#include <boost/version.hpp>
#include <gif_lib.h>
#include <libimagequant.h>

namespace {

// libimagequant counts its version as major · 10000 + minor · 100 + patch.
QString Punktversion(int zahl)
{
    // For example 41203: 41203 / 10000 = 4, 412 % 100 = 12 and 41203 % 100 = 3 give "4.12.3".
    return QStringLiteral("%1.%2.%3").arg(zahl / 10000).arg(zahl / 100 % 100).arg(zahl % 100);
}

} // namespace

std::vector<Bibliothek> Bibliotheken()
{
    // qVersion() and liq_version() are calls, the other versions macros fixed at compile time.
    // Boost leaves three digits for the minor number, hence % 1000: 108300 gives 1, 1083 % 1000 =
    // 83 and 0, so "1.83.0". Eigen's first number is the one it calls world.
    return {
        {QStringLiteral("Qt"), QString::fromLatin1(qVersion())},
        {QStringLiteral("giflib"),
         QStringLiteral("%1.%2.%3").arg(GIFLIB_MAJOR).arg(GIFLIB_MINOR).arg(GIFLIB_RELEASE)},
        {QStringLiteral("libimagequant"), Punktversion(liq_version())},
        {QStringLiteral("Boost"), QStringLiteral("%1.%2.%3")
                                      .arg(BOOST_VERSION / 100000)
                                      .arg(BOOST_VERSION / 100 % 1000)
                                      .arg(BOOST_VERSION % 100)},
        {QStringLiteral("Eigen"), QStringLiteral("%1.%2.%3")
                                      .arg(EIGEN_WORLD_VERSION)
                                      .arg(EIGEN_MAJOR_VERSION)
                                      .arg(EIGEN_MINOR_VERSION)},
    };
}
