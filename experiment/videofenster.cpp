// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/videofenster.h"

#include "experiment/fotomessung.h"
#include "hilfsmittel/meldung.h"
#include "modell/fotomassstab.h"
#include "modell/messreihenstand.h"
#include "schnittstelle/hauptfenster.h"
#include "schnittstelle/videoschnittstelle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <functional>
#include <optional>

namespace {

QString Sekunden(double t)
{
    return QLocale().toString(t, 'f', 3);
}

// Frames kept decoded: enough to step back and forth without decoding again.
constexpr std::size_t vorratsgroesse = 12;

// The frame fitted into the widget with its aspect kept, and its point as a red cross.
class Filmflaeche final : public QWidget
{
public:
    explicit Filmflaeche(QWidget* eltern)
        : QWidget(eltern)
    {
        setObjectName(QStringLiteral("filmbild"));
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(320, 240);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAccessibleName(QCoreApplication::translate("Video", "Bild des Films"));
    }

    void Setze(QImage bild, std::optional<QPointF> kreuz)
    {
        m_bild = std::move(bild);
        m_kreuz = kreuz;
        update();
    }

    // Where the frame lies on the widget.
    QRectF Rechteck() const
    {
        if (m_bild.isNull())
            return {};
        const QSizeF groesse = QSizeF(m_bild.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        return {QPointF((width() - groesse.width()) / 2, (height() - groesse.height()) / 2),
                groesse};
    }
    double Massstab() const { return m_bild.isNull() ? 1.0 : Rechteck().width() / m_bild.width(); }

    std::function<void(QPointF)> klick;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.fillRect(rect(), palette().color(QPalette::Dark));
        if (m_bild.isNull()) {
            maler.drawText(
                rect(), Qt::AlignCenter,
                QCoreApplication::translate("Video", "Dieses Bild lässt sich nicht dekodieren."));
            return;
        }
        const QRectF ziel = Rechteck();
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawImage(ziel, m_bild);
        if (m_kreuz) {
            const QPointF mitte = ziel.topLeft() + *m_kreuz * Massstab();
            maler.setRenderHint(QPainter::Antialiasing);
            maler.setPen(QPen(Qt::red, 2));
            maler.drawLine(mitte - QPointF(7, 7), mitte + QPointF(7, 7));
            maler.drawLine(mitte - QPointF(7, -7), mitte + QPointF(7, -7));
        }
    }
    void mousePressEvent(QMouseEvent* ereignis) override
    {
        setFocus(Qt::MouseFocusReason);
        const QRectF ziel = Rechteck();
        if (ereignis->button() != Qt::LeftButton || !ziel.contains(ereignis->position()) || !klick)
            return;
        klick((ereignis->position() - ziel.topLeft()) / Massstab());
    }

private:
    QImage m_bild;
    std::optional<QPointF> m_kreuz;
};

// The slider over all frames, the marked stretch a band along its groove.
class Streckenregler final : public QSlider
{
public:
    explicit Streckenregler(QWidget* eltern)
        : QSlider(Qt::Horizontal, eltern)
    {
    }
    void Setze(Filmstrecke strecke)
    {
        m_strecke = strecke;
        update();
    }

protected:
    void paintEvent(QPaintEvent* ereignis) override
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect rinne =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect griff =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const int weg = rinne.width() - griff.width();
        const auto stelle = [&](int wert) {
            return rinne.x() + griff.width() / 2 +
                   QStyle::sliderPositionFromValue(minimum(), maximum(), wert, weg);
        };
        {
            QPainter maler(this);
            const int links = stelle(m_strecke.anfang);
            const int rechts = stelle(m_strecke.ende);
            maler.fillRect(QRect(links, rinne.center().y() - 4, std::max(2, rechts - links), 8),
                           palette().color(QPalette::Highlight));
        }
        QSlider::paintEvent(ereignis);
    }

private:
    Filmstrecke m_strecke;
};

} // namespace

Videofenster::Videofenster(Hauptfenster& fenster, Fotomessung& messung, Messreihenstand& stand,
                           QWidget* eltern)
    : QWidget(eltern, Qt::Window)
    , m_fenster(fenster)
    , m_messung(&messung)
    , m_stand(stand)
{
    setWindowTitle(QCoreApplication::translate("Video", "Video"));
    setObjectName(QStringLiteral("video"));
    auto* flaeche = new Filmflaeche(this);
    flaeche->klick = [this](QPointF punkt) { SetzePunkt(m_aktuell, punkt); };
    m_bild = flaeche;
    m_regler = new Streckenregler(this);
    m_regler->setObjectName(QStringLiteral("regler"));
    m_regler->setAccessibleName(QCoreApplication::translate("Video", "Bild"));
    m_regler->setPageStep(10);
    m_zeile = new QLabel(this);
    m_zeile->setObjectName(QStringLiteral("zeile"));
    m_fehlt = new QLabel(this);
    m_fehlt->setObjectName(QStringLiteral("fehlt"));
    m_fehlt->setWordWrap(true);
    m_punktzeile = new QLabel(this);
    m_punktzeile->setObjectName(QStringLiteral("punktzeile"));
    m_punktzeile->setWordWrap(true);
    for (QLabel* zeile : {m_zeile, m_fehlt, m_punktzeile})
        zeile->setTextFormat(Qt::PlainText);

    auto* anfang = new QPushButton(QCoreApplication::translate("Video", "&Anfang hier"), this);
    anfang->setObjectName(QStringLiteral("anfang"));
    auto* ende = new QPushButton(QCoreApplication::translate("Video", "&Ende hier"), this);
    ende->setObjectName(QStringLiteral("ende"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(anfang);
    knoepfe->addWidget(ende);
    knoepfe->addStretch();

    m_zeitlupe = new QSpinBox(this);
    m_zeitlupe->setObjectName(QStringLiteral("zeitlupe"));
    m_zeitlupe->setRange(1, 100);
    auto* zeitlupe = new QHBoxLayout;
    auto* zeitlupentext =
        new QLabel(QCoreApplication::translate("Video", "&Zeitlupe der Aufnahme: Faktor"), this);
    zeitlupentext->setBuddy(m_zeitlupe);
    zeitlupe->addWidget(zeitlupentext);
    zeitlupe->addWidget(m_zeitlupe);
    zeitlupe->addStretch();

    m_jedes = new QSpinBox(this);
    m_jedes->setObjectName(QStringLiteral("jedes"));
    m_jedes->setRange(1, 1);
    m_abstand = new QLabel(this);
    m_abstand->setObjectName(QStringLiteral("abstand"));
    auto* jedes = new QHBoxLayout;
    auto* jedestext = new QLabel(QCoreApplication::translate("Video", "Jedes &n-te Bild:"), this);
    jedestext->setBuddy(m_jedes);
    jedes->addWidget(jedestext);
    jedes->addWidget(m_jedes);
    jedes->addWidget(m_abstand);
    jedes->addStretch();

    m_uebernehmen = new QPushButton(
        QCoreApplication::translate("Video", "Als &Stroboskopbild übernehmen"), this);
    m_uebernehmen->setObjectName(QStringLiteral("uebernehmen"));

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(m_bild, 1);
    spalte->addWidget(m_regler);
    spalte->addWidget(m_zeile);
    spalte->addWidget(m_fehlt);
    spalte->addLayout(knoepfe);
    spalte->addLayout(zeitlupe);
    spalte->addWidget(m_punktzeile);
    spalte->addLayout(jedes);
    spalte->addWidget(m_uebernehmen);

    // The frame's keys wherever the focus is but in a number field.
    m_bild->installEventFilter(this);
    m_regler->installEventFilter(this);
    connect(m_regler, &QSlider::valueChanged, this, &Videofenster::Zeige);
    connect(anfang, &QPushButton::clicked, this, &Videofenster::MarkiereAnfang);
    connect(ende, &QPushButton::clicked, this, &Videofenster::MarkiereEnde);
    connect(m_zeitlupe, &QSpinBox::valueChanged, this, &Videofenster::Folgen);
    connect(m_jedes, &QSpinBox::valueChanged, this, &Videofenster::FolgeAbstand);
    connect(m_uebernehmen, &QPushButton::clicked, this, &Videofenster::Uebernehmen);
    resize(640, 600);
    Folgen();
}

Videofenster::~Videofenster() = default;

int Videofenster::bilder() const
{
    return m_film ? m_film->Bilder() : 0;
}

int Videofenster::faktor() const
{
    return m_zeitlupe->value();
}

int Videofenster::jedesNte() const
{
    return m_jedes->value();
}

double Videofenster::Zeit(int i) const
{
    return Aufnahmezeit(m_zeiten.value(i), faktor());
}

QWidget& Videofenster::Bildflaeche() const
{
    return *m_bild;
}

QPoint Videofenster::StelleVon(QPointF bildpunkt) const
{
    const auto& flaeche = static_cast<const Filmflaeche&>(*m_bild);
    return (flaeche.Rechteck().topLeft() + bildpunkt * flaeche.Massstab()).toPoint();
}

void Videofenster::SetzeFilm(std::unique_ptr<Film> film)
{
    m_film = std::move(film);
    m_vorrat.clear();
    m_punkte.clear();
    m_zeiten.clear();
    const int anzahl = bilder();
    m_zeiten.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        m_zeiten.append(m_film->Zeit(i));
    m_strecke = {0, std::max(0, anzahl - 1)};
    m_fehlt->setVisible(m_film && m_film->FehltAb() >= 0);
    if (m_film && m_film->FehltAb() >= 0)
        m_fehlt->setText(QCoreApplication::translate(
                             "Video", "Der Film bricht ab: Ab Bild %1 fehlen die Bilder.")
                             .arg(m_film->FehltAb() + 1));
    {
        const QSignalBlocker still(m_zeitlupe);
        m_zeitlupe->setValue(1);
    }
    {
        const QSignalBlocker still(m_jedes);
        m_jedes->setRange(1, std::max(1, anzahl));
        m_jedes->setValue(NaechstesN(m_zeiten, m_strecke, 1));
    }
    {
        const QSignalBlocker still(m_regler);
        m_regler->setRange(0, std::max(0, anzahl - 1));
        m_regler->setValue(0);
    }
    static_cast<Streckenregler*>(m_regler)->Setze(m_strecke);
    m_aktuell = -1;
    Zeige(0);
    m_bild->setFocus();
}

QImage Videofenster::Bild(int i)
{
    for (const auto& [nummer, bild] : m_vorrat)
        if (nummer == i)
            return bild;
    QImage bild = m_film ? m_film->Bild(i) : QImage();
    m_vorrat.emplace_back(i, bild);
    if (m_vorrat.size() > vorratsgroesse)
        m_vorrat.pop_front();
    return bild;
}

void Videofenster::Zeige(int i)
{
    if (!m_film || bilder() == 0)
        return;
    i = std::clamp(i, 0, bilder() - 1);
    m_aktuell = i;
    if (m_regler->value() != i) {
        const QSignalBlocker still(m_regler);
        m_regler->setValue(i);
    }
    const auto kreuz = m_punkte.contains(i) ? std::optional(m_punkte.value(i)) : std::nullopt;
    static_cast<Filmflaeche*>(m_bild)->Setze(Bild(i), kreuz);
    Folgen();
}

void Videofenster::MarkiereAnfang()
{
    m_strecke = MitAnfang(m_strecke, m_aktuell);
    static_cast<Streckenregler*>(m_regler)->Setze(m_strecke);
    Folgen();
}

void Videofenster::MarkiereEnde()
{
    m_strecke = MitEnde(m_strecke, m_aktuell);
    static_cast<Streckenregler*>(m_regler)->Setze(m_strecke);
    Folgen();
}

void Videofenster::SetzePunkt(int i, QPointF punkt)
{
    if (i < 0 || i >= bilder())
        return;
    m_punkte.insert(i, punkt);
    if (i == m_aktuell)
        Zeige(i);
    Folgen();
}

void Videofenster::EntfernePunkt(int i)
{
    if (m_punkte.remove(i) == 0)
        return;
    if (i == m_aktuell)
        Zeige(i);
    Folgen();
}

void Videofenster::Folgen()
{
    if (!m_film || bilder() == 0) {
        m_zeile->setText(QCoreApplication::translate("Video", "Kein Film geöffnet."));
        m_punktzeile->clear();
        m_uebernehmen->setEnabled(false);
        FolgeAbstand();
        return;
    }
    m_zeile->setText(QCoreApplication::translate("Video", "Bild %1 von %2 · t = %3 s")
                         .arg(m_aktuell + 1)
                         .arg(bilder())
                         .arg(Sekunden(Zeit(m_aktuell))));
    if (m_punkte.isEmpty())
        m_punktzeile->setText(QCoreApplication::translate(
            "Video", "Noch kein Bild mit Ball: Klicken Sie im Bild auf den Ball."));
    else if (m_punkte.size() == 1)
        m_punktzeile->setText(QCoreApplication::translate("Video", "1 Bild mit Ball (t = %1 s)")
                                  .arg(Sekunden(Zeit(m_punkte.firstKey()))));
    else
        m_punktzeile->setText(
            QCoreApplication::translate("Video", "%1 Bilder mit Ball (t = %2 s bis %3 s)")
                .arg(m_punkte.size())
                .arg(Sekunden(Zeit(m_punkte.firstKey())), Sekunden(Zeit(m_punkte.lastKey()))));
    m_uebernehmen->setEnabled(!m_punkte.isEmpty());
    FolgeAbstand();
}

void Videofenster::FolgeAbstand()
{
    m_abstand->setText(QCoreApplication::translate("Video", "= %1 s")
                           .arg(Sekunden(Bildabstand(m_zeiten, m_strecke, faktor(), jedesNte()))));
}

bool Videofenster::Taste(int taste)
{
    switch (taste) {
    case Qt::Key_Left:
        Zeige(m_aktuell - 1);
        return true;
    case Qt::Key_Right:
        Zeige(m_aktuell + 1);
        return true;
    case Qt::Key_PageUp:
        Zeige(m_aktuell - 10);
        return true;
    case Qt::Key_PageDown:
        Zeige(m_aktuell + 10);
        return true;
    case Qt::Key_Home:
        Zeige(0);
        return true;
    case Qt::Key_End:
        Zeige(bilder() - 1);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        EntfernePunkt(m_aktuell);
        return true;
    default:
        return false;
    }
}

void Videofenster::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->modifiers() == Qt::NoModifier && Taste(ereignis->key()))
        return;
    QWidget::keyPressEvent(ereignis);
}

bool Videofenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->modifiers() == Qt::NoModifier && Taste(taste->key()))
            return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

namespace {

Pixelbild Pixelwerte(const QImage& bild)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    Pixelbild p{rgb.width(), rgb.height(), {}};
    p.pixel.resize(qsizetype(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const ::Pixel*>(rgb.constScanLine(y));
        std::copy(zeile, zeile + rgb.width(), p.pixel.begin() + qsizetype(y) * rgb.width());
    }
    return p;
}

QImage Ausgabebild(const Pixelbild& p)
{
    QImage bild(p.breite, p.hoehe, QImage::Format_RGB32);
    for (int y = 0; y < p.hoehe; ++y)
        std::copy(p.pixel.begin() + qsizetype(y) * p.breite,
                  p.pixel.begin() + qsizetype(y + 1) * p.breite,
                  reinterpret_cast<::Pixel*>(bild.scanLine(y)));
    return bild;
}

// Frames for the background: a median of more frames costs memory, not accuracy.
int Hintergrundbilder(QSize bild)
{
    const qint64 pixel = std::max<qint64>(1, qint64(bild.width()) * bild.height());
    return int(std::clamp<qint64>(qint64(40'000'000) / pixel, 3, 9));
}

} // namespace

void Videofenster::Uebernehmen()
{
    const QString titel = QCoreApplication::translate("Video", "Als Stroboskopbild übernehmen");
    if (!m_film || !m_messung)
        return;
    QList<int> genommen;
    for (int i : JedesNte(m_strecke, jedesNte()))
        if (m_punkte.contains(i))
            genommen.append(i);
    if (genommen.isEmpty()) {
        ZeigeFehler(titel, QCoreApplication::translate(
                               "Video",
                               "Keins der Bilder, die genommen werden (jedes %1. Bild von Bild %2 "
                               "an), hat einen Punkt auf dem Ball.")
                               .arg(jedesNte())
                               .arg(m_strecke.anfang + 1));
        return;
    }
    const QImage erstes = Bild(m_strecke.anfang);
    QList<Pixelbild> grundbilder;
    for (int i : Verteilt(m_strecke, Hintergrundbilder(erstes.size())))
        grundbilder.append(Pixelwerte(Bild(i)));
    const Pixelbild grund = Hintergrund(grundbilder);
    grundbilder.clear();
    if (grund.pixel.isEmpty()) {
        ZeigeFehler(titel, QCoreApplication::translate(
                               "Video", "Die Bilder des Films lassen sich nicht alle dekodieren."));
        return;
    }
    Pixelbild strobo = grund;
    const double radius = Ballradius(grund.breite, grund.hoehe);
    QList<QPointF> punkte;
    QList<double> zeiten;
    for (int i : genommen) {
        LegeBallAuf(strobo, Pixelwerte(Bild(i)), grund, m_punkte.value(i), radius);
        punkte.append(m_punkte.value(i));
        zeiten.append(Zeit(i) - Zeit(genommen.first()));
    }
    const QSize groesse(grund.breite, grund.hoehe);
    m_messung->SetzeFoto(Ausgabebild(strobo));
    // Measured as the photo's points are: with the photo's scale, once one is set.
    m_stand.SetzeFotopunkte(
        punkte, zeiten,
        [&f = m_fenster, messung = m_messung, groesse](const QList<QPointF>& fotopunkte) {
            const Fensterstand s = f.Stand();
            const double faktor =
                Fotofaktor(groesse, s.bildgroesse,
                           messung ? messung->cmJeFotopixel() : std::nullopt, s.werte.yMax);
            const Bildausschnitt ausschnitt{s.welt.Links, s.welt.Rechts, s.welt.Oben, s.welt.Unten,
                                            s.bildgroesse};
            QList<QPointF> welt;
            welt.reserve(fotopunkte.size());
            for (const QPointF& p : fotopunkte)
                welt.append(FotoZuWelt(p, faktor, ausschnitt));
            return welt;
        });
}
