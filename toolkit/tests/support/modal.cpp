// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tests/support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace testsupport {

// Uses the BoxWatch defaults: a look every 5 ms, nothing run while the box is open, and a click on
// OK.
QList<SeenBox> closingBoxes(const std::function<void()> &action) { return closingBoxes(action, BoxWatch{}); }

namespace {

// Counts only a QMessageBox that is the active modal widget and still visible; any other modal
// dialog gives nullptr.
QMessageBox *openBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

SeenBox read(const QMessageBox &box)
{
    SeenBox shown{box.windowTitle(), box.text(), box.icon(), {}};
    for (QAbstractButton *button : box.buttons())
        shown.buttons << button->text();
    return shown;
}

} // namespace

std::optional<SeenBox> closeUnexpectedBox()
{
    QMessageBox *box = openBox();
    if (!box)
        return std::nullopt;
    const SeenBox shown = read(*box);
    box->reject();
    return shown;
}

QList<SeenBox> closingBoxes(const std::function<void()> &action, const BoxWatch &watch)
{
    QList<SeenBox> seen;
    // The timer fires only while an event loop runs: inside the nested loop of a box the action
    // opens, or in the wait below.
    QTimer poll;
    poll.setInterval(watch.pollMilliseconds);
    QObject::connect(&poll, &QTimer::timeout, [&seen, &watch] {
        QMessageBox *box = openBox();
        if (!box)
            return;
        const SeenBox shown = read(*box);
        seen << shown;
        if (watch.whileOpen)
            watch.whileOpen(shown);
        // With a mouse close, a box that has no OK button, such as one with only Yes and No, is
        // rejected instead.
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (watch.byKeyboard)
            QTest::keyClick(box, Qt::Key_Return);
        else if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    });
    poll.start();
    action();
    // WaitForMoreEvents blocks until the next poll instead of spinning; the poll closes the box
    // left open and any that closing it brings up.
    while (openBox())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    poll.stop();
    return seen;
}

bool endsWithin(int milliseconds)
{
    // Tells the timer's exit(1) apart from the program itself ending with code 1.
    bool timedOut = false;
    QTimer::singleShot(milliseconds, [&timedOut] {
        timedOut = true;
        QApplication::exit(1);
    });
    return QApplication::exec() == 0 && !timedOut;
}

std::optional<QString> closeWindowWhileBoxIsOpen(QWidget &window, const std::function<void()> &opener, int milliseconds)
{
    QString seen;
    QTimer watch;
    watch.setInterval(kAtOnce);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        seen = shown->text();
        // Stopped first so the window is closed once, while the box it found stays open.
        watch.stop();
        window.windowHandle()->close(); // the close box, as the system sends it
    });
    // Deferred so that the opener runs inside the QApplication::exec started by endsWithin, where
    // the watch timer can fire.
    QTimer::singleShot(0, [&] {
        watch.start();
        opener();
    });
    if (!endsWithin(milliseconds))
        return std::nullopt;
    return seen;
}

} // namespace testsupport
