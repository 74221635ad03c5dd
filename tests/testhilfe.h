// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a fresh window, a clock the test moves, and a catcher that
// closes message boxes as they appear.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

class QLineEdit;
class QScrollBar;
class TForm1;

// Records and accepts every modal box while it lives. Boxes are closed from inside their
// own event loop, so code that opens one returns as it would after a user's click.
class Meldungsfaenger : public QObject
{
public:
    struct Meldung {
        QString titel;
        QString text;
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        QMessageBox::StandardButtons knoepfe;
        bool hatEigentuemer = false;
    };

    Meldungsfaenger();
    ~Meldungsfaenger() override;

    QList<Meldung> meldungen;
    int hoechstensGleichzeitig = 0; // most boxes ever open at once
    // Runs while a box is open, before it is closed.
    std::function<void(QMessageBox&)> beimOeffnen;

private:
    void Pruefe();
    QTimer m_takt;
};

// The stopwatch reads this clock while it lives; time moves only by `stelle`.
class Testuhr
{
public:
    Testuhr();
    ~Testuhr();
    void stelle(double sekunden);
    void vor(double sekunden) { stelle(m_sekunden + sekunden); }
    double sekunden() const { return m_sekunden; }

private:
    double m_sekunden = 0;
};

// A new window as at program start: the scene and world window zeroed first, the window
// shown and active.
std::unique_ptr<TForm1> NeuesFenster(bool zeigen = true);

// A window whose run ticks only when the test says so: the timer takes its interval but
// starts no real QTimer, and time comes from the test clock.
struct Lauf {
    Meldungsfaenger meldungen;
    Testuhr uhr;
    std::unique_ptr<TForm1> f;

    Lauf();
    ~Lauf();
    void Los();
    void Tick(double sekunden);
    bool Laeuft() const;
    QImage Bild() const;
};

// One of the six parameters of the current window: its field, its scroll bar and its stored
// value, found by the name of either control ("E_dt" or "SB_dt").
struct Parameterpaar {
    QLineEdit* feld = nullptr;
    QScrollBar* balken = nullptr;
    double wert = 0;
};
Parameterpaar ParameterZu(const QString& name);

// A pixel of the picture's bitmap.
QColor Bildpunkt(int x, int y);
bool IstSilber(const QColor& c);
