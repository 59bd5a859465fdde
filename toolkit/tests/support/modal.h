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

// Runs the action, and closes every modal message box that it opens by
// clicking its OK button, after reading what the box shows.
QList<SeenBox> closingBoxes(const std::function<void()> &action);

} // namespace testsupport
