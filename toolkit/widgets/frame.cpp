#include "frame.h"

#include "borders.h"

#include <QPainter>

namespace toolkit {
namespace {

constexpr int kCaptionIndent = 8; // where the caption breaks into the top edge
constexpr int kCaptionPadding = 2;

} // namespace

// The frame paints all of itself, so nothing beneath it is painted first.
Frame::Frame(QWidget *parent) : Clickable(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Frame::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void Frame::setBackColor(ColourValue colour)
{
    backColour_ = colour;
    update();
}

void Frame::setForeColor(ColourValue colour)
{
    foreColour_ = colour;
    update();
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor back = toQColor(backColour_);
    const QColor fore = toQColor(foreColour_);
    painter.fillRect(rect(), back);
    if (caption_.isEmpty()) {
        drawFlatEdge(painter, rect(), fore);
        return;
    }
    // The edge runs through the middle of the caption's line.
    const QFontMetrics metrics = fontMetrics();
    drawFlatEdge(painter, rect().adjusted(0, metrics.height() / 2, 0, 0), fore);
    const QRect captionArea(kCaptionIndent, 0, metrics.horizontalAdvance(caption_) + 2 * kCaptionPadding,
                            metrics.height());
    painter.fillRect(captionArea, back);
    painter.setPen(fore);
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
}

} // namespace toolkit
