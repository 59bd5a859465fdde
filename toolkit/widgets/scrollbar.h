// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace toolkit {

// A scroll bar whose valueCommitted signal runs whenever its value changes: after an
// arrow or trough click, a key, the release of a dragged thumb, or an
// assignment from code (before the assignment returns). It is not raised
// while the thumb is dragged, nor when the value is set to what it already is.
// Each notch of a mouse wheel is one arrow step. The bar has no context
// menu, and the middle button does nothing: the toolkit's own menu and its
// middle-click jump would move the value off the steps the arrows keep to.
// It paints itself in the classic way (raised arrow buttons and thumb over a
// plain trough) at the places the style gives its parts, so that it looks
// the same under every style and a repaint costs a few filled rectangles.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

signals:
    void valueCommitted();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // Right, Down and Page Down raise the value; Left, Up and Page Up lower
    // it; Home and End go to the ends, on both orientations. With Shift the
    // arrows move by one, so that the keyboard reaches every value, as a
    // dragged thumb does, whatever the arrow step.
    void keyPressEvent(QKeyEvent *event) override;

    // A thumb that fills its whole groove (a bar of two values, short on
    // screen) cannot travel; dragged and dropped, it goes to the end it was
    // dragged towards.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void paintArrow(QPainter &painter, const QStyleOptionSlider &option, QStyle::SubControl arrow) const;
    QRect part(const QStyleOptionSlider &option, QStyle::SubControl control) const;
    QRect part(QStyle::SubControl control) const;
    bool thumbFillsGroove() const;
    int along(QPoint point) const { return orientation() == Qt::Horizontal ? point.x() : point.y(); }

    bool holdingStuckThumb_ = false;
    QPoint pressedAt_;
    int wheelTurned_ = 0; // eighths of a degree not yet spent on a step
};

} // namespace toolkit
