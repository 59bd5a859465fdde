#include "scrollbar.h"

#include <QKeyEvent>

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

} // namespace toolkit
