// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tests/benchfixture.h"
#include "bench/tests/benchmodel.h"
#include "bench/window.h"
#include "toolkit/widgets/shape.h"

using bench::indexOf;
using bench::Light;

namespace {

// What the light buttons promise, kept apart from the program: which lights
// are on, and whether the white light is.
struct Model {
    // One flag per single light, indexed through indexOf; a flag can stay true while the white
    // light is on, because mask() ignores the flags then.
    std::array<bool, bench::kLights.size()> on{};
    bool white = false;
    // How many filters have been placed since the last clear; the test expects exactly this many
    // filter slot shapes to show and nfiltres to equal it.
    int filters = 0;

    // Returns a reference so that take() can set or clear a light's flag by assigning to it.
    bool &lit(Light light) { return on[indexOf(light)]; }
    bool lit(Light light) const { return on[indexOf(light)]; }
    // Gives the lights bitmask the program should report. White gives every bit whatever the flags
    // hold. Otherwise the bits of the lit lights are ORed together, so Red and Green lit gives
    // lightBit(Red) | lightBit(Green).
    int mask() const
    {
        if (white)
            return benchmodel::kAllLights;
        int mask = 0;
        for (const Light light : bench::kLights)
            mask |= lit(light) ? benchmodel::lightBit(light) : 0;
        return mask;
    }
    QColor ray() const
    {
        // Each channel is 255 when its light's bit is in the mask, else 0. Only Red lit gives
        // (255, 0, 0), and white gives (255, 255, 255). Filters are not applied here; the test
        // takes them off afterwards.
        const auto full = [m = mask()](Light light) { return m & benchmodel::lightBit(light) ? 255 : 0; };
        return QColor(full(Light::Red), full(Light::Green), full(Light::Blue));
    }
};

// The data table stores steps as plain ints in a QList<int>, and the test casts each one back to
// Step.
enum Step { Red, Green, Blue, RedOff, GreenOff, BlueOff, White, Clear, Filter };

// The default branch answers for Blue and BlueOff; take() calls this only for the six single-light
// steps.
Light lightOf(Step step)
{
    switch (step) {
    case Red:
    case RedOff: return Light::Red;
    case Green:
    case GreenOff: return Light::Green;
    default: return Light::Blue;
    }
}

// Does one step on the real bench and the same step on the model, so the test can compare the two
// right after it.
void take(Bench &b, Model &m, Step step)
{
    switch (step) {
    case Red:
    case Green:
    case Blue:
        b.light(lightOf(step));
        m.lit(lightOf(step)) = true;
        break;
    case RedOff:
    case GreenOff:
    case BlueOff:
        b.lightOff(lightOf(step));
        m.lit(lightOf(step)) = false;
        break;
    case White:
        // m.white is read before it is flipped. Switching white off clears every single flag, and
        // switching it on leaves them as they were.
        if (m.white)
            m.on.fill(false); // the single lights are not restored
        m.white = !m.white;
        b.white();
        break;
    case Clear:
        b.click(ui(b.window).cmdTorna);
        // Resets everything in the model, including the white flag and the filter count, to match
        // cmdTorna.
        m = Model{};
        break;
    case Filter:
        b.filter(bench::Filter::Cyan); // lets the ray's green and blue through
        // Each filter fills one more slot, so the count also says which slots must show.
        ++m.filters;
        break;
    }
}

} // namespace

class TestLights : public QObject {
    Q_OBJECT
private slots:
    void buttonsKeepTheInvariants_data()
    {
        QTest::addColumn<QList<int>>("steps");
        // A row with rayAfter true still compares against m.ray(), which is black when nothing is
        // lit, as in "R off".
        QTest::addColumn<bool>("rayAfter"); // whether the last step leaves a ray drawn
        QTest::newRow("R") << QList<int>{Red} << true;
        QTest::newRow("R V: yellow") << QList<int>{Red, Green} << true;
        QTest::newRow("R V B one by one") << QList<int>{Red, Green, Blue} << true;
        QTest::newRow("R V B then white") << QList<int>{Red, Green, Blue, White} << true;
        // Red, then white on, then white off leaves no flag set, so the bench must be empty.
        QTest::newRow("R, white on, white off") << QList<int>{Red, White, White} << false;
        QTest::newRow("white off after single lights") << QList<int>{Green, Blue, White, White} << false;
        // An odd number of white presses leaves white on, so the ray is white.
        QTest::newRow("white on, off, on") << QList<int>{White, White, White} << true;
        QTest::newRow("R off") << QList<int>{Red, RedOff} << true;
        QTest::newRow("R V, V off") << QList<int>{Red, Green, GreenOff} << true;
        QTest::newRow("off and on again") << QList<int>{Blue, BlueOff, Blue} << true;
        QTest::newRow("BORRA TOT at start") << QList<int>{Clear} << false;
        QTest::newRow("BORRA TOT after R") << QList<int>{Red, Clear} << false;
        QTest::newRow("BORRA TOT after R V B") << QList<int>{Red, Green, Blue, Clear} << false;
        // Clear must also bring the filter count back to zero, not just the lights.
        QTest::newRow("BORRA TOT with white and two filters") << QList<int>{White, Filter, Filter, Clear} << false;
        // Cyan stops red: a filter's flags left behind would leave the ray black.
        QTest::newRow("a light after BORRA TOT") << QList<int>{White, Filter, Clear, Red} << true;
    }
    // After every step, checks the program's lights mask, the white caption, each light's button
    // and off button, the filter slots and the filter count against the model. At the end it
    // checks the kept ray colour.
    void buttonsKeepTheInvariants()
    {
        QFETCH(QList<int>, steps);
        QFETCH(bool, rayAfter);
        Bench b;
        Model m;
        const bench::BenchWindow &w = b.window;
        for (int step : steps) {
            take(b, m, Step(step));
            QCOMPARE(w.state().llums, m.mask());
            QCOMPARE(ui(w).cmdBlanca->text(), m.white ? QStringLiteral("Apaga Llum") : QStringLiteral("Llum Blanca"));
            for (const Light light : bench::kLights) {
                // A light's button can be pressed only while white is off and that light is unlit.
                QCOMPARE(ui(w).button(light)->isEnabled(), !m.white && !m.lit(light));
                // The off button shows only for a lit single light while white is off.
                QCOMPARE(ui(w).offButton(light)->isVisible(), !m.white && m.lit(light));
                if (ui(w).offButton(light)->isVisible())
                    QVERIFY(ui(w).offButton(light)->isEnabled());
                // While white is on, every off button is disabled whether or not it shows.
                if (m.white)
                    QVERIFY(!ui(w).offButton(light)->isEnabled());
            }
            // Slots fill from 0 upward, so with two filters slots 0 and 1 show and the rest are
            // hidden.
            for (int slot = 0; slot < bench::kSlots; ++slot)
                QCOMPARE(ui(w).shpFiltre[slot]->isVisible(), slot < m.filters);
            QCOMPARE(ui(w).cmdForaFiltres->isVisible(), m.filters > 0);
            QCOMPARE(int(w.state().nfiltres), m.filters);
        }
        // The ray after the last slot, or an empty bench.
        if (rayAfter) {
            QColor expected = m.ray();
            // Only Cyan filters are ever placed, so any filter takes red away and lets green and
            // blue through. For example, white with one filter gives (0, 255, 255).
            if (m.filters > 0)
                expected.setRed(0);
            // Samples the straight ray's line at x 8000, past the filter slots.
            QCOMPARE(b.kept(8000, 3000), expected);
        } else {
            QVERIFY(b.keptIsBlack());
        }
    }

    // Builds an analysed, downward bench with one red portion in the pot, then clears it. The
    // clear turns the light off but must leave analisi, direccio, the analysis caption and the pot
    // level of 100 as they were.
    void clearingLeavesTheModesAndThePot()
    {
        Bench b;
        b.pigment(bench::Pigment::Red);
        b.analysis();
        b.down();
        b.white();
        b.click(ui(b.window).cmdTorna);
        QCOMPARE(b.window.state().analisi, -1);
        QCOMPARE(b.window.state().direccio, 1);
        QCOMPARE(ui(b.window).cmdAnalisi->text(), QStringLiteral("normal"));
        QCOMPARE(b.window.state().nivellpot, 100.0f);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(b.window.state().passablau[k], 1);
        // The next light draws in the modes still in force: analysed, down.
        b.light(bench::Light::Blue);
        // The blue line of the analysed downward path runs from (3400, 4269) to (6452, 5500), the
        // same segment tst_ray checks.
        QCOMPARE(b.middle(3400, 4269, 6452, 5500), QColor(0, 0, 255));
    }

    // Switching white on and then off empties the bench but keeps analysis and the downward
    // direction. A red light then draws the analysed downward red segment from (3400, 4069) to
    // (6948, 5500).
    void whiteOffKeepsTheModes()
    {
        Bench b;
        b.analysis();
        b.down();
        b.white();
        b.white();
        QVERIFY(b.keptIsBlack());
        b.light(bench::Light::Red);
        QCOMPARE(b.middle(3400, 4069, 6948, 5500), QColor(255, 0, 0));
    }
};

QTEST_MAIN(TestLights)
#include "tst_lights.moc"
