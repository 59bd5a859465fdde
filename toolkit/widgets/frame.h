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

    QString text() const { return caption_; }
    // Whether the caption fits on the top edge, between its two corners.
    bool captionFits() const;
    void setText(const QString &caption);
    void setBackColour(ColourValue colour);
    ColourValue backColour() const { return backColour_; }
    void setForeColour(ColourValue colour);
    ColourValue foreColour() const { return foreColour_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionArea() const; // on the top edge
    QString caption_;
    ColourValue backColour_ = systemColour(SystemColour::ButtonFace);
    ColourValue foreColour_ = systemColour(SystemColour::ButtonText);
};

} // namespace toolkit
