// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QStringList>

#include <vector>

class QAction;
class QPushButton;
class QScrollBar;

namespace colourbench {

// Where a control of a program window stands: its container (an index into
// the same list, or -1 for the client area), its geometry, whether it shows,
// and what Qt itself paints there: a scroll bar or a text box where the
// program has Qt's own, a plain widget where it paints its own control.
struct ControlPlace {
    enum Kind { Plain, HorizontalBar, VerticalBar, TextBox };
    int container;
    QRect geometry;
    bool visible;
    Kind kind;
};
// Every control under a window's central widget, containers first.
std::vector<ControlPlace> controlPlaces(QMainWindow &window);

// The floor of a program window: a bare main window with a menu bar of the
// given titles (each a menu with one item) and an empty central widget, its
// client area of the given size.
class BareWindow : public QMainWindow {
public:
    BareWindow(QSize client, const QStringList &menuTitles);

    // Qt's own controls where a program's controls stand (see
    // controlPlaces), nested the same way; plain ones fill their background.
    void addPlainControls(const std::vector<ControlPlace> &places);
    // A plain scroll bar, and a plain widget that fills its background, at
    // places of the client area.
    QScrollBar *addScrollBar(const QRect &place, Qt::Orientation orientation);
    QWidget *addPanel(const QRect &place);
    // A plain push button at a place of the client area that does nothing.
    QPushButton *addButton(const QRect &place, const QString &caption);
    // A menu item that shows a plain modal message box with the given text,
    // the way a program's notice is shown.
    QAction *addNoticeItem(const QString &title, const QString &text);

private:
    QWidget *central_ = nullptr;
};

} // namespace colourbench
