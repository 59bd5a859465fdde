// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class QApplication;
class QMainWindow;

namespace toolkit {

// How a desktop program starts, from its command line: in the language
// chosen there ("--lang es") or else in the system's, at a size ("--zoom
// 150") and with the colours in words ("--words"). `exitCode` is set when
// the program must stop at once: after its usage for "--help", or after
// saying what is wrong with the command line.
struct Start {
    std::optional<int> exitCode;
    int zoom = 100;
    bool words = false;
};
Start startFromCommandLine(QApplication &application);

// The window at the size and with the words that it starts with.
void startView(QMainWindow &window, int percent, bool words);

} // namespace toolkit
