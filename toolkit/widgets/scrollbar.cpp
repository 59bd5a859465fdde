// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/scrollbar.h"

#include "toolkit/widgets/borders.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace toolkit {
namespace {

constexpr int kArrowPerRows = 3; // an arrow has one row for each three pixels of its button
constexpr int kFocusInset = 2;   // the focus mark sits inside the thumb's edge
constexpr int kNotch = 120;      // one notch of a mouse wheel, in eighths of a degree

bool isPressed(const QStyleOptionSlider &option, QStyle::SubControl control)
{
    return (option.activeSubControls & control) && (option.state & QStyle::State_Sunken);
}

// The trough between the arrows: halfway between the face and its midlight
// edge, a shade that sets the thumb apart on a light window.
QColor troughColour(const QPalette &palette)
{
    const QColor face = palette.color(QPalette::Button);
    const QColor shade = palette.color(QPalette::Midlight);
    return QColor((face.red() + shade.red()) / 2, (face.green() + shade.green()) / 2, (face.blue() + shade.blue()) / 2);
}

} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    setTracking(false); // a dragged thumb reports its value when released
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu); // the right button reaches the bar, which ignores it
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::valueCommitted);
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    const int arrowStep = event->modifiers() & Qt::ShiftModifier ? 1 : singleStep();
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: setValue(value() + arrowStep); break;
    case Qt::Key_Left:
    case Qt::Key_Up: setValue(value() - arrowStep); break;
    case Qt::Key_PageDown: setValue(value() + pageStep()); break;
    case Qt::Key_PageUp: setValue(value() - pageStep()); break;
    case Qt::Key_Home: setValue(minimum()); break;
    case Qt::Key_End: setValue(maximum()); break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
}

QRect ScrollBar::part(const QStyleOptionSlider &option, QStyle::SubControl control) const
{
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
}

QRect ScrollBar::part(QStyle::SubControl control) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return part(option, control);
}

// The bar paints all of itself, so nothing beneath it is painted first. The
// style clears this when it polishes a scroll bar, so it is set after.
bool ScrollBar::event(QEvent *event)
{
    const bool handled = QScrollBar::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

// The parts stand where the style puts them, so that clicks land on what
// they show; only their look is our own.
void ScrollBar::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QPalette &colours = palette();
    QPainter painter(this);
    painter.fillRect(rect(), troughColour(colours));
    for (const QStyle::SubControl page : {QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage})
        if (isPressed(option, page))
            painter.fillRect(part(option, page), colours.color(QPalette::Dark));
    paintArrow(painter, option, QStyle::SC_ScrollBarSubLine);
    paintArrow(painter, option, QStyle::SC_ScrollBarAddLine);
    if (!isEnabled() || maximum() == minimum())
        return; // a bar that cannot move shows no thumb
    const QRect thumb = part(option, QStyle::SC_ScrollBarSlider);
    painter.fillRect(thumb, colours.color(QPalette::Button));
    drawRaisedEdge(painter, thumb, colours);
    if (hasFocus())
        drawFocusMark(painter, thumb.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                      colours.color(QPalette::ButtonText));
}

// An arrow button: a raised face, or a flat one with the arrow moved down
// and right by a pixel while it is held; the arrow is a triangle of rows
// of pixels, pointing away from the bar's middle.
void ScrollBar::paintArrow(QPainter &painter, const QStyleOptionSlider &option, QStyle::SubControl arrow) const
{
    const QRect button = part(option, arrow);
    if (button.isEmpty())
        return;
    const QPalette &colours = palette();
    const bool pressed = isPressed(option, arrow);
    painter.fillRect(button, colours.color(QPalette::Button));
    if (pressed)
        drawFlatEdge(painter, button, colours.color(QPalette::Dark));
    else
        drawRaisedEdge(painter, button, colours);

    const QColor ink = colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    const int rows = std::max(1, std::min(button.width(), button.height()) / kArrowPerRows);
    const QPoint middle = button.center() + (pressed ? QPoint(1, 1) : QPoint());
    const QRect other =
        part(option, arrow == QStyle::SC_ScrollBarAddLine ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
    const bool vertical = orientation() == Qt::Vertical;
    const bool forward = vertical ? button.top() > other.top() : button.left() > other.left();
    // Row 0 is the tip, ahead of the middle; each row behind it is two
    // pixels wider.
    const int across = vertical ? middle.x() : middle.y();
    const int along = vertical ? middle.y() : middle.x();
    for (int row = 0; row < rows; ++row) {
        const int at = along + (forward ? 1 : -1) * (rows / 2 - row);
        if (vertical)
            painter.fillRect(QRect(across - row, at, 2 * row + 1, 1), ink);
        else
            painter.fillRect(QRect(at, across - row, 1, 2 * row + 1), ink);
    }
}

bool ScrollBar::thumbFillsGroove() const
{
    const QRect thumb = part(QStyle::SC_ScrollBarSlider);
    const QRect groove = part(QStyle::SC_ScrollBarGroove);
    return orientation() == Qt::Horizontal ? thumb.width() >= groove.width() : thumb.height() >= groove.height();
}

void ScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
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
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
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

// Turned away from the user (or tilted left) the wheel lowers the value, as
// the up and left arrows do; each whole notch is one arrow step, whatever
// the modifiers, and a touchpad's small turns add up to notches.
void ScrollBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const QPoint turned = event->angleDelta();
    int towardsLower = turned.y() != 0 ? turned.y() : turned.x();
    if (event->inverted()) // the system swapped the direction; the bar follows the wheel itself
        towardsLower = -towardsLower;
    wheelTurned_ += towardsLower;
    for (; wheelTurned_ >= kNotch; wheelTurned_ -= kNotch)
        setValue(value() - singleStep());
    for (; wheelTurned_ <= -kNotch; wheelTurned_ += kNotch)
        setValue(value() + singleStep());
}

} // namespace toolkit
