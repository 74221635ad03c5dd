// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/meldung.h"

#include <QMessageBox>

void ZeigeFehler(const QString& ueberschrift, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, ueberschrift, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ZeigeHinweis(const QString& ueberschrift, const QString& text)
{
    QMessageBox box(QMessageBox::Information, ueberschrift, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
