// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/picturebox.h"

#include "toolkit/widgets/borders.h"
#include "toolkit/widgets/picture.h"
#include "toolkit/widgets/qcolour.h"

#include <QPainter>

namespace toolkit {

// The box paints all of itself, so nothing beneath it is painted first.
PictureBox::PictureBox(QWidget *parent) : Clickable(parent)
{
    // Tab focus only, so a click does not take focus from the control the user was in.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QString &resource)
{
    picture_ = resource;
    // The box is resized before the repaint is requested, so the new picture is drawn at its new
    // size.
    fitToPicture();
    update();
}

void PictureBox::setBorder(bool flatBorder)
{
    border_ = flatBorder;
    const int edge = border_ ? 1 : 0;
    // The one-pixel border is kept as contents margins: the picture and focus mark stay inside it,
    // and fitToPicture grows the box by it.
    setContentsMargins(edge, edge, edge, edge);
    fitToPicture();
    update();
}

void PictureBox::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToPicture();
}

void PictureBox::setBackColour(ColourValue colour)
{
    backColour_ = colour;
    update();
}

void PictureBox::fitToPicture()
{
    // With auto size off or no picture, the box keeps whatever size it has.
    if (!autoSize_ || picture_.isEmpty())
        return;
    const QMargins edge = contentsMargins();
    // For example, a 32 by 32 picture with a border gives a 34 by 34 box.
    resize(pictureSize(picture_).grownBy(edge));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColour_));
    const QRect inside = contentsRect();
    if (!picture_.isEmpty()) {
        painter.save();
        // A picture larger than the box would otherwise paint over the border.
        painter.setClipRect(inside);
        painter.drawPixmap(inside.topLeft(), renderPicture(picture_, devicePixelRatioF()));
        painter.restore();
    }
    if (border_)
        drawFlatEdge(painter, rect(), toQColor(systemColour(SystemColour::WindowText)));
    if (hasFocus()) {
        // The mark is white over a picture; on a bare box it is picked by focusMarkOn from the
        // back colour.
        const QColor mark = picture_.isEmpty() ? focusMarkOn(toQColor(backColour_)) : QColor(Qt::white);
        drawFocusMark(painter, inside, mark);
    }
}

} // namespace toolkit
