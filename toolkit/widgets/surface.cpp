#include "surface.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace toolkit {
namespace {

// A pixel's centre, so that a line of odd width covers whole pixels evenly
// on either side.
constexpr QPointF kPixelCentre(0.5, 0.5);

} // namespace

KeptSurface::KeptSurface(const UnitScale &scale, QWidget *parent) : QWidget(parent), scale_(scale)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitImage();
}

void KeptSurface::setBackColor(ColourValue colour)
{
    backColour_ = colour;
    image_.fill(toQColor(colour));
    drawn_ = QRect();
    update();
}

void KeptSurface::Cls()
{
    if (drawn_.isEmpty())
        return;
    QPainter painter(&image_);
    painter.fillRect(drawn_, toQColor(backColour_));
    update(drawn_);
    drawn_ = QRect();
}

void KeptSurface::Line(float x1, float y1, float x2, float y2, ColourValue colour)
{
    const QPointF from = QPointF(scale_.toPixels(x1, y1)) + kPixelCentre;
    const QPointF to = QPointF(scale_.toPixels(x2, y2)) + kPixelCentre;
    {
        QPainter painter(&image_);
        painter.setPen(QPen(toQColor(colour), drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(from, to);
    }
    const int reach = drawWidth_ / 2 + 1;
    const QRect covered =
        QRectF(from, to).normalized().toAlignedRect().adjusted(-reach, -reach, reach, reach);
    drawn_ |= covered;
    update(covered);
}

QColor KeptSurface::pixel(QPoint at) const
{
    const qreal ratio = image_.devicePixelRatio();
    return image_.pixelColor(int(std::floor(at.x() * ratio)), int(std::floor(at.y() * ratio)));
}

void KeptSurface::paintEvent(QPaintEvent *event)
{
    fitImage(); // the window may have moved to a screen of another pixel ratio
    QPainter painter(this);
    for (const QRect &rect : event->region())
        painter.drawImage(rect, image_, QRectF(QPointF(rect.topLeft()) * image_.devicePixelRatio(),
                                               QSizeF(rect.size()) * image_.devicePixelRatio()));
}

void KeptSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitImage();
}

// The image grows with the surface and follows its pixel ratio, keeping what
// has been drawn; it never shrinks, so a window made smaller and larger again
// still shows its lines.
void KeptSurface::fitImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize needed(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (!image_.isNull() && image_.devicePixelRatio() == ratio && image_.width() >= needed.width()
        && image_.height() >= needed.height())
        return;

    QImage grown(needed.expandedTo(image_.size()), QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(toQColor(backColour_));
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(QPointF(0, 0), image_);
    }
    image_ = grown;
}

} // namespace toolkit
