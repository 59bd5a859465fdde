// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/describe.h"
#include "bench/ray.h"
#include "bench/rules.h"

#include <QTest>

#include <functional>
#include <map>

namespace {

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

// A bench in use: a filter in place, the pot half full, analysis on, the
// ray sent down; the light rules leave all of it as it is.
BenchState inUse(std::int16_t llums)
{
    BenchState s = kStart;
    s.llums = llums;
    s.nfiltres = 1;
    s.tipusfiltre[0] = bench::indexOf(bench::Filter::Yellow);
    s.passablau[0] = 0;
    s.analisi = -1;
    s.direccio = 1;
    s.nivellpot = 500;
    s.mesclavermell = 128;
    return s;
}

// The light rules by name: "on R", "off V", "white", "all off".
void applyLightRule(BenchState &s, const QString &rule)
{
    static const std::map<QString, std::function<void(BenchState &)>> kRules = {
        {"on R", [](BenchState &s) { bench::lightOn(s, bench::Light::Red); }},
        {"on V", [](BenchState &s) { bench::lightOn(s, bench::Light::Green); }},
        {"on B", [](BenchState &s) { bench::lightOn(s, bench::Light::Blue); }},
        {"off R", [](BenchState &s) { bench::lightOff(s, bench::Light::Red); }},
        {"off V", [](BenchState &s) { bench::lightOff(s, bench::Light::Green); }},
        {"off B", [](BenchState &s) { bench::lightOff(s, bench::Light::Blue); }},
        {"white", [](BenchState &s) { bench::whiteLightOn(s); }},
        {"all off", [](BenchState &s) { bench::lightsOff(s); }},
    };
    const auto found = kRules.find(rule);
    if (found == kRules.end())
        qFatal("unknown rule %s", qPrintable(rule));
    found->second(s);
}

} // namespace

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

    // The light mask, red 4, green 2 and blue 1: each light rule changes the
    // mask and nothing else.
    void lightRulesChangeTheMaskAlone_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("after");
        QTest::newRow("red on, none before") << 0 << "on R" << 4;
        QTest::newRow("green on beside red") << 4 << "on V" << 6;
        QTest::newRow("blue on beside red and green") << 6 << "on B" << 7;
        QTest::newRow("blue on alone") << 0 << "on B" << 1;
        QTest::newRow("red off, green and blue stay") << 7 << "off R" << 3;
        QTest::newRow("green off, blue stays") << 3 << "off V" << 1;
        QTest::newRow("blue off, the last one") << 1 << "off B" << 0;
        QTest::newRow("white from none") << 0 << "white" << 7;
        QTest::newRow("white over blue") << 1 << "white" << 7;
        QTest::newRow("all off after white") << 7 << "all off" << 0;
        QTest::newRow("all off after red and blue") << 5 << "all off" << 0;
    }
    void lightRulesChangeTheMaskAlone()
    {
        QFETCH(int, before);
        QFETCH(QString, rule);
        QFETCH(int, after);
        BenchState s = inUse(std::int16_t(before));
        applyLightRule(s, rule);
        QCOMPARE(s.llums, after);
        QVERIFY(s == inUse(std::int16_t(after)));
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
