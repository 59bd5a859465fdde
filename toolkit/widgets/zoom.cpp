// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/zoom.h"

#include "toolkit/core/zoomsteps.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

// Qt scales a screen by a factor of its own, which it otherwise takes from
// the system once, at start: setting it anew is what a change of the
// system's scale does while a program runs.
#include <private/qguiapplication_p.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace toolkit {
namespace {

constexpr int kWheelStep = 120; // eighths of a degree: one notch of a mouse wheel
constexpr int kFocusMargin = 8; // room kept around the focused control, for its focus ring
constexpr qreal kPercent = 100.0;

// The scale each screen had of its own, by name, before the first zoom.
QHash<QString, qreal> &ownScales()
{
    static QHash<QString, qreal> scales;
    return scales;
}

qreal ownScaleOf(QScreen *screen)
{
    auto &scales = ownScales();
    const auto known = scales.constFind(screen->name());
    if (known != scales.cend())
        return *known;
    // Without the global factor (QT_SCALE_FACTOR), which applies on top.
    const qreal own =
        QHighDpiScaling::factor(screen) / QHighDpiScaling::factor(static_cast<const QPlatformScreen *>(nullptr));
    scales.insert(screen->name(), own);
    return own;
}

void scaleScreens(int percent)
{
    for (QScreen *screen : QGuiApplication::screens())
        QHighDpiScaling::setScreenFactor(screen, ownScaleOf(screen) * percent / kPercent);
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();
}

// The client's scroll area: it scrolls only as the view follows the focus,
// the wheel or its scroll bars; the keys stay with the controls, so that an
// arrow that a control leaves alone does not move the view.
class ZoomScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
};

} // namespace

WindowZoom::WindowZoom(QMainWindow &window, QWidget *client, QSize designedClient, Sizing sizing)
    : QObject(&window), window_(window), scrollArea_(new ZoomScrollArea(&window)), designedClient_(designedClient),
      sizing_(sizing)
{
    scrollArea_->setObjectName(QStringLiteral("zoomView"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    client->setMinimumSize(designedClient);
    if (window.centralWidget() == client)
        window.takeCentralWidget(); // kept, to stand in the scroll area
    scrollArea_->setWidget(client);
    window.setCentralWidget(scrollArea_);
    window.installEventFilter(this);
    qApp->installEventFilter(this);
}

WindowZoom::~WindowZoom()
{
    if (percent_ != kNormalZoom)
        scaleScreens(kNormalZoom);
}

void WindowZoom::setPercent(int percent)
{
    if (percent == percent_)
        return;
    percent_ = percent;
    scaleScreens(percent);
    fitWindow();
    // Not yet shown, the view is not laid out: it shows the focus once shown.
    if (QWidget *focused = window_.focusWidget(); focused && window_.isVisible())
        showFocus(focused);
    emit zoomed(percent);
}

void WindowZoom::zoomIn() { setPercent(zoomedIn(percent_)); }
void WindowZoom::zoomOut() { setPercent(zoomedOut(percent_)); }
void WindowZoom::resetZoom() { setPercent(kNormalZoom); }

QSize WindowZoom::designedSize() const { return designedClient_ + QSize(0, window_.menuBar()->sizeHint().height()); }

// At the normal size the window keeps its designed size, as it always had.
QSize WindowZoom::fittingSize() const
{
    const QScreen *screen = window_.screen();
    if (!screen || percent_ == kNormalZoom)
        return designedSize();
    QSize room = screen->availableGeometry().size();
    if (const QWindow *handle = window_.windowHandle()) {
        const QMargins frame = handle->frameMargins();
        room -= QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    return designedSize().boundedTo(room);
}

// The window keeps its place in pixels of the screen: maximised or full
// screen it keeps its size there too, and now holds fewer of its own pixels;
// otherwise it grows to its designed size at the new scale, as far as the
// screen allows.
void WindowZoom::fitWindow()
{
    QWindow *handle = window_.windowHandle();
    if (!handle || !handle->handle()) {
        // Not shown yet: its size is set again as it is shown.
        if (sizing_ == Sizing::Fixed)
            window_.setFixedSize(fittingSize());
        else
            window_.resize(fittingSize());
        return;
    }
    QPlatformWindow *native = handle->handle();
    // The window's limits, in the screen's pixels at the new scale.
    if (window_.minimumSize() != QSize(0, 0) || window_.maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        native->propagateSizeHints();
    if (window_.isMaximized() || window_.isFullScreen()) {
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(handle,
                                                                                                  native->geometry());
    } else {
        const QSize size = fittingSize();
        if (sizing_ == Sizing::Fixed)
            window_.setFixedSize(size);
        const QRect room = window_.screen()->availableGeometry();
        QRect placed(handle->geometry().topLeft(), size);
        placed.moveRight(std::min(placed.right(), room.right()));
        placed.moveBottom(std::min(placed.bottom(), room.bottom()));
        placed.moveLeft(std::max(placed.left(), room.left()));
        placed.moveTop(std::max(placed.top(), room.top()));
        handle->setGeometry(placed);
    }
    // Every control is drawn anew at the new scale: a platform that keeps
    // the window's pixels as they were on screen repaints nothing by itself.
    for (QWidget *control : window_.findChildren<QWidget *>())
        control->update();
    window_.update();
}

void WindowZoom::showFocus(QWidget *focused) { scrollArea_->ensureWidgetVisible(focused, kFocusMargin, kFocusMargin); }

bool WindowZoom::inWindow(QObject *object) const
{
    return object->isWidgetType() && window_.isAncestorOf(static_cast<QWidget *>(object));
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // Once shown, the window knows its frame, and takes the size that fits
    // with it.
    case QEvent::Show:
        if (watched == &window_)
            QTimer::singleShot(0, this, [this] {
                if (!(window_.isMaximized() || window_.isFullScreen()) && window_.size() != fittingSize())
                    fitWindow();
                if (QWidget *focused = window_.focusWidget())
                    showFocus(focused);
            });
        break;
    // Maximised or full screen (as in the browser), the window fills the
    // screen; restored, it takes its size for the zoom.
    case QEvent::WindowStateChange:
        if (watched == &window_) {
            if (window_.isMaximized() || window_.isFullScreen()) {
                window_.setMinimumSize(0, 0);
                window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            } else if (!window_.isMinimized() && sizing_ == Sizing::Fixed) {
                window_.setFixedSize(fittingSize());
            }
        }
        break;
    case QEvent::FocusIn:
        // A click lands where it was aimed: only a focus that arrives some
        // other way (the keyboard, a message box closing) moves the view.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason && inWindow(watched))
            showFocus(static_cast<QWidget *>(watched));
        break;
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier) || !(watched == &window_ || inWindow(watched)))
            break;
        wheelTurned_ += wheel->angleDelta().y();
        while (wheelTurned_ >= kWheelStep) {
            wheelTurned_ -= kWheelStep;
            zoomIn();
        }
        while (wheelTurned_ <= -kWheelStep) {
            wheelTurned_ += kWheelStep;
            zoomOut();
        }
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
