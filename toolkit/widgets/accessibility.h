// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace toolkit {

// Tells a screen reader what the toolkit's own controls are: captions are
// labels, frames group controls, picture boxes and shapes are pictures, and
// whatever has a click handler offers a press action that clicks it.
// Installed once; building a window's controls installs it.
void installAccessibility();

// Whether a screen reader listens: only then is it worth working out, as
// things change, what to tell it. Tests, which run without one, can stand
// in for one.
bool screenReaderListens();
void standInForScreenReader(bool standing);

// A bridge of the program's own to a screen reader, where the platform has
// none that Qt's accessibility events reach (in a browser, Qt 6.4 has none):
// it hears here of what Qt's events would have told. While one is set, a
// screen reader counts as listening.
class AccessibilityBridge {
public:
    virtual ~AccessibilityBridge() = default;
    virtual void descriptionChanged(QWidget *control) = 0;
    virtual void announced(const QString &text) = 0;
};
void setAccessibilityBridge(AccessibilityBridge *bridge);

// Describes a control from what it shows at the moment a screen reader asks,
// so that the description costs nothing until then and is never stale.
void describeBy(QWidget *control, std::function<QString()> describe);
// What a screen reader hears as the control's description: what it is
// described by now, or else the description it was given.
QString describedText(const QWidget *control);
// Tells a listening screen reader that the control's description changed.
void descriptionChanged(QWidget *control);

// A line a screen reader speaks at once, wherever the focus is: the result
// of what the user just did. Each announcement shows the notification
// anew with the text as its name; it paints nothing and takes no input.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    // Says the text, if a screen reader listens.
    void announce(const QString &text);
    // What it said last.
    QString said() const { return accessibleName(); }
};

} // namespace toolkit
