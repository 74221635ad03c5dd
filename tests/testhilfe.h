// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a fresh window, a clock the test moves, and a catcher that
// closes message boxes as they appear.
#pragma once

#include "hilfsmittel/dateiausgabe.h"
#include "schnittstelle/hauptfenster.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QScrollBar;
class QWidget;
class Bildbeschreiber;
class TForm1;
class Vorhersageuebung;

// The program's English texts while it lives, and with `zahlen` English numbers too (the
// default locale); both are back to German when it goes, also where a check failed on the way.
class Englisch
{
public:
    explicit Englisch(bool zahlen = false);
    ~Englisch();
    Englisch(const Englisch&) = delete;
    Englisch& operator=(const Englisch&) = delete;
    bool geladen() const { return m_geladen; }

private:
    QTranslator m_uebersetzer;
    bool m_geladen = false;
    bool m_zahlen = false;
};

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
        Qt::TextFormat format = Qt::AutoText;
        QString einzelheiten;           // the details, shown on request
        bool passtAufBildschirm = true; // within the screen's free area, details shown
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

// The program's state as at its start: the scene, the world window and the value table.
void Grundzustand();

// A new window as at program start, from the state at start, shown and active.
std::unique_ptr<TForm1> NeuesFenster(bool zeigen = true);

// The window's interface for its additions, and additions the tests look into.
Hauptfenster& Anschluss(TForm1& f);
// The window's first action with this text; the test run stops without one.
QAction* AktionNamens(TForm1& f, const QString& text);
Vorhersageuebung& Vorhersage(TForm1& f);
Bildbeschreiber& Beschreiber(TForm1& f);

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
    // Ticks every `schritt` seconds of the clock until the run ends.
    void BisZumEnde(double schritt);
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

// One line per label, check box or button under `wurzel` whose caption does not fit: its text
// is wider, in the control's own font and with its style's margins, than the control leaves
// for it. Empty when everything fits. Only the width is checked: a control lower than its
// text may be cut by design.
QStringList UeberstehendeBeschriftungen(const QWidget& wurzel);

// The whole file, or nothing when it cannot be read.
QByteArray Dateiinhalt(const QString& name);

// The save dialog answered by the test: every call gets `datei` (empty: cancelled), and what the
// program asked is kept. The real dialog is back once the fixture goes.
struct Dateiantwort {
    Dateiantwort();
    ~Dateiantwort();
    Dateiantwort(const Dateiantwort&) = delete;
    Dateiantwort& operator=(const Dateiantwort&) = delete;

    QString datei;
    QStringList titel;
    QStringList vorschlaege;
    QStringList filter;
    QWidget* eltern = nullptr;

private:
    Speicherwahl m_vorher;
};

// The open dialog answered with `datei`, recording its title and filter.
struct Oeffnungsantwort {
    Oeffnungsantwort()
        : m_vorher(Oeffnungsauswahl())
    {
        Oeffnungsauswahl() = [this](QWidget*, const QString& t, const QString& f) {
            titel.append(t);
            filter.append(f);
            return datei;
        };
    }
    ~Oeffnungsantwort() { Oeffnungsauswahl() = m_vorher; }
    Oeffnungsantwort(const Oeffnungsantwort&) = delete;
    Oeffnungsantwort& operator=(const Oeffnungsantwort&) = delete;
    QString datei;
    QStringList titel, filter;

private:
    Oeffnungswahl m_vorher;
};

// A temporary folder where saving fails: "ordner" is a folder, "fehlt/" does not exist, and the
// read-only folder "nurlesen" holds the file `Vorhanden()` with the content "alt". The folder is
// writable again once the fixture goes.
class Speicherordner
{
public:
    Speicherordner();
    ~Speicherordner();
    QString Pfad(const QString& name) const { return m_ordner.filePath(name); }
    // The superuser may write into a read-only folder.
    bool NurLesenWirkt() const;
    // Empty when everything is as it was made: no new file anywhere, `Vorhanden()` unchanged.
    QString Veraendert() const;

    QString Vorhanden() const { return Pfad(QStringLiteral("nurlesen/vorhanden.dat")); }

private:
    QTemporaryDir m_ordner;
};

// The table of failed saves, columns "ziel" (a path inside a Speicherordner) and "grund" (a
// part of the reason the user is told): a folder as the name, a missing folder, a read-only
// folder. The files end in `endung`, a suffix the type saved writes.
void Speicherfehlschlaege(const QString& endung);
// The path of `ziel` in `ordner`. Where the read-only folder does not stop this user (root), a
// folder that refuses even the superuser stands in, and `grund` is cleared: its reason is the
// system's own.
QString SpeicherzielOderSys(const Speicherordner& ordner, const QString& ziel, QString& grund);
// For the current row of Speicherfehlschlaege(): with the save dialog answering its target,
// `speichern` gives exactly one critical box, titled `titel`, that names the reason, and
// nothing in the folder changes. `datei` gets the answered path. The caller stops when
// QTest::currentTestFailed().
void PruefeSpeicherfehler(Meldungsfaenger& meldungen, const std::function<void()>& speichern,
                          const QString& titel, QString* datei = nullptr);

// An animated GIF as a standard reader sees it.
struct GifInhalt {
    QSize groesse;
    int schleifen = 0;
    QList<QImage> bilder; // as RGB32
    QList<int> dauern;    // ms
};
GifInhalt LiesGif(const QByteArray& gif);
