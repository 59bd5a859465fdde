// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/rules.h"

#include <QTest>

#include <limits>

using exercises::ExerciseState;

// The exercises' rules on their own: no window, no application object.
class TestQuizRules : public QObject {
    Q_OBJECT
private slots:
    // Every field stays zero or empty except passos, which takes the start's count.
    void startValues()
    {
        ExerciseState s{};
        exercises::startValues(s);
        QVERIFY(s == (ExerciseState{.passos = exercises::kStartSteps}));
    }

    // k = floor(passos * r) taken in double precision, then k * 255 / (passos - 1).
    void targetComponents_data()
    {
        QTest::addColumn<int>("passos");
        QTest::addColumn<float>("r");
        QTest::addColumn<float>("component");
        // 2 * 0.49 = 0.98 gives 0 and 2 * 0.5 = 1 gives 255. 3 * 0.5 = 1.5 gives 1, hence 127.5. 6
        // times the float below 1 stays under 6, so k = 5 and 5 * 255 / 5 = 255. 256 * 0.5 = 128,
        // and 128 * 255 / 255 = 128.
        QTest::newRow("two values, low") << 2 << 0.49f << 0.0f;
        QTest::newRow("two values, high") << 2 << 0.5f << 255.0f;
        QTest::newRow("three values, middle") << 3 << 0.5f << 127.5f;
        QTest::newRow("six values, just below 1") << 6 << std::nextafter(1.0f, 0.0f) << 255.0f;
        QTest::newRow("every value") << 256 << 0.5f << 128.0f;
    }
    void targetComponents()
    {
        QFETCH(int, passos);
        QFETCH(float, r);
        QFETCH(float, component);
        QCOMPARE(exercises::targetComponent(std::int16_t(passos), r), component);
    }

    // The score is 100 less the rounded sum of the differences, against the
    // target or its complement; shown with a blank or a minus sign.
    void scores_data()
    {
        QTest::addColumn<QList<float>>("target");
        QTest::addColumn<QList<int>>("bars");
        QTest::addColumn<bool>("complement");
        QTest::addColumn<QString>("shown");
        QTest::newRow("exact") << QList<float>{170, 85, 255} << QList<int>{170, 85, 255} << false << " 100 punts";
        // The differences sum to 3 * 255 = 765, so 100 - 765 = -665.
        QTest::newRow("everything off") << QList<float>{0, 0, 0} << QList<int>{255, 255, 255} << false << "-665 punts";
        QTest::newRow("two halves round to even")
            << QList<float>{127.5f, 127.5f, 0} << QList<int>{128, 128, 0} << false << " 99 punts";
        // The complement of 255, 85, 0 is 0, 170, 255, which the bars match exactly.
        QTest::newRow("complement") << QList<float>{255, 85, 0} << QList<int>{0, 170, 255} << true << " 100 punts";
    }
    void scores()
    {
        QFETCH(QList<float>, target);
        QFETCH(QList<int>, bars);
        QFETCH(bool, complement);
        QFETCH(QString, shown);
        // Only the target is set; the score field is empty until score fills it.
        ExerciseState s{.mostravermell = target[0], .mostraverd = target[1], .mostrablau = target[2]};
        exercises::score(s, bars[0], bars[1], bars[2], complement);
        QCOMPARE(exercises::scoreText(*s.punts), shown);
    }

    void attemptsStopAtTheLargestCount()
    {
        // Starting one below the largest count, the first attempt reaches the maximum and the
        // second leaves it there.
        ExerciseState s{.intents = std::numeric_limits<std::int16_t>::max() - 1};
        exercises::countAttempt(s);
        exercises::countAttempt(s);
        QCOMPARE(s.intents, std::numeric_limits<std::int16_t>::max());
    }
};

// The rules need no QApplication, so the test runs without creating one.
QTEST_APPLESS_MAIN(TestQuizRules)
#include "tst_rules.moc"
