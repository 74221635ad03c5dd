// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/kennwertfenster.h"

#include "modell/messwerte.h"
#include "schnittstelle/hauptfenster.h"
#include "unterricht/nebenfenster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

// Shows the characteristic values of one throw in a table and copies them as text. The constructor
// builds the widgets and ties TMesswerte::begonnen to Zeige, which computes the values, keeps them
// in members and fills the table. Kopieren reads those same members, so the clipboard agrees with
// the table. The window deletes itself when closed, which empties the pointer in ZeigeKennwerte,
// and the next request builds a new one.
Kennwertfenster::Kennwertfenster(Hauptfenster& hauptfenster)
    : QWidget(&hauptfenster.Fenster(), Qt::Window)
    , m_wurfzeile(new QLabel(this))
    , m_tabelle(new QTableWidget(7, 3, this))
{
    setWindowTitle(tr("Kennwerte"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->horizontalHeader()->setStretchLastSection(true);
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->setAccessibleName(tr("Kennwerte des Wurfs"));
    m_wurfzeile->setTextFormat(Qt::PlainText);
    auto* ordnung = new QVBoxLayout(this);
    ordnung->addWidget(m_wurfzeile);
    ordnung->addWidget(m_tabelle);

    KopiereGanz(*m_tabelle, tr("Kennwerte kopieren"), [this] { Kopieren(); });

    // The values belong to the throw of the latest run or redraw, so neither "löschen" nor a
    // changed field changes them; before any, they are those of the parameters as set.
    const TMesswerte& messwerte = hauptfenster.Messtabelle();
    const auto folgen = [this, &hauptfenster, &messwerte] {
        Zeige(messwerte.wurf().value_or(hauptfenster.Stand().werte));
    };
    // `this` as the context ends the connection with the window, so the lambda is not called on a
    // deleted one.
    connect(&messwerte, &TMesswerte::begonnen, this, folgen);
    // The signal reports only later runs, so the first filling is done by hand.
    folgen();
    resize(420, 300);
}

void Kennwertfenster::Zeige(const Parameter& wurf)
{
    m_wurf = wurf;
    m_wurfzeile->setText(Wurfzeile(wurf));
    m_werte = BerechneKennwerte(wurf);
    m_luft = LuftKennwerteVon(wurf);
    const QList<Kennwertzeile> zeilen = Kennwertzeilen(m_werte, QLocale(), m_luft);
    // The column with air resistance comes and goes with the air.
    const int spalten = m_luft ? 4 : 3;
    // True for the empty table and whenever the number of columns changes: from 3 to 4 the unit
    // moves from column 2 to column 3, so all cells are made anew. setItem deletes the cell it
    // replaces.
    const bool erstesMal = !m_tabelle->item(0, 0) || m_tabelle->columnCount() != spalten;
    if (erstesMal) {
        m_tabelle->setColumnCount(spalten);
        m_tabelle->setHorizontalHeaderLabels(Kennwertkoepfe(m_luft.has_value()));
    }
    // The row count stays at the constructor's 7, so Kennwertzeilen must not give more: item()
    // returns null beyond the last row.
    for (int i = 0; i < zeilen.size(); ++i) {
        const Kennwertzeile& z = zeilen.at(i);
        if (erstesMal) {
            m_tabelle->setItem(i, 0, new QTableWidgetItem(z.groesse));
            // The columns between name and unit hold numbers: 1 and 2 with air, only 1 without.
            for (int spalte = 1; spalte < spalten - 1; ++spalte) {
                auto* wert = new QTableWidgetItem;
                wert->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_tabelle->setItem(i, spalte, wert);
            }
            m_tabelle->setItem(i, spalten - 1, new QTableWidgetItem(z.einheit));
        }
        // Only the values change.
        m_tabelle->item(i, 1)->setText(z.wert);
        // Without air column 2 holds the unit and must not be overwritten.
        if (m_luft)
            m_tabelle->item(i, 2)->setText(z.luft);
    }
    m_tabelle->resizeColumnsToContents();
}

void Kennwertfenster::Kopieren() const
{
    // The same QLocale() as in Zeige, so numbers are copied in the locale they are shown in.
    QApplication::clipboard()->setText(KennwerteKopie(m_wurf, m_werte, QLocale(), m_luft));
}

void ZeigeKennwerte(Hauptfenster& hauptfenster)
{
    static QPointer<Kennwertfenster> offen;
    ZeigeEinmal(offen, hauptfenster, [&] { return new Kennwertfenster(hauptfenster); });
}
