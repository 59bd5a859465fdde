// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/colour.h"

#include "toolkit/widgets/clickable.h"

namespace toolkit {

// A picture box: its picture at the top-left corner, clipped to the box, on
// its back colour, with no border or a flat one-pixel border. It keeps every
// click it receives, so a click on it never reaches the box it stands in.
class PictureBox : public Clickable {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QString &resource);
    const QString &picture() const { return picture_; }
    void setBorder(bool flatBorder);
    bool border() const { return border_; }
    // Makes the box take the size of its picture and border.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return autoSize_; }
    void setBackColour(ColourValue colour);
    ColourValue backColour() const { return backColour_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToPicture();

    QString picture_;
    bool border_ = false;
    bool autoSize_ = false;
    ColourValue backColour_ = systemColour(SystemColour::ButtonFace);
};

} // namespace toolkit
