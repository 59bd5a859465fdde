// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/menus.h"

#include "toolkit/core/text.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace toolkit {

// Walks the table once, in order, turning each row into a named menu or action on the bar.
void buildMenus(QMenuBar *bar, std::span<const MenuRow> table, const char *context)
{
    for (const MenuRow &row : table) {
        const QString name = QString::fromUtf8(row.name);
        const QString caption = translated(context, row.caption);
        if (row.opens) {
            bar->addMenu(caption)->setObjectName(name);
            continue;
        }
        // An item is added to the menu found by name among the bar's children, so its title row
        // must come earlier in the table.
        QAction *action = row.menu ? bar->findChild<QMenu *>(QString::fromUtf8(row.menu))->addAction(caption)
                                   : bar->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(row.checkable);
        action->setChecked(row.checked);
    }
}

} // namespace toolkit
