// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/describe.h"
#include "bench/ray.h"
#include "bench/rules.h"

#include <QTest>

using bench::BenchState;

// The start values, as the record holds them once the bench has loaded.
const BenchState kStart{
    .nfiltres = 0,
    .tipusfiltre = {0, 0, 0, 0},
    .passavermell = {1, 1, 1, 0}, // the fourth entry is never used
    .passaverd = {1, 1, 1, 0},
    .passablau = {1, 1, 1, 0},
    .llumvermell = 0,
    .llumverd = 0,
    .llumblau = 0,
    .llums = 0,
    .analisi = 0,
    .papervermell = 255,
    .paperverd = 255,
    .paperblau = 255,
    .direccio = 0,
    .nivellpot = 0,
    .mesclavermell = 255, // the empty pot holds white
    .mesclaverd = 255,
    .mesclablau = 255,
    .tintavermell = 0,
    .tintaverd = 0,
    .tintablau = 0,
};

// The bench's rules on their own: the state record and what changes it,
// with no window and no application object.
class TestBenchRules : public QObject {
    Q_OBJECT
private slots:
    void startValuesAndAnEmptyPot()
    {
        BenchState s{};
        bench::startValues(s);
        bench::emptyPot(s);
        QVERIFY(s == kStart);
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

    // Lines onto and off the paper are left out when they carry no light.
    void linesDrawnOnlyWithLight_data()
    {
        QTest::addColumn<int>("llums");
        QTest::addColumn<int>("analisi");
        QTest::addColumn<int>("blockGreenInSlot0");
        QTest::addColumn<int>("lines");
        QTest::newRow("no light, normal") << 0 << 0 << 0 << 3;
        QTest::newRow("no light, analysed") << 0 << -1 << 0 << 9;
        QTest::newRow("white, normal") << 7 << 0 << 0 << 5;
        QTest::newRow("white, analysed") << 7 << -1 << 0 << 15;
        QTest::newRow("green blocked, analysed") << 7 << -1 << 1 << 13;
        QTest::newRow("only green, green blocked") << 2 << 0 << 1 << 3;
    }
    void linesDrawnOnlyWithLight()
    {
        QFETCH(int, llums);
        QFETCH(int, analisi);
        QFETCH(int, blockGreenInSlot0);
        QFETCH(int, lines);
        bench::BenchState s{};
        bench::startValues(s);
        s.direccio = 1;
        s.llums = std::int16_t(llums);
        s.analisi = std::int16_t(analisi);
        s.passaverd[0] = std::int16_t(1 - blockGreenInSlot0);
        QCOMPARE(int(bench::raig(s).segments.size()), lines);
    }

    // Analysed and sent down, the red line meets the paper furthest right and
    // reaches the eye lowest; the blue line the other way round.
    void downLinesMeetThePaperAndTheEye()
    {
        bench::BenchState s{};
        bench::startValues(s);
        s.direccio = 1;
        s.analisi = -1;
        s.llums = bench::kWhiteLight;
        const auto lines = bench::raig(s).segments;
        QCOMPARE(int(lines.size()), 15);
        const bench::Segment ontoPaper[] = {
            {3400, 4069, 6948, 5500, toolkit::kRed},
            {3400, 4169, 6700, 5500, toolkit::kGreen},
            {3400, 4269, 6452, 5500, toolkit::kBlue},
        };
        const bench::Segment toEye[] = {
            {6948, 5500, 12900, 3100, toolkit::kRed},
            {6700, 5500, 12900, 3000, toolkit::kGreen},
            {6452, 5500, 12900, 2900, toolkit::kBlue},
        };
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(lines[9 + k], ontoPaper[k]);
            QCOMPARE(lines[12 + k], toEye[k]);
        }
        s.analisi = 0;
        const auto normal = bench::raig(s).segments;
        QCOMPARE(normal.back(), (bench::Segment{6700, 5500, 12900, 3000, toolkit::kWhite}));
    }

    void reflectionTakesThePaperColour()
    {
        bench::BenchState s{};
        bench::startValues(s);
        s.direccio = 1;
        s.llums = bench::kWhiteLight;
        s.papervermell = 170;
        s.paperverd = 85;
        s.paperblau = 0;
        const bench::Ray ray = bench::raig(s);
        QCOMPARE(ray.segments.back().colour, toolkit::RGB(170, 85, 0));
        QCOMPARE(ray.light, (bench::Intensities{170, 85, 0})); // what reaches the eye
    }
};

QTEST_APPLESS_MAIN(TestBenchRules)
#include "tst_rules.moc"
