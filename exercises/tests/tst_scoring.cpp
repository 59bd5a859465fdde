// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tests/quizfixture.h"
#include "exercises/window.h"

#include <limits>

namespace {

// Draws giving a component of 0, 85, 170 or 255 with four values a component.
float drawFor(int component) { return float(component / 85) / 4.0f + 0.01f; }

// Each component becomes one draw, in the order red, green, blue; for 170, drawFor gives 170 / 85
// = 2, then 2 / 4 + 0.01 = 0.51.
std::vector<float> drawsFor(int red, int green, int blue) { return {drawFor(red), drawFor(green), drawFor(blue)}; }

struct Click {
    const char *name;
    bool onSample;
};

} // namespace

// Each private slot is a Qt test; a slot ending in _data adds the rows that the slot of the same
// name then runs once each, reading them with QFETCH.
class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void scoreTable_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("target");
        QTest::addColumn<QList<int>>("answer");
        // The score's full text: a score below zero starts with its minus sign, any other score
        // with a space in that place.
        QTest::addColumn<QString>("shown");
        QTest::newRow("exact") << 1 << QList<int>{170, 85, 255} << QList<int>{170, 85, 255} << " 100 punts";
        // At level 1 red is 255 - 170 = 85 off, and 100 - 85 = 15.
        QTest::newRow("85 off") << 1 << QList<int>{255, 0, 0} << QList<int>{170, 0, 0} << " 15 punts";
        // Each component is 255 off: 100 - 3 × 255 = -665.
        QTest::newRow("everything off: a minus sign")
            << 1 << QList<int>{0, 0, 0} << QList<int>{255, 255, 255} << "-665 punts";
        // At level 2 an answer 100 off still shows 0.
        QTest::newRow("zero") << 2 << QList<int>{0, 0, 0} << QList<int>{100, 0, 0} << " 0 punts";
        // Level 4 asks for the complement, 255 less each component of the target: (0, 170, 255)
        // for (255, 85, 0).
        QTest::newRow("complement, matched") << 4 << QList<int>{255, 85, 0} << QList<int>{0, 170, 255} << " 100 punts";
        // The target is 255 + 85 + 255 = 595 off its complement, and 100 - 595 = -495.
        QTest::newRow("complement, answered with the target")
            << 4 << QList<int>{255, 85, 0} << QList<int>{255, 85, 0} << "-495 punts";
    }
    void scoreTable()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, target);
        QFETCH(QList<int>, answer);
        QFETCH(QString, shown);
        Quiz quiz(drawsFor(target[0], target[1], target[2]));
        // The table has no level 3 row; every level other than 1 and 2 is taken as 4.
        quiz.level(level == 1   ? ui(quiz.window).mnuNivell1
                   : level == 2 ? ui(quiz.window).mnuNivell2
                                : ui(quiz.window).mnuNivell4);
        quiz.setBars(answer[0], answer[1], answer[2]);
        QVERIFY(!ui(quiz.window).txtpunts->isVisible());
        // The first attempt of a level brings up no message box, and the click on the sample both
        // counts it and scores it.
        QVERIFY(quiz.clickClosingBoxes(ui(quiz.window).mostra).isEmpty());
        QVERIFY(ui(quiz.window).txtpunts->isVisible());
        QCOMPARE(ui(quiz.window).txtpunts->text(), shown);
        // The state keeps the same number as the text; chopped(6) drops the " punts" ending.
        QCOMPARE(*quiz.window.state().punts, shown.chopped(6).toInt());
    }

    // With three values a component, a target of 127.5 costs at least a half.
    void halvesRoundToEven_data()
    {
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QList<int>>("answer");
        QTest::addColumn<int>("diferencia");
        // Red and green are each 0.5 off the target's 127.5, a total of exactly 1.
        QTest::newRow("two halves, answered up") << QList<float>{0.5f, 0.5f, 0.0f} << QList<int>{128, 128, 0} << 1;
        QTest::newRow("two halves, answered down") << QList<float>{0.5f, 0.5f, 0.0f} << QList<int>{127, 127, 0} << 1;
        QTest::newRow("one half: 0.5 goes to 0") << QList<float>{0.5f, 0.0f, 0.0f} << QList<int>{128, 0, 0} << 0;
        // Up or down, each of the three components is 0.5 off, 1.5 in all, which rounds to the
        // even 2.
        QTest::newRow("three halves: 1.5 goes to 2")
            << QList<float>{0.5f, 0.5f, 0.5f} << QList<int>{128, 127, 128} << 2;
    }
    void halvesRoundToEven()
    {
        QFETCH(QList<float>, draws);
        QFETCH(QList<int>, answer);
        QFETCH(int, diferencia);
        Quiz quiz({draws.begin(), draws.end()});
        // The difficulty is set before the level starts, since the rows' draws of 0.5 assume three
        // values a component.
        ui(quiz.window).mnuIniciacio->trigger();
        quiz.level(ui(quiz.window).mnuNivell1);
        quiz.setBars(answer[0], answer[1], answer[2]);
        quiz.click(ui(quiz.window).mostra);
        QCOMPARE(int(quiz.window.state().diferencia), diferencia);
        QCOMPARE(int(*quiz.window.state().punts), 100 - diferencia);
    }

    void memoryLevelScoresTheFrameOnceTheSampleIsGone()
    {
        // The answer is 255 - 170 = 85 off in blue, so a scored click shows 100 - 85 = 15.
        Quiz quiz(drawsFor(85, 170, 255));
        quiz.level(ui(quiz.window).mnuNivell3);
        quiz.setBars(85, 170, 170);
        // The same point is clicked both times, so the only difference between the two clicks is
        // the tick that takes the sample away.
        const QPoint whereTheSampleIs = ui(quiz.window).mostra->geometry().center();
        quiz.click(ui(quiz.window).Finestra, whereTheSampleIs); // still visible: counted, not scored
        QCOMPARE(quiz.window.state().intents, 1);
        QVERIFY(!ui(quiz.window).txtpunts->isVisible());
        quiz.tick();
        quiz.click(ui(quiz.window).Finestra, whereTheSampleIs);
        QCOMPARE(ui(quiz.window).txtpunts->text(), QStringLiteral(" 15 punts"));
        QCOMPARE(quiz.window.state().intents, 2);
    }

    // Clicks on marc1 and marc2 neither count an attempt nor score; only the frame Finestra
    // counts.
    void surroundingFramesTakeNoClicks()
    {
        Quiz quiz;
        quiz.level(ui(quiz.window).mnuNivell2);
        quiz.click(ui(quiz.window).marc1, QPoint(5, 5));
        quiz.click(ui(quiz.window).marc2, QPoint(5, 5));
        QCOMPARE(quiz.window.state().intents, 0);
        QVERIFY(!ui(quiz.window).txtpunts->isVisible());
        quiz.click(ui(quiz.window).Finestra, QPoint(5, 5)); // the frame's own area
        QCOMPARE(quiz.window.state().intents, 1);
        QVERIFY(!ui(quiz.window).txtpunts->isVisible()); // counted, not scored
    }

    // The attempts of a level, counted on one counter by both kinds of click.
    void attemptsTable_data()
    {
        QTest::addColumn<bool>("onSample");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("refusal");
        // What the score box shows once the refusal is closed.
        QTest::addColumn<QString>("signs");
        QTest::newRow("sample") << true << QStringLiteral("només et queda un altre intent")
                                << QStringLiteral("has exhaurit els teus cinc intents, torna a començar el nivell")
                                << QStringLiteral("########");
        QTest::newRow("frame") << false << QStringLiteral("ja portes 4 intents")
                               << QStringLiteral("ja no et queden intents") << QStringLiteral("##########");
    }
    // Seven answers, each 10 redder, against a pure red target: the fourth brings a warning, the
    // fifth none, and the sixth and seventh a refusal that leaves the fifth score standing.
    void attemptsTable()
    {
        QFETCH(bool, onSample);
        QFETCH(QString, warning);
        QFETCH(QString, refusal);
        QFETCH(QString, signs);
        Quiz quiz(drawsFor(255, 0, 0));
        quiz.level(onSample ? ui(quiz.window).mnuNivell1 : ui(quiz.window).mnuNivell3);
        if (!onSample)
            quiz.tick(); // the sample is gone; the frame is scored
        // The cast gives both arms of the conditional the one type QWidget *.
        QWidget *target = onSample ? static_cast<QWidget *>(ui(quiz.window).mostra) : ui(quiz.window).Finestra;
        const QPoint at = onSample ? QPoint() : QPoint(5, 5);
        for (int attempt = 1; attempt <= 7; ++attempt) {
            // A different answer on every attempt shows which one was scored: attempt 1 gives 100
            // - (255 - 10) = -145.
            quiz.setBars(attempt * 10, 0, 0);
            const auto boxes = quiz.clickClosingBoxes(target, at);
            // The counter keeps rising past five, refused attempts included.
            QCOMPARE(int(quiz.window.state().intents), attempt);
            if (attempt == 4) {
                QCOMPARE(boxes.size(), 1);
                QCOMPARE(boxes[0].text, warning);
            } else if (attempt > 5) {
                QCOMPARE(boxes.size(), 1);
                QCOMPARE(boxes[0].text, refusal);
                QCOMPARE(boxes[0].title, QStringLiteral("tintquiz2"));
                QCOMPARE(ui(quiz.window).txtpunts->text(), signs);
                // The fifth answer, 50 red, left 100 - 205 = -105, and later answers don't change
                // it.
                QCOMPARE(int(*quiz.window.state().punts), 100 - (255 - 50)); // the fifth score stays
                continue;
            } else {
                QVERIFY(boxes.isEmpty());
            }
            // Scored after the warning too.
            QCOMPARE(ui(quiz.window).txtpunts->text(), exercises::scoreText(std::int16_t(100 - (255 - attempt * 10))));
        }
        // A new start counts afresh.
        quiz.level(onSample ? ui(quiz.window).mnuNivell1 : ui(quiz.window).mnuNivell3);
        QCOMPARE(quiz.window.state().intents, 0);
        QCOMPARE(ui(quiz.window).txtpunts->text(), signs); // until a later score replaces them
    }

    // The fourth answer is scored once its warning is closed, and the sixth
    // shows its signs once its refusal is: while each box shows, the score
    // box still shows the answer before.
    void answersFollowTheirWarnings()
    {
        Quiz quiz(drawsFor(255, 0, 0));
        quiz.level(ui(quiz.window).mnuNivell1);
        for (int attempt = 1; attempt <= 3; ++attempt)
            quiz.click(ui(quiz.window).mostra);
        // Before the bars move, red is 255 off: 100 - 255 = -155.
        QCOMPARE(ui(quiz.window).txtpunts->text(), QStringLiteral("-155 punts"));
        quiz.setBars(255, 0, 0);
        QStringList shownWhileOpen;
        testsupport::BoxWatch watch;
        // Runs while a box is open, before it is closed, so it records what the score box shows at
        // that moment.
        watch.whileOpen = [&](const testsupport::SeenBox &) { shownWhileOpen << ui(quiz.window).txtpunts->text(); };
        const auto answer = [&] {
            // Each answer clicks the sample and returns the boxes it raised, each one closed.
            return testsupport::closingBoxes([&] { quiz.click(ui(quiz.window).mostra); }, watch);
        };
        // The fourth attempt: its warning shows while the score box still holds -155.
        QCOMPARE(answer().size(), 1);
        QCOMPARE(ui(quiz.window).txtpunts->text(), QStringLiteral(" 100 punts"));
        // The fifth attempt raises no box.
        QCOMPARE(answer().size(), 0);
        // The sixth is refused; its box shows over the fifth answer's 100.
        QCOMPARE(answer().size(), 1);
        QCOMPARE(ui(quiz.window).txtpunts->text(), QStringLiteral("########"));
        QCOMPARE(shownWhileOpen, (QStringList{"-155 punts", " 100 punts"}));
    }

    // A double-click, as the system delivers it, is one attempt on either
    // surface: its second press is not another click.
    void doubleClickIsOneAttempt()
    {
        Quiz quiz(drawsFor(255, 0, 0));
        quiz.level(ui(quiz.window).mnuNivell1);
        for (QWidget *surface :
             {static_cast<QWidget *>(ui(quiz.window).mostra), static_cast<QWidget *>(ui(quiz.window).Finestra)}) {
            const int before = quiz.window.state().intents;
            // The double-click goes to the window's handle, so the point is mapped from the
            // surface into the window's coordinates.
            const QPoint at = surface->mapTo(
                &quiz.window, surface == ui(quiz.window).Finestra ? QPoint(5, 5) : surface->rect().center());
            QTest::mouseDClick(quiz.window.windowHandle(), Qt::LeftButton, {}, at);
            QCOMPARE(int(quiz.window.state().intents), before + 1);
        }
        // The bars never move from their start, so the score stays 100 - 255 = -155.
        QCOMPARE(ui(quiz.window).txtpunts->text(), QStringLiteral("-155 punts"));
    }

    void bothClicksShareTheCounter()
    {
        Quiz quiz;
        quiz.level(ui(quiz.window).mnuNivell1);
        // Three clicks on the frame count attempts 1 to 3 without any box.
        for (int click = 0; click < 3; ++click)
            QVERIFY(quiz.clickClosingBoxes(ui(quiz.window).Finestra, QPoint(5, 5)).isEmpty());
        const auto boxes = quiz.clickClosingBoxes(ui(quiz.window).mostra);
        QCOMPARE(boxes.size(), 1);
        // So the click on the sample is the fourth attempt and brings the warning.
        QCOMPARE(boxes[0].text, QStringLiteral("només et queda un altre intent"));
        QVERIFY(ui(quiz.window).txtpunts->isVisible()); // and then scored
    }

    // Before any level the sample is hidden, and six clicks on the frame raise the warning at the
    // fourth and the refusal at the sixth.
    void beforeAnyLevelOnlyTheFrameCounts()
    {
        Quiz quiz;
        QVERIFY(!ui(quiz.window).mostra->isVisible());
        QList<testsupport::SeenBox> boxes;
        for (int click = 0; click < 6; ++click)
            boxes << quiz.clickClosingBoxes(ui(quiz.window).Finestra, QPoint(5, 5));
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].text, QStringLiteral("ja portes 4 intents"));
        QCOMPARE(boxes[1].text, QStringLiteral("ja no et queden intents"));
        QCOMPARE(ui(quiz.window).txtpunts->text(), QStringLiteral("##########"));
        QVERIFY(!ui(quiz.window).txtpunts->isVisible()); // only the message is seen
        // No score has been kept: punts is still empty.
        QVERIFY(!quiz.window.state().punts);
    }

    void typedTextChangesNothingElse()
    {
        Quiz quiz(drawsFor(255, 0, 0));
        quiz.level(ui(quiz.window).mnuNivell1);
        quiz.click(ui(quiz.window).mostra);
        const exercises::ExerciseState before = quiz.window.state();
        ui(quiz.window).txtpunts->setFocus();
        QTest::keyClicks(ui(quiz.window).txtpunts, QStringLiteral("hola"));
        // The score box takes typing, appended at its end, while the state stays as it was.
        QCOMPARE(ui(quiz.window).txtpunts->text(), QStringLiteral("-155 puntshola"));
        QVERIFY(quiz.window.state() == before);
    }

    // After that many clicks without a new level the counter stays at its
    // largest value and every click is still refused.
    void counterStopsAtItsLargestValue()
    {
        exercises::ExerciseState s{};
        // One below 32767, the largest std::int16_t: the first count reaches it and the next two
        // leave it there.
        s.intents = std::numeric_limits<std::int16_t>::max() - 1;
        for (int click = 0; click < 3; ++click)
            exercises::countAttempt(s);
        QCOMPARE(s.intents, std::numeric_limits<std::int16_t>::max());
    }
};

// Builds the application and runs every test slot of TestScoring.
QTEST_MAIN(TestScoring)
#include "tst_scoring.moc"
