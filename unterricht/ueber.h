// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog about the program: its version, what it is, its licence and the libraries it
// uses with theirs.
#pragma once

class Hauptfenster;
class QDialog;

// Opens the dialog over the window and returns it, open; it deletes itself when closed.
QDialog* ZeigeUeber(Hauptfenster& fenster);
