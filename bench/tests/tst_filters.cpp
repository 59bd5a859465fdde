// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tests/benchfixture.h"
#include "bench/window.h"
#include "toolkit/widgets/qcolour.h"
#include "toolkit/widgets/shape.h"

using bench::Filter;

namespace {

// The notice a fourth filter brings up; fourthFilterTakesTheThirdSlot compares its text.
const QString kTooMany = QStringLiteral("només podem posar fins a 3 filtres alhora");

} // namespace

// b.middle takes two points in bench units along the ray's height, 3000. The filter bars stand at
// pixel x 200, 213 and 227 (see tst_layout), which is about 3000, 3190 and 3400 units. So 500 to
// 3000 lies before every filter, 3000 to 3200 after slot 0, 3200 to 3400 after slot 1, and 3400 to
// 12900 after all three.
class TestFilters : public QObject {
    Q_OBJECT
private slots:
    // Each filter lets through only the primaries of its colour.
    void eachFilterOnWhiteLight_data()
    {
        // The filter travels as its int value and is cast back with Filter(filter). The same int
        // is what the state keeps in tipusfiltre[0].
        QTest::addColumn<int>("filter");
        QTest::addColumn<QColor>("after");
        QTest::newRow("vermell") << int(Filter::Red) << QColor(255, 0, 0);
        QTest::newRow("verd") << int(Filter::Green) << QColor(0, 255, 0);
        QTest::newRow("blau") << int(Filter::Blue) << QColor(0, 0, 255);
        QTest::newRow("cian") << int(Filter::Cyan) << QColor(0, 255, 255);
        QTest::newRow("magenta") << int(Filter::Magenta) << QColor(255, 0, 255);
        QTest::newRow("groc") << int(Filter::Yellow) << QColor(255, 255, 0);
    }
    void eachFilterOnWhiteLight()
    {
        QFETCH(int, filter);
        QFETCH(QColor, after);
        Bench b;
        b.white();
        b.filter(Filter(filter));
        // White stays unchanged up to the first bar and takes the filter's colour after it.
        QCOMPARE(b.middle(500, 3000, 3000, 3000), QColor(255, 255, 255));
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), after);
        // The first bar's back colour is the filter's colour. Its border is expected to be (255,
        // 0, 0) whatever the filter.
        QCOMPARE(toolkit::toQColor(ui(b.window).shpFiltre[0]->backColour()), after); // the bar shows the filter
        QCOMPARE(toolkit::toQColor(ui(b.window).shpFiltre[0]->borderColour()), QColor(255, 0, 0));
        QCOMPARE(b.window.state().tipusfiltre[0], filter);
        QVERIFY(ui(b.window).cmdForaFiltres->isVisible());
    }

    void complementaryFiltersBlockEverything()
    {
        Bench b;
        b.white();
        b.filter(Filter::Red);
        b.filter(Filter::Cyan);
        // After the red filter only red remains. Cyan, which passes only green and blue, then
        // stops it.
        QCOMPARE(b.middle(3000, 3000, 3200, 3000), QColor(255, 0, 0));
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(0, 0, 0));
    }

    void sameFilterTwice()
    {
        Bench b;
        b.white();
        b.filter(Filter::Yellow);
        b.filter(Filter::Yellow);
        QCOMPARE(b.middle(3200, 3000, 3400, 3000), QColor(255, 255, 0));
        // The second slot is yellow as well: a repeated filter takes a slot of its own.
        QCOMPARE(ui(b.window).shpFiltre[1]->backColour(), toolkit::kYellow);
    }

    void filterWithoutLightDrawsNothingUntilALight()
    {
        Bench b;
        // With no light the bar still shows and the filter still counts, but nothing is drawn.
        // Once red light comes on, the green filter stops it after slot 0.
        b.filter(Filter::Green);
        QVERIFY(ui(b.window).shpFiltre[0]->isVisible());
        QCOMPARE(b.window.state().nfiltres, 1);
        QVERIFY(b.keptIsBlack());
        b.light(bench::Light::Red);
        QCOMPARE(b.middle(500, 3000, 3000, 3000), QColor(255, 0, 0));
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(0, 0, 0));
    }

    // The fourth filter takes the third slot outright: the slot then blocks
    // just what the new filter blocks, as its bar shows.
    void fourthFilterTakesTheThirdSlot()
    {
        Bench b;
        b.white();
        b.filter(Filter::Yellow);
        b.filter(Filter::Yellow);
        b.filter(Filter::Cyan);
        // Yellow, yellow and cyan leave only green of white.
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(0, 255, 0));
        const auto boxes = b.clickClosingBoxes(ui(b.window).button(Filter::Magenta));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kTooMany);
        QCOMPARE(boxes[0].title, QStringLiteral("prismaria2"));
        // Still three filters: magenta has replaced cyan in slot 2 rather than being added.
        QCOMPARE(b.window.state().nfiltres, 3);
        QCOMPARE(b.window.state().tipusfiltre[2], indexOf(Filter::Magenta));
        QCOMPARE(ui(b.window).shpFiltre[2]->backColour(), toolkit::kMagenta);
        QVERIFY(ui(b.window).cmdForaFiltres->isVisible());
        // Yellow through magenta alone is red; had the cyan stayed, black.
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(255, 0, 0));
        QCOMPARE(b.middle(3200, 3000, 3400, 3000), QColor(255, 255, 0));
    }

    // The fourth filter goes in once its notice is closed, not before: while
    // the notice shows, the third slot and the ray are as they were.
    void fourthFilterWaitsForItsNotice()
    {
        Bench b;
        b.white();
        for (Filter kind : {Filter::Yellow, Filter::Yellow, Filter::Cyan})
            b.filter(kind);
        // Gets one entry each time the watch runs while the notice is open. QList{true} below
        // means it ran exactly once, and that slot 2, the filter count, the bar and the ray were
        // all still as before.
        QList<bool> asBefore;
        testsupport::BoxWatch watch;
        watch.whileOpen = [&](const testsupport::SeenBox &) {
            asBefore << (b.window.state().tipusfiltre[2] == indexOf(Filter::Cyan) && b.window.state().nfiltres == 3 &&
                         ui(b.window).shpFiltre[2]->backColour() == toolkit::kCyan &&
                         b.middle(3400, 3000, 12900, 3000) == QColor(0, 255, 0));
        };
        const auto boxes = b.clickClosingBoxes(ui(b.window).button(Filter::Magenta), watch);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(asBefore, QList<bool>{true});
        QCOMPARE(b.window.state().tipusfiltre[2], indexOf(Filter::Magenta));
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(255, 0, 0));
    }

    void fourthFilterWithoutLightOnlyWarns()
    {
        Bench b;
        for (Filter kind : {Filter::Red, Filter::Green, Filter::Blue})
            b.filter(kind);
        // With no light the fourth filter still takes slot 2. Yellow passes red (1) and not blue
        // (0), and the kept image stays black.
        const auto boxes = b.clickClosingBoxes(ui(b.window).button(Filter::Yellow));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(ui(b.window).shpFiltre[2]->backColour(), toolkit::kYellow);
        QCOMPARE(b.window.state().passablau[2], 0);
        QCOMPARE(b.window.state().passavermell[2], 1);
        QVERIFY(b.keptIsBlack());
    }

    void removingFiltersWithLight()
    {
        Bench b;
        b.white();
        b.filter(Filter::Red);
        b.filter(Filter::Green);
        // Retira Filtres sets every slot to pass all three primaries, hides the bars and the
        // button itself, and the ray is white again.
        b.click(ui(b.window).cmdForaFiltres);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(!ui(b.window).shpFiltre[k]->isVisible());
            QCOMPARE(b.window.state().passavermell[k], 1);
            QCOMPARE(b.window.state().passaverd[k], 1);
            QCOMPARE(b.window.state().passablau[k], 1);
        }
        QCOMPARE(b.window.state().nfiltres, 0);
        QVERIFY(!ui(b.window).cmdForaFiltres->isVisible());
        QCOMPARE(b.middle(3400, 3000, 12900, 3000), QColor(255, 255, 255));
        b.filter(Filter::Blue); // the next filter goes into slot 0
        QVERIFY(ui(b.window).shpFiltre[0]->isVisible());
        QVERIFY(!ui(b.window).shpFiltre[1]->isVisible());
        // The new filter sits in slot 0, so the ray between slot 0 and slot 1 is blue.
        QCOMPARE(b.middle(3000, 3000, 3200, 3000), QColor(0, 0, 255));
    }

    void removingFiltersWithoutLightClearsTheBench()
    {
        Bench b;
        b.light(bench::Light::Green);
        b.filter(Filter::Blue);
        // The light is turned off before the filters are removed, so removing them leaves nothing
        // drawn.
        b.lightOff(bench::Light::Green);
        b.click(ui(b.window).cmdForaFiltres);
        QVERIFY(b.keptIsBlack());
        QVERIFY(!ui(b.window).cmdForaFiltres->isVisible());
    }
};

QTEST_MAIN(TestFilters)
#include "tst_filters.moc"
