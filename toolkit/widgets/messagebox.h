// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// A message box: the text, an OK button only, no icon, and the program's
// title as its caption, modal to its window, so that nothing behind it can
// be clicked. It returns at once, the box open; `then` runs once the user
// has closed it, and never if the window is gone first. Nothing waits in a
// loop of its own, so the same code runs where the system's event loop
// cannot be held (in a browser).
void MsgBox(QWidget *parent, const QString &programTitle, const QString &text, std::function<void()> then = {});

} // namespace toolkit
