// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/surface.h"
#include "toolkit/widgets/qcolour.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

// A pixel's centre, so that a line of odd width covers whole pixels evenly
// on either side.
constexpr QPointF kPixelCentre(0.5, 0.5);

// Lines kept for erasing rectangle by rectangle; past this many since the last
// clear, the clear fills the rectangle they span instead, so the memory kept
// does not grow with use.
constexpr std::size_t kKeptLines = 64;

} // namespace

KeptSurface::KeptSurface(const UnitScale &scale, QWidget *parent) : QWidget(parent), scale_(scale)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeptSurface::setBackColour(ColourValue colour)
{
    backColour_ = colour;
    if (!image_.isNull())
        image_.fill(toQColor(colour));
    drawn_ = QRect();
    forgetLines();
    update();
}

// Within a batch, the batch's painter, made for its first line; else a
// painter of its own.
template <typename Paint>
void KeptSurface::onImage(Paint paint)
{
    if (batching_) {
        if (!batchPainter_) {
            fitImage(Making::Now);
            batchPainter_.emplace(&image_);
        }
        paint(*batchPainter_);
        return;
    }
    fitImage(Making::Now);
    QPainter painter(&image_);
    paint(painter);
}

// Within a batch, the repaint waits for the batch to end.
void KeptSurface::repaintLater(const QRegion &region)
{
    if (batching_)
        batchCovered_ += region;
    else
        updateUncovered(region);
}

// Lines beneath a control that paints all of itself do not show: only the
// rest of the region is repainted, and such controls are left alone. The
// controls may be the surface's children or, when it lies at the bottom of
// a container, its siblings above it.
void KeptSurface::updateUncovered(QRegion region)
{
    const QRect bounds = region.boundingRect();
    const auto subtractCovering = [&](const QObjectList &controls, const QPoint &offset) {
        for (QObject *child : controls) {
            const auto *control = qobject_cast<QWidget *>(child);
            if (control && control != this && control->isVisible() && control->testAttribute(Qt::WA_OpaquePaintEvent) &&
                control->geometry().translated(offset).intersects(bounds))
                region -= control->geometry().translated(offset);
        }
    };
    subtractCovering(children(), QPoint());
    if (parentWidget() && !isWindow())
        subtractCovering(parentWidget()->children(), -pos());
    if (!region.isEmpty())
        update(region);
}

// Everything drawn goes back to the back colour, so each kept line's
// rectangle is filled with it (a fill costs far less than stroking the line
// again) and only those rectangles are repainted; when the lines were not
// all kept, the rectangle they span is filled.
void KeptSurface::Cls()
{
    const bool allInBack = linesKept_ && std::all_of(lines_.begin(), lines_.end(), [this](const DrawnLine &line) {
                               return line.colour == backColour_;
                           });
    if (drawn_.isEmpty() || allInBack) {
        drawn_ = QRect();
        forgetLines();
        return;
    }
    const QColor back = toQColor(backColour_);
    QRegion covered = drawn_;
    onImage([&](QPainter &painter) {
        if (!linesKept_) {
            painter.fillRect(drawn_, back);
            return;
        }
        // A line in the back colour changed nothing that filling the
        // other lines' rectangles does not put back.
        covered = QRegion();
        for (const DrawnLine &line : lines_) {
            if (line.colour == backColour_)
                continue;
            painter.fillRect(line.covered, back);
            covered += line.covered;
        }
    });
    repaintLater(covered);
    drawn_ = QRect();
    forgetLines();
}

void KeptSurface::Line(float x1, float y1, float x2, float y2, ColourValue colour)
{
    const QPointF from = QPointF(scale_.toPixels(x1, y1)) + kPixelCentre;
    const QPointF to = QPointF(scale_.toPixels(x2, y2)) + kPixelCentre;
    const int reach = drawWidth_ / 2 + 1;
    const QRect covered = QRectF(from, to).normalized().toAlignedRect().adjusted(-reach, -reach, reach, reach);
    const DrawnLine line{colour, covered, from, to, drawWidth_};
    onImage([&](QPainter &painter) { stroke(painter, line); });
    repaintLater(covered);
    drawn_ |= covered;
    keep(line);
}

void KeptSurface::stroke(QPainter &painter, const DrawnLine &line) const
{
    painter.setPen(QPen(toQColor(line.colour), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line.from, line.to);
}

void KeptSurface::keep(const DrawnLine &line)
{
    if (!linesKept_)
        return;
    if (lines_.size() == kKeptLines)
        giveUpLines();
    else
        lines_.push_back(line);
}

void KeptSurface::forgetLines()
{
    lines_.clear();
    linesKept_ = true;
}

void KeptSurface::giveUpLines()
{
    lines_.clear();
    linesKept_ = false;
}

// The outermost batch owns the painter; a batch within it adds to it.
KeptSurface::Batch::Batch(KeptSurface &surface) : surface_(surface), owner_(!surface.batching_)
{
    surface_.batching_ = true;
}

KeptSurface::Batch::~Batch()
{
    if (!owner_)
        return;
    surface_.batching_ = false;
    surface_.batchPainter_.reset();
    surface_.updateUncovered(surface_.batchCovered_);
    surface_.batchCovered_ = QRegion();
}

const QImage &KeptSurface::image()
{
    fitImage(Making::Now);
    return image_;
}

QColor KeptSurface::pixel(QPoint at) const
{
    if (image_.isNull())
        return toQColor(backColour_); // nothing drawn yet
    const qreal ratio = image_.devicePixelRatio();
    return image_.pixelColor(int(std::floor(at.x() * ratio)), int(std::floor(at.y() * ratio)));
}

void KeptSurface::paintEvent(QPaintEvent *event)
{
    fitImage(); // the window may have moved to a screen of another pixel ratio
    QPainter painter(this);
    const QColor back = toQColor(backColour_);
    // Where no line lies, the image is all back colour: one fill, clipped
    // by the painter to the region, is cheaper than a copy per rectangle.
    if (!event->region().intersects(drawn_)) {
        painter.fillRect(event->rect(), back);
        return;
    }
    for (const QRect &rect : event->region()) {
        if (!rect.intersects(drawn_)) {
            painter.fillRect(rect, back);
            continue;
        }
        painter.drawImage(rect, image_,
                          QRectF(QPointF(rect.topLeft()) * image_.devicePixelRatio(),
                                 QSizeF(rect.size()) * image_.devicePixelRatio()));
    }
}

void KeptSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitImage();
}

// The image grows with the surface and follows its pixel ratio, keeping what
// has been drawn; it never shrinks, so a window made smaller and larger again
// still shows its lines. It is made when the first line is drawn: until then
// the surface paints its back colour and keeps no image.
void KeptSurface::fitImage(Making making)
{
    if (image_.isNull() && making == Making::Lazy)
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize needed(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (!image_.isNull() && image_.devicePixelRatio() == ratio && image_.width() >= needed.width() &&
        image_.height() >= needed.height())
        return;

    const bool rescaled = !image_.isNull() && image_.devicePixelRatio() != ratio;
    QImage grown(rescaled ? needed : needed.expandedTo(image_.size()), QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(toQColor(backColour_));
    // With nothing drawn since the last clear, the old image is all back
    // colour. At another ratio the kept lines are drawn anew; lines not
    // kept are stretched, and no longer lie where they were drawn: a clear
    // fills.
    if (!image_.isNull() && !drawn_.isEmpty()) {
        QPainter painter(&grown);
        if (rescaled && linesKept_) {
            for (const DrawnLine &line : lines_)
                stroke(painter, line);
        } else {
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image_.size()) / image_.devicePixelRatio()), image_);
            if (rescaled)
                giveUpLines();
        }
    }
    image_ = grown;
}

DrawingClient::DrawingClient(const UnitScale &scale, QWidget *parent)
    : QWidget(parent), surface_(new KeptSurface(scale, this))
{
    // The surface paints every pixel of the client.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_->lower();
}

void DrawingClient::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    surface_->setGeometry(rect());
}

} // namespace toolkit
