// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Video": a film frame by frame, the frames of the throw marked, the ball's place
// clicked in each, and every n-th frame taken as the strobe picture and the measured series.
#pragma once

#include "modell/filmstrecke.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <memory>
#include <utility>

class Ballverfolgung;
class Film;
class Filmflaeche;
class Fotomessung;
class Hauptfenster;
class Messreihenstand;
class QLabel;
class QProgressDialog;
class QPushButton;
class QSpinBox;
class Streckenregler;

class Videofenster : public QWidget
{
    Q_OBJECT
public:
    Videofenster(Hauptfenster& fenster, Fotomessung& messung, Messreihenstand& stand,
                 QWidget* eltern);
    ~Videofenster() override;

    // Shows `film` from its first frame, its whole length marked, no points yet.
    void SetzeFilm(std::unique_ptr<Film> film);

    int aktuell() const { return m_aktuell; }
    int bilder() const;
    Filmstrecke strecke() const { return m_strecke; }
    // The ball's place in frame i, in the frame's pixels (a pixel's centre at +0.5).
    const QMap<int, QPointF>& punkte() const { return m_punkte; }
    int faktor() const;
    int jedesNte() const;
    // The frame's time as filmed: the film's divided by the slow-motion factor.
    double Zeit(int i) const;

    // Frame i at once, within the film.
    void Zeige(int i);
    void MarkiereAnfang();
    void MarkiereEnde();
    void SetzePunkt(int i, QPointF punkt);
    void EntfernePunkt(int i);
    // The strobe picture behind the main picture, and its points as the measured series.
    void Uebernehmen();

    // The next click on the frame picks the ball, which is then followed; Esc cancels.
    void WaehleBall();
    bool waehltBall() const { return m_waehlen; }
    // Follows the ball at `ball` in frame `bild` to the end of the stretch, beside the
    // user-interface thread, with a progress dialog; the points found replace those frames'.
    void VerfolgeAb(int bild, QPointF ball);
    bool verfolgt() const;

    // Where the frame's point lies on the frame's widget, for clicks.
    QPoint StelleVon(QPointF bildpunkt) const;
    QWidget& Bildflaeche() const;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QImage Bild(int i);
    bool Taste(int taste);
    void Folgen();
    void FolgeAbstand();
    void Gefunden(int i, QPointF punkt);
    void Verfolgt(bool keiner, bool zuGross, bool abgebrochen);
    // Stops the following and waits for its thread; what it found is kept.
    void StoppeVerfolgung();

    Hauptfenster& m_fenster;
    QPointer<Fotomessung> m_messung;
    Messreihenstand& m_stand;
    std::unique_ptr<Film> m_film;
    QList<double> m_zeiten;
    std::deque<std::pair<int, QImage>> m_vorrat; // the frames decoded last
    int m_aktuell = 0;
    Filmstrecke m_strecke;
    QMap<int, QPointF> m_punkte;
    Filmflaeche* m_bild = nullptr;
    Streckenregler* m_regler = nullptr;
    QLabel* m_zeile = nullptr;
    QLabel* m_fehlt = nullptr;
    QLabel* m_punktzeile = nullptr;
    QSpinBox* m_zeitlupe = nullptr;
    QSpinBox* m_jedes = nullptr;
    QLabel* m_abstand = nullptr;
    QPushButton* m_uebernehmen = nullptr;
    QPushButton* m_verfolgen = nullptr;
    bool m_waehlen = false;
    // The follower, and its dialog while it runs from frame m_verfolgtAb on.
    Ballverfolgung* m_verfolgung = nullptr;
    QPointer<QProgressDialog> m_fortschritt;
    int m_verfolgtAb = 0;
};
