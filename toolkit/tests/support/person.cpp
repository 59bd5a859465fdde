// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tests/support/person.h"

#include "toolkit/tests/support/parts.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QThreadPool>

namespace testsupport {
namespace {

// Columns and rows 1 to 5 sit at sixths of the size: 25 interior points, none of them on the
// edges.
constexpr int kGrid = 6;        // points a side when looking for a free point
// Counted in processEvents rounds, not in time.
constexpr int kMenuSpins = 200; // event loop rounds a menu may take to open
constexpr int kPermille = 1000;

// childAt gives the deepest widget at the point, so a child of the control, or anything laid over
// it there, makes this false.
bool reaches(QMainWindow &window, QWidget *control, QPoint local)
{
    return window.childAt(control->mapTo(&window, local)) == control;
}

// Lets the event loop run until the menu shows (opening may be deferred).
bool waitShown(QMenu *menu)
{
    for (int spin = 0; spin < kMenuSpins && !menu->isVisible(); ++spin)
        QCoreApplication::processEvents();
    return menu->isVisible();
}

QChar accessKey(const QString &caption)
{
    // Example: "&Edit" gives 'E' and "Save &as" gives 'A'; a caption with no '&', or one that ends
    // in it, gives a null QChar.
    const int at = int(caption.indexOf(QLatin1Char('&')));
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
}

// Keys go to the active window; after a message box closes, the window may
// take a moment to become active again.
void activate(QMainWindow &window)
{
    if (window.isActiveWindow())
        return;
    window.activateWindow();
    // qFatal ends the whole test process, since every later key would miss the window.
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
}

void byKeyboard(QMainWindow &window, QMenu *menu, QAction *item)
{
    activate(window);
    const QChar menuKey = accessKey(menu->title());
    // For letters, Qt::Key values equal the upper-case character codes, which is why accessKey
    // upper-cases the letter.
    QTest::keyClick(window.windowHandle(), Qt::Key(menuKey.unicode()), Qt::AltModifier);
    if (!waitShown(menu))
        qFatal("the menu %s did not open from the keyboard", qPrintable(menu->title()));
    const QChar itemKey = accessKey(item->text());
    if (!itemKey.isNull()) {
        QTest::keyClick(menu, Qt::Key(itemKey.unicode()));
        return;
    }
    // Opened from the keyboard, the menu stands on its first item.
    const int steps = int(menu->actions().indexOf(item));
    for (int step = 0; step < steps; ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
}

void byMouse(QMainWindow &window, QMenu *menu, QAction *item)
{
    QMenuBar *bar = window.menuBar();
    // The title's centre is in menu bar coordinates and is mapped into the window, because clickAt
    // sends the click through the window's handle.
    clickAt(window, bar->mapTo(&window, bar->actionGeometry(menu->menuAction()).center()));

    if (!waitShown(menu))
        qFatal("the menu %s did not open from the mouse", qPrintable(menu->title()));
    // The open menu is a popup window of its own, so the click goes to its handle at the item's
    // centre in menu coordinates.
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

} // namespace

void bringIntoView(QWidget *control, const QRect &part)
{
    // Only the nearest enclosing QScrollArea is scrolled; any further out are left as they are.
    for (QWidget *up = control->parentWidget(); up; up = up->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            if (part.isNull()) {
                area->ensureWidgetVisible(control, 0, 0);
            } else {
                // ensureVisible takes coordinates of the area's content widget; margins of half
                // the part plus one bring the whole part into sight, for example 9 and 21 for a 16
                // by 40 part.
                const QPoint centre = control->mapTo(area->widget(), part.center());
                area->ensureVisible(centre.x(), centre.y(), part.width() / 2 + 1, part.height() / 2 + 1);
            }
            return;
        }
}

std::optional<QPoint> freePointOf(QMainWindow &window, QWidget *control)
{
    // Scrolls first, because scrolling moves the control and changes what lies over it.
    bringIntoView(control);
    const QRect area = control->rect();
    if (reaches(window, control, area.center()))
        return control->mapTo(&window, area.center());
    for (int row = 1; row < kGrid; ++row)
        for (int column = 1; column < kGrid; ++column) {
            // For a 120 by 30 control, the first grid point tried is (20, 5) and the last is (100,
            // 25).
            const QPoint local(area.width() * column / kGrid, area.height() * row / kGrid);
            if (reaches(window, control, local))
                return control->mapTo(&window, local);
        }
    return std::nullopt;
}

void clickAt(QMainWindow &window, QPoint at) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at); }

bool hasPart(QScrollBar *bar, QStyle::SubControl part)
{
    const QRect rect = partRect(bar, part);
    // A part with no room has zero width or zero height.
    return rect.width() > 0 && rect.height() > 0;
}

bool thumbHasRoom(QScrollBar *bar)
{
    const QRect thumb = partRect(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = partRect(bar, QStyle::SC_ScrollBarGroove);
    return bar->orientation() == Qt::Horizontal ? thumb.width() < groove.width() : thumb.height() < groove.height();
}

void clickPart(QMainWindow &window, QScrollBar *bar, QStyle::SubControl part)
{
    // Only that part is brought into view, since a zoomed bar can be longer than the viewport; the
    // centre is taken after the scroll.
    bringIntoView(bar, partRect(bar, part));
    clickAt(window, bar->mapTo(&window, centreOf(bar, part)));
}

QPoint thumbGrip(QMainWindow &window, QScrollBar *bar)
{
    bringIntoView(bar, partRect(bar, QStyle::SC_ScrollBarSlider));
    return bar->mapTo(&window, centreOf(bar, QStyle::SC_ScrollBarSlider));
}

QPoint dropPoint(QMainWindow &window, QScrollBar *bar, int permille)
{
    // The thumb's centre fixes only the cross coordinate, so the pointer moves along the thumb's
    // line.
    const QPoint grip = centreOf(bar, QStyle::SC_ScrollBarSlider);
    const bool across = bar->orientation() == Qt::Horizontal;
    const int length = across ? bar->width() : bar->height();
    // The point is a fraction of the bar's whole length, arrows included: 250 on a 200 pixel bar
    // gives 50; values below 0 or above 1000 fall outside the bar.
    const int along = length * permille / kPermille;
    return bar->mapTo(&window, across ? QPoint(along, grip.y()) : QPoint(grip.x(), along));
}

void press(QMainWindow &window, QPoint at) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at); }
void moveTo(QMainWindow &window, QPoint at) { QTest::mouseMove(window.windowHandle(), at); }
void release(QMainWindow &window, QPoint at) { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at); }

void keyOn(QScrollBar *bar, int key)
{
    // Focus is set directly, with the Tab reason, and the key then goes straight to the bar.
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key(key));
}

void chooseFromMenu(QMainWindow &window, QMenu *menu, QAction *item, MenuWay way)
{
    if (way == MenuWay::Keyboard)
        byKeyboard(window, menu, item);
    else
        byMouse(window, menu, item);
}

void altKey(QMainWindow &window, char letter)
{
    activate(window);
    QTest::keyClick(window.windowHandle(), Qt::Key(QChar::fromLatin1(letter).toUpper().unicode()), Qt::AltModifier);
}

void withoutMenuEffects()
{
    // Without animations the menu is at its final place once it is visible, so clicks at
    // actionGeometry land on the item.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
}

// The global pool is shared by the whole process.
void withOnePaintHelper() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

} // namespace testsupport
