// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// How a program starts, from its command line and the system's preferred
// languages: in a language ("--lang es", else the system's), at a size
// ("--zoom 150", for a projector) and with the colours in words on screen
// ("--words"). Nothing of it is stored: each start chooses again.
struct StartOptions {
    QString language;
    int zoom = 100; // percent
    bool words = false;
    // What is wrong with the command line, worded in the language in use;
    // an unknown language or size leaves the system's or the normal one.
    QString error;
    QString help; // the command line's usage, when asked for
};
StartOptions startOptions(const QStringList &arguments, const QStringList &systemLanguages);

} // namespace toolkit
