// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/window.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/tests/support/parts.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/qcolour.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/timer.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

// The exercise window on screen, its targets drawn from known numbers, driven
// the way a person drives it.
struct Quiz {
    toolkit::SequenceRandom *draws;
    exercises::QuizWindow window;

    explicit Quiz(std::vector<float> sequence = {0.0f}) : window(makeRandom(sequence))
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the exercise window did not show");
    }

    // A click where the control shows on screen: it reaches whatever lies on
    // top there.
    void click(QWidget *control, QPoint at = {})
    {
        const QPoint local = at.isNull() ? control->rect().center() : at;
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, control->mapTo(&window, local));
    }

    QList<testsupport::SeenBox> clickClosingBoxes(QWidget *control, QPoint at = {})
    {
        return testsupport::closingBoxes([&] { click(control, at); });
    }

    // Starts a level, closing its message; returns the message.
    QString level(QAction *item)
    {
        const auto boxes = testsupport::closingBoxes([item] { item->trigger(); });
        return boxes.size() == 1 ? boxes[0].text : QString();
    }

    void setBars(int red, int green, int blue)
    {
        ui(window).vermell->setValue(red);
        ui(window).Verd->setValue(green);
        ui(window).Blau->setValue(blue);
    }

    // A tick of the level timer, through the timer's own timeout signal.
    void tick() { QMetaObject::invokeMethod(&ui(window).Timer1->clock(), "timeout"); }

    QColor frameColour() const { return toolkit::toQColor(ui(window).Finestra->backColour()); }

private:
    std::unique_ptr<toolkit::RandomSource> makeRandom(std::vector<float> sequence)
    {
        auto random = std::make_unique<toolkit::SequenceRandom>(std::move(sequence));
        draws = random.get();
        return random;
    }
};
