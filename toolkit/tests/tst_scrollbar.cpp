// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tests/support/parts.h"
#include "toolkit/widgets/scrollbar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using toolkit::ScrollBar;

namespace {

// A bar that records the value its change handler saw at each run.
class Bar : public ScrollBar {
public:
    // A range of 0 to 255 with line and page steps of 85 gives the step values 0, 85, 170 and 255,
    // which the data rows below depend on.
    explicit Bar(Qt::Orientation orientation) : ScrollBar(orientation)
    {
        setRange(0, 255);
        setSingleStep(85);
        setPageStep(85);
        resize(orientation == Qt::Horizontal ? QSize(409, 17) : QSize(17, 385));
        // seen records value() each time valueCommitted is emitted, so a test sees each committed
        // value in order, not only the last one.
        connect(this, &ScrollBar::valueCommitted, this, [this] { seen.append(value()); });
    }

    // Tests click where the style places each part, so the positions follow the bar's size and
    // orientation and not fixed coordinates.
    QPoint centreOf(QStyle::SubControl part) { return testsupport::centreOf(this, part); }

    // A turn of the wheel over the bar: positive turns away from the user.
    void turnWheel(int eighthsOfADegree, bool inverted = false)
    {
        const QPointF at = rect().center();
        // The delta goes on the axis that matches the bar's orientation. In the data rows, 120
        // eighths of a degree is one notch.
        const QPoint turned = orientation() == Qt::Vertical ? QPoint(0, eighthsOfADegree) : QPoint(eighthsOfADegree, 0);
        // The event is sent straight to the bar with no scroll phase, so each call is one separate
        // turn. inverted marks a delta that the system has already reversed.
        QWheelEvent event(at, mapToGlobal(at), QPoint(), turned, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          inverted);
        QApplication::sendEvent(this, &event);
    }

    QList<int> seen;
};

} // namespace

class TestScrollBar : public QObject {
    Q_OBJECT
private slots:
    void assignmentRunsTheHandlerBeforeReturning()
    {
        Bar bar(Qt::Horizontal);
        // A value set from code commits at once, so seen already holds 170 when setValue returns.
        bar.setValue(170);
        QCOMPARE(bar.seen, QList<int>{170});
        bar.setValue(170);
        QCOMPARE(bar.seen, QList<int>{170}); // the same value: no run
        bar.setValue(0);
        QCOMPARE(bar.seen, (QList<int>{170, 0}));
    }

    // The value starts at 0 and stays within the new range, so changing the steps and the range
    // commits nothing.
    void settingUpRunsNothing()
    {
        int runs = 0;
        ScrollBar bar(Qt::Vertical);
        connect(&bar, &ScrollBar::valueCommitted, [&runs] { ++runs; });
        bar.setSingleStep(85);
        bar.setPageStep(85);
        bar.setRange(0, 255);
        QCOMPARE(runs, 0);
    }

    // Each row clicks one part once and expects exactly one commit. Arrows move by the line step
    // and the trough by the page step, both 85 here. A step past the end is clamped: 200 + 85 =
    // 285 becomes 255.
    void arrowsAndTroughStep_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("after");
        for (auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            const char *name = orientation == Qt::Horizontal ? "horizontal" : "vertical";
            QTest::addRow("%s raising arrow", name) << int(orientation) << int(QStyle::SC_ScrollBarAddLine) << 0 << 85;
            QTest::addRow("%s lowering arrow", name)
                << int(orientation) << int(QStyle::SC_ScrollBarSubLine) << 170 << 85;
            QTest::addRow("%s trough after thumb", name)
                << int(orientation) << int(QStyle::SC_ScrollBarAddPage) << 0 << 85;
            // At 255 the thumb sits at the far end, so the trough before it is clicked, and one
            // page back gives 170.
            QTest::addRow("%s trough before thumb", name)
                << int(orientation) << int(QStyle::SC_ScrollBarSubPage) << 255 << 170;
            QTest::addRow("%s arrow at the end", name)
                << int(orientation) << int(QStyle::SC_ScrollBarAddLine) << 200 << 255;
        }
    }
    void arrowsAndTroughStep()
    {
        QFETCH(int, orientation);
        QFETCH(int, part);
        QFETCH(int, start);
        QFETCH(int, after);
        Bar bar{Qt::Orientation(orientation)};
        bar.setValue(start);
        // Clearing seen after setting the start value drops that commit, so only the click's
        // commit is compared.
        bar.seen.clear();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.centreOf(QStyle::SubControl(part)));
        QCOMPARE(bar.seen, QList<int>{after});
    }

    void draggedThumbReportsOnlyWhenReleased()
    {
        Bar bar(Qt::Horizontal);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QPoint grip = bar.centreOf(QStyle::SC_ScrollBarSlider);
        QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
        // The first move reaches the bar's last pixel and the second goes past its end, pulling
        // the thumb to the maximum. No commit may happen while the button is still held.
        QTest::mouseMove(&bar, QPoint(bar.width() - 1, grip.y()));
        QTest::mouseMove(&bar, QPoint(bar.width() + 40, grip.y()));
        QVERIFY(bar.seen.isEmpty());
        // The release falls outside the bar but still commits the dragged value, 255, exactly
        // once.
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(bar.width() + 40, grip.y()));
        QCOMPARE(bar.seen, QList<int>{255});
    }

    // Each arrow key works on both orientations and steps by 85, as do the page keys. Home and End
    // jump to 0 and 255. A step from an end leaves the value unchanged, so nothing is committed
    // and the expected list is empty.
    void keysStepBothWays_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("seen");
        QTest::addColumn<bool>("shift");
        for (auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            const char *name = orientation == Qt::Horizontal ? "horizontal" : "vertical";
            const int o = int(orientation);
            QTest::addRow("%s Right", name) << o << int(Qt::Key_Right) << 85 << QList<int>{170} << false;
            QTest::addRow("%s Down", name) << o << int(Qt::Key_Down) << 85 << QList<int>{170} << false;
            QTest::addRow("%s Left", name) << o << int(Qt::Key_Left) << 85 << QList<int>{0} << false;
            QTest::addRow("%s Up", name) << o << int(Qt::Key_Up) << 85 << QList<int>{0} << false;
            QTest::addRow("%s Page Down", name) << o << int(Qt::Key_PageDown) << 0 << QList<int>{85} << false;
            QTest::addRow("%s Page Up", name) << o << int(Qt::Key_PageUp) << 255 << QList<int>{170} << false;
            QTest::addRow("%s Home", name) << o << int(Qt::Key_Home) << 170 << QList<int>{0} << false;
            QTest::addRow("%s End", name) << o << int(Qt::Key_End) << 85 << QList<int>{255} << false;
            QTest::addRow("%s Right at the end", name) << o << int(Qt::Key_Right) << 255 << QList<int>{} << false;
            QTest::addRow("%s Up at the start", name) << o << int(Qt::Key_Up) << 0 << QList<int>{} << false;
            // With Shift, one value at a time: every value within a keyboard's reach.
            QTest::addRow("%s Shift+Right", name) << o << int(Qt::Key_Right) << 85 << QList<int>{86} << true;
            QTest::addRow("%s Shift+Down", name) << o << int(Qt::Key_Down) << 85 << QList<int>{86} << true;
            QTest::addRow("%s Shift+Left", name) << o << int(Qt::Key_Left) << 85 << QList<int>{84} << true;
            // At 0 a one-value step down changes nothing, so Shift+Up commits nothing.
            QTest::addRow("%s Shift+Up", name) << o << int(Qt::Key_Up) << 0 << QList<int>{} << true;
            // Shift does not shrink the page keys' step, which stays at 85.
            QTest::addRow("%s Shift+Page Down", name) << o << int(Qt::Key_PageDown) << 0 << QList<int>{85} << true;
        }
    }
    void keysStepBothWays()
    {
        QFETCH(int, orientation);
        QFETCH(int, key);
        QFETCH(int, start);
        QFETCH(QList<int>, seen);
        QFETCH(bool, shift);
        Bar bar{Qt::Orientation(orientation)};
        bar.setValue(start);
        bar.seen.clear();
        // Only the modifier given with the key is applied, so the rows without Shift step by the
        // full 85.
        QTest::keyClick(&bar, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(bar.seen, seen);
    }

    // The bar paints its parts where clicks find them: the thumb at its
    // value, arrows on raised buttons, the trough apart from the thumb; a
    // disabled bar shows no thumb.
    void partsShowWhereTheyAre()
    {
        // Colours are compared only with the palette's Button and ButtonText roles and with each
        // other, so the check needs no fixed colour values.
        for (auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            Bar bar(orientation);
            bar.setValue(85);
            const QColor face = bar.palette().color(QPalette::Button);
            const QColor ink = bar.palette().color(QPalette::ButtonText);
            const auto shown = [&bar](QPoint at) { return bar.grab().toImage().pixelColor(at); };

            // Both centres are taken at value 85. After the move to 255, the old thumb centre is
            // expected to show trough colour.
            const QPoint thumb = bar.centreOf(QStyle::SC_ScrollBarSlider);
            const QPoint trough = bar.centreOf(QStyle::SC_ScrollBarAddPage);
            QCOMPARE(shown(thumb), face);
            const QColor troughColour = shown(trough);
            // If the trough matched the face, the checks below could not tell the thumb from the
            // trough.
            QVERIFY(troughColour != face);
            // At the centre of each arrow button is the glyph, drawn in the button text colour.
            QCOMPARE(shown(bar.centreOf(QStyle::SC_ScrollBarAddLine)), ink);
            QCOMPARE(shown(bar.centreOf(QStyle::SC_ScrollBarSubLine)), ink);

            bar.setValue(255);
            // The old thumb position now shows trough, and the thumb is found at the new centre
            // the style gives for 255.
            QCOMPARE(shown(thumb), troughColour);
            QCOMPARE(shown(bar.centreOf(QStyle::SC_ScrollBarSlider)), face);
            bar.setEnabled(false);
            // Once disabled, the spot where the thumb was shows only trough colour.
            QCOMPARE(shown(bar.centreOf(QStyle::SC_ScrollBarSlider)), troughColour);
        }
    }

    // One notch is one arrow step (51 here, where the trough steps 85),
    // whatever the system's lines per notch: a wheel keeps the value on the
    // steps the arrows keep to.
    void wheelNotchIsOneArrowStep_data()
    {
        // A notch of -120 moves towards the user and raises the value by 51, so 102 becomes 153.
        // Two notches in one event commit twice, at 51 and then 102. Five quarter notches of -30
        // make one notch and a quarter, giving one commit at 51 while the last quarter commits
        // nothing. With inverted set, -120 lowers 102 to 51.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QList<int>>("turns");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("seen");
        for (auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            const char *name = orientation == Qt::Horizontal ? "horizontal" : "vertical";
            const int o = int(orientation);
            QTest::addRow("%s towards the user", name) << o << QList<int>{-120} << false << 102 << QList<int>{153};
            QTest::addRow("%s away from the user", name) << o << QList<int>{120} << false << 102 << QList<int>{51};
            QTest::addRow("%s two notches at once", name) << o << QList<int>{-240} << false << 0 << QList<int>{51, 102};
            QTest::addRow("%s quarter notches add up", name)
                << o << QList<int>{-30, -30, -30, -30, -30} << false << 0 << QList<int>{51};
            QTest::addRow("%s at the end", name) << o << QList<int>{-120} << false << 255 << QList<int>{};
            QTest::addRow("%s swapped by the system", name) << o << QList<int>{-120} << true << 102 << QList<int>{51};
        }
    }
    void wheelNotchIsOneArrowStep()
    {
        QFETCH(int, orientation);
        QFETCH(QList<int>, turns);
        QFETCH(bool, inverted);
        QFETCH(int, start);
        QFETCH(QList<int>, seen);
        Bar bar{Qt::Orientation(orientation)};
        // A line step of 51, different from the page step of 85, lets the rows tell an arrow step
        // from a page step.
        bar.setSingleStep(51);
        bar.setValue(start);
        bar.seen.clear();
        for (int turn : turns)
            bar.turnWheel(turn, inverted);
        QCOMPARE(bar.seen, seen);
    }

    // Neither the right nor the middle button moves the bar, and no menu
    // opens on it, from the mouse or the keyboard's menu key.
    void otherButtonsLeaveTheBarAlone()
    {
        // A timer polls every 5 ms for an active popup, records its class name and closes it, so a
        // menu that opens cannot stall the test.
        for (auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            Bar bar(orientation);
            bar.setValue(85);
            bar.seen.clear();
            bar.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bar));
            QStringList menus;
            QTimer watch;
            connect(&watch, &QTimer::timeout, [&menus] {
                if (QWidget *popup = QApplication::activePopupWidget()) {
                    menus << popup->metaObject()->className();
                    popup->close();
                }
            });
            watch.start(5);
            for (auto part : {QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarSlider,
                              QStyle::SC_ScrollBarAddLine}) {
                for (auto button : {Qt::RightButton, Qt::MiddleButton})
                    QTest::mouseClick(&bar, button, {}, bar.centreOf(part));
                // The keyboard's menu-key event is also sent at each part, as well as the right
                // and middle clicks.
                const QPoint at = bar.centreOf(part);
                QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, bar.mapToGlobal(at));
                QApplication::sendEvent(&bar, &menuKey);
            }
            QCOMPARE(menus, QStringList());
            QCOMPARE(bar.seen, QList<int>());
        }
    }

    // Masking with TabFocus lets any policy that includes tab focus pass.
    void takesTheFocusFromTab() { QCOMPARE(Bar(Qt::Vertical).focusPolicy() & Qt::TabFocus, Qt::TabFocus); }
};

QTEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
