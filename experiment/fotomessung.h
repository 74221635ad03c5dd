// SPDX-License-Identifier: GPL-3.0-or-later
// A photo behind the picture and what is measured on it: its scale from two clicks on a known
// length, and the ball's places clicked image by image, which become the measured series.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <optional>

class Beschriftung;
class Hauptfenster;
class Lupe;
class Messreihenstand;
enum class Zeigerschritt;

class Fotomessung : public QObject
{
    Q_OBJECT
public:
    Fotomessung(Hauptfenster& fenster, Messreihenstand& stand);

    enum class Modus { aus, massstab, punkte };
    Modus modus() const { return m_modus; }
    bool hatFoto() const { return !m_foto.isNull(); }
    bool hatMassstab() const { return m_cmJeFotopixel.has_value(); }
    std::optional<double> cmJeFotopixel() const { return m_cmJeFotopixel; }
    // The points clicked so far while setting them, in photo pixels.
    const QList<QPointF>& klicks() const { return m_klicks; }

    // Behind the picture, without a scale yet; a null photo takes it away. The series stays.
    void SetzeFoto(QImage foto);
    // Waits for the two ends of a known length, then asks for it.
    void MassstabFestlegen();
    // Asks for the time between two images, then takes a point per click.
    void PunkteSetzen();

    // For the tests: what the picture says while clicks are awaited, and the magnifier, once
    // shown.
    const Beschriftung& anweisung() const;
    Lupe* lupe() const { return m_lupe; }

Q_SIGNALS:
    // The photo or its scale changed.
    void geaendert();

private:
    double Faktor() const;
    QList<QPointF> ZuWelt(const QList<QPointF>& fotopunkte) const;
    void Beginne(Modus modus, const QString& name, const QString& anweisung);
    void Beende();
    void Zeiger(Zeigerschritt schritt, QPointF stelle);
    // The photo point the cross marks for the mouse at `stelle` on the picture.
    QPointF Kreuz(QPointF stelle) const;
    void ZeigeLupe(QPointF kreuz, QPointF stelle);
    void VerbergeLupe();
    // A point taken, in photo pixels.
    void Klick(QPointF punkt);
    bool Taste(int taste);
    void Massstab();
    // The points clicked become the series.
    void Uebernimm();
    void ZeigeKlicks(std::optional<QPointF> kreuz = std::nullopt);
    void ZeigeFoto();

    Hauptfenster& m_fenster;
    Messreihenstand& m_stand;
    QImage m_foto;
    std::optional<double> m_cmJeFotopixel;
    Modus m_modus = Modus::aus;
    QList<QPointF> m_klicks;
    double m_dt = 0;
    // Where the left button went down on the picture and the photo point it took there, while
    // it is held.
    std::optional<std::pair<QPointF, QPointF>> m_druck;
    Lupe* m_lupe = nullptr; // made when first shown, laid over the picture
};
