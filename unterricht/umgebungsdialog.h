// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Umgebung": the gravity of another world and the air a ball meets.
#pragma once

#include "modell/umgebung.h"

#include <QDialog>
#include <array>

class QAbstractButton;
class QButtonGroup;
class QDialogButtonBox;
class QLabel;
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
    // A ball of one's own: its fields and the k they give, shown as they are typed.
    QLineEdit* masseFeld() const { return m_masseFeld; }
    QLineEdit* durchmesserFeld() const { return m_durchmesserFeld; }
    QLineEdit* cwFeld() const { return m_cwFeld; }
    QLabel* ballK() const { return m_ballK; }
    QDialogButtonBox* knoepfe() const { return m_knoepfe; }

private:
    Umgebungsauswahl Auswahl() const;
    void Folge();

    QButtonGroup* m_schwere = nullptr; // ids: index in himmelskoerper, -1 own value
    QButtonGroup* m_luft = nullptr;    // ids: Luft
    QLineEdit* m_gFeld = nullptr;
    QLineEdit* m_kFeld = nullptr;
    QLineEdit* m_masseFeld = nullptr;
    QLineEdit* m_durchmesserFeld = nullptr;
    QLineEdit* m_cwFeld = nullptr;
    QLabel* m_ballK = nullptr;
    QDialogButtonBox* m_knoepfe = nullptr;
};

// Opens the dialog over the main window; "OK" hands the world to the window.
void ZeigeUmgebung(Hauptfenster& hauptfenster);
