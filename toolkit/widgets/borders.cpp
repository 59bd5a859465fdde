// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/borders.h"

#include <QPainter>

namespace toolkit {
namespace {

constexpr int kLightBack = 96; // lighter backs take a black mark, darker ones a white one

// Lines the top and left sides of a rectangle in one colour, the bottom and
// right sides in another, one pixel wide. Filled as thin rectangles: the
// same pixels as stroked lines, at a fraction of their cost.
void drawEdge(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

} // namespace

void drawRaisedEdge(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    drawEdge(painter, rect, palette.color(QPalette::Light), palette.color(QPalette::Shadow));
    drawEdge(painter, rect.adjusted(1, 1, -1, -1), palette.color(QPalette::Midlight), palette.color(QPalette::Dark));
}

void drawSunkenEdge(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    drawEdge(painter, rect, palette.color(QPalette::Dark), palette.color(QPalette::Light));
    drawEdge(painter, rect.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow), palette.color(QPalette::Midlight));
}

void drawFlatEdge(QPainter &painter, const QRect &rect, const QColor &colour)
{
    drawEdge(painter, rect, colour, colour);
}

void drawFocusMark(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

QColor focusMarkOn(const QColor &back) { return back.lightness() > kLightBack ? Qt::black : Qt::white; }

} // namespace toolkit
