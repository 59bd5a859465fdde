#include "bench/window.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/shape.h"

#include <QTest>

using bench::BenchState;

class TestBenchState : public QObject {
    Q_OBJECT
private slots:
    void startValuesAfterLoad()
    {
        bench::Form1 window;
        const BenchState &s = window.state();
        QCOMPARE(s.nfiltres, 0);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(s.tipusfiltre[k], 0);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(s.passavermell[k], 1);
            QCOMPARE(s.passaverd[k], 1);
            QCOMPARE(s.passablau[k], 1);
        }
        QCOMPARE(s.passavermell[3], 0); // never used
        QCOMPARE(s.llumvermell, 0);
        QCOMPARE(s.llumverd, 0);
        QCOMPARE(s.llumblau, 0);
        QCOMPARE(s.llums, 0);
        QCOMPARE(s.analisi, 0);
        QCOMPARE(s.papervermell, 255);
        QCOMPARE(s.paperverd, 255);
        QCOMPARE(s.paperblau, 255);
        QCOMPARE(s.direccio, 0);
        QCOMPARE(s.nivellpot, 0.0f);
        QCOMPARE(s.mesclavermell, 255);
        QCOMPARE(s.mesclaverd, 255);
        QCOMPARE(s.mesclablau, 255);
        QCOMPARE(s.tintavermell, 0.0f);
        QCOMPARE(s.tintaverd, 0.0f);
        QCOMPARE(s.tintablau, 0.0f);
    }

    void loadEmptiesThePotAndRunsNoHandler()
    {
        bench::Form1 window;
        QCOMPARE(window.shpMescla->Height(), 0.0f);
        QCOMPARE(window.shpMescla->Top(), 2100.0f);
        QCOMPARE(window.shpMescla->FillColor(), 0x80FF80u); // unchanged by emptying
        // The selector stands at 1 while the straight lamp shows: no change ran.
        QVERIFY(!window.Picture2->isHidden());
        QVERIFY(window.PicAvall->isHidden());
        QCOMPARE(window.state().direccio, 0);
    }

    void rulesNeedNoWindow()
    {
        BenchState s{};
        bench::startValues(s);
        s.nivellpot = 700;
        s.mesclavermell = 12;
        bench::emptyPot(s);
        QCOMPARE(s.nivellpot, 0.0f);
        QCOMPARE(s.mesclavermell, 255);
        QCOMPARE(s.papervermell, 255);
    }
};

QTEST_MAIN(TestBenchState)
#include "tst_state.moc"
