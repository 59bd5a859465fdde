// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hands of a person at a window: clicks where a control shows, drags of
// a scroll bar's thumb, keys, and menus opened from the menu bar. Shared by
// the walks of both programs.

#include <QPoint>
#include <QStyle>

#include <optional>

class QAction;
class QMainWindow;
class QMenu;
class QScrollBar;
class QWidget;

namespace testsupport {

// A zoomed window scrolls: a person brings a control, or the part of it
// aimed at, into sight before reaching for it.
void bringIntoView(QWidget *control, const QRect &part = {});

// A point of the control where a click reaches it and nothing on top of it:
// its centre if free, else the first free point of a grid over it; once in
// sight.
std::optional<QPoint> freePointOf(QMainWindow &window, QWidget *control);

// A click through the top-level window at a point of the window.
void clickAt(QMainWindow &window, QPoint at);

// Whether a part of a scroll bar has room to be clicked.
bool hasPart(QScrollBar *bar, QStyle::SubControl part);
// A click on a part of a scroll bar (an arrow or the trough on one side).
void clickPart(QMainWindow &window, QScrollBar *bar, QStyle::SubControl part);

// Whether the thumb is shorter than its groove, so that a drag can move it.
bool thumbHasRoom(QScrollBar *bar);

// Grips the thumb, drags it to `permille` thousandths of the bar's length
// (below 0 and above 1000 lie beyond its ends), runs `whileHeld`, and lets go.
template <typename WhileHeld>
void dragThumb(QMainWindow &window, QScrollBar *bar, int permille, WhileHeld whileHeld);
QPoint thumbGrip(QMainWindow &window, QScrollBar *bar);
QPoint dropPoint(QMainWindow &window, QScrollBar *bar, int permille);
void press(QMainWindow &window, QPoint at);
void moveTo(QMainWindow &window, QPoint at);
void release(QMainWindow &window, QPoint at);

template <typename WhileHeld>
void dragThumb(QMainWindow &window, QScrollBar *bar, int permille, WhileHeld whileHeld)
{
    const QPoint grip = thumbGrip(window, bar);
    const QPoint drop = dropPoint(window, bar, permille);
    press(window, grip);
    moveTo(window, drop);
    whileHeld();
    release(window, drop);
}

// A key pressed while the scroll bar has the keyboard focus (reached with Tab).
void keyOn(QScrollBar *bar, int key);

// Chooses a menu item as a person does: from the keyboard, the menu's
// access key (Alt and its letter), then the item's own access key if it has
// one or the arrow keys and Return; or with the mouse, a click on the menu's
// title and one on the item.
enum class MenuWay { Keyboard, Mouse };
void chooseFromMenu(QMainWindow &window, QMenu *menu, QAction *item, MenuWay way);

// Alt and a letter, as on the menu bar's access keys, with the window active.
void altKey(QMainWindow &window, char letter);

// Menus open at once instead of sliding or fading in.
void withoutMenuEffects();

// Qt hands large fills to helper threads; with tests sharing two cores, more
// than one helper costs more in waiting than it saves. What is painted stays
// the same.
void withOnePaintHelper();

} // namespace testsupport
