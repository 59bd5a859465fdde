// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace toolkit {

// A control that reports a click (a left press and release on it) and keeps
// every mouse press and release it receives, so that a click on it never
// becomes a click on the container it stands in.
//
// A control with a click handler answers the keyboard too: it takes the
// focus with Tab, and Space or Return on it is one click. The second press
// of a double-click is not another click.
class Clickable : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Whether anything handles its clicks.
    bool hasClickHandler() const;

public slots:
    // One click, as the mouse or a key gives it (a screen reader's press).
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace toolkit
