// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tests/quizfixture.h"
#include "exercises/window.h"

namespace {

// Settings in the data tables are stored by object name, so this finds the matching menu action
// among the window's children.
QAction *item(Quiz &quiz, const QString &name) { return quiz.window.findChild<QAction *>(name); }

// Collects the object names of the five difficulty actions that are checked, in menu order. A test
// can then assert that exactly one setting is checked by comparing with a one-element list.
QStringList checkedItems(Quiz &quiz)
{
    QStringList checked;
    for (QAction *setting : {ui(quiz.window).mnuBasic, ui(quiz.window).mnuIniciacio, ui(quiz.window).mnuFacil,
                             ui(quiz.window).mnuMig, ui(quiz.window).mnuDificil})
        if (setting->isChecked())
            checked << setting->objectName();
    return checked;
}

// Arrow clicks on a real bar, reading the value after each.
QList<int> arrowClicks(toolkit::ScrollBar *bar, QStyle::SubControl arrow, int clicks)
{
    QList<int> values;
    for (int click = 0; click < clicks; ++click) {
        // Clicks at the point testsupport::centreOf gives for the chosen sub-control, and records
        // the bar's value after each click, so the list shows every value the arrow passes
        // through.
        QTest::mouseClick(bar, Qt::LeftButton, {}, testsupport::centreOf(bar, arrow));
        values << bar->value();
    }
    return values;
}

} // namespace

class TestDifficulty : public QObject {
    Q_OBJECT
private slots:
    // step is the single step, which equals 255 / (passos - 1) rounded: Basic 255/1 = 255,
    // Iniciació 255/2 = 127.5 becomes 128, Fàcil 255/3 = 85, Mitjana 255/5 = 51. Difícil (256
    // values) leaves the step at 255, the value set by Basic beforehand. The page step is 85 in
    // every row.
    void settingsTable_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("passos");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("barsToZero");
        QTest::newRow("Basic") << "mnuBasic" << 2 << 255 << true;
        QTest::newRow("Iniciació: 127.5 goes to 128") << "mnuIniciacio" << 3 << 128 << true;
        QTest::newRow("Fàcil") << "mnuFacil" << 4 << 85 << true;
        QTest::newRow("Mitjana") << "mnuMig" << 6 << 51 << true;
        QTest::newRow("Difícil: keeps the last step") << "mnuDificil" << 256 << 255 << false;
    }
    void settingsTable()
    {
        QFETCH(QString, setting);
        QFETCH(int, passos);
        QFETCH(int, step);
        QFETCH(bool, barsToZero);
        Quiz quiz;
        // Basic sets a step of 255, unlike the starting 85, so the Difícil row can show that the
        // previous step is kept rather than reset.
        ui(quiz.window).mnuBasic->trigger(); // a step other than the start's
        // Sets a mixture with blue already at 0, so the test can see whether choosing a setting
        // resets the bars.
        quiz.setBars(255, 85, 0);
        QList<int> changes;
        // Records every commit on blue. Blue already stands at 0, so a reset must not commit
        // anything for it.
        connect(ui(quiz.window).Blau, &toolkit::ScrollBar::valueCommitted, [&] { changes << 0; });
        item(quiz, setting)->trigger();
        QCOMPARE(quiz.window.state().passos, passos);
        QCOMPARE(checkedItems(quiz), QStringList{setting});
        for (toolkit::ScrollBar *bar : {ui(quiz.window).vermell, ui(quiz.window).Verd, ui(quiz.window).Blau}) {
            QCOMPARE(bar->singleStep(), step);
            QCOMPARE(bar->pageStep(), 85);
        }
        // Every setting except Difícil puts red and green back to 0 and the frame to black.
        // Difícil leaves the mixture 255, 85, 0 in place.
        if (barsToZero) {
            QCOMPARE(ui(quiz.window).vermell->value(), 0);
            QCOMPARE(ui(quiz.window).Verd->value(), 0);
            QCOMPARE(quiz.frameColour(), QColor(0, 0, 0));
        } else {
            QCOMPARE(ui(quiz.window).vermell->value(), 255);
            QCOMPARE(quiz.frameColour(), QColor(255, 85, 0));
        }
        QVERIFY(changes.isEmpty()); // blue stood at 0 already: no change ran
    }

    // Fàcil is already the checked item at start. Choosing it again still resets the 85, 85, 85
    // mixture to black and leaves it as the only checked item.
    void choosingTheCheckedItemAgainResetsAgain()
    {
        Quiz quiz;
        quiz.setBars(85, 85, 85);
        ui(quiz.window).mnuFacil->trigger();
        QCOMPARE(checkedItems(quiz), QStringList{"mnuFacil"});
        QCOMPARE(quiz.frameColour(), QColor(0, 0, 0));
    }

    // up lists the value after each add-line click from 0, and down lists the values when clicking
    // back from the top. For example, Iniciació goes 0 + 128 = 128, then 256 is held at 255. On
    // the way back, 255 - 128 = 127, then 0.
    void arrowSteps_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("up");
        QTest::addColumn<QList<int>>("down");
        QTest::newRow("at start") << "" << QList<int>{85, 170, 255} << QList<int>{170, 85, 0};
        QTest::newRow("Basic") << "mnuBasic" << QList<int>{255} << QList<int>{0};
        QTest::newRow("Iniciació") << "mnuIniciacio" << QList<int>{128, 255} << QList<int>{127, 0};
        QTest::newRow("Mitjana") << "mnuMig" << QList<int>{51, 102, 153, 204, 255} << QList<int>{204};
    }
    void arrowSteps()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, up);
        QFETCH(QList<int>, down);
        Quiz quiz;
        // An empty setting keeps the start's step of 85.
        if (!setting.isEmpty())
            item(quiz, setting)->trigger();
        // There are as many up clicks as values in up, so the bar ends at 255 before the downward
        // clicks start.
        QCOMPARE(arrowClicks(ui(quiz.window).vermell, QStyle::SC_ScrollBarAddLine, int(up.size())), up);
        QCOMPARE(arrowClicks(ui(quiz.window).vermell, QStyle::SC_ScrollBarSubLine, int(down.size())), down);
    }

    // Each notch of the wheel over a bar is one arrow step after every
    // setting, so the wheel reaches the target values and no others.
    void wheelKeepsToTheSteps_data()
    {
        // Each row lists the bar's value before the first notch, followed by every value committed
        // after it.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("at start") << "" << QList<int>{0, 85, 170, 255};
        QTest::newRow("Basic") << "mnuBasic" << QList<int>{0, 255};
        QTest::newRow("Iniciació") << "mnuIniciacio" << QList<int>{0, 128, 255};
        QTest::newRow("Fàcil") << "mnuFacil" << QList<int>{0, 85, 170, 255};
        QTest::newRow("Mitjana") << "mnuMig" << QList<int>{0, 51, 102, 153, 204, 255};
        QTest::newRow("Difícil after Mitjana keeps its step") << "mnuDificil" << QList<int>{0, 51, 102, 153, 204, 255};
    }
    void wheelKeepsToTheSteps()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, values);
        Quiz quiz;
        // Mitjana is chosen first so that Difícil keeps a step of 51, which is distinguishable
        // from the start's 85.
        if (setting == QStringLiteral("mnuDificil"))
            ui(quiz.window).mnuMig->trigger();
        if (!setting.isEmpty())
            item(quiz, setting)->trigger();
        for (toolkit::ScrollBar *bar : {ui(quiz.window).vermell, ui(quiz.window).Verd, ui(quiz.window).Blau}) {
            QList<int> seen{bar->value()};
            // The connection uses listening as its context, so it ends when listening is destroyed
            // at the end of each pass. A later bar's notches therefore never append to an earlier
            // bar's list.
            const QObject listening;
            connect(bar, &toolkit::ScrollBar::valueCommitted, &listening, [&seen, bar] { seen << bar->value(); });
            const QPointF over = bar->rect().center();
            // Reaching 255 takes values.size() - 1 notches. The extra notch at the top must commit
            // nothing, or seen would gain a repeated value.
            for (int notch = 0; notch < int(values.size()); ++notch) { // one notch more than the bar can go
                // An angle delta of -120 on the y axis is one standard wheel notch towards the
                // user.
                QWheelEvent towardsTheUser(over, bar->mapToGlobal(over), {}, QPoint(0, -120), Qt::NoButton,
                                           Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(bar, &towardsTheUser);
            }
            QCOMPARE(seen, values);
        }
    }

    // Basic leaves a single step of 255 and Difícil keeps it, so one add-line click goes from 0 to
    // 255. The page step stays 85, so one sub-page click goes from 255 to 170.
    void basicThenDifficultKeepsTheStep()
    {
        Quiz quiz;
        ui(quiz.window).mnuBasic->trigger();
        ui(quiz.window).mnuDificil->trigger();
        QCOMPARE(quiz.window.state().passos, 256);
        QCOMPARE(arrowClicks(ui(quiz.window).Verd, QStyle::SC_ScrollBarAddLine, 1), QList<int>{255});
        QCOMPARE(arrowClicks(ui(quiz.window).Verd, QStyle::SC_ScrollBarSubPage, 1), QList<int>{170});
    }

    // The frame shows the mixture of the bars: red + 256 green + 65536 blue.
    void frameFollowsTheBars()
    {
        Quiz quiz;
        QCOMPARE(arrowClicks(ui(quiz.window).vermell, QStyle::SC_ScrollBarAddLine, 3), (QList<int>{85, 170, 255}));
        // With red at 255 and the other bars at 0, the mixture is 255 + 256 * 0 + 65536 * 0 = 255.
        QCOMPARE(ui(quiz.window).Finestra->backColour(), 255u);
        ui(quiz.window).Verd->setValue(255);
        // Adding green at 255 gives 255 + 256 * 255 = 65535.
        QCOMPARE(ui(quiz.window).Finestra->backColour(), 65535u);
        // A pixel of the grabbed frame shows the painted colour, which is yellow for full red and
        // green.
        QCOMPARE(ui(quiz.window).Finestra->grab().toImage().pixelColor(30, 30), QColor(255, 255, 0));
        // Vertical bars raise their colour towards the bottom.
        QTest::mouseClick(ui(quiz.window).Blau, Qt::LeftButton, {},
                          testsupport::centreOf(ui(quiz.window).Blau, QStyle::SC_ScrollBarAddPage));
        // One click on blue's add-page area moves it by the page step, from 0 to 85.
        QCOMPARE(ui(quiz.window).Blau->value(), 85);
        QCOMPARE(quiz.frameColour(), QColor(255, 255, 85));
    }

    // The thumb is dragged past the right end of the bar, so its value reaches the maximum. The
    // frame stays black while the button is held and turns red only when the button is released.
    void draggedThumbRecoloursOnRelease()
    {
        Quiz quiz;
        toolkit::ScrollBar *bar = ui(quiz.window).vermell;
        const QPoint grip = testsupport::centreOf(bar, QStyle::SC_ScrollBarSlider);
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(bar, QPoint(bar->width() + 50, grip.y()));
        QCOMPARE(quiz.frameColour(), QColor(0, 0, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() + 50, grip.y()));
        QCOMPARE(quiz.frameColour(), QColor(255, 0, 0));
    }
};

QTEST_MAIN(TestDifficulty)
#include "tst_difficulty.moc"
