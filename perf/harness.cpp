// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "perf/harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace colourbench {
namespace {

constexpr int kExposeTimeoutMs = 5000; // a window not shown by then is a broken run

} // namespace

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // A message box stays open after the handler that opened it returns;
    // a box closer shuts it, and what follows it runs, in later events.
    for (;;) {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void showPainted(QWidget &window, bool maximised)
{
    if (maximised)
        window.showMaximized();
    else
        window.show();
    // The platform reports the exposure as an event; delivering it paints.
    const QDeadlineTimer deadline(kExposeTimeoutMs);
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "a window was not exposed in time\n");
            std::abort();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    settle();
}

void click(QWidget &control, QPoint local)
{
    QWidget *top = control.window();
    const QPoint at = local.isNull() ? control.rect().center() : local;
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control.mapTo(top, at));
}

double secondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QPoint partCentre(QScrollBar &bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

BoxCloser::BoxCloser() { qApp->installEventFilter(this); }

BoxCloser::~BoxCloser() { qApp->removeEventFilter(this); }

bool BoxCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box)
        return false;
    // Queued, so that the box finishes the paint it is in before the click.
    QMetaObject::invokeMethod(
        box,
        [this, box] {
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            if (!ok || !box->isVisible())
                return;
            click(*ok);
            ++closed_;
        },
        Qt::QueuedConnection);
    return false;
}

} // namespace colourbench
