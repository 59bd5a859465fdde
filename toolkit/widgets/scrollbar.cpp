#include "scrollbar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>

namespace toolkit {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    setTracking(false); // a dragged thumb reports its value when released
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::Change);
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: setValue(value() + singleStep()); break;
    case Qt::Key_Left:
    case Qt::Key_Up: setValue(value() - singleStep()); break;
    case Qt::Key_PageDown: setValue(value() + pageStep()); break;
    case Qt::Key_PageUp: setValue(value() - pageStep()); break;
    case Qt::Key_Home: setValue(minimum()); break;
    case Qt::Key_End: setValue(maximum()); break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
}

QRect ScrollBar::part(QStyle::SubControl control) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
}

bool ScrollBar::thumbFillsGroove() const
{
    const QRect thumb = part(QStyle::SC_ScrollBarSlider);
    const QRect groove = part(QStyle::SC_ScrollBarGroove);
    return orientation() == Qt::Horizontal ? thumb.width() >= groove.width() : thumb.height() >= groove.height();
}

void ScrollBar::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && thumbFillsGroove() && part(QStyle::SC_ScrollBarSlider).contains(at)) {
        holdingStuckThumb_ = true;
        pressedAt_ = at;
        event->accept();
        return;
    }
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    if (holdingStuckThumb_) {
        event->accept();
        return;
    }
    QScrollBar::mouseMoveEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (!holdingStuckThumb_) {
        QScrollBar::mouseReleaseEvent(event);
        return;
    }
    holdingStuckThumb_ = false;
    event->accept();
    const int moved = along(event->position().toPoint()) - along(pressedAt_);
    if (moved > 0)
        setValue(maximum());
    else if (moved < 0)
        setValue(minimum());
}

} // namespace toolkit
