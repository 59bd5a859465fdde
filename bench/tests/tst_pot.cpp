// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rules.h"
#include "bench/tests/benchfixture.h"
#include "bench/window.h"
#include "toolkit/core/numbers.h"
#include "toolkit/widgets/qcolour.h"
#include "toolkit/widgets/shape.h"

using bench::Pigment;

// Lets QList<Pigment> serve as a QTest data column.
Q_DECLARE_METATYPE(bench::Pigment)

namespace {

// The exact text expected in the box that refuses a portion into a full pot.
const QString kFull = QStringLiteral("el pot de mescla ja està ple");

} // namespace

class TestPot : public QObject {
    Q_OBJECT
private slots:
    // Each portion is averaged into the mixture with weight 1 against the portions already in the
    // pot. Red then white gives green (0·1 + 255) / 2 = 127.5, which becomes 128. Adding black
    // gives red (255·2 + 0) / 3 = 170 and green (128·2 + 0) / 3 ≈ 85.3, which becomes 85.
    void mixingByWeightedAverage_data()
    {
        QTest::addColumn<QList<Pigment>>("portions");
        QTest::addColumn<QColor>("mixture");
        QTest::newRow("the first portion is the pigment") << QList<Pigment>{Pigment::Red} << QColor(255, 0, 0);
        QTest::newRow("red, white: 127.5 goes to 128")
            << QList<Pigment>{Pigment::Red, Pigment::White} << QColor(255, 128, 128);
        QTest::newRow("red, white, black")
            << QList<Pigment>{Pigment::Red, Pigment::White, Pigment::Black} << QColor(170, 85, 85);
        QTest::newRow("white, black") << QList<Pigment>{Pigment::White, Pigment::Black} << QColor(128, 128, 128);
        QTest::newRow("yellow, blue") << QList<Pigment>{Pigment::Yellow, Pigment::Blue} << QColor(128, 128, 128);
        QTest::newRow("yellow, cyan") << QList<Pigment>{Pigment::Yellow, Pigment::Cyan} << QColor(128, 255, 128);
        QTest::newRow("cyan, magenta, yellow")
            << QList<Pigment>{Pigment::Cyan, Pigment::Magenta, Pigment::Yellow} << QColor(170, 170, 170);
        // Green is (0·5 + 255) / 6 = 42.5, which becomes 42, while 127.5 becomes 128: halves go to
        // the even neighbour.
        QTest::newRow("five reds, white: 42.5 goes to 42")
            << QList<Pigment>{Pigment::Red, Pigment::Red, Pigment::Red, Pigment::Red, Pigment::Red, Pigment::White}
            << QColor(255, 42, 42);
        QTest::newRow("green") << QList<Pigment>{Pigment::Green} << QColor(0, 255, 0);
    }
    // Checks the mixture in the state and in the column shape. It also checks the level, which is
    // 100 per portion, and the column's top at 2100 minus the level. Three portions give level 300
    // and top 1800.
    void mixingByWeightedAverage()
    {
        QFETCH(QList<Pigment>, portions);
        QFETCH(QColor, mixture);
        Bench b;
        for (Pigment pigment : portions)
            b.pigment(pigment);
        const auto &s = b.window.state();
        QCOMPARE(QColor(s.mesclavermell, s.mesclaverd, s.mesclablau), mixture);
        QCOMPARE(toolkit::toQColor(ui(b.window).shpMescla->fillColour()), mixture);
        const float portions100 = 100.0f * float(portions.size());
        QCOMPARE(s.nivellpot, portions100);
        QCOMPARE(ui(b.window).shpMescla->heightInUnits(), portions100);
        QCOMPARE(ui(b.window).shpMescla->topInUnits(), 2100.0f - portions100);
        // On screen the column shows the mixture.
        const QImage screen = b.window.client()->grab().toImage();
        // The sample point is 50 units above the column's base at 2100, inside the lowest portion.
        QCOMPARE(screen.pixelColor(bench::kBenchUnits.toPixels(7500, 2100 - 50)), mixture);
    }

    // Ten alternating portions bring the level to 1000 and the top to 1100. An eleventh must raise
    // the box and leave the mixture, level, tintavermell and shape unchanged.
    void fullPotRefusesTheEleventhPortion()
    {
        Bench b;
        for (int portion = 0; portion < 10; ++portion)
            b.pigment(portion % 2 ? Pigment::White : Pigment::Blue);
        const bench::BenchState before = b.window.state();
        QCOMPARE(before.nivellpot, 1000.0f);
        QCOMPARE(ui(b.window).shpMescla->heightInUnits(), 1000.0f);
        QCOMPARE(ui(b.window).shpMescla->topInUnits(), 1100.0f);
        const auto boxes = b.clickClosingBoxes(ui(b.window).button(Pigment::Red));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kFull);
        QCOMPARE(boxes[0].title, QStringLiteral("prismaria2"));
        const bench::BenchState &after = b.window.state();
        QCOMPARE(after.nivellpot, before.nivellpot);
        QCOMPARE(after.mesclavermell, before.mesclavermell);
        QCOMPARE(after.mesclaverd, before.mesclaverd);
        QCOMPARE(after.mesclablau, before.mesclablau);
        QCOMPARE(after.tintavermell, before.tintavermell);
        QCOMPARE(ui(b.window).shpMescla->heightInUnits(), 1000.0f);
        QCOMPARE(ui(b.window).shpMescla->topInUnits(), 1100.0f);
    }

    // After emptying, the pot reads level 0 with a green component of 255 and an empty column.
    // Because the level is 0, the next portion has nothing to average with, so a green portion
    // makes the mixture green and raises no box.
    void emptyingAFullPot()
    {
        Bench b;
        for (int portion = 0; portion < 10; ++portion)
            b.pigment(Pigment::Magenta);
        b.click(ui(b.window).cmdBuidaPot);
        QCOMPARE(b.window.state().nivellpot, 0.0f);
        QCOMPARE(b.window.state().mesclaverd, 255);
        QCOMPARE(ui(b.window).shpMescla->heightInUnits(), 0.0f);
        QCOMPARE(ui(b.window).shpMescla->topInUnits(), 2100.0f);
        QVERIFY(b.clickClosingBoxes(ui(b.window).button(Pigment::Green)).isEmpty());
        QCOMPARE(b.window.state().mesclavermell, 0);
        QCOMPARE(b.window.state().mesclaverd, 255);
    }

    // With no light, painting changes only the paper. A white light sent down afterwards reflects
    // off the green paper, so the reflected segment is green.
    void paintingWithoutLightOnlyChangesThePaper()
    {
        Bench b;
        b.pigment(Pigment::Green);
        b.click(ui(b.window).cmdPinta);
        QCOMPARE(ui(b.window).shpPaper->backColour(), toolkit::kGreen);
        QCOMPARE(b.window.state().papervermell, 0);
        QCOMPARE(b.window.state().paperverd, 255);
        QVERIFY(b.keptIsBlack());
        QCOMPARE(b.window.state().nivellpot, 100.0f); // the pot keeps its mixture
        // The next drawing uses the new paper.
        b.white();
        b.down();
        QCOMPARE(b.middle(6700, 5500, 12900, 3000), QColor(0, 255, 0));
    }

    // Painting from an emptied pot gives a white paper.
    void paintingFromAnEmptyPotPaintsWhite()
    {
        Bench b;
        b.pigment(Pigment::Blue);
        b.click(ui(b.window).cmdPinta);
        b.click(ui(b.window).cmdBuidaPot);
        b.click(ui(b.window).cmdPinta);
        QCOMPARE(ui(b.window).shpPaper->backColour(), toolkit::kWhite);
        QCOMPARE(b.window.state().paperblau, 255);
    }

    // Pouring with a light on does not redraw, so the reflected segment keeps the old white
    // paper's colour until cmdPinta redraws it.
    void paintingWithLightRedraws()
    {
        Bench b;
        b.white();
        b.down();
        b.pigment(Pigment::Red);
        QCOMPARE(b.middle(6700, 5500, 12900, 3000), QColor(255, 255, 255)); // pouring draws nothing
        b.click(ui(b.window).cmdPinta);
        QCOMPARE(b.middle(6700, 5500, 12900, 3000), QColor(255, 0, 0));
    }

    // cmdFull gives a white paper and redraws, so the reflected segment turns from black back to
    // white.
    void newSheetIsWhite()
    {
        Bench b;
        b.pigment(Pigment::Black);
        b.click(ui(b.window).cmdPinta);
        b.white();
        b.down();
        QCOMPARE(b.middle(6700, 5500, 12900, 3000), QColor(0, 0, 0));
        b.click(ui(b.window).cmdFull);
        QCOMPARE(ui(b.window).shpPaper->backColour(), toolkit::kWhite);
        QCOMPARE(b.middle(6700, 5500, 12900, 3000), QColor(255, 255, 255));
    }

    // A new sheet with no light gives a white paper and leaves the bench black.
    void newSheetWithoutLightClearsTheBench()
    {
        Bench b;
        b.pigment(Pigment::Cyan);
        b.click(ui(b.window).cmdPinta);
        b.click(ui(b.window).cmdFull);
        QCOMPARE(b.window.state().papervermell, 255);
        QVERIFY(b.keptIsBlack());
    }

    // Every quotient the pot can produce rounds the same in single precision
    // as in exact arithmetic: a check over all sequences of up to ten portions
    // would be too many, so every reachable (component, level, pigment).
    void singlePrecisionAgreesWithExactArithmetic()
    {
        // Covers pot levels 0 to 900 before a pour, every red component, and White or Black as the
        // poured pigment (red 255 or 0). Only the red channel is checked. For example, level 1,
        // component 0 and White give an exact 127.5, which must come out as 128.
        for (int level = 0; level < 10; ++level)
            for (int component = 0; component <= 255; ++component)
                for (int pigment : {0, 255}) {
                    bench::BenchState s{};
                    s.nivellpot = float(level * 100);
                    s.mesclavermell = std::int16_t(component);
                    s.mesclaverd = s.mesclablau = 0;
                    bench::pour(s, pigment ? Pigment::White : Pigment::Black);
                    // Exact: (c * level + p) / (level + 1) is a half only when it
                    // is one exactly, which a double holds; halves to even.
                    const double exact = double(component * level + pigment) / double(level + 1);
                    QCOMPARE(int(s.mesclavermell), int(toolkit::CInt(exact)));
                }
    }
};

QTEST_MAIN(TestPot)
#include "tst_pot.moc"
