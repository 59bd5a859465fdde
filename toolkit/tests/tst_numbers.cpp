// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/numbers.h"
#include "toolkit/core/random.h"
#include "toolkit/core/text.h"

#include <QTest>

#include <limits>
#include <stdexcept>

using namespace toolkit;

// Every test runs with a run-error handler installed, so a reported error becomes an exception
// that the test can catch and compare against the expected error code.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The handler throws a std::runtime_error whose message is the error's numeric code, which
        // outOfRangeIsOverflow compares with RunError::Overflow. Qt Test calls init before every
        // test function.
        setRunErrorHandler([](RunError error) { throw std::runtime_error(std::to_string(int(error))); });
    }
    // Removing the handler after each test keeps a throwing handler from outliving the test that
    // installed it.
    void cleanup() { setRunErrorHandler(nullptr); }

    // Exact halves go to the even neighbour (2.5 to 2, -1.5 to -2, 127.5 to 128). Values just off
    // a half go to the nearer whole number. Values at the 16-bit limits round back inside that
    // range.
    void halvesGoToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("nearest");
        QTest::newRow("127.5") << 127.5 << 128;
        QTest::newRow("42.5") << 42.5 << 42;
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-127.5") << -127.5 << -128;
        QTest::newRow("not a half") << 2.4999 << 2;
        QTest::newRow("just past a half") << 2.5001 << 3;
        QTest::newRow("negative past a half") << -2.5001 << -3;
        QTest::newRow("largest 16-bit") << 32767.4 << 32767;
        QTest::newRow("smallest 16-bit") << -32768.4 << -32768;
    }
    void halvesGoToEven()
    {
        QFETCH(double, value);
        QFETCH(int, nearest);
        // Both conversions are checked on every row, since every expected result fits in 16 bits
        // as well as 32.
        QCOMPARE(CInt(value), nearest);
        QCOMPARE(CLng(value), nearest);
    }

    void thirtyTwoBitRange()
    {
        // 255.0 * 255.0 is 65025, which is beyond 16 bits, so only the 32-bit conversion applies
        // here.
        QCOMPARE(CLng(255.0 * 255.0), 65025);
        // 2147483646.5 lies halfway between 2147483646 and 2147483647; the even one is chosen, and
        // it stays within the 32-bit range.
        QCOMPARE(CLng(2147483646.5), 2147483646);
        QCOMPARE(CLng(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    }

    // After rounding, each value lands just outside its range: 32767.5 goes to the even 32768, one
    // above the 16-bit maximum, and -32768.6 goes to -32769. 2^31 is one above the 32-bit maximum,
    // and NaN has no whole value.
    void outOfRangeIsOverflow_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("sixteenBit");
        QTest::newRow("32767.5 to 16 bits") << 32767.5 << true;
        QTest::newRow("-32768.6 to 16 bits") << -32768.6 << true;
        QTest::newRow("2^31 to 32 bits") << 2147483648.0 << false;
        QTest::newRow("NaN to 32 bits") << std::numeric_limits<double>::quiet_NaN() << false;
    }
    void outOfRangeIsOverflow()
    {
        QFETCH(double, value);
        QFETCH(bool, sixteenBit);
        try {
            // The result is discarded because only the reported error matters; reaching QFAIL
            // means no error was reported.
            sixteenBit ? CInt(value) : CLng(value);
            QFAIL("no run-time error");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QString::fromStdString(error.what()), QString::number(int(RunError::Overflow)));
        }
    }

    void wholePartGoesDown()
    {
        // Int rounds down rather than towards zero, so -0.5 becomes -1, and it returns the same
        // type it was given.
        QCOMPARE(Int(2.9), 2.0);
        QCOMPARE(Int(-0.5), -1.0);
        QCOMPARE(Int(3.0f), 3.0f);
        // 0.99999994f is the largest float below 1, so its whole part must be 0.
        QCOMPARE(Int(0.99999994f), 0.0f);
    }

    void numberAsText_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // Zero and positive numbers get a leading space where a negative number has its minus
        // sign.
        QTest::newRow("zero") << 0 << " 0";
        QTest::newRow("85") << 85 << " 85";
        QTest::newRow("100") << 100 << " 100";
        QTest::newRow("-20") << -20 << "-20";
        QTest::newRow("-665") << -665 << "-665";
    }
    void numberAsText()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(Str(number), text);
    }

    void randomStaysBelowOne()
    {
        // The seed depends on the time of day, so the bound is checked against a seed that differs
        // between runs.
        MersenneRandom random;
        random.randomize(secondsSinceMidnight());
        for (int draw = 0; draw < 100000; ++draw) {
            const float r = random.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
    }

    void sameSeedSameDraws()
    {
        MersenneRandom first, second;
        // Two generators given the same seed must produce exactly equal draws.
        first.randomize(12345.678f);
        second.randomize(12345.678f);
        for (int draw = 0; draw < 10; ++draw)
            QCOMPARE(first.next(), second.next());
    }

    void sequenceRepeatsItsValues()
    {
        // The given values come back in order and then start again from the first. reseeds reports
        // 1 after the single randomize call.
        SequenceRandom random({0.25f, 0.75f});
        random.randomize(1.0f);
        QCOMPARE(random.next(), 0.25f);
        QCOMPARE(random.next(), 0.75f);
        QCOMPARE(random.next(), 0.25f);
        QCOMPARE(random.reseeds(), 1);
    }
};

// The tests create no widgets, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
