// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/qcolour.h"

#include <QPainter>

namespace toolkit {

Shape::Shape(const UnitScale &scale, QWidget *parent) : QWidget(parent), scale_(scale)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setPlace(const Place &place)
{
    place_ = place;
    setGeometry(scale_.toPixels(place_));
}

void Shape::setTopInUnits(float top)
{
    place_.top = top;
    setGeometry(scale_.toPixels(place_));
}

void Shape::setHeightInUnits(float height)
{
    place_.height = height;
    setGeometry(scale_.toPixels(place_));
}

void Shape::setBackStyleOpaque(bool opaque)
{
    opaqueBack_ = opaque;
    markOpaque();
    update();
}

void Shape::setFillStyleSolid(bool solid)
{
    solidFill_ = solid;
    markOpaque();
    update();
}

// A shape with an opaque back or a solid fill paints all of itself, so
// nothing beneath it is painted first; otherwise what lies beneath shows.
void Shape::markOpaque() { setAttribute(Qt::WA_OpaquePaintEvent, opaqueBack_ || solidFill_); }

void Shape::setBackColour(ColourValue colour)
{
    backColour_ = colour;
    update();
}

void Shape::setFillColour(ColourValue colour)
{
    fillColour_ = colour;
    update();
}

void Shape::setBorderColour(ColourValue colour)
{
    borderColour_ = colour;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    borderWidth_ = pixels;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (solidFill_)
        painter.fillRect(rect(), toQColor(fillColour_));
    else if (opaqueBack_)
        painter.fillRect(rect(), toQColor(backColour_));
    paintBorder(painter);
}

// The border lies inside the shape's rectangle, as wide as it is set (a
// border as wide as half the shape fills it), filled as one band along each
// side.
void Shape::paintBorder(QPainter &painter) const
{
    const QRect area = rect();
    const int width = std::min({borderWidth_, (area.width() + 1) / 2, (area.height() + 1) / 2});
    if (width <= 0)
        return;
    const QColor border = toQColor(borderColour_);
    const int inner = area.height() - 2 * width;
    painter.fillRect(QRect(0, 0, area.width(), width), border);
    painter.fillRect(QRect(0, area.height() - width, area.width(), width), border);
    if (inner > 0) {
        painter.fillRect(QRect(0, width, width, inner), border);
        painter.fillRect(QRect(area.width() - width, width, width, inner), border);
    }
}

} // namespace toolkit
