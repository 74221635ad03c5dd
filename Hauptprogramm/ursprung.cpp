// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse over the picture: the cursor near the origin, dragging the origin, and the
// read-out of the mouse position in centimetres.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/zahltext.h"
#include "schnittstelle/hauptfenster.h"

#include <QToolButton>
#include <cstdlib>

void TForm1::SetzeUrsprung(float x, float y)
{
    if (SB_Anpassen->isChecked() && Szene.BahnGezeigt) {
        Szene.xUrsprung = x;
        Szene.yUrsprung = y;
        Nachzeichnen();
    } else {
        // The marks go; the first move of a drag keeps them to bring back, the later ones
        // only follow the cleared picture.
        if (!wiederherstellung.Moeglich(*this))
            wiederherstellung.Merke(*this);
        Szene.xUrsprung = x;
        Szene.yUrsprung = y;
        // Also while adapting without a shown throw, so the picture and the grab test
        // always follow the origin.
        BildLoeschen(Zeichenziel.Bild);
        Rahmen();
        wiederherstellung.Geloescht(*this);
    }
    Q_EMIT anschluss->ursprungVerschoben();
}

void TForm1::Image1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y)
{
    const int dx = std::abs(x - xBild(0));
    const int dy = std::abs(y - yBild(0));
    Qt::CursorShape zeiger = bildzeiger;
    if (dx <= 9 && dy <= 9)
        zeiger = Qt::DragMoveCursor;
    Image1->setCursor(zeiger);

    // Caught within 39 pixels, so a quick drag does not lose the origin.
    if (dx <= 39 && dy <= 39 && (buttons & Qt::LeftButton))
        SetzeUrsprung(static_cast<float>(double(x) / Image1->width()),
                      static_cast<float>(double(y) / Image1->height()));

    if (Auswahl().raster) {
        L_Koordinaten->setzeText(QStringLiteral("( ") + RealText(xWelt(x), 0, 0) +
                                 QStringLiteral("cm / ") + RealText(yWelt(y), 0, 0) +
                                 QStringLiteral("cm )"));
        L_Koordinaten->move(Image1->width() - L_Koordinaten->width(), L_Koordinaten->y());
        L_Koordinaten->setAccessibleName(
            tr("Mausposition x %1 cm, y %2 cm")
                .arg(RealText(xWelt(x), 0, 0), RealText(yWelt(y), 0, 0)));
    }
}
