// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/colour.h"
#include "toolkit/core/units.h"

#include <QWidget>

class QPainter;

namespace toolkit {

// A rectangle shape: an optional opaque back, an optional solid fill and a
// border. It takes no clicks; they go to whatever lies beneath.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(const UnitScale &scale, QWidget *parent = nullptr);

    void setPlace(const Place &place);
    const Place &place() const { return place_; }
    float Top() const { return float(place_.top); }
    void setTop(float top);
    float Height() const { return float(place_.height); }
    void setHeight(float height);

    void setBackStyleOpaque(bool opaque);
    bool backStyleOpaque() const { return opaqueBack_; }
    void setFillStyleSolid(bool solid);
    bool fillStyleSolid() const { return solidFill_; }
    void setBackColor(ColourValue colour);
    ColourValue BackColor() const { return backColour_; }
    void setFillColor(ColourValue colour);
    ColourValue FillColor() const { return fillColour_; }
    void setBorderColor(ColourValue colour);
    ColourValue BorderColor() const { return borderColour_; }
    void setBorderWidth(int pixels);
    int BorderWidth() const { return borderWidth_; }

    // Repaints the shape with the window's next paint. Lines drawn on the
    // surface lie beneath it, so it never needs painting sooner; painting at
    // once would paint and flush everything else pending in the window too.
    void Refresh() { update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void markOpaque();
    void paintBorder(QPainter &painter) const;

    UnitScale scale_; // a copy: the caller's scale may be a temporary
    Place place_;
    bool opaqueBack_ = false;
    bool solidFill_ = false;
    ColourValue backColour_ = systemColour(SystemColour::WindowBackground);
    ColourValue fillColour_ = kBlack;
    ColourValue borderColour_ = systemColour(SystemColour::WindowText);
    int borderWidth_ = 1;
};

} // namespace toolkit
