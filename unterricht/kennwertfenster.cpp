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

Kennwertfenster::Kennwertfenster(Hauptfenster& hauptfenster)
    : QWidget(&hauptfenster.Fenster(), Qt::Window)
    , m_wurfzeile(new QLabel(this))
    , m_tabelle(new QTableWidget(7, 3, this))
{
    setWindowTitle(tr("Kennwerte"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_tabelle->setHorizontalHeaderLabels(Kennwertkoepfe());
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
    connect(&messwerte, &TMesswerte::begonnen, this, folgen);
    folgen();
    resize(420, 300);
}

void Kennwertfenster::Zeige(const Parameter& wurf)
{
    m_wurfzeile->setText(Wurfzeile(wurf));
    m_werte = BerechneKennwerte(wurf);
    const QList<Kennwertzeile> zeilen = Kennwertzeilen(m_werte);
    const bool erstesMal = !m_tabelle->item(0, 0);
    for (int i = 0; i < zeilen.size(); ++i) {
        const Kennwertzeile& z = zeilen.at(i);
        if (erstesMal) {
            m_tabelle->setItem(i, 0, new QTableWidgetItem(z.groesse));
            auto* wert = new QTableWidgetItem;
            wert->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_tabelle->setItem(i, 1, wert);
            m_tabelle->setItem(i, 2, new QTableWidgetItem(z.einheit));
        }
        m_tabelle->item(i, 1)->setText(z.wert); // only the values change
    }
    m_tabelle->resizeColumnsToContents();
}

void Kennwertfenster::Kopieren() const
{
    QApplication::clipboard()->setText(KennwerteText(m_werte));
}

void ZeigeKennwerte(Hauptfenster& hauptfenster)
{
    static QPointer<Kennwertfenster> offen;
    ZeigeEinmal(offen, hauptfenster.Fenster(), [&] { return new Kennwertfenster(hauptfenster); });
}
