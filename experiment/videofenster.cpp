// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/videofenster.h"

#include "experiment/ballverfolgung.h"
#include "experiment/filmflaeche.h"
#include "experiment/fotomessung.h"
#include "experiment/streckenregler.h"
#include "experiment/stroboskopfilm.h"
#include "experiment/videomodul.h"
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
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// Steps through a film frame by frame, collects the ball's points by click or by tracking, and
// hands those of every n-th frame on as a measured series with a composite picture. Slider and
// keys meet in Zeige, which makes a frame current and ends in Folgen, where labels and buttons are
// set from the state. Bild serves frames from a small store and decodes the rest. Ballverfolgung
// works on the same film, so Bild decodes nothing while it runs, and the film may be replaced only
// after StoppeVerfolgung.
QString Sekunden(double t)
{
    return QLocale().toString(t, 'f', 3);
}

// Frames kept decoded: enough to step back and forth without decoding again, bounded by
// their bytes, since a frame of the largest film alone takes 256 MiB; the frame decoded last
// always stays.
constexpr std::size_t vorratsbilder = 12;
// At 4 bytes a pixel a frame of 1920 × 1080 takes 8,294,400 bytes, so twelve of them (99,532,800)
// just fit into these 100,663,296; with larger frames the bytes set the limit, not the count.
constexpr qint64 vorratsbytes = qint64(96) << 20;

} // namespace

// The slider, spin boxes and buttons are connected only after they are set up, so setting their
// ranges calls no slot. The closing Folgen puts the window into its state without a film.
Videofenster::Videofenster(Hauptfenster& fenster, Fotomessung& messung, Messreihenstand& stand,
                           QWidget* eltern)
    : QWidget(eltern, Qt::Window)
    , m_fenster(fenster)
    , m_messung(&messung)
    , m_stand(stand)
{
    setWindowTitle(QCoreApplication::translate("Video", "Video"));
    setObjectName(QStringLiteral("video"));
    m_verfolgung = new Ballverfolgung(this);
    connect(m_verfolgung, &Ballverfolgung::gefunden, this, &Videofenster::Gefunden);
    connect(m_verfolgung, &Ballverfolgung::beendet, this, &Videofenster::Verfolgt);
    m_bild = new Filmflaeche(this);
    // A click has two meanings: after WaehleBall it starts the tracking from the frame shown,
    // otherwise it sets that frame's point by hand.
    m_bild->klick = [this](QPointF punkt) {
        if (m_waehlen)
            VerfolgeAb(m_aktuell, punkt);
        else
            SetzePunkt(m_aktuell, punkt);
    };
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
    m_verfolgen = new QPushButton(QCoreApplication::translate("Video", "Ball &verfolgen"), this);
    m_verfolgen->setObjectName(QStringLiteral("verfolgen"));
    auto* verfolgen = new QHBoxLayout;
    verfolgen->addWidget(m_verfolgen);
    verfolgen->addStretch();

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
    // Only 1 is possible until SetzeFilm widens the range to the number of frames.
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
    spalte->addLayout(verfolgen);
    spalte->addWidget(m_punktzeile);
    spalte->addLayout(jedes);
    spalte->addWidget(m_uebernehmen);

    // The frame's keys wherever the focus is but in a number field.
    m_bild->installEventFilter(this);
    // The filter sees a key before the slider does. QSlider itself would raise its value on Page
    // Up, where Taste goes back ten frames.
    m_regler->installEventFilter(this);
    connect(m_regler, &QSlider::valueChanged, this, &Videofenster::Zeige);
    connect(anfang, &QPushButton::clicked, this, &Videofenster::MarkiereAnfang);
    connect(ende, &QPushButton::clicked, this, &Videofenster::MarkiereEnde);
    connect(m_zeitlupe, &QSpinBox::valueChanged, this, &Videofenster::Folgen);
    connect(m_jedes, &QSpinBox::valueChanged, this, &Videofenster::FolgeAbstand);
    connect(m_uebernehmen, &QPushButton::clicked, this, &Videofenster::Uebernehmen);
    connect(m_verfolgen, &QPushButton::clicked, this, &Videofenster::WaehleBall);
    resize(640, 600);
    Folgen();
}

// The follower must stop while m_film and the labels still exist: its thread decodes through the
// film, and StoppeVerfolgung ends in Folgen, which writes to the labels.
Videofenster::~Videofenster()
{
    StoppeVerfolgung();
}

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

// A film time of 0.8 s at factor 8 gives 0.1 s. For an index outside the list QList::value gives
// 0.0 instead of failing.
double Videofenster::Zeit(int i) const
{
    return Aufnahmezeit(m_zeiten.value(i), faktor());
}

QWidget& Videofenster::Bildflaeche() const
{
    return *m_bild;
}

// With the picture's corner at (10, 20) and a scale of 0.5, the frame's point (100, 40) lies at
// (60, 40) on the widget.
QPoint Videofenster::StelleVon(QPointF bildpunkt) const
{
    return (m_bild->Rechteck().topLeft() + bildpunkt * m_bild->Massstab()).toPoint();
}

void Videofenster::SetzeFilm(std::unique_ptr<Film> film)
{
    // This must come before m_film is assigned, which deletes the old film the thread may still be
    // decoding through.
    StoppeVerfolgung();
    m_waehlen = false;
    m_film = std::move(film);
    m_vorrat.clear();
    m_punkte.clear();
    m_zeiten.clear();
    const int anzahl = bilder();
    m_zeiten.reserve(anzahl);
    // The times are copied up front, so labels and spacing need not ask the film for them while
    // the follower uses it.
    for (int i = 0; i < anzahl; ++i)
        m_zeiten.append(m_film->Zeit(i));
    m_strecke = {0, std::max(0, anzahl - 1)};
    // FehltAb is negative when no frame is missing. Otherwise it is an index counted from 0, so 41
    // is shown as frame 42.
    m_fehlt->setVisible(m_film && m_film->FehltAb() >= 0);
    if (m_film && m_film->FehltAb() >= 0)
        m_fehlt->setText(QCoreApplication::translate(
                             "Video", "Der Film bricht ab: Ab Bild %1 fehlen die Bilder.")
                             .arg(m_film->FehltAb() + 1));
    {
        // The three controls are set with their signals blocked, since their slots would run while
        // m_aktuell still belongs to the old film.
        const QSignalBlocker still(m_zeitlupe);
        m_zeitlupe->setValue(1);
    }
    {
        const QSignalBlocker still(m_jedes);
        // The range comes before the value, which would otherwise be clamped to the old film's
        // range.
        m_jedes->setRange(1, std::max(1, anzahl));
        m_jedes->setValue(NaechstesN(m_zeiten, m_strecke, 1));
    }
    {
        const QSignalBlocker still(m_regler);
        m_regler->setRange(0, std::max(0, anzahl - 1));
        m_regler->setValue(0);
    }
    m_regler->Setze(m_strecke);
    m_aktuell = -1;
    Zeige(0);
    m_bild->setFocus();
}

// Returns frame i from the store, or decodes it and keeps it at the back. A hit does not move its
// entry, so the frame decoded first is dropped first. The image is null without a film, and also
// for a frame not kept while the follower runs. A null image from the film is stored too and
// returned again without a new attempt.
QImage Videofenster::Bild(int i)
{
    for (const auto& [nummer, bild] : m_vorrat)
        if (nummer == i)
            return bild;
    // The follower decodes through the film while it runs.
    if (m_verfolgung->laeuft())
        return {};
    const auto bytes = [this] {
        qint64 summe = 0;
        for (const auto& eintrag : m_vorrat)
            summe += eintrag.second.sizeInBytes();
        return summe;
    };
    // Room for the new frame before it is decoded, taking it to be as large as the last.
    const qint64 neu = m_vorrat.empty() ? 0 : m_vorrat.back().second.sizeInBytes();
    // With frames of 30,000,000 bytes and three kept, a fourth would make 120,000,000, so one is
    // dropped and the new frame brings the sum back to 90,000,000. A frame larger than the whole
    // limit empties the store and is then kept alone.
    while (!m_vorrat.empty() && (m_vorrat.size() >= vorratsbilder || bytes() + neu > vorratsbytes))
        m_vorrat.pop_front();
    QImage bild = m_film ? m_film->Bild(i) : QImage();
    // QImage shares its pixels between copies, so the stored and the returned image take the
    // memory of one.
    m_vorrat.emplace_back(i, bild);
    return bild;
}

// Makes frame i current and refreshes the window. With a film loaded an index outside it is
// clamped: Page Up at frame index 3 asks for -7 and lands on 0.
void Videofenster::Zeige(int i)
{
    if (!m_film || bilder() == 0)
        return;
    i = std::clamp(i, 0, bilder() - 1);
    m_aktuell = i;
    // The slider's valueChanged leads back here, so it is blocked to keep the frame from being
    // shown twice.
    if (m_regler->value() != i) {
        const QSignalBlocker still(m_regler);
        m_regler->setValue(i);
    }
    const auto kreuz = m_punkte.contains(i) ? std::optional(m_punkte.value(i)) : std::nullopt;
    // If the frame is not kept while the follower runs, the old picture stays although slider and
    // labels already name frame i; Verfolgt calls Zeige again at the end to catch up.
    const bool behalten =
        std::ranges::any_of(m_vorrat, [i](const auto& eintrag) { return eintrag.first == i; });
    // While the follower decodes through the film, only a frame kept is shown anew.
    if (behalten || !m_verfolgung->laeuft()) {
        // A frame not kept is decoded with the one shown let go: a large film's frames are then
        // not held twice.
        if (!behalten)
            m_bild->Setze({}, std::nullopt);
        m_bild->Setze(Bild(i), kreuz);
    }
    Folgen();
}

// Moves only the mark: points already set stay in m_punkte, whatever the new stretch. Folgen is
// needed because the spacing shown depends on the stretch.
void Videofenster::MarkiereAnfang()
{
    m_strecke = MitAnfang(m_strecke, m_aktuell);
    m_regler->Setze(m_strecke);
    Folgen();
}

void Videofenster::MarkiereEnde()
{
    m_strecke = MitEnde(m_strecke, m_aktuell);
    m_regler->Setze(m_strecke);
    Folgen();
}

// An index outside the film is ignored, and a second point for a frame replaces the first. Only
// the current frame needs Zeige, to redraw its cross.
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
    // QMap::remove gives the number of entries removed, so a frame without a point ends here with
    // nothing to refresh.
    if (m_punkte.remove(i) == 0)
        return;
    if (i == m_aktuell)
        Zeige(i);
    Folgen();
}

// Sets labels and buttons from the state alone and changes none of it, so a further call only
// repeats the work. A method that changes the points, the stretch or the picking mode must reach
// it afterwards, or the window shows old values.
void Videofenster::Folgen()
{
    if (!m_film || bilder() == 0) {
        m_zeile->setText(QCoreApplication::translate("Video", "Kein Film geöffnet."));
        m_punktzeile->clear();
        m_uebernehmen->setEnabled(false);
        m_verfolgen->setEnabled(false);
        FolgeAbstand();
        return;
    }
    m_zeile->setText(QCoreApplication::translate("Video", "Bild %1 von %2 · t = %3 s")
                         .arg(m_aktuell + 1)
                         .arg(bilder())
                         .arg(Sekunden(Zeit(m_aktuell))));
    // Tracking cannot be started a second time while the film is in use by the first.
    m_verfolgen->setEnabled(!m_verfolgung->laeuft());
    // The request to click wins over the count of points. QMap is sorted by frame, so firstKey and
    // lastKey are the earliest and latest frames with a ball, in whatever order they were clicked.
    if (m_waehlen)
        m_punktzeile->setText(QCoreApplication::translate("Video", "Klicken Sie auf den Ball."));
    else if (m_punkte.isEmpty())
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

// Kept apart from Folgen because a new n changes this label alone. It also runs without a film,
// when m_zeiten is empty.
void Videofenster::FolgeAbstand()
{
    m_abstand->setText(QCoreApplication::translate("Video", "= %1 s")
                           .arg(Sekunden(Bildabstand(m_zeiten, m_strecke, faktor(), jedesNte()))));
}

// Returns true when the key is used up, which tells keyPressEvent and eventFilter not to pass it
// on. The steps may lead past either end of the film, since Zeige clamps them.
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
    case Qt::Key_Escape:
        // Escape is used up only while a click on the ball is awaited; otherwise it goes on to
        // Qt's own handling.
        if (!m_waehlen)
            return false;
        m_waehlen = false;
        Folgen();
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        EntfernePunkt(m_aktuell);
        return true;
    default:
        return false;
    }
}

// Ends tracking and picking, but leaves the film, its stretch and its points as they are.
void Videofenster::closeEvent(QCloseEvent* ereignis)
{
    StoppeVerfolgung();
    m_waehlen = false;
    Folgen();
    QWidget::closeEvent(ereignis);
}

void Videofenster::keyPressEvent(QKeyEvent* ereignis)
{
    // A key with a modifier, such as Ctrl+Home, is not taken here but passed on to QWidget.
    if (ereignis->modifiers() == Qt::NoModifier && Taste(ereignis->key()))
        return;
    QWidget::keyPressEvent(ereignis);
}

// Returning true keeps the key from the watched widget, here the picture or the slider. The number
// fields are not watched and keep their editing keys.
bool Videofenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->modifiers() == Qt::NoModifier && Taste(taste->key()))
            return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Picks the frames, builds the picture, then hands over picture and points. Each failure returns
// before SetzeFoto, so the photo and the series stay as they were.
void Videofenster::Uebernehmen()
{
    const QString titel = QCoreApplication::translate("Video", "Als Stroboskopbild übernehmen");
    if (!m_film || !m_messung)
        return;
    QList<int> genommen;
    // If JedesNte gives 10, 15 and 20 and only 10 and 20 have a point, then 10 and 20 are taken.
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
    // The frames are fetched through Bild, so those still in the store are not decoded again.
    const QImage strobo =
        Stroboskopbild([this](int i) { return Bild(i); }, m_strecke, genommen, m_punkte);
    if (strobo.isNull()) {
        ZeigeFehler(titel, QCoreApplication::translate(
                               "Video", "Die Bilder des Films lassen sich nicht alle dekodieren."));
        return;
    }
    QList<QPointF> punkte;
    QList<double> zeiten;
    for (int i : genommen) {
        punkte.append(m_punkte.value(i));
        // Times count from the first frame taken: 0.40, 0.44 and 0.48 s become 0, 0.04 and 0.08 s.
        // The list is not empty here, so first() is valid.
        zeiten.append(Zeit(i) - Zeit(genommen.first()));
    }
    const QSize groesse = strobo.size();
    m_messung->SetzeFoto(strobo);
    // Measured as the photo's points are: with the photo's scale, once one is set.
    m_stand.SetzeFotopunkte(
        punkte, zeiten,
        [&f = m_fenster, messung = m_messung, groesse](const QList<QPointF>& fotopunkte) {
            // View and scale are read at each call, so a later change of either enters the next
            // conversion. The function holds nothing of this window and can outlive it, but the
            // main window must outlive the function. messung is a QPointer, so once the
            // measurement is deleted no scale is passed.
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

bool Videofenster::verfolgt() const
{
    return m_verfolgung->laeuft();
}

void Videofenster::WaehleBall()
{
    if (!m_film || bilder() == 0 || m_verfolgung->laeuft())
        return;
    m_waehlen = true;
    // With the focus on the picture, Escape reaches Taste through eventFilter and can cancel the
    // picking.
    m_bild->setFocus();
    Folgen();
}

void Videofenster::VerfolgeAb(int bild, QPointF ball)
{
    // Picking ends whether or not the tracking can start, so after a refusal a click sets a point
    // by hand again.
    m_waehlen = false;
    const QString titel = QCoreApplication::translate("Video", "Ball verfolgen");
    if (!m_film || bild < 0 || bild >= bilder() || m_verfolgung->laeuft()) {
        Folgen();
        return;
    }
    QString grund;
    Videomodul* modul = LadeVideomodul(grund);
    if (!modul) {
        Folgen();
        ZeigeFehler(titel, grund);
        return;
    }
    // A start behind the stretch is allowed: frame 50 with the stretch ending at 40 gives 50, so
    // just that one frame is followed.
    const int ende = std::max(bild, m_strecke.ende);
    m_verfolgtAb = bild;
    // Following frames 10 to 40 gives a maximum of 31; Gefunden then reports frame 10 as 1 and
    // frame 40 as 31.
    m_fortschritt = new QProgressDialog(
        QCoreApplication::translate("Video", "Der Ball wird von Bild %1 bis Bild %2 verfolgt.")
            .arg(bild + 1)
            .arg(ende + 1),
        QCoreApplication::translate("Video", "Abbrechen"), 0, ende - bild + 1, this);
    m_fortschritt->setObjectName(QStringLiteral("fortschritt"));
    m_fortschritt->setWindowTitle(titel);
    m_fortschritt->setWindowModality(Qt::WindowModal);
    // With Qt's defaults the dialog would reset and hide itself at the last frame, before the
    // follower has reported its end.
    m_fortschritt->setAutoClose(false);
    m_fortschritt->setAutoReset(false);
    m_fortschritt->setMinimumDuration(0);
    // Cancelling only stops the thread; its end closes the dialog.
    connect(m_fortschritt, &QProgressDialog::canceled, m_verfolgung, &Ballverfolgung::Abbrechen);
    // The film is passed by reference and used by the follower from here on, so m_film must stay
    // in place until StoppeVerfolgung.
    m_verfolgung->Starte(*modul, *m_film, bild, ende, ball);
    m_fortschritt->setValue(0);
    m_fortschritt->show();
    // Only now does the follower run, so the button for tracking is updated after the start.
    Folgen();
}

// Takes over one point while the tracking goes on, replacing any point set by hand in that frame.
void Videofenster::Gefunden(int i, QPointF punkt)
{
    m_punkte.insert(i, punkt);
    // For a modal dialog setValue also handles pending events, so other slots can run inside this
    // call.
    if (m_fortschritt)
        m_fortschritt->setValue(std::min(i - m_verfolgtAb + 1, m_fortschritt->maximum()));
    if (i == m_aktuell)
        Zeige(i);
    Folgen();
}

void Videofenster::Verfolgt(bool keiner, bool zuGross, bool abgebrochen)
{
    // Stopped first, because Zeige would not decode a frame that is not kept while the follower
    // still runs.
    StoppeVerfolgung();
    Zeige(m_aktuell);
    // Frames that are too large are reported before a ball not found. Nothing is shown when the
    // user cancelled before a point was found.
    if (zuGross)
        ZeigeFehler(QCoreApplication::translate("Video", "Ball verfolgen"),
                    QCoreApplication::translate("Video",
                                                "Die Bilder dieses Films sind zu groß, um den Ball "
                                                "darin zu verfolgen. Setzen Sie die Punkte von "
                                                "Hand."));
    else if (keiner && !abgebrochen)
        ZeigeFehler(QCoreApplication::translate("Video", "Ball verfolgen"),
                    QCoreApplication::translate(
                        "Video", "An dieser Stelle ist kein Ball zu erkennen, der sich bewegt."));
}

// Also called when nothing runs, as by SetzeFilm for the first film; the dialog pointer is then
// null.
void Videofenster::StoppeVerfolgung()
{
    m_verfolgung->Stoppe();
    if (m_fortschritt) {
        // Hidden at once but deleted later, since this can be reached from within the dialog's own
        // setValue. The QPointer turns null when the deletion happens.
        m_fortschritt->hide();
        m_fortschritt->deleteLater();
    }
    if (m_film)
        Folgen();
}
