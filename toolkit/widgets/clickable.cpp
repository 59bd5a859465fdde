// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/clickable.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

namespace toolkit {

bool Clickable::hasClickHandler() const { return isSignalConnected(QMetaMethod::fromSignal(&Clickable::clicked)); }

// Whatever can be clicked can be reached from the keyboard.
void Clickable::connectNotify(const QMetaMethod &signal)
{
    QWidget::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&Clickable::clicked) && focusPolicy() == Qt::NoFocus)
        setFocusPolicy(Qt::TabFocus);
}

// A held key repeats; only its first press is a click.
void Clickable::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool clickKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!clickKey || !hasClickHandler()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

void Clickable::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// The first press and release of a double-click were the click already.
void Clickable::mouseDoubleClickEvent(QMouseEvent *event)
{
    pressed_ = false;
    event->accept();
}

void Clickable::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool clicked = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked)
        click();
}

} // namespace toolkit
