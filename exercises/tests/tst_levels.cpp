// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tests/quizfixture.h"
#include "exercises/window.h"
#include "toolkit/widgets/qcolour.h"

#include <QMenu>

#include <set>

namespace {

// The messages are indexed by level - 1 and compared exactly with what quiz.level returns.
const QString kMessages[] = {
    QStringLiteral("Combina els colors del quadre gran per a obtenir els colors del quadre de mostra.Clica el quadre "
                   "de mostra quan ja ho tinguis"),
    QStringLiteral("Combina els colors del quadre extern per a obtenir els colors del quadre intern. Clica el quadre "
                   "de mostra quan ja ho tinguis"),
    QStringLiteral("Aquesta vegada el quadre interior es tornarà invisible als 5 segons i hauràs d'utlitzar la "
                   "memòria"),
    QStringLiteral("Combina els colors del quadre gran per a obtenir els colors del COMPLEMENTARI del quadre de "
                   "mostra.Clica el quadre de mostra quan ja ho tinguis"),
};

// Maps levels 1 to 4 onto the four level actions.
QAction *levelItem(Quiz &quiz, int level)
{
    return std::array{ui(quiz.window).mnuNivell1, ui(quiz.window).mnuNivell2, ui(quiz.window).mnuNivell3,
                      ui(quiz.window).mnuNivell4}[level - 1];
}

// Maps a number of values to its difficulty item. Any other count, including the start's 4, gives
// Fàcil.
QAction *settingItem(Quiz &quiz, int passos)
{
    switch (passos) {
    case 2: return ui(quiz.window).mnuBasic;
    case 3: return ui(quiz.window).mnuIniciacio;
    case 6: return ui(quiz.window).mnuMig;
    case 256: return ui(quiz.window).mnuDificil;
    }
    return ui(quiz.window).mnuFacil;
}

QColor sampleColour(Quiz &quiz) { return toolkit::toQColor(ui(quiz.window).mostra->backColour()); }

} // namespace

class TestLevels : public QObject {
    Q_OBJECT
private slots:
    // draws are the numbers the quiz's random source returns, one per component in red, green,
    // blue order. Each component is floor(passos * r) * 255 / (passos - 1). For Mitjana, 6 * 0.4 =
    // 2.4 gives 2, and 2 * 51 = 102. For Iniciació, 3 * 0.34 = 1.02 gives 1, and 127.5 is painted
    // as 128.
    void targetFromKnownDraws_data()
    {
        QTest::addColumn<int>("passos");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QList<float>>("target");
        QTest::addColumn<QColor>("painted");
        QTest::newRow("Basic") << 2 << QList<float>{0.0f, 0.5f, 0.49f} << QList<float>{0, 255, 0} << QColor(0, 255, 0);
        QTest::newRow("Iniciació: 127.5 painted 128")
            << 3 << QList<float>{0.34f, 0.0f, 0.99f} << QList<float>{127.5f, 0, 255} << QColor(128, 0, 255);
        QTest::newRow("Fàcil") << 4 << QList<float>{0.25f, 0.5f, 0.75f} << QList<float>{85, 170, 255}
                               << QColor(85, 170, 255);
        QTest::newRow("Mitjana") << 6 << QList<float>{0.2f, 0.4f, 0.6f} << QList<float>{51, 102, 153}
                                 << QColor(51, 102, 153);
        // Just below 1: the product is not rounded up to 256 first.
        QTest::newRow("Difícil, the largest draw")
            << 256 << QList<float>{0.99999994f, 0.5f, 0.0f} << QList<float>{255, 128, 0} << QColor(255, 128, 0);
    }
    void targetFromKnownDraws()
    {
        QFETCH(int, passos);
        QFETCH(QList<float>, draws);
        QFETCH(QList<float>, target);
        QFETCH(QColor, painted);
        Quiz quiz({draws.begin(), draws.end()});
        // 4 is the start's setting, so no item needs choosing.
        if (passos != 4)
            settingItem(quiz, passos)->trigger();
        QCOMPARE(quiz.level(ui(quiz.window).mnuNivell1), kMessages[0]);
        const auto &s = quiz.window.state();
        QCOMPARE(*s.mostravermell, target[0]);
        QCOMPARE(*s.mostraverd, target[1]);
        QCOMPARE(*s.mostrablau, target[2]);
        QCOMPARE(sampleColour(quiz), painted);
        QCOMPARE(quiz.draws->reseeds(), 1); // reseeded from the clock at the start
    }

    // Over many real draws, every component is one of the values its setting allows.
    void targetsTakeOnlyTheirValues_data()
    {
        QTest::addColumn<int>("passos");
        QTest::addColumn<QList<float>>("values");
        QTest::newRow("Basic") << 2 << QList<float>{0, 255};
        QTest::newRow("Iniciació") << 3 << QList<float>{0, 127.5f, 255};
        QTest::newRow("Fàcil") << 4 << QList<float>{0, 85, 170, 255};
        QTest::newRow("Mitjana") << 6 << QList<float>{0, 51, 102, 153, 204, 255};
    }
    void targetsTakeOnlyTheirValues()
    {
        QFETCH(int, passos);
        QFETCH(QList<float>, values);
        exercises::ExerciseState s{};
        s.passos = std::int16_t(passos);
        // Seeding from the time of day gives different draws on each run. Over 2000 draws of three
        // components, every allowed value is expected to appear.
        toolkit::MersenneRandom random;
        random.randomize(toolkit::secondsSinceMidnight());
        std::set<float> seen;
        for (int draw = 0; draw < 2000; ++draw) {
            exercises::drawTarget(s, random);
            for (float component : {*s.mostravermell, *s.mostraverd, *s.mostrablau}) {
                QVERIFY2(values.contains(component), qPrintable(QString::number(component)));
                seen.insert(component);
            }
        }
        // Comparing sizes shows that every allowed value turned up, not just that no other value
        // did.
        QCOMPARE(int(seen.size()), values.size()); // and every value turns up
    }

    // A level's target and sample show with its message; the attempts,
    // the flags and the memory level's count start once it is closed.
    void whatFollowsTheMessageWaitsForIt_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("clicmostra");
        QTest::addColumn<bool>("clicfinestra");
        QTest::addColumn<int>("timer");
        QTest::newRow("1") << 1 << true << false << 0;
        QTest::newRow("3") << 3 << false << true << 5000;
    }
    void whatFollowsTheMessageWaitsForIt()
    {
        QFETCH(int, level);
        QFETCH(bool, clicmostra);
        QFETCH(bool, clicfinestra);
        QFETCH(int, timer);
        Quiz quiz({0.99f});
        // Three clicks on the frame count three attempts, so the snapshot taken while the message
        // is open can show that the count has not yet been cleared.
        for (int click = 0; click < 3; ++click)
            quiz.click(ui(quiz.window).Finestra, QPoint(5, 5));
        struct Seen {
            bool sampleShown;
            int intents;
            bool clicmostra, clicfinestra;
            int timer;
        };
        QList<Seen> whileOpen;
        testsupport::BoxWatch watch;
        // Runs while the level's message box is open and records the state at that moment.
        watch.whileOpen = [&](const testsupport::SeenBox &) {
            const auto &s = quiz.window.state();
            whileOpen << Seen{ui(quiz.window).mostra->isVisible() && sampleColour(quiz) == QColor(Qt::white), s.intents,
                              s.clicmostra, s.clicfinestra, ui(quiz.window).Timer1->interval()};
        };
        QCOMPARE(testsupport::closingBoxes([&] { levelItem(quiz, level)->trigger(); }, watch).size(), 1);
        QCOMPARE(whileOpen.size(), 1);
        QVERIFY(whileOpen[0].sampleShown);
        QCOMPARE(whileOpen[0].intents, 3);
        // While the box is open, both click flags are off and the timer's interval is still 0.
        // Only after the box closes does level 1 allow clicking the sample, while level 3 allows
        // clicking the frame and sets 5000 ms.
        QVERIFY(!whileOpen[0].clicmostra && !whileOpen[0].clicfinestra);
        QCOMPARE(whileOpen[0].timer, 0);
        const auto &s = quiz.window.state();
        QCOMPARE(int(s.intents), 0);
        QCOMPARE(s.clicmostra, clicmostra);
        QCOMPARE(s.clicfinestra, clicfinestra);
        QCOMPARE(ui(quiz.window).Timer1->interval(), timer);
    }

    // Only level 2 shows the frames, and only level 4 sets complementari, to -1.
    void levelTableFlagsAndFrames_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("frames");
        QTest::addColumn<bool>("clicmostra");
        QTest::addColumn<bool>("clicfinestra");
        QTest::addColumn<int>("complementari");
        QTest::addColumn<int>("timer");
        QTest::newRow("1") << 1 << false << true << false << 0 << 0;
        QTest::newRow("2") << 2 << true << true << false << 0 << 0;
        QTest::newRow("3") << 3 << false << false << true << 0 << 5000;
        QTest::newRow("4") << 4 << false << false << false << -1 << 0;
    }
    void levelTableFlagsAndFrames()
    {
        QFETCH(int, level);
        QFETCH(bool, frames);
        QFETCH(bool, clicmostra);
        QFETCH(bool, clicfinestra);
        QFETCH(int, complementari);
        QFETCH(int, timer);
        Quiz quiz;
        quiz.setBars(255, 85, 0);
        quiz.level(levelItem(quiz, 2)); // its frames show: each level after it must hide them or keep them
        // Returns the text of the message the level showed.
        QCOMPARE(quiz.level(levelItem(quiz, level)), kMessages[level - 1]);
        const auto &s = quiz.window.state();
        QVERIFY(ui(quiz.window).mostra->isVisible());
        QCOMPARE(ui(quiz.window).marc1->isVisible(), frames);
        QCOMPARE(ui(quiz.window).marc2->isVisible(), frames);
        QCOMPARE(s.clicmostra, clicmostra);
        QCOMPARE(s.clicfinestra, clicfinestra);
        QCOMPARE(int(s.complementari), complementari);
        QCOMPARE(ui(quiz.window).Timer1->interval(), timer);
        QCOMPARE(s.intents, 0);
        // The bars, and so the frame, keep the user's mixture.
        QCOMPARE(quiz.frameColour(), QColor(255, 85, 0));
        QCOMPARE(ui(quiz.window).vermell->value(), 255);
    }

    // marc1 shows the complement of the sample, 255 minus each component, so red gives cyan. marc2
    // shows blue here.
    void levelTwoFramesForRed()
    {
        Quiz quiz({0.99f, 0.0f, 0.0f});
        quiz.level(ui(quiz.window).mnuNivell2);
        QCOMPARE(sampleColour(quiz), QColor(255, 0, 0));
        QCOMPARE(toolkit::toQColor(ui(quiz.window).marc1->backColour()), QColor(0, 255, 255));
        QCOMPARE(toolkit::toQColor(ui(quiz.window).marc2->backColour()), QColor(0, 0, 255));
    }

    void levelTwoFramesForHalves()
    {
        Quiz quiz({0.5f, 0.99f, 0.0f}); // with three values: 127.5, 255, 0
        ui(quiz.window).mnuIniciacio->trigger();
        quiz.level(ui(quiz.window).mnuNivell2);
        QCOMPARE(sampleColour(quiz), QColor(128, 255, 0));
        // In both level 2 tests, marc2 takes the sample's green, blue and red in that order. Here
        // that is 255, 0, 127.5, and the 127.5 is painted as 128.
        QCOMPARE(toolkit::toQColor(ui(quiz.window).marc1->backColour()), QColor(128, 0, 255));
        QCOMPARE(toolkit::toQColor(ui(quiz.window).marc2->backColour()), QColor(255, 0, 128));
    }

    void eachStartDrawsANewTargetAndKeepsTheScore()
    {
        // The first start uses the three zero draws, giving a black target. The bars are at 0, so
        // clicking the sample scores 100. The second start uses the 0.99 draws, giving white.
        Quiz quiz({0.0f, 0.0f, 0.0f, 0.99f, 0.99f, 0.99f});
        quiz.level(ui(quiz.window).mnuNivell1);
        quiz.click(ui(quiz.window).mostra);
        const QString shown = ui(quiz.window).txtpunts->text();
        // A score that is not negative is shown with a leading blank.
        QCOMPARE(shown, QStringLiteral(" 100 punts"));
        quiz.level(ui(quiz.window).mnuNivell1);
        QCOMPARE(sampleColour(quiz), QColor(255, 255, 255));
        QVERIFY(ui(quiz.window).txtpunts->isVisible());
        QCOMPARE(ui(quiz.window).txtpunts->text(), shown);
    }

    // Level 3: the sample stays while the message is open and until the
    // timer's first tick after it; a tick hides it for good.
    void memoryLevelHidesTheSampleOnTheTick()
    {
        Quiz quiz;
        bool checkedWhileOpen = false;
        testsupport::closingBoxes([&] {
            // Runs once the event loop turns, which is while the message box is open. At that
            // point the sample must show and the timer must not run yet.
            QTimer::singleShot(0, [&] {
                QVERIFY(ui(quiz.window).mostra->isVisible());
                QVERIFY(!ui(quiz.window).Timer1->clock().isActive());
                checkedWhileOpen = true;
            });
            ui(quiz.window).mnuNivell3->trigger();
        });
        QVERIFY(checkedWhileOpen);
        QVERIFY(ui(quiz.window).mostra->isVisible());
        QVERIFY(ui(quiz.window).Timer1->clock().isActive());
        QCOMPARE(ui(quiz.window).Timer1->clock().interval(), 5000);
        // Fires one tick of Timer1.
        quiz.tick();
        QVERIFY(!ui(quiz.window).mostra->isVisible());
        quiz.tick();
        QVERIFY(!ui(quiz.window).mostra->isVisible());
        QVERIFY(ui(quiz.window).Timer1->clock().isActive()); // it keeps ticking
    }

    // A new level 3 during a running one starts its 5 seconds afresh after
    // its own message: the old timer cannot hide the new sample early.
    void memoryLevelRestartedKeepsItsNewSample()
    {
        Quiz quiz;
        quiz.level(ui(quiz.window).mnuNivell3);
        QVERIFY(ui(quiz.window).Timer1->clock().isActive());
        bool stoppedWhileOpen = false;
        testsupport::closingBoxes([&] {
            // Records, while the new message is open, that the running timer has been stopped.
            QTimer::singleShot(0, [&] { stoppedWhileOpen = !ui(quiz.window).Timer1->clock().isActive(); });
            ui(quiz.window).mnuNivell3->trigger();
        });
        QVERIFY(stoppedWhileOpen);
        QVERIFY(ui(quiz.window).mostra->isVisible());
        // The timer was started again after the box closed, so close to 5000 ms remain.
        QVERIFY(ui(quiz.window).Timer1->clock().remainingTime() > 4000);
    }

    void otherLevelsStopTheTimer_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("4") << 4;
    }
    // Leaving level 3 for any other level sets the interval to 0, stops the clock and keeps the
    // sample visible.
    void otherLevelsStopTheTimer()
    {
        QFETCH(int, level);
        Quiz quiz;
        quiz.level(ui(quiz.window).mnuNivell3);
        quiz.level(levelItem(quiz, level));
        QCOMPARE(ui(quiz.window).Timer1->interval(), 0);
        QVERIFY(!ui(quiz.window).Timer1->clock().isActive());
        QVERIFY(ui(quiz.window).mostra->isVisible());
    }

    // Changing the difficulty and scoring a click on the frame both leave a running level 3 timer
    // untouched.
    void difficultyAndScoringLeaveTheTimerRunning()
    {
        Quiz quiz;
        quiz.level(ui(quiz.window).mnuNivell3);
        ui(quiz.window).mnuBasic->trigger();
        quiz.click(ui(quiz.window).Finestra, QPoint(5, 5));
        QVERIFY(ui(quiz.window).Timer1->clock().isActive());
    }
};

QTEST_MAIN(TestLevels)
#include "tst_levels.moc"
