// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/label.h"

#include "toolkit/widgets/borders.h"
#include "toolkit/widgets/faces.h"
#include "toolkit/widgets/qcolour.h"

#include <QPainter>

namespace toolkit {
namespace {

constexpr int kSunkenEdge = 2;

} // namespace

// The label paints all of itself, so nothing beneath it is painted first.
Label::Label(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setText(const QString &caption)
{
    caption_ = caption;
    fitToText();
    update();
}

void Label::setBackColour(ColourValue colour)
{
    backColour_ = colour;
    update();
}

void Label::setForeColour(ColourValue colour)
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
    const QSize needed = fontMetrics().size(Qt::TextSingleLine, caption_);
    resize(needed + QSize(2 * edge(), 2 * edge()));
}

// Everything the label's look depends on, as its key among the kept faces.
// The font goes in by its key: its hash leaves out the point size.
QString Label::faceKey() const
{
    return toolkit::faceKey(u"toolkit::Label",
                            {quint64(width()), quint64(height()), ratioBits(devicePixelRatioF()), quint64(backColour_),
                             quint64(foreColour_), quint64(int(alignment_)), quint64(sunken_),
                             quint64(palette().cacheKey())},
                            {caption_, font().key()});
}

// The label as painted, kept, so that the same label is laid out once in the
// whole program.
void Label::paintEvent(QPaintEvent *)
{
    const QPixmap face = keptFace(faceKey(), *this, [this](QPainter &painter) {
        painter.setFont(font());
        paintFace(painter);
    });
    QPainter(this).drawPixmap(0, 0, face);
}

QRect Label::inside() const { return rect().adjusted(edge(), edge(), -edge(), -edge()); }

int Label::textFlags() const { return int(alignment_ | Qt::AlignTop) | Qt::TextWordWrap; }

bool Label::captionFits() const
{
    return inside().contains(fontMetrics().boundingRect(inside(), textFlags(), caption_));
}

void Label::paintFace(QPainter &painter) const
{
    painter.fillRect(rect(), toQColor(backColour_));
    painter.setPen(toQColor(foreColour_));
    painter.drawText(inside(), textFlags(), caption_);
    if (sunken_)
        drawSunkenEdge(painter, rect(), palette());
}

} // namespace toolkit
