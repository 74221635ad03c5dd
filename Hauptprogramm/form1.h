// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: every control, and the handlers their events reach.
#pragma once

#include "Hauptprogramm/wiederherstellen.h"
#include "modell/befehlszeile.h"
#include "modell/zeichenauswahl.h"

#include <QCheckBox>
#include <QToolButton>
#include <QWidget>

class Beschriftung;
class Hauptfenster;
class Hinweisfeld;
class Bildfeld;
class QAbstractButton;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class QScrollBar;
class QStyle;
class Scheibe;
class Tastenvorschau;
class Zeitgeber;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    TForm1() { Baue(); }
    ~TForm1() override;

    // Right panel: the picture and what stands on it.
    QFrame* Panel1 = nullptr;
    Bildfeld* Image1 = nullptr;
    Beschriftung* L_yOben = nullptr;
    Beschriftung* L_yUnten = nullptr;
    Beschriftung* L_xRechts = nullptr;
    Beschriftung* L_xLinks = nullptr;
    Beschriftung* L_Y2 = nullptr;
    Beschriftung* L_X1 = nullptr;
    Beschriftung* L_x2 = nullptr;
    Beschriftung* L_Koordinaten = nullptr;
    Scheibe* SH_Ueberl = nullptr;
    Scheibe* Sh_Fall = nullptr;
    Scheibe* SH_Gleichf = nullptr;
    Scheibe* SH_Luft = nullptr; // the throw's with air resistance, while the air is on
    Beschriftung* L_y1 = nullptr;
    Hinweisfeld* Memo1 = nullptr;

    // Left panel: the parameters and the buttons.
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Markenzeichen = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLineEdit* E_vgleichf = nullptr;
    QScrollBar* SB_vgleichf = nullptr;
    QLineEdit* E_yMax = nullptr;
    QScrollBar* SB_yMax = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* BB_Stop = nullptr;
    QPushButton* BB_los = nullptr;
    QLabel* StaticText2 = nullptr;
    QGroupBox* GB_Kurvenauswahl = nullptr;
    QLineEdit* E_Winkel = nullptr;
    QScrollBar* SB_Winkel = nullptr;
    QLineEdit* E_FaktZeit = nullptr;
    QScrollBar* SB_FaktZeit = nullptr;
    QLineEdit* E_dt = nullptr;
    QScrollBar* SB_dt = nullptr;
    QLineEdit* E_Hoehe = nullptr;
    QScrollBar* SB_Hoehe = nullptr;
    QPushButton* BB_Hilfe = nullptr;

    // The group box "Zeichnen".
    QToolButton* SB_Anpassen = nullptr;
    QCheckBox* CB_gleichf = nullptr;
    QCheckBox* CB_Fall = nullptr;
    QCheckBox* CB_Ueberl = nullptr;
    QCheckBox* CB_VerbGleich = nullptr;
    QCheckBox* CB_VerbFall = nullptr;
    QCheckBox* CB_Raster = nullptr;
    QPushButton* BB_loeschen = nullptr;

    Zeitgeber* T_Uhr = nullptr;

    // What the additions see of the window and are told by it.
    Hauptfenster* anschluss = nullptr;
    // A run ends where the throw lands.
    bool amBoden = false;
    bool AmBodenAnhalten() const { return amBoden; }
    // The picture menu's velocity arrows, and the throw's in its parts while they are on.
    bool pfeile = false;
    bool zerlegen = false;
    // The pointer over the picture away from the origin.
    Qt::CursorShape bildzeiger = Qt::ArrowCursor;

    // The check boxes of "Zeichnen" and the menu's arrows as they stand now.
    Zeichenauswahl Auswahl() const
    {
        Zeichenauswahl a{CB_gleichf->isChecked(),  CB_Fall->isChecked(),
                         CB_Ueberl->isChecked(),   CB_VerbGleich->isChecked(),
                         CB_VerbFall->isChecked(), CB_Raster->isChecked()};
        a.pfeile = pfeile;
        a.zerlegen = pfeile && zerlegen;
        return a;
    }
    // What the last "löschen" removed, while it can be brought back.
    Wiederherstellung wiederherstellung;
    // Values and ticks from the command line or a settings file, taken as if typed and
    // confirmed with Enter; what is not given stays.
    void Startwerte(const std::array<std::optional<std::int32_t>, einstellungen>& werte,
                    const std::optional<Zeichenwahl>& zeichnen);
    // The origin at these fractions of the picture, as a drag puts it: the marks are drawn
    // again while adapting, else cleared so that "Bild wiederherstellen" brings them back.
    void SetzeUrsprung(float x, float y);

    // The window's keyboard rules, which additions' modes of the picture are asked through.
    Tastenvorschau& Tasten() { return *m_tasten; }

    // Handlers.
    void FormCreate();
    void FormKeyPress(QChar& key);
    void SB_vgleichfChange();
    void SB_WinkelChange();
    void SB_HoeheChange();
    void SB_yMaxChange();
    void SB_dtChange();
    void SB_FaktZeitChange();
    void E_HoeheChange();
    void BB_HilfeClick();
    void BitBtn1Click();
    void BB_losClick();
    void BB_StopClick();
    void BB_loeschenClick();
    void T_UhrTimer();
    void E_vgleichfKeyPress(QWidget* sender, QChar& key);
    void E_vgleichfKeyUp(QWidget* sender, int key);
    void EingExit(QWidget* sender);
    void Image1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // Every control with its place, size, settings and bindings.
    void Baue();
    void BaueRechteTafel();
    void BaueLinkeTafel();
    void BaueKurvenauswahl();
    void Verbinde();
    void SetzeTabulatorfolge();
    // Names for screen readers.
    void SetzeZugang();
    void FokusWechsel(QWidget* alt, QWidget* neu);
    bool Uebernimm(QWidget* sender);
    bool OffeneEingabeBestaetigt();

    Tastenvorschau* m_tasten = nullptr;
    QStyle* m_stil = nullptr; // for the scroll bars and check boxes; a child of Panel2
};

// The one main window; set before its create handler runs.
inline TForm1* Form1 = nullptr;

// Shows the six parameters in their fields and scroll bars.
void Anzeigen();
// One tick of a run.
void Schritt();
