// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction exercise: before a run the student clicks where the throw will land, and when
// it reaches the ground line the picture says how close that was. Everything it shows stands
// above the picture, never in it, and stays on the screen: the verdict and its mark go into no
// picture that leaves the program.
#pragma once

#include <QObject>
#include <QString>

class Beschriftung;
class Hauptfenster;
class QWidget;

class Vorhersageuebung : public QObject
{
    Q_OBJECT
public:
    explicit Vorhersageuebung(Hauptfenster& fenster);

    bool an() const { return m_an; }
    void Schalte(bool an);
    // Waiting for the click that gives the prediction.
    bool wartet() const { return m_wartet; }

    // Called as "Los!" begins. True when the run must wait for the prediction, or must not
    // start since the throw lands outside the picture; a run started by the prediction itself
    // goes ahead.
    bool VorDemStart();
    // The run's time: once the throw has reached the ground line, the verdict shows.
    void Schritt(double t);
    // The run ended on its own before that: the landing point is known all the same.
    void Urteile();
    // Takes away the mark, the verdict and the waiting.
    void Vergiss();

    // What the picture says while the exercise waits for the click.
    static QString Anweisungstext();

    // For the tests: what the picture shows now (nullptr-free, maybe hidden).
    const Beschriftung& anweisung() const;
    const Beschriftung& urteil() const { return *m_urteil; }
    QWidget& marke() const { return *m_marke; }

private:
    // The exact landing point lies on the picture, where a click can name it.
    bool LandetImBild() const;
    void Warte(bool warten);
    void Vorhersagen(int x);

    Hauptfenster& m_fenster;
    Beschriftung* m_urteil = nullptr;
    QWidget* m_marke = nullptr;
    bool m_an = false;
    bool m_wartet = false;
    bool m_startFrei = false;
    bool m_urteilOffen = false; // a prediction waits for the throw to land
    long m_vorhersage = 0;      // cm along x from the origin
    double m_flugzeit = 0;
    double m_wurfweite = 0;
    double m_cmJePixel = 0; // of the picture the prediction was clicked on
};
