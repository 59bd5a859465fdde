// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/viewmenu.h"

#include "toolkit/core/zoomsteps.h"
#include "toolkit/widgets/menus.h"
#include "toolkit/widgets/zoom.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace toolkit {
namespace {

// Must equal the context inside every QT_TRANSLATE_NOOP of the table below, or the captions are
// looked up where no translation stands.
constexpr char kContext[] = "toolkit::ViewMenu";

// clang-format off
constexpr std::array kViewMenu = std::to_array<MenuRow>({
    {.name = "mnuView", .caption = QT_TRANSLATE_NOOP("toolkit::ViewMenu", "&Visualitza"), .opens = true},
    {.name = "mnuZoomIn", .caption = QT_TRANSLATE_NOOP("toolkit::ViewMenu", "&Amplia"), .menu = "mnuView"},
    {.name = "mnuZoomOut", .caption = QT_TRANSLATE_NOOP("toolkit::ViewMenu", "&Redueix"), .menu = "mnuView"},
    {.name = "mnuActualSize", .caption = QT_TRANSLATE_NOOP("toolkit::ViewMenu", "&Mida original"), .menu = "mnuView"},
    {.name = "mnuWords", .caption = QT_TRANSLATE_NOOP("toolkit::ViewMenu", "Colors amb &paraules"), .menu = "mnuView",
     .checkable = true},
});
// clang-format on

QAction *item(QMenuBar *bar, const char *name) { return bar->findChild<QAction *>(QString::fromUtf8(name)); }

// At either end of the steps, the item that would go past it is dimmed.
void showLimits(QMenuBar *bar, int percent)
{
    // Zoom in is dimmed only once the percent has reached the last step; zoom out likewise at the
    // first.
    item(bar, "mnuZoomIn")->setEnabled(percent < kZoomSteps.back());
    item(bar, "mnuZoomOut")->setEnabled(percent > kZoomSteps.front());
    // Actual size is dimmed only at the normal zoom, where it would change nothing.
    item(bar, "mnuActualSize")->setEnabled(percent != kNormalZoom);
}

} // namespace

QAction *addViewMenu(QMenuBar *bar, WindowZoom &zoom)
{
    buildMenus(bar, kViewMenu, kContext);
    QAction *zoomIn = item(bar, "mnuZoomIn");
    QAction *zoomOut = item(bar, "mnuZoomOut");
    QAction *actualSize = item(bar, "mnuActualSize");
    QAction *words = item(bar, "mnuWords");
    // The separator sets the words item apart from the three zoom items above it.
    bar->findChild<QMenu *>(QStringLiteral("mnuView"))->insertSeparator(words);
#ifndef Q_OS_WASM
    // Ctrl and = is Ctrl and + where + needs Shift (on an English keyboard).
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut->setShortcuts(QKeySequence::ZoomOut);
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
#endif
    QObject::connect(zoomIn, &QAction::triggered, &zoom, &WindowZoom::zoomIn);
    QObject::connect(zoomOut, &QAction::triggered, &zoom, &WindowZoom::zoomOut);
    QObject::connect(actualSize, &QAction::triggered, &zoom, &WindowZoom::resetZoom);
    // With the bar as context the connection ends when the bar is destroyed; zoomed is emitted
    // only when the percent changes.
    QObject::connect(&zoom, &WindowZoom::zoomed, bar, [bar](int percent) { showLimits(bar, percent); });
    // The start state: a zoom set before the menu was built sent no signal it could hear.
    showLimits(bar, zoom.percent());
    // The words item is left unconnected here; the caller acts on its check.
    return words;
}

} // namespace toolkit
