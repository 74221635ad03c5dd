// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers say about the main window's controls.
#pragma once

class TForm1;

// Names and descriptions for the controls whose captions alone do not say enough.
void SetzeZugang(TForm1& f);
