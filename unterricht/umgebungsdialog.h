// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Umgebung": the gravity of another world and the air a ball meets.
#pragma once

#include "modell/umgebung.h"

#include <QDialog>
#include <array>

class QAbstractButton;
class QButtonGroup;
class QDialogButtonBox;
class QLineEdit;
class Hauptfenster;

class Umgebungsdialog : public QDialog
{
    Q_OBJECT
public:
    Umgebungsdialog(const Umgebung& umgebung, QWidget* eltern);

    // The world chosen; none while a field chosen holds no allowed value, when "OK" is off.
    std::optional<Umgebung> umgebung() const;

    QButtonGroup* schwerewahl() const { return m_schwere; }
    QButtonGroup* luftwahl() const { return m_luft; }
    QLineEdit* gFeld() const { return m_gFeld; }
    QLineEdit* kFeld() const { return m_kFeld; }
    QDialogButtonBox* knoepfe() const { return m_knoepfe; }

private:
    Umgebungsauswahl Auswahl() const;
    void Folge();

    QButtonGroup* m_schwere = nullptr; // ids: index in himmelskoerper, -1 own value
    QButtonGroup* m_luft = nullptr;    // ids: Luft
    QLineEdit* m_gFeld = nullptr;
    QLineEdit* m_kFeld = nullptr;
    QDialogButtonBox* m_knoepfe = nullptr;
};

// Opens the dialog over the main window; "OK" hands the world to the window.
void ZeigeUmgebung(Hauptfenster& hauptfenster);
