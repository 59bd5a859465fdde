#pragma once

#include <QString>
#include <QWidget>

namespace toolkit {

// Tells a screen reader what the toolkit's own controls are: captions are
// labels, frames group controls, picture boxes and shapes are pictures, and
// whatever has a click handler offers a press action that clicks it.
// Installed once; building a window's controls installs it.
void installAccessibility();

// A line a screen reader speaks at once, wherever the focus is: the result
// of what the user just did. Each announcement shows the notification
// anew with the text as its name; it paints nothing and takes no input.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
    // What it said last.
    QString said() const { return accessibleName(); }
};

} // namespace toolkit
