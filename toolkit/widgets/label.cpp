#include "label.h"

#include "borders.h"

#include <QPainter>

namespace toolkit {
namespace {

constexpr int kSunkenEdge = 2;

} // namespace

Label::Label(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString &caption)
{
    caption_ = caption;
    fitToText();
    update();
}

void Label::setBackColor(ColourValue colour)
{
    backColour_ = colour;
    update();
}

void Label::setForeColor(ColourValue colour)
{
    foreColour_ = colour;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void Label::setSunken(bool sunken)
{
    sunken_ = sunken;
    fitToText();
    update();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToText();
}

int Label::edge() const { return sunken_ ? kSunkenEdge : 0; }

void Label::fitToText()
{
    if (!autoSize_)
        return;
    const QSize text = fontMetrics().size(Qt::TextSingleLine, caption_);
    resize(text + QSize(2 * edge(), 2 * edge()));
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColour_));
    painter.setPen(toQColor(foreColour_));
    const QRect inside = rect().adjusted(edge(), edge(), -edge(), -edge());
    painter.drawText(inside, int(alignment_ | Qt::AlignTop) | Qt::TextWordWrap, caption_);
    if (sunken_)
        drawSunkenEdge(painter, rect(), palette());
}

} // namespace toolkit
