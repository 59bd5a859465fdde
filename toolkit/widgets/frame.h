// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/colour.h"

#include "toolkit/widgets/clickable.h"

namespace toolkit {

// A flat frame: its back colour, a thin edge, and its caption, if any, set
// into the top edge in its text colour. Clicks on its own surface are its
// own; the controls inside it keep theirs.
class Frame : public Clickable {
    Q_OBJECT
public:
    explicit Frame(QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    // Whether the caption fits on the top edge, between its two corners.
    bool captionFits() const;
    void setCaption(const QString &caption);
    void setBackColor(ColourValue colour);
    ColourValue BackColor() const { return backColour_; }
    void setForeColor(ColourValue colour);
    ColourValue ForeColor() const { return foreColour_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionArea() const; // on the top edge
    QString caption_;
    ColourValue backColour_ = systemColour(SystemColour::ButtonFace);
    ColourValue foreColour_ = systemColour(SystemColour::ButtonText);
};

} // namespace toolkit
