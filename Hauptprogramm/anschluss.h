// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as its additions see it.
#pragma once

#include "schnittstelle/hauptfenster.h"

#include <QPointer>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class Bildmodi;
class Schichtflaeche;
class TForm1;
class QWidget;

class Fensteranschluss : public Hauptfenster
{
    Q_OBJECT
public:
    explicit Fensteranschluss(TForm1& fenster);
    ~Fensteranschluss() override;

    Fensterstand Stand() const override;
    const TMesswerte& Messtabelle() const override;
    QWidget& Fenster() override;
    QWidget& Bildflaeche() override;
    bool Laeuft() const override;
    QImage Bildschirmbild() const override;
    std::vector<Auflage> Auflagen() const override;
    void LegeAufBild(QWidget& w) override;
    void LegeTextAufBild(Beschriftung& text, bool inAusgaben) override;
    void Starte() override;
    void Anhalten() override;
    void SchalteHinweis() override;
    void SetzeWerte(const std::array<std::optional<std::int32_t>, einstellungen>& werte,
                    const std::optional<Zeichenwahl>& zeichnen) override;
    void SetzeUmgebung(const Umgebung& umgebung) override;
    void SetzeUrsprung(const Ursprungsangabe& ursprung) override;
    void SetzeAmBoden(bool an) override;
    void SetzePfeile(bool an, bool zerlegen) override;
    void SetzeFlugbahn(bool an) override;
    void SetzeKraeftig(bool an) override;
    void SetzeBildzeiger(Qt::CursorShape zeiger) override;
    bool KannWiederherstellen() const override;
    void Wiederherstellen() override;
    void SetzeBildschicht(const QString& name, Bildschicht schicht) override;
    void SetzeBildmenue(const QMenu* menue) override;
    void ZeigeMeldung(const QString& titel, const QString& text) override;
    void SetzeFoto(QImage foto, Fotolage lage) override;
    bool BeginneModus(Bildmodus modus) override;
    void BeendeModus() override;
    QString Modusname() const override;
    const Beschriftung& Anweisung() const override;

private:
    // A label on the picture that pictures leaving the program carry: the window's own, and
    // the additions' that say so.
    bool InAusgaben(const Beschriftung& text) const;
    std::vector<Bildschicht> Schichten() const;
    double Fotofaktor() const;
    QImage Fotogrund();

    TForm1& m_fenster;
    Bildmodi* m_modi = nullptr;
    std::map<QString, Bildschicht> m_schichten;
    // The additions' labels, each with whether pictures leaving the program carry it.
    std::vector<std::pair<QPointer<const Beschriftung>, bool>> m_texte;
    // Made with the first layer, so a window without any has nothing over its picture.
    QPointer<Schichtflaeche> m_schichtflaeche;
    QImage m_foto;
    Fotolage m_fotolage;
    // The cleared picture with the photo, kept while its scale stays.
    QImage m_fotogrund;
    double m_grundfaktor = 0;
    bool m_flugbahn = false;
};

// The main window, made as at program start, and the interface it gives its additions.
std::unique_ptr<QWidget> NeuesHauptfenster();
Hauptfenster& AnschlussVon(QWidget& hauptfenster);
