// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QStringList>

namespace colourbench {

// The two programs, as the floors copy them: the designed client area and
// the titles of the menu bar.
struct Program {
    const char *name;
    QSize client;
    QStringList menuTitles;
};
const Program &benchProgram();
const Program &exerciseProgram();

// How many actions the use benchmark drives before each reading.
struct UseLengths {
    int shorter;
    int longer;
};

void registerStartUp();
void registerRay();
void registerClicks();
void registerZoom();
void registerMemory(const UseLengths &lengths, int processes);

} // namespace colourbench
