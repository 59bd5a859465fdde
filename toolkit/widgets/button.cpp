#include "button.h"

#include "borders.h"
#include "picture.h"

#include <QPainter>

namespace toolkit {
namespace {

constexpr int kEdge = 2;           // width of the raised edge
constexpr int kFocusInset = 3;     // the focus mark sits inside the edge
constexpr int kCaptionMargin = 2;  // room between the edge and a wrapped caption
constexpr qreal kSmallestCaption = 5.0; // points
constexpr qreal kCaptionShrinkStep = 0.5;
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

Button::Button(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Button::resizeEvent(QResizeEvent *event)
{
    fitted_ = false;
    QAbstractButton::resizeEvent(event);
}

void Button::changeEvent(QEvent *event)
{
    fitted_ = false; // a new caption or font
    QAbstractButton::changeEvent(event);
}

QFont Button::captionFont(const QRect &area) const
{
    if (fitted_)
        return fittedFont_;
    QFont fitting = font();
    const auto fits = [&] {
        const QRect needed = QFontMetrics(fitting).boundingRect(area, kCaptionFlags, Caption());
        return area.contains(needed);
    };
    while (!fits() && fitting.pointSizeF() - kCaptionShrinkStep >= kSmallestCaption)
        fitting.setPointSizeF(fitting.pointSizeF() - kCaptionShrinkStep);
    fittedFont_ = fitting;
    fitted_ = true;
    return fittedFont_;
}

void Button::setGraphical(bool graphical)
{
    graphical_ = graphical;
    update();
}

void Button::setBackColor(ColourValue colour)
{
    backColour_ = colour;
    update();
}

void Button::setPicture(const QString &resource)
{
    picture_ = resource;
    update();
}

void Button::setFlat(bool flat)
{
    flat_ = flat;
    update();
}

QColor Button::faceColour() const
{
    return toQColor(graphical_ ? backColour_ : systemColour(SystemColour::ButtonFace));
}

QSize Button::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, Caption());
    return text + QSize(4 * kEdge + 2 * kCaptionMargin, 4 * kEdge + 2 * kCaptionMargin);
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    const bool pressed = isDown();
    painter.fillRect(area, faceColour());

    // A pressed face moves one pixel down and right, as if pushed in.
    const QPoint shift = pressed ? QPoint(1, 1) : QPoint(0, 0);
    if (!picture_.isEmpty()) {
        const QPixmap pixmap = renderPicture(picture_, devicePixelRatioF());
        const QSize size = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
        const QRect place((area.width() - size.width()) / 2, (area.height() - size.height()) / 2,
                          size.width(), size.height());
        painter.drawPixmap(place.translated(shift), pixmap);
    }
    if (!Caption().isEmpty()) {
        const QRect textArea =
            area.adjusted(kEdge + kCaptionMargin, kEdge, -kEdge - kCaptionMargin, -kEdge).translated(shift);
        const int flags = kCaptionFlags;
        painter.setFont(captionFont(textArea));
        if (isEnabled()) {
            painter.setPen(toQColor(systemColour(SystemColour::ButtonText)));
            painter.drawText(textArea, flags, Caption());
        } else {
            // Disabled captions are etched: a light copy under a grey one.
            painter.setPen(palette().color(QPalette::Light));
            painter.drawText(textArea.translated(1, 1), flags, Caption());
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawText(textArea, flags, Caption());
        }
    }

    if (flat_) {
        drawFlatEdge(painter, area, palette().color(pressed ? QPalette::Dark : QPalette::Shadow));
    } else if (pressed) {
        drawFlatEdge(painter, area, palette().color(QPalette::Shadow));
        drawFlatEdge(painter, area.adjusted(1, 1, -1, -1), palette().color(QPalette::Dark));
    } else {
        drawRaisedEdge(painter, area, palette());
    }

    if (hasFocus()) {
        // Black on light faces, white on dark ones, so the mark always shows.
        const QColor mark = faceColour().lightness() > 96 ? Qt::black : Qt::white;
        drawFocusMark(painter, area.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset), mark);
    }
}

} // namespace toolkit
