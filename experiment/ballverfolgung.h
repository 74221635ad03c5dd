// SPDX-License-Identifier: GPL-3.0-or-later
// The film module's follower beside the user-interface thread: it runs on a thread of its own,
// what it finds comes back queued, and it is stopped and waited for when asked or when it goes.
#pragma once

#include <QObject>
#include <QPointF>
#include <atomic>
#include <memory>

class Film;
class QThread;
class Videomodul;

class Ballverfolgung : public QObject
{
    Q_OBJECT
public:
    explicit Ballverfolgung(QObject* eltern);
    ~Ballverfolgung() override;

    // Follows the ball at `ball` in frame `anfang` to frame `ende` through `film`, which nothing
    // else may decode until it has ended.
    void Starte(Videomodul& modul, Film& film, int anfang, int ende, QPointF ball);
    // Asks it to stop; `beendet` follows once it has.
    void Abbrechen();
    // Stops it and waits for its thread; the stopped run sends nothing more.
    void Stoppe();
    bool laeuft() const { return m_arbeit != nullptr; }

Q_SIGNALS:
    void gefunden(int bild, QPointF ball);
    // It ended by itself or after `Abbrechen`: `keiner` when it found nothing, `zuGross` when
    // the film's frames were too large to follow in.
    void beendet(bool keiner, bool zuGross, bool abgebrochen);

private:
    void Gefunden(int lauf, int bild, QPointF ball);
    void Verfolgt(int lauf, bool keiner, bool zuGross);

    std::unique_ptr<QThread> m_arbeit;
    std::shared_ptr<std::atomic<bool>> m_halt;
    // Each run has its number: what a stopped run still sent is dropped.
    int m_lauf = 0;
};
