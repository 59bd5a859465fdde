// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/shape.h"

#include <QTest>

using bench::BenchState;

class TestBenchState : public QObject {
    Q_OBJECT
private slots:
    // Loading gives the record its start values and empties the pot, and
    // nothing else changes it.
    void loadGivesTheStartValues()
    {
        bench::BenchWindow window;
        BenchState expected{};
        bench::startValues(expected);
        bench::emptyPot(expected);
        QVERIFY(window.state() == expected);
    }

    void loadEmptiesThePotAndRunsNoHandler()
    {
        bench::BenchWindow window;
        QCOMPARE(ui(window).shpMescla->heightInUnits(), 0.0f);
        QCOMPARE(ui(window).shpMescla->topInUnits(), 2100.0f);
        QCOMPARE(ui(window).shpMescla->fillColour(), 0x80FF80u); // unchanged by emptying
        // The selector stands at 1 while the straight lamp shows: no change ran.
        QVERIFY(!ui(window).Picture2->isHidden());
        QVERIFY(ui(window).PicAvall->isHidden());
        QCOMPARE(window.state().direccio, 0);
    }
};

QTEST_MAIN(TestBenchState)
#include "tst_state.moc"
