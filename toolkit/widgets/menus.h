// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

class QMenuBar;

namespace toolkit {

// One entry of a window's menus, as laid down before any code runs: a title
// on the menu bar that opens a menu, a command on the bar itself, or an
// item of a menu.
struct MenuRow {
    const char *name;
    const char *caption;        // "&" marks the access key
    const char *menu = nullptr; // the menu it is an item of; on the bar when null
    bool opens = false;         // a title that opens a menu of its own
    bool checkable = false;
    bool checked = false;
};

// Builds the menus of a table on a menu bar, in table order; each entry is
// found afterwards by its name (a QMenu for a title, a QAction otherwise).
// Captions are shown in the language in use, translated in the given
// context (the window's class); with none, as they stand.
void buildMenus(QMenuBar *bar, std::span<const MenuRow> table, const char *context = nullptr);

} // namespace toolkit
