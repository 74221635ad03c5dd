// SPDX-License-Identifier: GPL-3.0-or-later
// Columns as wide as their widest cell, as a header resizing to its contents makes them, but
// measured only where rows come or change: such a header measures up to a thousand rows at
// each change, which during a long run costs more at every flash.
#pragma once

class QTableView;

// From now on the view's columns follow its model's rows this way; the user cannot drag
// them, as with a header that resizes to its contents.
void FolgeDenZeilen(QTableView& ansicht);
