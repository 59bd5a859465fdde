// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/controltable.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picture.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/timer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace toolkit;

namespace {

constexpr UnitScale kTenToAPixel{1000, 1000, 100, 100};
const QString kQuadrants = QStringLiteral(":/test/quadrants.svg"); // 20 x 20: red, green / blue, yellow

QColor at(QWidget &widget, QPoint point) { return widget.grab().toImage().pixelColor(point); }

// Where the dark pixels of a caption lie on a light face, inside its edges.
QRect ink(const QImage &face)
{
    QRect found;
    for (int y = 2; y < face.height() - 2; ++y)
        for (int x = 2; x < face.width() - 2; ++x)
            if (face.pixelColor(x, y).lightness() < 128)
                found |= QRect(x, y, 1, 1);
    return found;
}

// A nested window of the kind the exercises use, in units of 10 to a pixel.
constexpr ControlRow kNested[] = {
    {.name = "front",
     .kind = Kind::PictureBox,
     .container = "outer",
     .place = {100, 100, 100, 100},
     .back = kRed,
     .style = FlatBorder},
    {.name = "outer", .kind = Kind::Frame, .place = {100, 100, 600, 600}, .back = kBlack},
    {.name = "middle",
     .kind = Kind::PictureBox,
     .container = "outer",
     .place = {50, 50, 400, 400},
     .back = kGreen,
     .style = FlatBorder},
    {.name = "inner",
     .kind = Kind::PictureBox,
     .container = "middle",
     .place = {40, 40, 200, 200},
     .back = kBlue,
     .style = FlatBorder},
    {.name = "note", .kind = Kind::Label, .place = {0, 0, 300, 300}, .caption = "x", .back = kWhite},
};

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void shapeKeepsFractionalUnitsAndTakesNoClicks()
    {
        Clickable window;
        window.resize(300, 300);
        Shape shape(kTenToAPixel, &window);
        shape.setPlace({100, 2100, 500, 0});
        QCOMPARE(shape.geometry(), QRect(10, 210, 50, 0));
        shape.setHeightInUnits(shape.heightInUnits() + 100);
        shape.setTopInUnits(shape.topInUnits() - 100);
        QCOMPARE(shape.topInUnits(), 2000.0f);
        QCOMPARE(shape.heightInUnits(), 100.0f);
        QCOMPARE(shape.geometry(), QRect(10, 200, 50, 10));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(&window, &Clickable::clicked);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(15, 205));
        QCOMPARE(clicks.size(), 1); // the click went through to the window
    }

    void shapePaintsBackFillAndBorder()
    {
        QWidget window;
        window.resize(100, 100);
        Shape shape(kTenToAPixel, &window);
        shape.setPlace({0, 0, 400, 400});
        shape.setBorderColour(kWhite);
        shape.setBorderWidth(2);
        QCOMPARE(at(shape, {1, 20}), QColor(Qt::white));
        QCOMPARE(at(shape, {2, 20}), at(window, {2, 20})); // no back, no fill: see-through
        shape.setBackStyleOpaque(true);
        shape.setBackColour(kBlue);
        QCOMPARE(at(shape, {20, 20}), QColor(Qt::blue));
        shape.setFillStyleSolid(true);
        shape.setFillColour(kGreen);
        QCOMPARE(at(shape, {20, 20}), QColor(Qt::green));
        QCOMPARE(at(shape, {39, 39}), QColor(Qt::white));
    }

    // A border as wide as half an odd square fills it all, centre included.
    void wideBorderFillsASmallSquare()
    {
        QWidget window;
        Shape shape(kTenToAPixel, &window);
        shape.setPlace({0, 0, 70, 70});
        shape.setBorderColour(kRed);
        shape.setBorderWidth(6);
        const QImage image = shape.grab().toImage();
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::red));
    }

    void pictureBoxShowsTheTopLeftOfItsPicture()
    {
        PictureBox box;
        box.setPicture(kQuadrants);
        box.setGeometry(0, 0, 15, 15);
        QCOMPARE(at(box, {2, 2}), QColor(Qt::red));
        QCOMPARE(at(box, {12, 2}), QColor(Qt::green));
        QCOMPARE(at(box, {12, 12}), QColor(Qt::yellow));
        box.setBorder(true);
        box.setAutoSize(true);
        QCOMPARE(box.size(), QSize(22, 22));
        QCOMPARE(at(box, {1, 1}), QColor(Qt::red));
        QCOMPARE(at(box, {20, 20}), QColor(Qt::yellow));
    }

    void pictureIsRenderedAtThePixelRatio()
    {
        const QPixmap sharp = renderPicture(kQuadrants, 2.0);
        QCOMPARE(sharp.size(), QSize(40, 40));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        const QImage image = sharp.toImage();
        QCOMPARE(image.pixelColor(19, 19), QColor(Qt::red));
        QCOMPARE(image.pixelColor(20, 19), QColor(Qt::green));
    }

    void clickOnAnInnerBoxStaysThere()
    {
        Frame frame;
        frame.resize(100, 100);
        PictureBox inner(&frame);
        inner.setGeometry(20, 20, 30, 30);
        QSignalSpy frameClicks(&frame, &Clickable::clicked);
        QSignalSpy innerClicks(&inner, &Clickable::clicked);
        QTest::mouseClick(&inner, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(innerClicks.size(), 1);
        QCOMPARE(frameClicks.size(), 0);
        QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(80, 80));
        QCOMPARE(frameClicks.size(), 1);
    }

    // A control with a click handler takes the focus, and Space, Return or
    // Enter on it is one click (a held key repeats, but clicks once); the
    // second press of a double-click is not another click. Without a
    // handler a frame takes no focus and lets the keys go.
    void clickableAnswersKeysAndDoubleClicksOnce()
    {
        Frame frame;
        frame.resize(100, 100);
        QCOMPARE(frame.focusPolicy(), Qt::NoFocus);
        QKeyEvent unhandled(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&frame, &unhandled);
        QVERIFY(!unhandled.isAccepted());

        int clicks = 0;
        connect(&frame, &Clickable::clicked, [&clicks] { ++clicks; });
        QCOMPARE(frame.focusPolicy(), Qt::TabFocus);
        for (auto key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(&frame, key);
        QCOMPARE(clicks, 3);
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(&frame, &held);
        QTest::keyClick(&frame, Qt::Key_A);
        QCOMPARE(clicks, 3);

        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Through the window, as the system delivers a double-click: press,
        // release, and a second press that arrives as the double-click.
        QTest::mouseDClick(frame.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(clicks, 4);
        QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(clicks, 5);
    }

    void graphicalButtonShowsItsBackColour()
    {
        Button button;
        button.resize(60, 40);
        button.setBackColour(kRed);
        button.setText(QStringLiteral("R"));
        QCOMPARE(at(button, {5, 5}), QApplication::palette().color(QPalette::Button)); // standard: system face
        button.setGraphical(true);
        QCOMPARE(at(button, {5, 5}), QColor(Qt::red));
        button.setPicture(kQuadrants);
        QCOMPARE(at(button, {25, 15}), QColor(Qt::red)); // the picture is centred: 20 x 20 from (20, 10)
        QCOMPARE(at(button, {34, 24}), QColor(Qt::yellow));
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
    }

    void captionThatDoesNotFitIsMadeSmaller()
    {
        Button button;
        button.setGraphical(true);
        button.setBackColour(kWhite);
        button.setText(QStringLiteral("magenta"));
        button.resize(200, 40);
        const QRect roomy = ink(button.grab().toImage());
        button.resize(36, 40);
        const QRect narrow = ink(button.grab().toImage());
        // A cut word keeps its letters' height; the whole word, made to fit
        // in about half its width, is about half as high.
        QVERIFY(narrow.height() * 4 <= roomy.height() * 3);
        QVERIFY(narrow.width() <= 36 - 8);
    }

    void labelSizesItselfToItsCaption()
    {
        Label label;
        label.setText(QStringLiteral("VERMELL"));
        label.setAutoSize(true);
        QCOMPARE(label.size(), label.fontMetrics().size(Qt::TextSingleLine, QStringLiteral("VERMELL")));
    }

    // Each timeout of the clock is one tick; the clock runs only while the
    // interval is above zero, and a new interval starts the count afresh.
    void timerTicksEveryIntervalUntilSetToZero()
    {
        Timer timer;
        QSignalSpy ticks(&timer, &Timer::timeout);
        QSignalSpy timeouts(&timer.clock(), &QTimer::timeout);
        QCOMPARE(timer.interval(), 0);
        QVERIFY(!timer.clock().isActive()); // idle at start
        timer.setInterval(10);
        QVERIFY(timer.clock().isActive());
        QCOMPARE(timer.clock().interval(), 10);
        QTRY_VERIFY(timeouts.size() >= 2);
        QCOMPARE(ticks.size(), timeouts.size());
        timer.setInterval(0);
        QVERIFY(!timer.clock().isActive());
        QCOMPARE(timer.interval(), 0);

        constexpr int kLong = 60000;
        constexpr int kPassed = 20;
        timer.clock().setTimerType(Qt::PreciseTimer); // remaining time to the millisecond
        timer.setInterval(kLong);
        const int atStart = timer.clock().remainingTime();
        QTRY_VERIFY(timer.clock().remainingTime() < atStart - kPassed); // time passes on the count
        const int counted = timer.clock().remainingTime();
        timer.setInterval(kLong);
        QVERIFY(timer.clock().remainingTime() > counted); // restarted, not resumed
        QCOMPARE(ticks.size(), timeouts.size());
    }

    void tableBuildsNestedStackedControls()
    {
        QWidget window;
        window.resize(100, 100);
        const Controls controls = buildControls(kNested, &window, kTenToAPixel);
        QWidget *outer = controls.widget("outer");
        QWidget *middle = controls.widget("middle");
        QCOMPARE(outer->parentWidget(), &window);
        QCOMPARE(middle->parentWidget(), outer);
        QCOMPARE(controls.widget("inner")->parentWidget(), middle);
        // Inside a bordered box, places count from inside the border.
        QCOMPARE(controls.widget("inner")->geometry(), QRect(5, 5, 20, 20));
        QCOMPARE(middle->geometry(), QRect(5, 5, 40, 40));
        // Earlier in the table lies on top; the label lies beneath everything.
        QCOMPARE(outer->children().indexOf(controls.widget("front")), outer->children().size() - 1);
        QVERIFY(window.children().indexOf(controls.widget("note")) < window.children().indexOf(outer));
        window.show();
        QCOMPARE(at(window, {25, 25}), QColor(Qt::red));
        QCOMPARE(at(window, {32, 32}), QColor(Qt::blue));
        middle->hide();
        QVERIFY(!controls.widget("inner")->isVisible());
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
