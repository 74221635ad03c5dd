// SPDX-License-Identifier: GPL-3.0-or-later
// A label that sizes itself to its text and stands as an opaque grey box on the picture.
#pragma once

#include <QLabel>

class Beschriftung : public QLabel
{
    Q_OBJECT
public:
    Beschriftung(const QString& text, QWidget* eltern);

    // Sets the caption and resizes at once, so the new width can be read right after.
    void setzeText(const QString& text);
    // What a screen reader calls the label: `name` until the next caption, then `muster` with
    // the caption for %1. So the caption it was made with, a placeholder, is never read.
    void setzeZugang(const QString& name, const QString& muster);

private:
    QString m_muster;
};
