#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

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
    std::function<void(const SeenBox &)> whileOpen;
};

// Looks as soon as the event loop is idle: for runs that open many boxes.
inline constexpr int kAtOnce = 0;

// Runs the action, and closes every modal message box that it opens by
// clicking its OK button, after reading what the box shows.
QList<SeenBox> closingBoxes(const std::function<void()> &action);
QList<SeenBox> closingBoxes(const std::function<void()> &action, const BoxWatch &watch);

} // namespace testsupport
