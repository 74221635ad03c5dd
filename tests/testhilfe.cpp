// SPDX-License-Identifier: GPL-3.0-or-later
#include "testhilfe.h"

#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/leinwand.h"
#include "hilfsmittel/stoppuhr.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>

Meldungsfaenger::Meldungsfaenger()
{
    m_takt.setInterval(0);
    connect(&m_takt, &QTimer::timeout, this, &Meldungsfaenger::Pruefe);
    m_takt.start();
}

Meldungsfaenger::~Meldungsfaenger() = default;

void Meldungsfaenger::Pruefe()
{
    int offen = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            ++offen;
    }
    hoechstensGleichzeitig = std::max(hoechstensGleichzeitig, offen);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    meldungen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                      box->parentWidget() != nullptr});
    if (beimOeffnen)
        beimOeffnen(*box);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

namespace {
std::int64_t testzeit = 0; // nanoseconds
}

Testuhr::Testuhr()
{
    testzeit = 0;
    SetzeUhrZaehler([] { return testzeit; }, 1000000000);
}

Testuhr::~Testuhr()
{
    SetzeUhrZaehler({}, 0);
}

void Testuhr::stelle(double sekunden)
{
    m_sekunden = sekunden;
    testzeit = std::llround(sekunden * 1e9);
}

std::unique_ptr<TForm1> NeuesFenster(bool zeigen)
{
    Szene = {};
    Weltfenster = {};
    auto fenster = std::make_unique<TForm1>();
    if (zeigen) {
        fenster->show();
        fenster->activateWindow();
        if (!QTest::qWaitForWindowActive(fenster.get()))
            qWarning("window did not become active");
    }
    return fenster;
}

Lauf::Lauf()
    : f(NeuesFenster())
{
    f->T_Uhr->starten = [](QTimer&, int) { return true; };
}

Lauf::~Lauf() = default;

void Lauf::Los()
{
    f->BB_los->click();
}

void Lauf::Tick(double sekunden)
{
    uhr.stelle(sekunden);
    Q_EMIT f->T_Uhr->tick();
}

bool Lauf::Laeuft() const
{
    return f->T_Uhr->intervall() == 3;
}

QImage Lauf::Bild() const
{
    return f->Image1->leinwand().bild();
}

Parameterpaar ParameterZu(const QString& name)
{
    TForm1& f = *Form1;
    const Parameterpaar paare[] = {
        {f.E_vgleichf, f.SB_vgleichf, double(Szene.vgleichf)},
        {f.E_dt, f.SB_dt, double(Szene.dt)},
        {f.E_yMax, f.SB_yMax, double(Szene.yMax)},
        {f.E_Winkel, f.SB_Winkel, double(Szene.Winkel)},
        {f.E_FaktZeit, f.SB_FaktZeit, double(Szene.FaktZeit)},
        {f.E_Hoehe, f.SB_Hoehe, double(Szene.Hoehe)},
    };
    const QString parameter = name.mid(name.indexOf(QLatin1Char('_')) + 1);
    static const char* const namen[] = {"vgleichf", "dt", "yMax", "Winkel", "FaktZeit", "Hoehe"};
    for (std::size_t i = 0; i < std::size(namen); ++i) {
        if (parameter == QLatin1String(namen[i]))
            return paare[i];
    }
    qFatal("no parameter behind %s", qPrintable(name));
}

QColor Bildpunkt(int x, int y)
{
    return Form1->Image1->leinwand().pixel(x, y);
}

bool IstSilber(const QColor& c)
{
    return c == QColor(192, 192, 192);
}
