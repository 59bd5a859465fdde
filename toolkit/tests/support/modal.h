// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace testsupport {

// What a modal message box showed before it was closed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // the texts of its buttons
};

// How a box is watched: how often to look for it, and what to do while it
// is open, before it is closed (to read the window behind it).
struct BoxWatch {
    int pollMilliseconds = 5;
    std::function<void(const SeenBox &)> whileOpen{};
    bool byKeyboard = false; // closed with Return, else with a click on OK
};

// Looks as soon as the event loop is idle: for runs that open many boxes.
inline constexpr int kAtOnce = 0;

// Runs the action, and closes every modal message box that it opens by
// clicking its OK button, after reading what the box shows; a box that the
// action left open when it returned, and any that follow from closing it,
// are closed before this returns.
QList<SeenBox> closingBoxes(const std::function<void()> &action);
QList<SeenBox> closingBoxes(const std::function<void()> &action, const BoxWatch &watch);

// Closes the message box that is open, if any, and says what it showed: for
// a test to fail at once, naming the box, where no box was expected.
std::optional<SeenBox> closeUnexpectedBox();

// Runs the application's event loop until the program ends, or fails after
// a while: returns whether it ended, with success, within the time.
bool endsWithin(int milliseconds);

// Opens a message box with the opener, and as soon as it shows closes the
// window as the system's close box does, the box still open; then runs the
// application's event loop until the program ends. Returns the box's text,
// or nothing when the program did not end cleanly within the time.
std::optional<QString> closeWindowWhileBoxIsOpen(QWidget &window, const std::function<void()> &opener,
                                                 int milliseconds);

} // namespace testsupport
