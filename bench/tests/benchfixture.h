// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/layout.h"
#include "bench/window.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/tests/support/parts.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/surface.h"

#include <QTest>

#include <cmath>

// The bench window shown on screen, driven the way a person drives it.
struct Bench {
    bench::BenchWindow window;

    Bench()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the bench window did not show");
    }

    // A click where the control shows on screen: it reaches whatever lies
    // on top there, and nothing when the control is hidden. A message box
    // that it opens fails the test there and then, named by its text, and
    // is closed so that the test goes on to its end rather than hang.
    void click(QWidget *control)
    {
        clickOpeningBox(control);
        if (const auto box = testsupport::closeUnexpectedBox())
            QTest::qFail(qPrintable(QStringLiteral("a message box nobody expected: \"%1\"").arg(box->text)), __FILE__,
                         __LINE__);
    }

    // A click that brings up message boxes, which are read and closed.
    QList<testsupport::SeenBox> clickClosingBoxes(QWidget *control, const testsupport::BoxWatch &watch = {})
    {
        return testsupport::closingBoxes([&] { clickOpeningBox(control); }, watch);
    }

    // A click that opens a box and leaves it open, for a caller that
    // watches for it.
    void clickOpeningBox(QWidget *control)
    {
        const QPoint centre = control->mapTo(&window, control->rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
    }

    void light(bench::Light light) { click(ui(window).button(light)); }
    void lightOff(bench::Light light) { click(ui(window).offButton(light)); }
    void white() { click(ui(window).cmdBlanca); }
    void filter(bench::Filter filter) { click(ui(window).button(filter)); }
    void analysis() { click(ui(window).cmdAnalisi); }
    void pigment(bench::Pigment pigment) { click(ui(window).button(pigment)); }

    // The selector starts at its lower end while the ray goes straight; the
    // keyboard moves it up (straight) and back down (down to the paper).
    void down()
    {
        ui(window).VSllum->setFocus();
        QTest::keyClick(ui(window).VSllum, Qt::Key_Up);
        QTest::keyClick(ui(window).VSllum, Qt::Key_Down);
    }

    // The kept image at a point given in window units.
    QColor kept(double x, double y) const { return window.surface().pixel(bench::kBenchUnits.toPixels(x, y)); }

    // The kept image halfway along a line given in window units.
    QColor middle(double x1, double y1, double x2, double y2) const
    {
        const QPoint from = bench::kBenchUnits.toPixels(x1, y1);
        const QPoint to = bench::kBenchUnits.toPixels(x2, y2);
        return window.surface().pixel(
            QPoint(int(std::lround((from.x() + to.x()) / 2.0)), int(std::lround((from.y() + to.y()) / 2.0))));
    }

    bool keptIsBlack()
    {
        const QImage &image = window.surface().image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                    return false;
        return true;
    }
};
