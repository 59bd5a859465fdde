// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace toolkit {

// A main window zoomed as a whole, for a projector or a pupil who sees
// poorly: everything in it, and the menus and message boxes it opens, is
// drawn larger by the screen's own scale, as if the system's scale had been
// set to the zoom before the program started. Every caption, picture and
// line is drawn anew at the new size, crisp; the window's layout and its
// state stay as they are, since its controls keep their sizes in the
// window's own (logical) pixels.
//
// The client area stands in a scroll area, which scrolls once the zoomed
// window no longer fits the screen; the view follows the keyboard focus.
// Ctrl with the mouse wheel zooms too. At the normal size, with the whole
// window in sight, nothing of this shows.
class WindowZoom : public QObject {
    Q_OBJECT
public:
    // How the window is sized when it is neither maximised nor full screen.
    enum class Sizing { Resizable, Fixed };

    // Makes a scroll area the window's central widget, with the client in
    // it, never smaller than `designedClient`.
    WindowZoom(QMainWindow &window, QWidget *client, QSize designedClient, Sizing sizing);
    // Back to the normal size: the screens' own scale again.
    ~WindowZoom() override;

    int percent() const { return percent_; }
    // One of kZoomSteps; the window keeps what it shows in sight.
    void setPercent(int percent);
    void zoomIn();
    void zoomOut();
    void resetZoom();

    QScrollArea *scrollArea() const { return scrollArea_; }
    // The window's designed size (its client area and the menu bar), and
    // the size it takes at the present zoom: zoomed in, shrunk to fit the
    // screen.
    QSize designedSize() const;
    QSize fittingSize() const;

signals:
    void zoomed(int percent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inWindow(QObject *object) const;
    void fitWindow();
    void showFocus(QWidget *focused);

    QMainWindow &window_;
    QScrollArea *scrollArea_;
    QSize designedClient_;
    Sizing sizing_;
    int percent_ = 100;
    int wheelTurned_ = 0; // eighths of a degree turned with Ctrl held, towards the next step
};

} // namespace toolkit
