#include "shape.h"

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

void Shape::setTop(float top)
{
    place_.top = top;
    setGeometry(scale_.toPixels(place_));
}

void Shape::setHeight(float height)
{
    place_.height = height;
    setGeometry(scale_.toPixels(place_));
}

void Shape::setBackStyleOpaque(bool opaque)
{
    opaqueBack_ = opaque;
    update();
}

void Shape::setFillStyleSolid(bool solid)
{
    solidFill_ = solid;
    update();
}

void Shape::setBackColor(ColourValue colour)
{
    backColour_ = colour;
    update();
}

void Shape::setFillColor(ColourValue colour)
{
    fillColour_ = colour;
    update();
}

void Shape::setBorderColor(ColourValue colour)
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
    const QRect area = rect();
    if (opaqueBack_)
        painter.fillRect(area, toQColor(backColour_));
    if (solidFill_)
        painter.fillRect(area, toQColor(fillColour_));
    // The border lies inside the shape's rectangle, as wide as it is set.
    const QColor border = toQColor(borderColour_);
    const int width = std::min({borderWidth_, (area.width() + 1) / 2, (area.height() + 1) / 2});
    for (int ring = 0; ring < width; ++ring) {
        const QRect edge = area.adjusted(ring, ring, -ring - 1, -ring - 1);
        painter.setPen(border);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(edge);
    }
}

} // namespace toolkit
