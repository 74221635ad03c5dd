// SPDX-License-Identifier: GPL-3.0-or-later
// Typed entry into the six parameter fields: the key filter, Enter, and leaving a field.
#include "Hauptprogramm/benutzeraktion.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/eingabe.h"
#include "modell/befehlszeile.h"
#include "modell/wertebereiche.h"
#include "modell/zahltext.h"
#include "schnittstelle/hauptfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <functional>

void TForm1::E_vgleichfKeyPress(QWidget*, QChar& key)
{
    if (key == QLatin1Char(','))
        key = QLatin1Char('.');
    const bool zahlzeichen = key == QChar(8) || key == QChar(13) || key == QLatin1Char('-') ||
                             key == QLatin1Char('.') ||
                             (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
    if (!zahlzeichen)
        key = QChar(0);
}

void TForm1::E_vgleichfKeyUp(QWidget* sender, int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        EingExit(sender);
}

void TForm1::EingExit(QWidget* sender)
{
    Uebernimm(sender);
}

// EingExit's work; tells whether the check let the entry through.
bool TForm1::Uebernimm(QWidget* sender)
{
    const Benutzeraktion aktion;
    struct Feldbereich {
        QLineEdit* feld;
        Einstellung einstellung;
        std::function<void(std::int32_t)> uebernimm;
    };
    const Feldbereich felder[] = {
        {E_vgleichf, Einstellung::vgleichf, [](std::int32_t v) { Szene.vgleichf = v; }},
        {E_dt, Einstellung::dt, [](std::int32_t v) { Szene.dt = static_cast<float>(v * 0.01); }},
        {E_yMax, Einstellung::yMax, [](std::int32_t v) { Szene.yMax = v; }},
        {E_Winkel, Einstellung::Winkel, [](std::int32_t v) { Szene.Winkel = v; }},
        {E_FaktZeit, Einstellung::FaktZeit, [](std::int32_t v) { Szene.FaktZeit = v; }},
        {E_Hoehe, Einstellung::Hoehe, [](std::int32_t v) { Szene.Hoehe = v; }},
    };
    std::int32_t code = 0;
    for (const Feldbereich& f : felder) {
        if (f.feld != sender)
            continue;
        const Wertebereich& b = BereichVon(f.einstellung);
        const std::int32_t wert = PruefeEingabe(f.feld, b.min, b.max, code);
        if (code == 0)
            f.uebernimm(wert);
        break;
    }
    Anzeigen();
    Rahmen();
    return code == 0;
}

void TForm1::FokusWechsel(QWidget* alt, QWidget* neu)
{
    // Only a move to another control of this window leaves a field; a message box or another
    // window taking the activation does not.
    if (!alt || !neu || neu->window() != this)
        return;
    for (QLineEdit* feld : {E_vgleichf, E_dt, E_yMax, E_Winkel, E_FaktZeit, E_Hoehe}) {
        if (alt == feld) {
            EingExit(feld);
            return;
        }
    }
}

// A scroll bar changed by wheel, keys or its context menu takes no focus, so a typed entry
// would be overwritten unseen by the change's Anzeigen. It is confirmed first, as leaving the
// field does; false when it was refused (its message shown), which stops the change.
bool TForm1::OffeneEingabeBestaetigt()
{
    const std::pair<QLineEdit*, QScrollBar*> paare[] = {
        {E_vgleichf, SB_vgleichf}, {E_dt, SB_dt},      {E_yMax, SB_yMax}, {E_Winkel, SB_Winkel},
        {E_FaktZeit, SB_FaktZeit}, {E_Hoehe, SB_Hoehe}};
    for (const auto& [feld, balken] : paare) {
        // The field shows what its scroll bar holds unless something was typed.
        if (feld == QApplication::focusWidget() && feld->text() != IntText(balken->value(), 0))
            return Uebernimm(feld);
    }
    return true;
}

void TForm1::Startwerte(const std::array<std::optional<std::int32_t>, einstellungen>& werte,
                        const std::optional<Zeichenwahl>& zeichnen)
{
    const Benutzeraktion aktion;
    if (zeichnen) {
        const Zeichenauswahl& a = zeichnen->auswahl;
        const std::pair<QAbstractButton*, bool> knoepfe[] = {
            {CB_gleichf, a.gleichf},          {CB_Fall, a.fall},         {CB_Ueberl, a.ueberl},
            {CB_VerbGleich, a.verbGleich},    {CB_VerbFall, a.verbFall}, {CB_Raster, a.raster},
            {SB_Anpassen, zeichnen->anpassen}};
        for (const auto& [knopf, an] : knoepfe)
            knopf->setChecked(an);
        if (amBoden != zeichnen->amBoden) {
            amBoden = zeichnen->amBoden;
            Benutzeraktion::WerteGeaendert();
        }
        if (pfeile != a.pfeile || zerlegen != (a.pfeile && a.zerlegen)) {
            pfeile = a.pfeile;
            zerlegen = a.pfeile && a.zerlegen;
            Benutzeraktion::WerteGeaendert();
        }
    }
    QLineEdit* const felder[einstellungen] = {E_vgleichf, E_Winkel, E_Hoehe,
                                              E_yMax,     E_dt,     E_FaktZeit};
    // Each entry shows the values again and so redraws, clearing the redraw before; only the
    // last one's stays. Not so when a value is refused: while its message is open, a run goes
    // on drawing over the picture.
    int letzter = -1;
    bool imBereich = true;
    for (int i = 0; i < einstellungen; ++i) {
        if (const auto& wert = werte[std::size_t(i)]) {
            const Wertebereich& b = BereichVon(Einstellung(i));
            imBereich = imBereich && *wert >= b.min && *wert <= b.max;
            letzter = i;
        }
    }
    for (int i = 0; i < einstellungen; ++i) {
        if (const auto& wert = werte[std::size_t(i)]) {
            felder[i]->setText(IntText(*wert, 0));
            std::optional<NachzeichnenFolgt> folgt;
            if (imBereich && i < letzter)
                folgt.emplace();
            EingExit(felder[i]);
        }
    }
    const bool eingetippt = letzter >= 0;
    // The frame for what is ticked, as the next Enter in a field would draw it.
    if (zeichnen && !eingetippt) {
        Anzeigen();
        Rahmen();
    }
}
