// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/anpassungsfenster.h"

#include "hilfsmittel/meldung.h"
#include "modell/luftanpassung.h"
#include "modell/messreihenstand.h"
#include "modell/wertebereiche.h"
#include "schnittstelle/hauptfenster.h"
#include "unterricht/nebenfenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Enough pieces that the path looks smooth at any picture height.
constexpr int bahnstuecke = 400;

// The fit's time starts with the series' first point, so its speed and angle are those of
// the throw there, wherever the clock of the measurement stood.
Messreihe AbErsterZeit(Messreihe reihe)
{
    if (!reihe.isEmpty()) {
        // Copied before the loop, whose first step turns the first point's own time into 0. Times
        // of 2.0, 2.1 and 2.2 become 0, 0.1 and 0.2.
        const double anfang = reihe.constFirst().t;
        for (Messpunkt& p : reihe)
            p.t -= anfang;
    }
    return reihe;
}

// Samples the fitted model from time 0 to the last point's time, so the series must begin at 0 and
// must not be empty. Both ends are included, which makes one point more than there are pieces. The
// product is taken first and in floating point: with an end of 0.8, step 200 of 400 gives 0.4.
QList<QPointF> Bahn(const Anpassung& a, const Messreihe& reihe)
{
    QList<QPointF> bahn;
    const double ende = reihe.constLast().t;
    for (int i = 0; i <= bahnstuecke; ++i) {
        const Messpunkt p = Modellort(a, ende * i / bahnstuecke);
        bahn.append({p.x, p.y});
    }
    return bahn;
}

} // namespace

// Qt::Window makes it a window of its own although it has a parent, which still deletes it if it
// is open at the end.
Anpassungsfenster::Anpassungsfenster(Hauptfenster& hauptfenster, Messreihenstand& stand)
    : QWidget(&hauptfenster.Fenster(), Qt::Window)
    , m_hauptfenster(hauptfenster)
    , m_stand(stand)
    , m_tabelle(new QTableWidget(0, 4, this))
    , m_meldung(new QLabel(this))
    , m_hinweis(new QLabel(this))
    , m_gMitbestimmen(new QCheckBox(tr("g mitbestimmen"), this))
    , m_luftMitbestimmen(new QCheckBox(tr("Luftwiderstand mitbestimmen"), this))
    , m_uebernehmen(new QPushButton(tr("Werte übernehmen"), this))
{
    setWindowTitle(tr("Anpassung"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_tabelle->setHorizontalHeaderLabels(Anpassungskoepfe());
    m_tabelle->verticalHeader()->hide();
    m_tabelle->horizontalHeader()->setStretchLastSection(true);
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->setAccessibleName(tr("Angepasste Werte"));
    m_meldung->setTextFormat(Qt::PlainText);
    m_meldung->setWordWrap(true);
    m_hinweis->setTextFormat(Qt::PlainText);
    m_hinweis->setWordWrap(true);
    // All rows in view, none to scroll to: the window grows with them instead.
    m_tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the table's size hint follow its rows; Passe relies on this when it sets the window's
    // height.
    m_tabelle->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_gMitbestimmen);
    knoepfe->addWidget(m_luftMitbestimmen);
    knoepfe->addStretch();
    knoepfe->addWidget(m_uebernehmen);
    auto* ordnung = new QVBoxLayout(this);
    ordnung->addWidget(m_meldung);
    ordnung->addWidget(m_tabelle);
    ordnung->addWidget(m_hinweis);
    ordnung->addLayout(knoepfe);

    KopiereGanz(*m_tabelle, tr("Anpassung kopieren"), [this] { Kopieren(); });

    connect(m_gMitbestimmen, &QCheckBox::toggled, this, &Anpassungsfenster::Passe);
    connect(m_luftMitbestimmen, &QCheckBox::toggled, this, &Anpassungsfenster::Passe);
    connect(m_uebernehmen, &QPushButton::clicked, this, &Anpassungsfenster::Uebernehmen);
    connect(&m_stand, &Messreihenstand::geaendert, this, &Anpassungsfenster::Passe);
    // The model falls with the world's gravity, unless the fit finds its own, and the drag
    // is offered while the world has air.
    connect(&m_hauptfenster, &Hauptfenster::werteGeaendert, this, [this] {
        // Speed and angle do not enter the fit, so a change of these alone, as Uebernehmen makes
        // one, does not start it again.
        const Fensterstand stand = m_hauptfenster.Stand();
        if (stand.werte.g != m_g || Widerstand(stand.umgebung) != m_k)
            Passe();
    });
    // Before resize, as the height depends on the rows filled here; Passe itself leaves the size
    // alone while the window is hidden.
    Passe();
    resize(460, sizeHint().height());
}

// Fits the series anew and brings everything shown into line with the result: table, messages,
// button, and the model's path in the shared stand. It runs at a change of the series, of either
// tick, or of the world's gravity or drag.
void Anpassungsfenster::Passe()
{
    const Messreihe reihe = AbErsterZeit(m_stand.reihe());
    const Fensterstand stand = m_hauptfenster.Stand();
    // Remembered for the comparison in the constructor's connection, which would otherwise fit
    // again at every change of a field.
    m_g = stand.werte.g;
    m_k = Widerstand(stand.umgebung);
    // Always there, so the window does not change its shape; it needs air to fit.
    m_luftMitbestimmen->setEnabled(m_k > 0);
    m_luftMitbestimmen->setToolTip(
        m_k > 0 ? QString() : tr("Erst unter „Umgebung …“ im Menü des Bildes eine Luft wählen."));
    // The tick can stay set after the world has lost its air, since disabling a box does not clear
    // it; so the drag is asked for as well.
    const bool mitLuft = m_k > 0 && m_luftMitbestimmen->isChecked();
    // The drag is fitted with the world's g.
    m_gMitbestimmen->setEnabled(!mitLuft);
    QString luftfehler;
    QStringList hinweise;
    QList<QPointF> bahn;
    if (mitLuft) {
        const Luftanpassung luft = PasseLuftwiderstandAn(reihe, m_g);
        luftfehler = luft.fehler;
        if (luft.fehler.isEmpty() && luft.ohneWiderstand)
            hinweise << tr("Die Messreihe zeigt keinen messbaren Luftwiderstand.");
        m_anpassung = AlsAnpassung(luft, reihe, m_g);
        // Only marks the fit as failed, so that gelungen becomes false below; the message shown is
        // then luftfehler, not the one for this value.
        if (!luftfehler.isEmpty())
            m_anpassung.fehler = Anpassungsfehler::singulaer;
        else if (!reihe.isEmpty())
            bahn = Luftbahnpunkte(luft.werte, m_g, reihe.constLast().t, bahnstuecke);
    } else {
        m_anpassung = PasseModellAn(reihe, {double(m_g), m_gMitbestimmen->isChecked()});
        // Bahn reads the last point, which an empty series does not have.
        if (!reihe.isEmpty())
            bahn = Bahn(m_anpassung, reihe);
    }
    const QList<Anpassungszeile> zeilen = Anpassungszeilen(m_anpassung);
    // An empty series counts as a failure whatever the fit reports, so the table, the button and
    // the copy depend on this one answer.
    const bool gelungen = !reihe.isEmpty() && m_anpassung.fehler == Anpassungsfehler::keiner;
    // With no rows the old items are gone too, so numbers of an earlier fit cannot stay beside an
    // error.
    m_tabelle->setRowCount(gelungen ? int(zeilen.size()) : 0);
    for (int i = 0; gelungen && i < zeilen.size(); ++i) {
        const Anpassungszeile& z = zeilen.at(i);
        const QStringList zellen{z.groesse, z.wert, z.unsicherheit, z.einheit};
        for (int s = 0; s < zellen.size(); ++s) {
            auto* zelle = new QTableWidgetItem(zellen.at(s));
            // Value and uncertainty, set to the right like numbers; quantity and unit keep the
            // default.
            if (s == 1 || s == 2)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item from here on and deletes the one it replaces.
            m_tabelle->setItem(i, s, zelle);
        }
    }
    m_tabelle->resizeColumnsToContents();
    // The first case that holds wins: no series, then the drag fit's own text, then the general
    // message for the error.
    m_meldung->setText(reihe.isEmpty()         ? tr("Es ist keine Messreihe geladen.")
                       : !luftfehler.isEmpty() ? luftfehler
                                               : Anpassungsmeldung(m_anpassung.fehler));
    m_meldung->setVisible(!gelungen);
    if (gelungen && FolgtSchlecht(m_anpassung, reihe))
        hinweise << tr("Die Punkte folgen dem Modell schlecht.");
    m_hinweis->setText(gelungen ? hinweise.join(QLatin1Char('\n')) : QString());
    m_hinweis->setVisible(!m_hinweis->text().isEmpty());
    // Emptied after a failed fit, so an interval of an earlier series is never taken over.
    m_blitzabstand = gelungen ? GleicherAbstand(reihe) : std::nullopt;
    QString tipp = m_blitzabstand ? tr("Übernimmt Geschwindigkeit, Winkel und Blitzabstand.")
                                  : tr("Übernimmt Geschwindigkeit und Winkel.");
    // A fitted g becomes the world's own.
    if (gelungen && m_anpassung.gMitbestimmt)
        tipp += QLatin1Char(' ') +
                tr("Dazu wird das angepasste g, gerundet, die Fallbeschleunigung der Umgebung.");
    m_uebernehmen->setToolTip(tipp);
    m_uebernehmen->setEnabled(gelungen);
    // As tall as its rows.
    m_tabelle->updateGeometry();
    // The width stays as the user left it; only the height follows the rows and messages.
    if (isVisible())
        resize(width(), sizeHint().height());
    // A failed fit clears the path and the residuals of the one before; without a series nothing
    // is sent.
    if (gelungen)
        m_stand.SetzeModell(bahn, m_anpassung.abstaende);
    else if (!reihe.isEmpty())
        m_stand.SetzeModell({}, {});
}

// Checks everything before it writes anything, so a value the fields cannot take leaves the main
// window as it was.
void Anpassungsfenster::Uebernehmen()
{
    const Uebernahmewerte werte = Uebernahme(m_anpassung);
    if (const QString hindernis = Uebernahmehindernis(werte); !hindernis.isEmpty()) {
        ZeigeFehler(tr("Werte übernehmen"), hindernis);
        return;
    }
    // Every entry starts empty; only those set below carry a value.
    std::array<std::optional<std::int32_t>, einstellungen> neu{};
    neu[std::size_t(Einstellung::vgleichf)] = std::int32_t(werte.geschwindigkeit);
    neu[std::size_t(Einstellung::Winkel)] = std::int32_t(werte.winkel);
    // Where the series was taken at a steady step the field takes, the marks then fall on
    // every one of its points.
    if (m_blitzabstand)
        neu[std::size_t(Einstellung::dt)] = *m_blitzabstand;
    if (werte.g) {
        // Changes g in a copy of the current surroundings, so the rest of them is passed back as
        // it was. The field values are gathered before this call, because a new g can lead through
        // werteGeaendert to Passe, which replaces m_anpassung and m_blitzabstand.
        Umgebung umgebung = m_hauptfenster.Stand().umgebung;
        umgebung.g = int(*werte.g);
        m_hauptfenster.SetzeUmgebung(umgebung);
    }
    m_hauptfenster.SetzeWerte(neu, std::nullopt);
}

// Rows are there only after a successful fit; without them the clipboard keeps what it held.
void Anpassungsfenster::Kopieren() const
{
    if (m_tabelle->rowCount() > 0)
        QApplication::clipboard()->setText(AnpassungText(m_anpassung));
}

void ZeigeAnpassung(Hauptfenster& hauptfenster, Messreihenstand& stand)
{
    // Becomes null by itself when the window is deleted on closing, so the next call can make a
    // new one.
    static QPointer<Anpassungsfenster> offen;
    ZeigeEinmal(offen, hauptfenster, [&] { return new Anpassungsfenster(hauptfenster, stand); });
}
