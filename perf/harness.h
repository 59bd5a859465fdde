// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QStyle>

#include <functional>

class QScrollBar;
class QWidget;

namespace colourbench {

// Delivers everything pending: window-system events, posted events and the
// repaints they ask for, so that what changed is on the screen; with a box
// closer at work, until no message box is open.
void settle();

// Shows a window (maximised when asked) and returns once it has been exposed
// and painted once.
void showPainted(QWidget &window, bool maximised = false);

// A left click at a point of a control (its centre by default), sent through
// its top-level window the way a person's click arrives: it reaches whatever
// lies on top there.
void click(QWidget &control, QPoint local = {});

// The centre of a part of a scroll bar (an arrow, the trough either side of
// the thumb), where a person clicks it.
QPoint partCentre(QScrollBar &bar, QStyle::SubControl part);

// While it lives, closes every message box as soon as it has been painted,
// with a click on its OK button, the way a pupil dismisses it at once.
class BoxCloser : public QObject {
public:
    BoxCloser();
    ~BoxCloser() override;
    int closed() const { return closed_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int closed_ = 0;
};

// The wall-clock seconds a piece of work takes. Out of line, so that a
// profiler can collect just the timed work (callgrind's
// --toggle-collect=colourbench::secondsOf*).
double secondsOf(const std::function<void()> &work);

} // namespace colourbench
