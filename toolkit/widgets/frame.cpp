// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/frame.h"

#include "toolkit/widgets/borders.h"
#include "toolkit/widgets/qcolour.h"

#include <QPainter>

namespace toolkit {
namespace {

constexpr int kCaptionIndent = 8; // where the caption breaks into the top edge
constexpr int kCaptionPadding = 2;
constexpr int kFocusInset = 2; // the focus mark runs just inside the edge

} // namespace

// The frame paints all of itself, so nothing beneath it is painted first.
// It takes the focus once it has a click handler.
Frame::Frame(QWidget *parent) : Clickable(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Frame::setText(const QString &caption)
{
    caption_ = caption;
    update();
}

void Frame::setBackColour(ColourValue colour)
{
    backColour_ = colour;
    update();
}

void Frame::setForeColour(ColourValue colour)
{
    foreColour_ = colour;
    update();
}

QRect Frame::captionArea() const
{
    const QFontMetrics metrics = fontMetrics();
    return {kCaptionIndent, 0, metrics.horizontalAdvance(caption_) + 2 * kCaptionPadding, metrics.height()};
}

bool Frame::captionFits() const { return captionArea().right() < width() - kCaptionIndent; }

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor back = toQColor(backColour_);
    const QColor fore = toQColor(foreColour_);
    painter.fillRect(rect(), back);
    // The edge runs through the middle of the caption's line.
    const QFontMetrics metrics = fontMetrics();
    const QRect edge = caption_.isEmpty() ? rect() : rect().adjusted(0, metrics.height() / 2, 0, 0);
    drawFlatEdge(painter, edge, fore);
    if (hasFocus())
        drawFocusMark(painter, edge.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset), focusMarkOn(back));
    if (caption_.isEmpty())
        return;
    const QRect area = captionArea();
    painter.fillRect(area, back);
    painter.setPen(fore);
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
}

} // namespace toolkit
