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
    // The top and height in the window's units, which move the shape.
    float topInUnits() const { return float(place_.top); }
    void setTopInUnits(float top);
    float heightInUnits() const { return float(place_.height); }
    void setHeightInUnits(float height);

    void setBackStyleOpaque(bool opaque);
    bool backStyleOpaque() const { return opaqueBack_; }
    void setFillStyleSolid(bool solid);
    bool fillStyleSolid() const { return solidFill_; }
    void setBackColour(ColourValue colour);
    ColourValue backColour() const { return backColour_; }
    void setFillColour(ColourValue colour);
    ColourValue fillColour() const { return fillColour_; }
    void setBorderColour(ColourValue colour);
    ColourValue borderColour() const { return borderColour_; }
    void setBorderWidth(int pixels);
    int borderWidth() const { return borderWidth_; }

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
